#pragma once

#include <cstdint>

#include "platform/seam.hpp"

namespace gloam {

// A few picks of the game read the wall clock instead of a generator.
class Clock {
 public:
  virtual ~Clock() = default;
  // Nanoseconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t nowNanos() = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t nowNanos() override;
};

template <>
Clock& defaultOf<Clock>();

inline std::int64_t clockCount() {
  return current<Clock>().nowNanos();
}

// The remainder of the clock count by m (m > 0), never negative.
inline int clockPick(int m) {
  std::int64_t r = clockCount() % m;
  return static_cast<int>(r < 0 ? r + m : r);
}

}  // namespace gloam
