/*
 * Drives ordinary combat rounds through the Fight fixture. Each test places enemies on the current
 * level and feeds menu choices as text along with a script of random draws. It then checks the
 * narration, the sound cues (path, sync or async mode, and text offset), the player's stats and
 * the level's enemy list. Draws are consumed in the order the round asks for them, so each draw
 * vector spells that order out: a miss test only when attack and rating differ, a verb for an
 * enemy blow that lands, a block or retreat draw, and a closing-line draw once the level is empty.
 * The enemy fought is the last one placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fight_fixture.hpp"

namespace gloam::testing {
namespace {

constexpr CueMode kSync = CueMode::Sync;
constexpr CueMode kAsync = CueMode::Async;

// Keeps only the path and mode of each recorded cue, so a comparison checks the order of cues
// without pinning their text offsets.
std::vector<std::pair<std::string, CueMode>> cueList(const RecordingCuePlayer& cues) {
  std::vector<std::pair<std::string, CueMode>> list;
  for (const CueEvent& e : cues.events) list.emplace_back(e.path, e.mode);
  return list;
}

bool contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

using OrdinaryRounds = Fight;

// The Bat takes 20 per hit: 24 HP becomes 4 after round 1, which round 2's display shows. The
// second hit kills it before it strikes again, so round 2 draws no miss test and no verb.
TEST_F(OrdinaryRounds, TwoRoundKillShowsEveryLineAndCueInOrder) {
  place({"Bat", 24, 15, 10});
  // Round 1: the Bat does not miss (300) and hits (verb 2). Round 2 kills; closing line 8.
  fight("1\n1\n", {300, 2, 8});

  const std::string hit = "\nYou hit Bat for 20 damage.\n";
  const std::string blow = "\nBat hits you for 10 damage.\n";
  const std::string round1 = roundShown(statusAt(100), {"Bat", 24, 15, 10}, true);
  const std::string round2 = roundShown(statusAt(90), {"Bat", 4, 15, 10}, true);
  const std::string killed = "\nYou killed Bat.\n";
  // The player's 25 attack outranks the Bat's rating of 10, so only the Bat is ever tested for a
  // miss.
  EXPECT_EQ(h.text(), round1 + hit + blow + round2 + hit + killed + "\nThey're dead, Jim.\n");

  // The weapon cue sounds before the hit is told, the enemy's after its line, the kill's after.
  const std::size_t round2At = round1.size() + hit.size() + blow.size();
  const std::vector<CueEvent> expected{
      {pathOf(Cue::Blow), kSync, round1.size()},
      {pathOf(Cue::Blow), kSync, round1.size() + hit.size() + blow.size()},
      {pathOf(Cue::Blow), kSync, round2At + round2.size()},
      {pathOf(Cue::Kill), kAsync, round2At + round2.size() + hit.size() + killed.size()},
  };
  // Whole CueEvents are compared, so path, mode and offset must all match.
  EXPECT_EQ(h.cues.events, expected);
  // Only the Bat's one blow landed: 100 − 10 = 90.
  EXPECT_EQ(player.hp, 90);
  EXPECT_TRUE(level().enemies.empty());
}

// One weapon matchup: the item equipped, the player's attack and defense, the enemy met, and the
// damage expected each way after integer truncation.
struct BlowCase {
  const char* label;
  ItemId weaponId;
  int attack;
  int defense;
  Enemy enemy;
  int dealt;
  int taken;
};

class Blows : public Fight, public ::testing::WithParamInterface<BlowCase> {};

// Both cartridge kinds are owned so a firearm case fires rather than striking bare. The enemy's
// 500 HP keeps it alive through the round.
TEST_P(Blows, AttackRoundDealsAndTakesTheTruncatedDamage) {
  const BlowCase& c = GetParam();
  equip(c.weaponId);
  own(ItemId::SnubNoseBullets, 6);
  own(ItemId::M1903Ammo, 5);
  player.attack = c.attack;
  player.defense = c.defense;
  place(c.enemy);
  std::vector<int> draws{300};  // whoever is due a miss test does not miss
  // Equal sides are not tested for a miss, so the SnubNose case (25 against drevane's rating of
  // 25) starts straight at the verb draw.
  if (c.attack == c.enemy.rating) draws.clear();
  draws.push_back(0);  // verb
  // One attack is made, then the input runs out at the next prompt, leaving the round's damage in
  // place to check.
  fightUntilInputEnds("1\n", draws);

  const std::string& name = c.enemy.name;
  EXPECT_TRUE(
      contains(h.text(), "\nYou hit " + name + " for " + std::to_string(c.dealt) + " damage.\n"))
      << h.text();
  // Verb draw 0 gives the word "strikes".
  EXPECT_TRUE(contains(h.text(),
                       "\n" + name + " strikes you for " + std::to_string(c.taken) + " damage.\n"))
      << h.text();
  EXPECT_EQ(player.hp, 100 - c.taken);
  EXPECT_EQ(level().enemies.back().hp, c.enemy.hp) << "the level's record is never written";
}

// The label names each instance, so a failure reads as
// Weapons/Blows.AttackRoundDealsAndTakesTheTruncatedDamage/Knife.
INSTANTIATE_TEST_SUITE_P(
    Weapons, Blows,
    ::testing::Values(
        BlowCase{"Knife", ItemId::Knife, 25, 15, {"Imp", 500, 15, 12}, 33, 12},
        BlowCase{"Fists", ItemId::Fists, 25, 15, {"Bat", 500, 15, 10}, 20, 10},
        BlowCase{"NothingEquipped", ItemId::Nothing, 25, 15, {"Bat", 500, 15, 10}, 20, 10},
        BlowCase{
            "OtherItemStrikesLikeFists", ItemId::PipeBomb, 25, 15, {"Imp", 500, 10, 12}, 16, 8},
        BlowCase{"BrassKnuckles", ItemId::BrassKnuckles, 25, 15, {"Zombie", 500, 16, 15}, 20, 16},
        BlowCase{"SnubNose", ItemId::SnubNose, 25, 15, {"drevane", 500, 50, 25}, 35, 83},
        BlowCase{"M1903", ItemId::M1903, 25, 15, {"Imp", 500, 25, 32}, 35, 53},
        BlowCase{"Machete", ItemId::Machete, 25, 15, {"Alien", 500, 70, 18}, 30, 84},
        BlowCase{"Shield", ItemId::Shield, 25, 15, {"Ghost", 500, 30, 13}, 26, 26},
        BlowCase{"LowDefense", ItemId::Fists, 22, 12, {"Facehugger", 500, 90, 10}, 17, 75}),
    [](const auto& info) { return std::string(info.param.label); });

// The draws hold the miss test first when one is due, then the verb for an enemy blow that lands;
// a miss by the enemy needs no verb.
struct MissCase {
  const char* label;
  int attack;
  int rating;
  std::vector<int> draws;
  bool playerMisses;
  bool enemyMisses;
};

class Misses : public Fight, public ::testing::WithParamInterface<MissCase> {};

// The Ghoul's 1000 HP survives one hit. With attack below the rating (20 < 25) only the player is
// tested, and draws under 300 miss: 299 and 0 miss, while 300 hits. With attack above it (30 > 25)
// only the Ghoul is tested, on the same line.
TEST_P(Misses, OnlyTheWeakerSideIsTestedForAMiss) {
  const MissCase& c = GetParam();
  player.attack = c.attack;
  place({"Ghoul", 1000, 15, c.rating});
  fightUntilInputEnds("1\n", c.draws);

  EXPECT_EQ(contains(h.text(), "\nYou miss Ghoul.\n"), c.playerMisses) << h.text();
  EXPECT_EQ(contains(h.text(), "\nYou hit Ghoul"), !c.playerMisses) << h.text();
  EXPECT_EQ(contains(h.text(), "\nGhoul misses you.\n"), c.enemyMisses) << h.text();
  EXPECT_EQ(contains(h.text(), "\nGhoul strikes you for"), !c.enemyMisses) << h.text();
  // Each miss must play exactly one Miss cue, and that cue must be asynchronous.
  int missCues = 0;
  for (const CueEvent& e : h.cues.events) {
    if (e.path == pathOf(Cue::Miss)) {
      EXPECT_EQ(e.mode, kAsync);
      ++missCues;
    }
  }
  EXPECT_EQ(missCues, (c.playerMisses ? 1 : 0) + (c.enemyMisses ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    ByRating, Misses,
    ::testing::Values(MissCase{"BelowMissesOn299", 20, 25, {299, 0}, true, false},
                      MissCase{"BelowMissesOn0", 20, 25, {0, 0}, true, false},
                      MissCase{"BelowHitsOn300", 20, 25, {300, 0}, false, false},
                      // A miss draw here would take the 0 and miss.
                      MissCase{"EqualNobodyMisses", 25, 25, {0}, false, false},
                      MissCase{"AboveEnemyMissesOn299", 30, 25, {299}, false, true},
                      MissCase{"AboveEnemyHitsOn300", 30, 25, {300, 0}, false, false},
                      MissCase{"AboveEnemyHitsOn1000", 30, 25, {1000, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Whether a Shield is owned, the block draw, and the damage the Ghoul's blow then deals.
struct BlockCase {
  const char* label;
  bool shield;
  int draw;
  int blocked;
};

class Blocks : public Fight, public ::testing::WithParamInterface<BlockCase> {};

// Choice 2 blocks: the block draw sets the damage taken, verb 0 words it "strikes", then the
// counter-blow hits for 20. The player outranks the rating of 10, so the counter-blow draws no
// miss test. The cues are Blocked, then the counter-blow's weapon cue, with none for the Ghoul's
// blow.
TEST_P(Blocks, BlockedDamageFollowsTheDrawThenTheCounterBlowLands) {
  const BlockCase& c = GetParam();
  if (c.shield) own(ItemId::Shield, 1);
  place({"Ghoul", 1000, 15, 10});
  fightUntilInputEnds("2\n", {c.draw, 0});

  EXPECT_TRUE(
      contains(h.text(), "\nYou attempt to block Ghoul's attack.\n\nGhoul strikes you for " +
                             std::to_string(c.blocked) +
                             " damage.\n\nYou hit Ghoul for 20 "
                             "damage.\n"))
      << h.text();
  EXPECT_EQ(player.hp, 100 - c.blocked);
  const std::vector<std::pair<std::string, CueMode>> cues{{pathOf(Cue::Blocked), kSync},
                                                          {pathOf(Cue::Blow), kSync}};
  EXPECT_EQ(cueList(h.cues), cues);
}

// In these cases the damage equals the draw divided by 100, truncated: 950 gives 9, and 1100 gives
// 11. With a Shield the low draw is 300, giving 3.
INSTANTIATE_TEST_SUITE_P(ByDraw, Blocks,
                         ::testing::Values(BlockCase{"Low", false, 800, 8},
                                           BlockCase{"Middle", false, 950, 9},
                                           BlockCase{"High", false, 1100, 11},
                                           BlockCase{"ShieldLow", true, 300, 3},
                                           BlockCase{"ShieldHigh", true, 1100, 11}),
                         [](const auto& info) { return std::string(info.param.label); });

// With attack 20 under rating 25 the counter-blow is the side tested, and its miss draw comes only
// after the block and verb draws. The two rounds differ only in that last draw.
TEST_F(OrdinaryRounds, CounterBlowIsTestedForAMissAfterTheBlockAndVerbDraws) {
  player.attack = 20;
  place({"Ghoul", 1000, 15, 25});
  // Block draw 800, verb 5, counter-blow miss draw 299; then the same with 300.
  fightUntilInputEnds("2\n2\n", {800, 5, 299, 800, 5, 300});

  const std::string text = h.text();
  std::size_t first = text.find("\nGhoul punches you for 20 damage.\n\nYou miss Ghoul.\n");
  std::size_t second =
      text.find("\nGhoul punches you for 20 damage.\n\nYou hit Ghoul for 6 damage.\n");
  EXPECT_NE(first, std::string::npos) << text;
  EXPECT_NE(second, std::string::npos) << text;
  // The missed round must be told before the hit one, tying each outcome to its draw.
  EXPECT_LT(first, second);
}

// Block draw 800 costs 8 HP (100 → 92), verb 0 words the blow, and the 20-damage counter-blow
// kills the 20-HP Ghoul. Draw 3 then picks the closing line shown once the level is empty.
TEST_F(OrdinaryRounds, BlockCounterBlowCanKill) {
  place({"Ghoul", 20, 15, 10});
  fight("2\n", {800, 0, 3});
  EXPECT_TRUE(contains(h.text(),
                       "\nYou hit Ghoul for 20 damage.\n\nYou killed Ghoul.\n\n"
                       "There's no one left to fight.\n"))
      << h.text();
  EXPECT_EQ(player.hp, 92);
  EXPECT_TRUE(level().enemies.empty());
}

// The player's HP and ceiling, the retreat draw, and whether it escapes.
struct RetreatCase {
  const char* label;
  int hp;
  int maxHp;
  int draw;
  bool escapes;
};

class Retreats : public Fight, public ::testing::WithParamInterface<RetreatCase> {};

// On failure the Ghoul attacks for 10 (verb 1 gives "attacks") with no miss test drawn, and HP is
// clamped to the ceiling: 100 HP under an 80 ceiling ends at 80.
TEST_P(Retreats, EscapeNeedsADrawBelowTheHpShareOf800) {
  const RetreatCase& c = GetParam();
  player.hp = c.hp;
  player.maxHp = c.maxHp;
  place({"Ghoul", 40, 15, 10});
  if (c.escapes) {
    fight("3\n", {c.draw});
    EXPECT_TRUE(h.text().ends_with("\nYou successfully escape from the encounter with Ghoul.\n"))
        << h.text();
    EXPECT_EQ(player.hp, c.hp);
  } else {
    fightUntilInputEnds("3\n", {c.draw, 1});
    EXPECT_TRUE(contains(h.text(), "\nGhoul attacks you for 10 damage.\n")) << h.text();
    EXPECT_FALSE(contains(h.text(), "escape")) << h.text();
    EXPECT_EQ(player.hp, std::min(c.hp - 10, c.maxHp));
  }
  EXPECT_TRUE(h.cues.events.empty()) << "neither an escape nor its failure plays a cue";
  EXPECT_EQ(level().enemies.size(), 1u);
}

// In these cases the limit is 800 × hp ÷ maxHp, not under 100 and not over 800, and a draw below
// it escapes. For example, 13/100 gives 104, so 103 escapes; 12/100 and 1/100 both get 100; 100/80
// stays at 800.
INSTANTIATE_TEST_SUITE_P(
    ByHp, Retreats,
    ::testing::Values(RetreatCase{"FullHpEscapesOn799", 100, 100, 799, true},
                      RetreatCase{"FullHpFailsOn800", 100, 100, 800, false},
                      RetreatCase{"HalfHpEscapesOn399", 50, 100, 399, true},
                      RetreatCase{"HalfHpFailsOn400", 50, 100, 400, false},
                      RetreatCase{"OneEighthEscapesOn99", 12, 100, 99, true},
                      RetreatCase{"OneEighthFailsOn100", 12, 100, 100, false},
                      RetreatCase{"AboveOneEighthEscapesOn103", 13, 100, 103, true},
                      RetreatCase{"AboveOneEighthFailsOn104", 13, 100, 104, false},
                      RetreatCase{"OneHpEscapesOn99", 1, 100, 99, true},
                      RetreatCase{"HpAboveCeilingStillCappedAt800", 100, 80, 800, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The Ghoul misses (299) and takes 20, so round 2 shows 80, and then escape draw 0 succeeds. The
// level still records 100, which the next encounter displays.
TEST_F(OrdinaryRounds, AnEscapedEnemyIsMetAgainAtItsRecordedHp) {
  place({"Ghoul", 100, 15, 10});
  fight("1\n3\n", {299, 0});  // the Ghoul misses; then the escape
  EXPECT_TRUE(contains(h.text(), "Enemy: Ghoul | HP: 80 |")) << h.text();
  EXPECT_EQ(level().enemies.back().hp, 100);

  h.clearText();
  fight("3\n", {0});
  EXPECT_TRUE(h.text().find("Enemy: Ghoul | HP: 100 |") != std::string::npos) << h.text();
}

struct KillCase {
  const char* label;
  const char* name;
  FoeKind kind;
  int rate;  // increasehprate
  int attack;
  int maxHp;
};

class Kills : public Fight, public ::testing::WithParamInterface<KillCase> {};

// A kill raises maxHp by increasehprate. Only FoeKind::Strengthening, not the name, also adds 1 to
// attack: "Alien" as Ordinary gives nothing extra, while "Grey" as Strengthening does. Rate 0
// leaves maxHp at 100.
TEST_P(Kills, RewardsFollowTheKind) {
  const KillCase& c = GetParam();
  increasehprate = c.rate;
  player.hp = 50;
  place({c.name, 1, 15, 10, c.kind});
  // The 1-HP enemy dies to the first hit, so the only draw picks the closing line.
  fight("1\n", {0});
  EXPECT_EQ(player.attack, c.attack);
  EXPECT_EQ(player.maxHp, c.maxHp);
  EXPECT_EQ(player.hp, 50) << "a kill raises the ceiling, not the HP";
  EXPECT_TRUE(contains(h.text(), std::string("\nYou killed ") + c.name + ".\n")) << h.text();
}

INSTANTIATE_TEST_SUITE_P(
    ByKind, Kills,
    ::testing::Values(KillCase{"Strengthening", "Alien", FoeKind::Strengthening, 3, 26, 103},
                      KillCase{"RenamedStillStrengthens", "Grey", FoeKind::Strengthening, 2, 26,
                               102},
                      KillCase{"Ordinary", "Bat", FoeKind::Ordinary, 3, 25, 103},
                      KillCase{"TheNameAloneGivesNothing", "Alien", FoeKind::Ordinary, 1, 25, 101},
                      KillCase{"RateZero", "Dementor", FoeKind::Strengthening, 0, 26, 100}),
    [](const auto& info) { return std::string(info.param.label); });

// Both raises clamp at the int maximum instead of wrapping, and the hit itself is shown as
// 2147483647.
TEST_F(OrdinaryRounds, BlowAndRewardsSaturateAtTheTopOfTheRange) {
  equip(ItemId::BrassKnuckles);  // 2^31 × 12 ÷ 10 is past the 32-bit range
  player.attack = std::numeric_limits<int>::max();
  player.maxHp = std::numeric_limits<int>::max() - 1;
  place({"Alien", 1, 15, 10, FoeKind::Strengthening});
  fight("1\n", {0});
  EXPECT_EQ(player.attack, std::numeric_limits<int>::max());
  EXPECT_EQ(player.maxHp, std::numeric_limits<int>::max());
  EXPECT_TRUE(contains(h.text(), "\nYou hit Alien for 2147483647 damage.\n")) << h.text();
}

// A closing line is drawn only when the kill empties the level, so the first fight needs no draw.
// The Bat, placed last, is fought first.
TEST_F(OrdinaryRounds, ClosingLineOnlyWhenTheLevelIsLeftEmpty) {
  place({"Rat", 1, 5, 10});
  place({"Bat", 1, 15, 10});
  fight("1\n");  // no closing draw: the Rat is still there
  EXPECT_TRUE(h.text().ends_with("\nYou killed Bat.\n")) << h.text();
  ASSERT_EQ(level().enemies.size(), 1u);
  EXPECT_EQ(level().enemies.back().name, "Rat");

  h.clearText();
  fight("1\n", {0});
  EXPECT_TRUE(h.text().ends_with("\nYou killed Rat.\n\nAll enemies cleared.\n")) << h.text();
  EXPECT_TRUE(level().enemies.empty());
}

// A fresh harness and player isolate each gun. The first attack fires the single cartridge for the
// gun's damage, and since attack and rating are both 25 the draws are verbs only. The slot is then
// empty and unowned, so the second attack strikes for 8. Input then runs out, and doCombat throws
// InputClosed.
TEST_F(OrdinaryRounds, FirearmSpendsOneCartridgeThenStrikesWithFists) {
  struct Gun {
    ItemId id;
    ItemId ammo;
    Cue firing;
    int dealt;
  };
  for (const Gun& gun : {Gun{ItemId::SnubNose, ItemId::SnubNoseBullets, Cue::PistolShot, 35},
                         Gun{ItemId::M1903, ItemId::M1903Ammo, Cue::RifleShot, 45}}) {
    SCOPED_TRACE(pathOf(gun.firing));
    Harness fresh;
    Player p{"Tess", 100, 90, 90, 90, 100, 25, 15};
    p.equipped = Item::createItem(gun.id);
    addToSlot(p.slot(gun.ammo), 1);
    std::vector<Level> ls(3);
    ls[2].enemies.push_back({"Ghoul", 1000, 15, 25});
    fresh.in.str("1\n1\n");
    fresh.random.script(Routine::Combat, {0, 0});
    EXPECT_THROW(doCombat(p, ls, 2, kStartingHpRate), InputClosed);

    const std::string text = fresh.text();
    EXPECT_TRUE(contains(text, "\nYou hit Ghoul for " + std::to_string(gun.dealt) + " damage.\n"))
        << text;
    EXPECT_TRUE(contains(text, "\nYou hit Ghoul for 8 damage.\n")) << text;
    EXPECT_EQ(p.slot(gun.ammo).quantity, 0);
    EXPECT_FALSE(p.slot(gun.ammo).owned);
    const std::vector<std::pair<std::string, CueMode>> cues{
        {pathOf(gun.firing), kSync}, {pathOf(Cue::Blow), kSync}, {pathOf(Cue::Blow), kSync},
        {pathOf(Cue::Blow), kAsync}, {pathOf(Cue::Blow), kSync}, {pathOf(Cue::Blow), kSync}};
    EXPECT_EQ(cueList(fresh.cues), cues);
  }
}

// A missed attack (299) fires nothing. The block's counter-blow fires one cartridge even though it
// misses (299), leaving 2 of the 3.
TEST_F(OrdinaryRounds, AMissSpendsNoCartridgeButABlockedCounterBlowDoes) {
  equip(ItemId::SnubNose);
  own(ItemId::SnubNoseBullets, 3);
  player.attack = 20;
  place({"Ghoul", 1000, 15, 25});
  // Attack: miss (299), verb. Block: draw 800, verb, counter-blow miss (299).
  fightUntilInputEnds("1\n2\n", {299, 0, 800, 0, 299});

  EXPECT_EQ(slot(ItemId::SnubNoseBullets).quantity, 2);
  const std::vector<std::pair<std::string, CueMode>> cues{
      {pathOf(Cue::Miss), kAsync},   {pathOf(Cue::Blow), kSync},  // the miss, the Ghoul's blow
      {pathOf(Cue::Blocked), kSync}, {pathOf(Cue::PistolShot), kSync},  // the block, the shot
      {pathOf(Cue::Blow), kSync},    {pathOf(Cue::Miss), kAsync}};
  EXPECT_EQ(cueList(h.cues), cues);
}

// Only the first cue, the weapon's, is compared; its own offset is copied in so that only path and
// mode matter. Clearing the enemies each pass keeps a single Ghoul on the level.
TEST_F(OrdinaryRounds, KnifeMacheteAndShieldHaveTheirOwnWeaponCue) {
  for (auto [id, cue] : {std::pair{ItemId::Knife, Cue::Blade},
                         {ItemId::Machete, Cue::Blade},
                         {ItemId::Shield, Cue::Blocked}}) {
    SCOPED_TRACE(idOf(id));
    h.cues.events.clear();
    equip(id);
    place({"Ghoul", 1000, 15, 25});
    fightUntilInputEnds("1\n", {0});
    ASSERT_FALSE(h.cues.events.empty());
    EXPECT_EQ(h.cues.events.front(), (CueEvent{pathOf(cue), kSync, h.cues.events.front().offset}));
    level().enemies.clear();
  }
}

// At 8 HP against a Ghoul dealing 15, any blow that lands kills. Death sets dead and HP 0, ends
// the text with "You have died." and an async Death cue, draws no closing line, and leaves the
// Ghoul on the level. A block that kills skips the counter-blow, and a failed retreat plays only
// the Death cue.
TEST_F(OrdinaryRounds, DeathEndsTheEncounterWithoutAClosingLine) {
  struct DeathCase {
    const char* label;
    const char* choice;
    std::vector<int> draws;
    std::vector<std::pair<std::string, CueMode>> cues;
  };
  const std::vector<DeathCase> cases{
      {"enemy's turn",
       "1\n",
       {0},
       {{pathOf(Cue::Blow), kSync}, {pathOf(Cue::Blow), kSync}, {pathOf(Cue::Death), kAsync}}},
      {"block, with no counter-blow",
       "2\n",
       {800, 0},
       {{pathOf(Cue::Blocked), kSync}, {pathOf(Cue::Death), kAsync}}},
      {"failed retreat", "3\n", {800, 0}, {{pathOf(Cue::Death), kAsync}}},
  };
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.label);
    h.clearText();
    h.cues.events.clear();
    player = Player{"Tess", 8, 90, 90, 90, 100, 25, 15};
    level().enemies.assign(1, Enemy{"Ghoul", 1000, 15, 25});
    fight(c.choice, c.draws);
    EXPECT_TRUE(player.dead);
    EXPECT_EQ(player.hp, 0);
    EXPECT_TRUE(h.text().ends_with(" damage.\n\nYou have died.\n")) << h.text();
    EXPECT_EQ(cueList(h.cues), c.cues);
    EXPECT_EQ(level().enemies.size(), 1u);
  }
}

// Each call returns without printing or reading: first on an empty level, then with a target at 0
// HP, then with a dead player. The '1' left unread shows that no prompt consumed it.
TEST_F(OrdinaryRounds, NothingHappensWithoutAnOpponentOrALivingPlayer) {
  fight("1\n");
  EXPECT_EQ(h.text(), "") << "empty level";

  place({"Ghoul", 0, 15, 10});
  fight("1\n");
  EXPECT_EQ(h.text(), "") << "an enemy at 0 HP";

  level().enemies.back().hp = 40;
  player.dead = true;
  fight("1\n");
  EXPECT_EQ(h.text(), "") << "dead player";
  EXPECT_EQ(level().enemies.size(), 1u);
  EXPECT_EQ(h.in.peek(), '1') << "no choice is read";

  // Nor do the special rounds say anything.
  own(ItemId::Condom, 1);
  level().enemies.back() = {"plimsy", 75, 25, 32, FoeKind::Plimsy};
  fight("1\n");
  EXPECT_EQ(h.text(), "") << "dead player against plimsy";
  level().enemies.back() = {"Merchant", 50, 5, 15, FoeKind::Merchant};
  fight("1\n");
  EXPECT_EQ(h.text(), "") << "dead player against the Merchant";
  EXPECT_TRUE(h.cues.events.empty());
}

// Tokens other than a choice from 1 to 3 are skipped without asking again, so "attack", 0, 4 and
// −1 pass before 1 is taken.
TEST_F(OrdinaryRounds, OtherTokensAtThePromptAreSkipped) {
  place({"Ghoul", 1, 15, 10});
  fight("attack 0 4 -1 1\n", {0});
  EXPECT_EQ(h.text().find("1 = Attack"), h.text().rfind("1 = Attack")) << "asked once";
  EXPECT_TRUE(contains(h.text(), "\nYou killed Ghoul.\n")) << h.text();
}

// "x" is skipped and the input ends at the prompt. The encounter is left with HP and the enemy
// list untouched, and the text ends at the menu line.
TEST_F(OrdinaryRounds, EndOfInputLeavesTheEncounterThroughInputClosed) {
  place({"Ghoul", 40, 15, 10});
  fightUntilInputEnds("x\n");
  EXPECT_TRUE(h.text().ends_with("Current Target = Ghoul\n")) << h.text();
  EXPECT_EQ(player.hp, 100);
  EXPECT_EQ(level().enemies.size(), 1u);
}

}  // namespace
}  // namespace gloam::testing
