#pragma once

#include <cstdint>

namespace gloam {

// A day in the proleptic Gregorian calendar.
struct CivilDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  bool operator==(const CivilDate&) const = default;
};

// The UTC date of a moment given in nanoseconds since 1970-01-01 00:00 UTC.
CivilDate utcDate(std::int64_t nanosSinceEpoch);

// Today's labyrinth: the date written as the decimal number YYYYMMDD, so everyone who plays on
// the same UTC day plays the same world, and a recording's seed line shows the day.
std::uint64_t dailySeed(CivilDate date);

}  // namespace gloam
