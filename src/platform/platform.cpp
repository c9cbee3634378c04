#include <chrono>
#include <istream>
#include <ostream>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/pause.hpp"

namespace gloam {

template <>
CuePlayer& defaultOf<CuePlayer>() {
  static SilentCuePlayer player;
  return player;
}

std::int64_t SystemClock::nowNanos() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

template <>
Clock& defaultOf<Clock>() {
  static SystemClock clock;
  return clock;
}

void PromptPause::pause() {
  Console& console = current<Console>();
  console.out << "Press any key to continue . . . " << std::flush;
  console.in.get();
  console.out << "\n";
}

template <>
ConsolePause& defaultOf<ConsolePause>() {
  static PromptPause pause;
  return pause;
}

}  // namespace gloam
