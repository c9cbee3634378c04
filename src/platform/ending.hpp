#pragma once

#include <string_view>

#include "platform/seam.hpp"

namespace gloam {

// How a game came to its end, told to a front end that keeps the games played (the page's list
// of games), so that it never has to read the game's text to know.
struct Ending {
  std::string_view name;  // as the game shows it
  int levels = 0;
  int difficulty = 0;
  bool won = false;
  int level = 0;  // the level the game ended on
  bool operator==(const Ending&) const = default;
};

class EndingNotice {
 public:
  virtual ~EndingNotice() = default;
  virtual void ended(const Ending& ending) = 0;
};

// The default: a console has no list to keep.
class NoEndingNotice final : public EndingNotice {
 public:
  void ended(const Ending&) override {}
};

template <>
EndingNotice& defaultOf<EndingNotice>();

}  // namespace gloam
