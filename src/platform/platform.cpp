/*
 * Supplies the default Clock, a SystemClock that reads the system clock as whole nanoseconds since
 * its epoch, shared by every caller.
 */
#include <chrono>

#include "platform/clock.hpp"

namespace gloam {

std::int64_t SystemClock::nowNanos() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

template <>
Clock& defaultOf<Clock>() {
  static SystemClock clock;
  return clock;
}

}  // namespace gloam
