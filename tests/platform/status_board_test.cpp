#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "main/game.hpp"
#include "platform/status.hpp"
#include "records/records.hpp"
#include "support/doubles.hpp"

// The status a platform keeps in view comes from the game with the status lines it writes.

namespace gloam {
namespace {

using testing::Harness;

// Keeps every call, the values copied out of the game's strings.
class KeptStatus final : public StatusBoard {
 public:
  struct Shown {
    std::string name;
    int hp, maxHp, attack, defense, awake, stomach, gloamy, gaugeCeiling;
    std::string equipped;
  };
  std::vector<std::pair<int, int>> levels;
  std::vector<Shown> shown;

  void showLevel(int level, int last) override { levels.emplace_back(level, last); }
  void showStatus(const StatusView& s) override {
    shown.push_back({std::string(s.name), s.hp, s.maxHp, s.attack, s.defense, s.awake, s.stomach,
                     s.gloamy, s.gaugeCeiling, std::string(s.equipped)});
  }
};

TEST(StatusBoard, GetsTheValuesTheStatusLinesShow) {
  Harness h;
  KeptStatus board;
  Use<StatusBoard> use(board);
  Player p("Ann", 70, 90, 85, 80, 100, 25, 15);
  p.equipped = p.slot(ItemId::Fists);
  p.displayStatus();
  ASSERT_EQ(board.shown.size(), 1u);
  const KeptStatus::Shown& s = board.shown[0];
  EXPECT_EQ(s.name, "Ann");
  EXPECT_EQ(std::vector<int>({s.hp, s.maxHp, s.attack, s.defense, s.awake, s.stomach, s.gloamy}),
            std::vector<int>({70, 100, 25, 15, 85, 90, 80}));
  EXPECT_EQ(s.gaugeCeiling, kGaugeCeiling);
  EXPECT_EQ(s.equipped, "Fists");
  EXPECT_TRUE(board.levels.empty());
}

TEST(StatusBoard, FollowsAWholeGameBlockByBlock) {
  // A start, a look around, the inventory and a fight to its end, then steps forward.
  Harness h("Tester\n30\n1\nY\n1\n4\n3\n1\n2\n5\n1\n5\n1\n2\n1\n3\n1\n1\n");
  KeptStatus board;
  Use<StatusBoard> use(board);
  Options options;
  options.seed = 7;
  ASSERT_EQ(play(options), ExitStatus::Played);

  // Every status block in the text, in order, is one call with the same values.
  const std::string text = h.text();
  const std::regex block(
      R"(GLOAMER:(.*)        HP: (\d+) / (\d+)\nAttack: (\d+) \| Defense: (\d+)\n)"
      R"(Awake: (\d+) \| Stomach: (\d+) \| Gloamy: (\d+)\nEquipped: (.*)\n)");
  std::vector<KeptStatus::Shown> written;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), block);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    written.push_back({m[1], std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                       std::stoi(m[6]), std::stoi(m[7]), std::stoi(m[8]), kGaugeCeiling, m[9]});
  }
  ASSERT_GT(written.size(), 3u) << text;
  ASSERT_EQ(board.shown.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& a = board.shown[i];
    const auto& b = written[i];
    EXPECT_EQ(std::tie(a.name, a.hp, a.maxHp, a.attack, a.defense, a.awake, a.stomach, a.gloamy,
                       a.equipped),
              std::tie(b.name, b.hp, b.maxHp, b.attack, b.defense, b.awake, b.stomach, b.gloamy,
                       b.equipped));
  }
  const auto values = [](const KeptStatus::Shown& s) {
    return std::vector<int>({s.hp, s.maxHp, s.attack, s.defense, s.awake, s.stomach, s.gloamy});
  };
  EXPECT_NE(values(board.shown.front()), values(board.shown.back()))
      << "the game must move some value on the way";

  // Each level the prompt names, in turn, out of the last level.
  const std::regex prompt(R"(\| Lvl: (\d+)\n)");
  std::vector<std::pair<int, int>> named;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), prompt);
       it != std::sregex_iterator(); ++it) {
    const int level = std::stoi((*it)[1]);
    if (named.empty() || named.back().first != level) named.emplace_back(level, 30);
  }
  ASSERT_GT(named.size(), 1u);
  EXPECT_EQ(board.levels, named);
}

}  // namespace
}  // namespace gloam
