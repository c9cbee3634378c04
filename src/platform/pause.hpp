#pragma once

#include "platform/seam.hpp"

namespace gloam {

// Holds the console open at the end of a game until a key is pressed.
class ConsolePause {
 public:
  virtual ~ConsolePause() = default;
  virtual void pause() = 0;
};

// Shows the usual prompt and waits for one character of the game's input; the end of input
// ends the wait.
class PromptPause final : public ConsolePause {
 public:
  void pause() override;
};

template <>
ConsolePause& defaultOf<ConsolePause>();

}  // namespace gloam
