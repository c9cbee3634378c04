#include "platform/ending.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/game.hpp"
#include "records/seeding.hpp"
#include "support/doubles.hpp"

// The end of a game as the game tells it, for the page's list of games, played from the stored
// transcripts.

namespace gloam {
namespace {

class KeptEndings final : public EndingNotice {
 public:
  void ended(const Ending& ending) override {
    endings.push_back(ending);
    names.emplace_back(ending.name);
  }
  std::vector<Ending> endings;
  std::vector<std::string> names;  // the name outlives the game only as a copy
};

std::string transcriptInput(const std::string& name) {
  std::ifstream in(std::string(GLOAM_SOURCE_DIR) + "/tests/transcripts/" + name + ".in");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Told {
  std::vector<Ending> endings;
  std::vector<std::string> names;
};

Told playedToItsEnd(const std::string& input, std::uint64_t seed) {
  testing::Harness h(input);
  KeptEndings kept;
  Use<EndingNotice> useKept(kept);
  Seeding seeded(seed);
  EXPECT_EQ(play(), ExitStatus::Played);
  return {kept.endings, kept.names};
}

TEST(Ending, IsToldOnceWithTheWinOrTheLevelWhereTheGameEnded) {
  // Both transcripts play seed 1 (their .args).
  const Told victory = playedToItsEnd(transcriptInput("victory"), 1);
  ASSERT_EQ(victory.endings.size(), 1u);
  EXPECT_EQ(victory.names[0], "Finder");
  EXPECT_TRUE(victory.endings[0].won);
  EXPECT_EQ(victory.endings[0].levels, 25);
  EXPECT_EQ(victory.endings[0].difficulty, 0);
  EXPECT_EQ(victory.endings[0].level, 25);

  // The death comes in a fight on level 4, at the hardest difficulty.
  const Told death = playedToItsEnd(transcriptInput("death"), 1);
  ASSERT_EQ(death.endings.size(), 1u);
  EXPECT_FALSE(death.endings[0].won);
  EXPECT_EQ(death.endings[0].levels, 25);
  EXPECT_EQ(death.endings[0].difficulty, 3);
  EXPECT_EQ(death.endings[0].level, 4);
}

TEST(Ending, IsNotToldWhenTheInputEndsFirst) {
  EXPECT_TRUE(playedToItsEnd("Quitter\n25\n0\nY\n1\n4\n", 1).endings.empty());
}

}  // namespace
}  // namespace gloam
