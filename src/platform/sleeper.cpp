/*
 * Supplies the default Sleeper, a ThreadSleeper that blocks the calling thread; a span of zero or
 * less returns at once.
 */
#include "platform/sleeper.hpp"

#include <thread>

namespace gloam {

void ThreadSleeper::sleep(std::chrono::milliseconds span) {
  if (span.count() <= 0) return;
  std::this_thread::sleep_for(span);
}

template <>
Sleeper& defaultOf<Sleeper>() {
  static ThreadSleeper sleeper;
  return sleeper;
}

}  // namespace gloam
