/*
 * Runs doCombat against the two foe kinds with rounds of their own, Plimsy and Merchant, using the
 * Fight fixture to script menu choices, Routine::Combat draws and clock counts. With a Condom in
 * the inventory, Plimsy rounds deal no damage and Retreat always succeeds. With a Merchant, Block
 * and a non-lethal Attack are answered by a move that may take all gloamcoin or all cash, and
 * Retreat is refused. Expected screens are built from roundShown and statusAt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fight_fixture.hpp"

namespace gloam::testing {
namespace {

// The status block with the fixture's player at full hp, reused by tests in which the player takes
// no damage.
const std::string kStatus = statusAt(100);

bool contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// The lines between the round displays, one per Block.
std::vector<std::string> linesAfterBlocks(const std::string& text, const std::string& name) {
  // A round display ends with this menu line; the extra newline means the captured line starts
  // right after the blank line that follows the menu.
  const std::string menu = "Current Target = " + name + "\n\n";
  std::vector<std::string> lines;
  // Each match moves at past the menu before searching again, so the loop ends when no further
  // menu is found; a last line without a newline runs to the end of the text.
  for (std::size_t at = text.find(menu); at != std::string::npos; at = text.find(menu, at)) {
    at += menu.size();
    lines.push_back(text.substr(at, text.find('\n', at) - at));
  }
  return lines;
}

using ImmuneRounds = Fight;

TEST_F(ImmuneRounds, PlimsyWithoutTheCondomFightsTheOrdinaryWay) {
  place({"plimsy", 75, 25, 32, FoeKind::Plimsy});
  // Attack: the player misses (299), plimsy strikes (verb 0). Retreat: escape draw 0.
  fight("1\n3\n", {299, 0, 0});
  EXPECT_FALSE(contains(h.text(), "safe sex")) << h.text();
  EXPECT_TRUE(contains(h.text(), "Enemy Rating: 32\n\n1 = Attack")) << h.text();
  EXPECT_TRUE(contains(h.text(), "\nYou miss plimsy.\n\nplimsy strikes you for 53 damage.\n"))
      << h.text();
  // plimsy's 53 damage takes hp from 100 to 47, and the menu follows a blank line as in ordinary
  // rounds.
  EXPECT_EQ(player.hp, 47);
}

TEST_F(ImmuneRounds, BlockChangesNothingAndRetreatAlwaysWorks) {
  own(ItemId::Condom, 1);
  place({"plimsy", 75, 25, 32, FoeKind::Plimsy});
  player.hp = 1;
  start("2\n3\n", {500});  // a draw that neither round may take
  // Supplies the clock count read by the Block round.
  h.clock.push(3);
  doCombat(player, levels, 2, increasehprate);
  // The draw is still pending, so neither the Block nor the Retreat drew from Routine::Combat.
  EXPECT_EQ(h.random.remaining(Routine::Combat), 1u);

  const std::string round = roundShown(statusAt(1), {"plimsy", 75, 25, 32, FoeKind::Plimsy}, false);
  const std::string banner = "\nBy practicing safe sex, you are immune to plimsy's attacks.\n";
  const std::string escape = "\nYou successfully escape from the encounter with plimsy.\n";
  const std::vector<std::string> blocks = linesAfterBlocks(h.text(), "plimsy");
  ASSERT_EQ(blocks.size(), 2u);
  // The immunity banner appears once before the first round, and the special rounds show no blank
  // line before the menu.
  EXPECT_EQ(h.text(), banner + round + "\n" + blocks[0] + "\n" + round + escape);
  EXPECT_EQ(player.hp, 1);
  EXPECT_FALSE(player.dead);
  EXPECT_TRUE(slot(ItemId::Condom).owned);
  ASSERT_EQ(level().enemies.size(), 1u);
  EXPECT_EQ(level().enemies.back().hp, 75);
  EXPECT_TRUE(h.cues.events.empty());
}

TEST_F(ImmuneRounds, EachBlockPicksItsLineFromAFreshClockCount) {
  own(ItemId::Condom, 1);
  place({"plimsy", 75, 25, 32, FoeKind::Plimsy});
  // Eight clock counts for eight Blocks. By the index list below, 4 picks the same line as 0, 5 as
  // 1, 6 as 2 and -1 as 3.
  h.clock = ScriptedClock({0, 1, 2, 3, 5, 6, -1, 4});
  fight("2\n2\n2\n2\n2\n2\n2\n2\n3\n");

  const std::vector<std::string> lines = linesAfterBlocks(h.text(), "plimsy");
  ASSERT_EQ(lines.size(), 9u);  // the last is the escape's empty line
  const std::vector<int> index{0, 1, 2, 3, 1, 2, 3, 0};
  for (std::size_t i = 0; i < index.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_TRUE(contains(lines[i], "plimsy"));
    EXPECT_TRUE(lines[i].ends_with("0 damage."));
    // Two lines match exactly when their expected indexes match, so the same index repeats a line
    // and different indexes never do.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_EQ(lines[i] == lines[j], index[i] == index[j]) << "counts at " << i << " and " << j;
    }
  }
}

TEST_F(ImmuneRounds, BlowsIgnoreAmmunitionAndTheKillHasNoCueOrReward) {
  own(ItemId::Condom, 1);
  equip(ItemId::M1903);  // with no ammunition
  place({"plimsy", 70, 25, 32, FoeKind::Plimsy});
  // Two hits of 35 end plimsy's 70 hp, and fight requires the single scripted draw to be consumed
  // over the encounter.
  fight("1\n1\n", {6});
  EXPECT_TRUE(contains(h.text(), "\nYou hit plimsy for 35 damage.\n\n    GLOAMER:")) << h.text();
  EXPECT_TRUE(
      h.text().ends_with("\nYou hit plimsy for 35 damage.\n\nYou killed plimsy.\n"
                         "\nThe evil has been vanquished.\n"))
      << h.text();
  // No ammunition is spent, no cue plays, and neither attack nor maxHp is raised by this kill.
  EXPECT_EQ(slot(ItemId::M1903Ammo).quantity, 0);
  EXPECT_TRUE(h.cues.events.empty());
  EXPECT_EQ(player.attack, 25);
  EXPECT_EQ(player.maxHp, 100);
  EXPECT_TRUE(level().enemies.empty());
}

using MerchantRounds = Fight;

// One Merchant move: the combat draw, the clock count, the line expected after the Block, and
// which holdings it takes.
struct MoveCase {
  const char* label;
  int draw;
  std::int64_t clock;
  const char* line;
  bool loseGloamcoin;
  bool loseCash;
};

class MerchantMoves : public Fight, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MerchantMoves, BlockLetsTheMerchantMove) {
  const MoveCase& c = GetParam();
  own(ItemId::Gloamcoin, 80000);
  own(ItemId::Cash, 30);
  place({"Merchant", 50, 5, 15, FoeKind::Merchant});
  // The only clock count this encounter reads.
  h.clock = ScriptedClock({c.clock});
  fightUntilInputEnds("2\n", {c.draw});

  const std::string round = roundShown(kStatus, {"Merchant", 50, 5, 15, FoeKind::Merchant}, false);
  EXPECT_EQ(h.text(), round + "\n" + c.line + "\n" + round);
  EXPECT_EQ(slot(ItemId::Gloamcoin).owned, !c.loseGloamcoin);
  EXPECT_EQ(slot(ItemId::Gloamcoin).quantity, c.loseGloamcoin ? 0 : 80000);
  EXPECT_EQ(slot(ItemId::Cash).owned, !c.loseCash);
  EXPECT_EQ(slot(ItemId::Cash).quantity, c.loseCash ? 0 : 30);
  EXPECT_EQ(player.hp, 100);
  EXPECT_TRUE(h.cues.events.empty());
}

// Draws up to 200 take a holding: an odd clock count, -3 included, takes all gloamcoin, and an
// even one takes all cash. Higher draws dodge, and the counts 0, 5, 6 and -1 pick four different
// dodge lines.
INSTANTIATE_TEST_SUITE_P(
    ByDrawAndClock, MerchantMoves,
    ::testing::Values(
        MoveCase{"Draw200OddClockTakesGloamcoin", 200, 1,
                 "The Merchant extracts all your gloamcoin.", true, false},
        MoveCase{"Draw200EvenClockTakesCash", 200, 0, "The Merchant extracts all your cash.", false,
                 true},
        MoveCase{"Draw0NegativeOddClockTakesGloamcoin", 0, -3,
                 "The Merchant extracts all your gloamcoin.", true, false},
        MoveCase{"Draw201Dodges0", 201, 0, "You dodge the Merchant's schemes and machinations.",
                 false, false},
        MoveCase{"Draw201Dodges1", 201, 5, "You block the Merchant's usury.", false, false},
        MoveCase{"Draw1000Dodges2", 1000, 6, "You outwit the Merchant's tricks.", false, false},
        MoveCase{"Draw500Dodges3", 500, -1, "You ignore the Merchant's persuasion.", false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MerchantRounds, EmptyCashIsStillExtracted) {
  place({"Merchant", 50, 5, 15, FoeKind::Merchant});
  // With no cash in the inventory, draw 0 still prints the extraction and the cash slot ends
  // unowned.
  fightUntilInputEnds("2\n", {0});
  EXPECT_TRUE(contains(h.text(), "\nThe Merchant extracts all your cash.\n")) << h.text();
  EXPECT_FALSE(slot(ItemId::Cash).owned);
}

TEST_F(MerchantRounds, RetreatIsRefusedAndTheMerchantDoesNotMove) {
  own(ItemId::Cash, 30);
  place({"Merchant", 50, 5, 15, FoeKind::Merchant});
  start("3\n", {0});  // would take the cash if the Merchant moved
  EXPECT_THROW(doCombat(player, levels, 2, increasehprate), InputClosed);
  // Retreat from a Merchant uses no draw, and the status block follows the refusal line directly.
  EXPECT_EQ(h.random.remaining(Routine::Combat), 1u);
  EXPECT_TRUE(contains(h.text(),
                       "Current Target = Merchant\n"
                       "\nYou are unable to escape from the encounter with the Merchant\n" +
                           kStatus))
      << h.text();
  EXPECT_TRUE(slot(ItemId::Cash).owned);
}

TEST_F(MerchantRounds, AnAttackThatDoesNotKillIsAnsweredByAMove) {
  place({"Merchant", 50, 5, 15, FoeKind::Merchant});
  h.clock = ScriptedClock({2});
  // After a 13-damage hit, draw 201 with count 2 gives the outwit line, and the next display shows
  // the Merchant at 37 of 50.
  fightUntilInputEnds("1\n", {201});
  EXPECT_TRUE(contains(h.text(),
                       "\nYou hit Merchant for 13 damage.\n"
                       "\nYou outwit the Merchant's tricks.\n" +
                           kStatus + "\nEnemy: Merchant | HP: 37 |"))
      << h.text();
}

TEST_F(MerchantRounds, KillingTheMerchantEndsItWithoutAMoveCueOrReward) {
  equip(ItemId::M1903);  // with no ammunition: 25 × 45 ÷ 15
  place({"Rat", 1, 5, 10});
  place({"Merchant", 50, 5, 15, FoeKind::Merchant});
  fight("1\n");
  EXPECT_TRUE(h.text().ends_with("\nYou hit Merchant for 75 damage.\n\nYou killed Merchant.\n"))
      << h.text();
  EXPECT_TRUE(h.cues.events.empty());
  EXPECT_EQ(player.attack, 25);
  EXPECT_EQ(player.maxHp, 100);
  EXPECT_EQ(slot(ItemId::M1903Ammo).quantity, 0);
  // The Rat placed first stays, so the level still holds one enemy after the Merchant falls.
  ASSERT_EQ(level().enemies.size(), 1u);

  // A 1-hp Merchant alone on the level makes the second fight end with the no-enemies line.
  level().enemies.front() = {"Merchant", 1, 5, 15, FoeKind::Merchant};
  h.clearText();
  fight("1\n", {1});
  EXPECT_TRUE(h.text().ends_with("\nYou killed Merchant.\n\nNo enemies on this level.\n"))
      << h.text();
}

// The rounds go by the foe's kind: a displayed name alone changes nothing.
TEST_F(MerchantRounds, TheKindNotTheNameChoosesTheRounds) {
  place({"Trader", 50, 5, 15, FoeKind::Merchant});
  fightUntilInputEnds("3\n");
  EXPECT_TRUE(contains(h.text(), "\nYou are unable to escape from the encounter with the Trader\n"))
      << h.text();

  // A Merchant-named foe with no kind given fights the ordinary way, so the retreat succeeds with
  // draw 0.
  level().enemies.back() = {"Merchant", 50, 5, 15};
  h.clearText();
  fight("3\n", {0});
  EXPECT_TRUE(contains(h.text(), "\nYou successfully escape from the encounter with Merchant.\n"))
      << h.text();

  own(ItemId::Condom, 1);
  // The banner names plimsy even though the foe is shown as Imp, so the kind also picks the banner
  // text.
  level().enemies.back() = {"Imp", 75, 25, 32, FoeKind::Plimsy};
  h.clearText();
  fight("3\n");
  EXPECT_TRUE(contains(h.text(), "you are immune to plimsy's attacks.")) << h.text();
}

}  // namespace
}  // namespace gloam::testing
