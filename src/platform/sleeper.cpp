#include "platform/sleeper.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <thread>
#endif

namespace gloam {

void ThreadSleeper::sleep(std::chrono::milliseconds span) {
  if (span.count() <= 0) return;
#ifdef __EMSCRIPTEN__
  // The page has one thread: the wait hands it back to the browser through asyncify.
  emscripten_sleep(static_cast<unsigned>(span.count()));
#else
  std::this_thread::sleep_for(span);
#endif
}

template <>
Sleeper& defaultOf<Sleeper>() {
  static ThreadSleeper sleeper;
  return sleeper;
}

}  // namespace gloam
