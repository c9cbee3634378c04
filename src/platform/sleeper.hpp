#pragma once

#include <chrono>

#include "platform/seam.hpp"

namespace gloam {

// Holds the game for a while: a watched recording waits between its answers. Tests install a
// double that only notes the waits; the page can install one driven by its own timer.
class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void sleep(std::chrono::milliseconds span) = 0;
};

// The default: the thread waits. The page installs its own, which waits on the page's clock.
class ThreadSleeper final : public Sleeper {
 public:
  void sleep(std::chrono::milliseconds span) override;
};

template <>
Sleeper& defaultOf<Sleeper>();

}  // namespace gloam
