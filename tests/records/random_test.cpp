/*
 * Tests the random layer: Mt19937 must reproduce std::mt19937 exactly, Mt19937Rng::uniform draws
 * bounded integers by its own method, shuffle permutes lists of strings, and SeededRandomSource
 * opens per-routine generators from one seed. Beyond range and permutation checks, counts over
 * many draws test that values and orders come out evenly. The expected bounded draws are rebuilt
 * here from raw engine outputs, multiplying by the range size and keeping the high 32 bits, so the
 * game's sequence does not rest on the standard library's distributions.
 */
#include "records/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace gloam {
namespace {

// Our engine against the standard one: the edge seeds, a spread of seeds over the whole 32-bit
// range for the first numbers (where the words are made as they are needed), and long runs
// through many full turns of the state.
TEST(Mt19937, GivesTheStandardSequenceForEverySeed) {
  struct Run {
    std::uint32_t seed;
    int numbers;
  };
  std::vector<Run> runs{
      {0, 20000}, {1, 20000}, {5489, 20000}, {0xFFFFFFFFu, 20000}, {0x80000000u, 20000}};
  // A linear congruential step spreads 3000 further seeds over the 32-bit range; every hundredth
  // runs 5000 numbers, the rest 700.
  std::uint32_t spread = 0x9E3779B9u;
  for (int k = 0; k < 3000; ++k) {
    spread = spread * 747796405u + 2891336453u;
    runs.push_back({spread, k % 100 == 0 ? 5000 : 700});
  }
  for (const Run& run : runs) {
    Mt19937 ours(run.seed);
    std::mt19937 standard(run.seed);
    for (int n = 0; n < run.numbers; ++n) {
      const auto expected = static_cast<std::uint32_t>(standard());
      ASSERT_EQ(ours(), expected) << "seed " << run.seed << ", number " << n;
    }
  }
}

TEST(UniformDraw, SingleValueRangeStillConsumesAnOutput) {
  Mt19937Rng rng(7);
  // A range of one value still draws, so this stream stays in step with the reference that drew
  // from a wider range.
  EXPECT_EQ(rng.uniform(0, 0), 0);
  Mt19937Rng reference(7);
  reference.uniform(0, 1000);
  // Both streams are now one output in.
  EXPECT_EQ(rng.uniform(0, 1000), reference.uniform(0, 1000));
}

TEST(UniformDraw, StaysInRangeIncludingTheExtremes) {
  Mt19937Rng rng(11);
  struct Range {
    int low;
    int high;
  };
  // The full int range, whose width does not fit in an int, and the topmost pair test the
  // extremes.
  const Range ranges[] = {{0, 1},
                          {-3, 3},
                          {300, 1100},
                          {0, 1000},
                          {-2147483647 - 1, 2147483647},
                          {2147483646, 2147483647}};
  for (const Range& r : ranges) {
    for (int i = 0; i < 2000; ++i) {
      int v = rng.uniform(r.low, r.high);
      ASSERT_GE(v, r.low);
      ASSERT_LE(v, r.high);
    }
  }
}

TEST(UniformDraw, EveryValueOfACombatRangeIsEquallyLikely) {
  Mt19937Rng rng(2024);
  std::vector<int> counts(1001, 0);
  const int draws = 1001 * 400;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(rng.uniform(0, 1000))];
  // 400 expected per value; 6 standard deviations either way.
  for (int c : counts) {
    EXPECT_GT(c, 280);
    EXPECT_LT(c, 520);
  }
  int misses = 0;
  // Values 0 to 299 are 300 of 1001, so their share should be near 0.2997.
  for (int v = 0; v <= 299; ++v) misses += counts[static_cast<std::size_t>(v)];
  EXPECT_NEAR(static_cast<double>(misses) / draws, 300.0 / 1001.0, 0.01);
}

TEST(UniformDraw, SameSeedSameGameOnEveryCompiler) {
  // The bounded draw is our own, so these values hold wherever the game is built.
  Mt19937Rng rng(5489);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(rng.uniform(0, 1000));
  std::mt19937 engine(5489);
  std::vector<int> expected;
  for (int i = 0; i < 8; ++i) {
    // With seed 5489 the first output is 3499211612; times 1001 gives 3502710823612, whose high 32
    // bits are 815 and low 32 bits 2312477372.
    std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(engine())} * 1001u;
    // The low half must reach (2^32 - 1001) mod 1001, which equals 2^32 mod 1001; holding for all
    // eight means each expected value here comes from exactly one engine output.
    ASSERT_GE(static_cast<std::uint32_t>(product), (0u - 1001u) % 1001u);
    expected.push_back(static_cast<int>(product >> 32));
  }
  EXPECT_EQ(draws, expected);
  EXPECT_EQ(draws.front(), 815);  // 3499211612 * 1001 >> 32
}

// Numbers 0 to n-1 as text, so a sorted shuffle can be compared with the sorted originals.
std::vector<std::string> numbered(std::size_t n) {
  std::vector<std::string> list;
  for (std::size_t i = 0; i < n; ++i) list.push_back(std::to_string(i));
  return list;
}

TEST(Shuffle, ShortListsStayAsTheyAre) {
  Mt19937Rng rng(3);
  std::vector<std::string> empty;
  shuffle(rng, empty);
  EXPECT_TRUE(empty.empty());
  std::vector<std::string> one{"only"};
  shuffle(rng, one);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(Shuffle, GivesAPermutationForOddAndEvenLengths) {
  Mt19937Rng rng(99);
  // Lengths mix odd and even, from two up to 70000.
  for (std::size_t n : {2u, 3u, 26u, 151u, 156u, 70000u}) {
    auto list = numbered(n);
    shuffle(rng, list);
    auto sorted = list;
    std::sort(sorted.begin(), sorted.end());
    auto expected = numbered(n);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected) << n;
  }
}

TEST(Shuffle, EveryOrderOfFourIsEquallyLikely) {
  Mt19937Rng rng(1234);
  std::map<std::string, int> seen;
  // 24 orders at 2000 expected each; the bounds allow 300 either way.
  const int rounds = 24 * 2000;
  for (int i = 0; i < rounds; ++i) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    shuffle(rng, list);
    ++seen[list[0] + list[1] + list[2] + list[3]];
  }
  ASSERT_EQ(seen.size(), 24u);
  for (const auto& [order, count] : seen) {
    EXPECT_GT(count, 1700) << order;
    EXPECT_LT(count, 2300) << order;
  }
}

TEST(RandomSource, OneSeedReplaysEveryGenerator) {
  SeededRandomSource first(42);
  SeededRandomSource second(42);
  // Each routine opened from one seed gives the same draws as that routine from another source
  // with the same seed.
  for (Routine r : {Routine::Main, Routine::Combat, Routine::Greeting}) {
    auto a = first.open(r);
    auto b = second.open(r);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a->uniform(0, 1000), b->uniform(0, 1000));
  }
}

}  // namespace
}  // namespace gloam
