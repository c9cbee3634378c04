#include "records/daily.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace gloam {
namespace {

using namespace std::chrono;

constexpr std::int64_t kNanosPerDay = 86'400'000'000'000;

std::int64_t nanosAt(year_month_day date) {
  return sys_days(date).time_since_epoch().count() * kNanosPerDay;
}

TEST(Daily, SeedIsTheUtcDateWrittenAsYyyymmdd) {
  struct Case {
    std::int64_t nanos;
    std::uint64_t seed;
  };
  const Case cases[] = {
      {0, 19700101},
      {-1, 19691231},  // the last nanosecond before 1970 is still the day before
      {nanosAt(2026y / 12 / 13), 20261213},
      {nanosAt(2026y / 12 / 13) + kNanosPerDay - 1, 20261213},  // 23:59:59.999999999
      {nanosAt(2026y / 12 / 14), 20261214},
      {nanosAt(2024y / 2 / 29), 20240229},
      {nanosAt(2000y / 2 / 29), 20000229},
      {nanosAt(1900y / 3 / 1) - 1, 19000228},  // 1900 has no leap day
      {nanosAt(2100y / 3 / 1) - 1, 21000228},
      {nanosAt(2099y / 12 / 31) + kNanosPerDay, 21000101},
  };
  for (const Case& c : cases) EXPECT_EQ(dailySeed(utcDate(c.nanos)), c.seed) << c.nanos;
}

TEST(Daily, EveryDayOfFourCenturiesIsTheCalendarsDate) {
  // The standard library's calendar is the reference, day by day, from 1800 to 2200, each
  // taken at its first and at its last nanosecond.
  for (sys_days day = sys_days(1800y / 1 / 1); day < sys_days(2200y / 1 / 1); day += days(1)) {
    const year_month_day expected(day);
    const CivilDate wanted{static_cast<int>(expected.year()),
                           static_cast<int>(static_cast<unsigned>(expected.month())),
                           static_cast<int>(static_cast<unsigned>(expected.day()))};
    const std::int64_t start = day.time_since_epoch().count() * kNanosPerDay;
    ASSERT_EQ(utcDate(start), wanted) << start;
    ASSERT_EQ(utcDate(start + kNanosPerDay - 1), wanted) << start;
  }
}

}  // namespace
}  // namespace gloam
