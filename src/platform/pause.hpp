#pragma once

#include <string_view>

#include "platform/seam.hpp"

namespace gloam {

// Holds the console open at the end of a game until a key is pressed.
class ConsolePause {
 public:
  virtual ~ConsolePause() = default;
  virtual void pause() = 0;
};

// What every pause shows while it waits.
inline constexpr std::string_view kPausePrompt = "Press any key to continue . . . ";

// Shows the usual prompt and waits for one key. On a terminal that is the game's own standard
// input a single key press will do, without Enter; otherwise it takes one character of the
// game's input. The end of input ends the wait.
class PromptPause final : public ConsolePause {
 public:
  void pause() override;
};

template <>
ConsolePause& defaultOf<ConsolePause>();

#ifndef _WIN32
// Waits for one key press on the terminal `fd`, with neither Enter nor echo; the signal keys keep
// their meaning (Ctrl-C ends the game, Ctrl-Z suspends it and the wait goes on after `fg`). The
// terminal's settings are put back however the wait ends: the key, the end of input, a closed
// terminal or a signal that ends the game (SIGINT, SIGTERM, SIGHUP, SIGQUIT).
void readKeyPress(int fd);
#endif

}  // namespace gloam
