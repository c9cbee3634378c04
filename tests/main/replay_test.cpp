#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "main/game.hpp"
#include "main/turn_loop.hpp"
#include "support/doubles.hpp"

// Whole games in process with every generator seeded from one number: a stored transcript
// catches any change to a text or to the order of draws, and long random sessions look for
// crashes, undefined behaviour and hangs under the sanitizers.

namespace gloam {
namespace {

using testing::Harness;

const std::string kTranscript = std::string(GLOAM_SOURCE_DIR) + "/tests/data/seed42.txt";

// A player who looks around, equips what is found, fights, rests, saves and loads.
const char* kScript =
    "Replayer\n30\n1\nI\nY\n1\n"
    "4\n3\n2 1\n2\n5\n1\n1\n2\n3\n1\n4\n5\n2\n1\n1\n1\n6\n9\n7\n1\n5\n1\n1\n1\n1\n1\n8\n"
    "3\n3 2\n1\n4\n5\n1\n1\n1\n1\n2\n2\n1\n1\n6\nnope\n1\n1\n1\n";

std::string replay(const std::string& input, std::uint32_t seed) {
  Harness h(input);
  h.random = testing::ScriptedRandom(seed);
  h.clock = testing::ScriptedClock({1700000000123456789LL, 1700000000987654321LL, 7, 8, 9});
  EXPECT_EQ(play(), ExitStatus::Played);
  return h.text();
}

TEST(Replay, SeededGameMatchesItsStoredTranscript) {
  const std::string text = replay(kScript, 42);
  EXPECT_EQ(text, replay(kScript, 42)) << "the same seed must give the same game";
  if (std::getenv("GLOAM_UPDATE_TRANSCRIPTS") != nullptr) {
    std::ofstream(kTranscript, std::ios::binary) << text;
  }
  std::ifstream stored(kTranscript, std::ios::binary);
  ASSERT_TRUE(stored) << "missing " << kTranscript
                      << " (run with GLOAM_UPDATE_TRANSCRIPTS=1 to write it)";
  std::stringstream expected;
  expected << stored.rdbuf();
  EXPECT_EQ(text, expected.str());
}

// The kinds of random answer; the rolls past the last give a bare command number.
enum class Answer { Word, AnyNumber, Inventory, UseItem, Rest };

std::string command(Command c) {
  return std::to_string(static_cast<int>(c)) + " ";
}

// Random answers, mostly sensible, some junk, at every prompt.
std::string randomSession(std::uint32_t seed, int answers) {
  std::mt19937 pick(seed);
  auto between = [&](int low, int high) {
    return low + static_cast<int>(pick() % static_cast<std::uint32_t>(high - low + 1));
  };
  std::string input = "Stress" + std::to_string(seed) + "\n" + std::to_string(between(25, 150)) +
                      "\n" + std::to_string(between(0, 3)) + "\nY\n1\n";
  for (int i = 0; i < answers; ++i) {
    switch (static_cast<Answer>(between(0, 9))) {
      case Answer::Word:
        input += "x ";
        break;
      case Answer::AnyNumber:
        input += std::to_string(between(-5, 20)) + " ";
        break;
      case Answer::Inventory:
        input += command(Command::Inventory) + std::to_string(between(1, 8)) + " " +
                 std::to_string(between(1, 2)) + " ";
        break;
      case Answer::UseItem:
        input += command(Command::UseItem);
        break;
      case Answer::Rest:
        input += command(Command::Rest) + std::to_string(between(0, 12)) + " ";
        break;
      default:
        input += std::to_string(between(1, 8)) + " ";
        break;
    }
  }
  return input + "J\n";
}

TEST(Replay, LongRandomSessionsEndCleanly) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Harness h(randomSession(seed, 3000));
    h.random = testing::ScriptedRandom(seed);
    EXPECT_EQ(play(), ExitStatus::Played) << seed;
    EXPECT_FALSE(h.text().empty());
  }
}

}  // namespace
}  // namespace gloam
