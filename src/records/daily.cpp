#include "records/daily.hpp"

namespace gloam {

namespace {

constexpr std::int64_t kNanosPerDay = 86'400'000'000'000;

// Rounds toward minus infinity, so a moment before 1970 falls on the day it belongs to.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

CivilDate utcDate(std::int64_t nanosSinceEpoch) {
  // Days since 1970-01-01 to a date, counted in 400-year eras whose years begin in March, so
  // the leap day is the last day of its year.
  const std::int64_t days = floorDiv(nanosSinceEpoch, kNanosPerDay) + 719'468;
  const std::int64_t era = floorDiv(days, 146'097);
  const std::int64_t dayOfEra = days - era * 146'097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

std::uint64_t dailySeed(CivilDate date) {
  return static_cast<std::uint64_t>(date.year) * 10'000 +
         static_cast<std::uint64_t>(date.month) * 100 + static_cast<std::uint64_t>(date.day);
}

}  // namespace gloam
