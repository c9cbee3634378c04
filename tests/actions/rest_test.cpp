/*
 * Checks rest against scripted console input. The player is asked for hours, the answer is read,
 * and awake, hp and stomach change by per-hour rates. A Pillow or GroundingSheet in the inventory
 * adds a bonus. The first suite uses the default rates, all 0, so only the bonus moves awake; the
 * second passes chosen rates to show the per-hour arithmetic.
 */
#include "actions/rest.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "records/tuning.hpp"
#include "support/doubles.hpp"

namespace gloam {
namespace {

using testing::CueEvent;
using testing::pathOf;

constexpr const char* kQuestion = "\nHow many hours will you rest here? Max 12.\n";
constexpr const char* kRested = "\nYou are well rested.\n";

Player restingPlayer() {
  return Player("Tester", 50, 50, 50, 50, 100, 25, 15);
}

struct RestCase {
  const char* name;
  std::string input;
  bool pillow;
  bool sheet;
  int awake;
  int awakeAfter;
  bool rested;  // the well-rested line is printed
};

void PrintTo(const RestCase& c, std::ostream* os) {
  *os << c.name;
}

class Rest : public ::testing::TestWithParam<RestCase> {};

TEST_P(Rest, AddsTheSleepAidAfterARealRest) {
  const RestCase& c = GetParam();
  // A trailing 5 is appended so the test can later check that rest read no further than its
  // accepted answer.
  testing::Harness h(c.input + " 5");
  Player player = restingPlayer();
  player.awake = c.awake;
  if (c.pillow) addToSlot(player.slot(ItemId::Pillow), 1);
  if (c.sheet) addToSlot(player.slot(ItemId::GroundingSheet), 1);
  rest(player);
  // A pillow adds 10 awake and a sheet 15, but with both only 10 is added, and the total is capped
  // at 100 (95 becomes 100). Zero hours, a word or a fraction adds nothing. The answers 13, 24, -1
  // and an overflowing number are each asked again until 9 is given.
  EXPECT_EQ(player.awake, c.awakeAfter);
  // Every rate is 0: the hours themselves move nothing.
  EXPECT_EQ(player.hp, 50);
  EXPECT_EQ(player.stomach, 50);
  EXPECT_EQ(player.gloamy, 50);
  EXPECT_FALSE(player.dead);
  // The well-rested line follows the question for 0, 9 and 12 hours and after a word or fraction,
  // but not for 1 or 8 hours.
  const std::string expected = std::string(kQuestion) + (c.rested ? kRested : "");
  EXPECT_EQ(h.text(), expected);
  EXPECT_EQ(h.cues.events,
            (std::vector<CueEvent>{{pathOf(Cue::Resting), CueMode::Async, expected.size()}}));
  // The answer, words included, is consumed and nothing after it.
  EXPECT_EQ(readNumber(), std::optional<int>(5));
}

INSTANTIATE_TEST_SUITE_P(
    Hours, Rest,
    ::testing::Values(RestCase{"ZeroHoursGivesNoBonus", "0", true, true, 50, 50, true},
                      RestCase{"EightHours", "8", false, false, 50, 50, false},
                      RestCase{"EightHoursWithPillow", "8", true, false, 50, 60, false},
                      RestCase{"NineHoursWithSheet", "9", false, true, 50, 65, true},
                      RestCase{"TwelveHoursWithBoth", "12", true, true, 50, 60, true},
                      RestCase{"OneHourWithPillowIsCapped", "1", true, false, 95, 100, false},
                      RestCase{"OutOfRangeIsAskedAgain", "13 24 -1 99999999999 9", false, false, 50,
                               50, true},
                      RestCase{"AWordIsNoRest", "abc", true, false, 50, 50, true},
                      RestCase{"AFractionIsNoRest", "2.5", true, false, 50, 50, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The rates are 0 in every game; other rates show the formulas the hours go through.
struct RateCase {
  const char* name;
  int sleepGain, sleepLoss, hpGain, stomachLoss;
  int hours;
  bool pillow;
  int hpAfter, awakeAfter, stomachAfter;
  bool dead;
};

void PrintTo(const RateCase& c, std::ostream* os) {
  *os << c.name;
}

class RestWithRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(RestWithRates, ChargeEachHourAndLetOnlyHoursBeyondEightCostAwake) {
  const RateCase& c = GetParam();
  testing::Harness h(std::to_string(c.hours));
  Player player = restingPlayer();
  if (c.pillow) addToSlot(player.slot(ItemId::Pillow), 1);
  rest(player, {c.sleepGain, c.sleepLoss, c.hpGain, c.stomachLoss});
  // FourHours: hp 50+2×4=58, awake 50+5×4=70, stomach 50−3×4=38. TenHours: hp 50+2×10=70, stomach
  // 50−3×10=20, and awake 36 is 50 less 7 for each of the two hours beyond eight. With huge rates,
  // hp stops at 100, awake at 0, and a negative stomach loss lifts stomach to 100.
  EXPECT_EQ(player.hp, c.hpAfter);
  EXPECT_EQ(player.awake, c.awakeAfter);
  EXPECT_EQ(player.stomach, c.stomachAfter);
  // Twelve hours at a loss of 10 empty the stomach and kill the player, yet the pillow still adds
  // its 10 awake.
  EXPECT_EQ(player.dead, c.dead);
  EXPECT_EQ(h.cues.paths().back(), pathOf(Cue::Resting));  // the rest goes on after a death
}

INSTANTIATE_TEST_SUITE_P(
    Rates, RestWithRates,
    ::testing::Values(RateCase{"FourHours", 5, 7, 2, 3, 4, false, 58, 70, 38, false},
                      RateCase{"TenHours", 5, 7, 2, 3, 10, false, 70, 36, 20, false},
                      RateCase{"StarvingStillGetsTheBonus", 0, 0, 0, 10, 12, true, 50, 60, 0, true},
                      RateCase{"HugeRatesSaturate", INT_MAX, INT_MAX, INT_MAX, INT_MIN, 12, false,
                               100, 0, 100, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gloam
