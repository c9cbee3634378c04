/*
 * Checks that a seed stream gives fixed 64-bit numbers for a seed, and that generators and the
 * clock built on one stream take its numbers in the order they ask. A generator is seeded from its
 * number's top 32 bits, and a clock count is its number shifted right by one. Seeding installs
 * both only while it lives.
 */
#include "records/seeding.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/doubles.hpp"

namespace gloam {
namespace {

TEST(SeedStream, GivesTheSameNumbersEverywhere) {
  struct Case {
    std::uint64_t seed;
    std::vector<std::uint64_t> first;
  };
  // Worked out apart from this code, with unbounded integers reduced modulo 2^64.
  const Case cases[] = {
      {0, {0xE220A8397B1DCDAFull, 0x6E789E6AA1B965F4ull, 0x06C45D188009454Full}},
      {18446744073709551615ull,
       {0xE4D971771B652C20ull, 0xE99FF867DBF682C9ull, 0x382FF84CB27281E9ull}},
  };
  for (const Case& c : cases) {
    SeedStream stream(c.seed);
    for (std::uint64_t expected : c.first) EXPECT_EQ(stream.next(), expected) << c.seed;
  }
}

TEST(SeedStream, GeneratorsAndClockShareOneStream) {
  SeedStream reference(99);
  const std::uint64_t forGenerator = reference.next();
  const std::uint64_t forClock = reference.next();

  SeedStream stream(99);
  StreamRandomSource random(stream);
  StreamClock clock(stream);
  // The generator was opened first, so it took the stream's first number and is seeded from that
  // number's top 32 bits.
  Mt19937Rng expected(static_cast<std::uint32_t>(forGenerator >> 32));
  std::unique_ptr<Rng> rng = random.open(Routine::Combat);
  EXPECT_EQ(rng->uniform(0, 1000000), expected.uniform(0, 1000000));
  EXPECT_EQ(clock.nowNanos(), static_cast<std::int64_t>(forClock >> 1));
}

TEST(SeedStream, ClockCountsAreNeverNegative) {
  // Seed 0's first number has its top bit set.
  SeedStream stream(0);
  StreamClock clock(stream);
  // Shifting right by one clears the top bit, so each count fits a non-negative int64.
  for (int i = 0; i < 1000; ++i) ASSERT_GE(clock.nowNanos(), 0);
}

TEST(Seeding, DrivesGeneratorsAndClockOnlyWhileItLasts) {
  testing::ScriptedClock outer({5});
  Use<Clock> useOuter(outer);
  std::int64_t seededCount = 0;
  {
    Seeding seeding(7);
    // The clock is read before any generator is opened, so here it takes the stream's first
    // number.
    seededCount = clockCount();
    SeedStream reference(7);
    EXPECT_EQ(seededCount, static_cast<std::int64_t>(reference.next() >> 1));
    EXPECT_EQ(openRng(Routine::Main)->uniform(0, 1000000),
              Mt19937Rng(static_cast<std::uint32_t>(reference.next() >> 32)).uniform(0, 1000000));
  }
  // Once Seeding is gone, the outer scripted clock is in use again.
  EXPECT_EQ(clockCount(), 5);
}

}  // namespace
}  // namespace gloam
