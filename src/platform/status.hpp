#pragma once

#include <string_view>

#include "platform/seam.hpp"

namespace gloam {

// The player's state as the game shows it in its status lines, for a platform that also keeps
// it in view (the page's status panel). The game's text stays the same either way.
struct StatusView {
  std::string_view name;
  int hp = 0;
  int maxHp = 0;
  int attack = 0;
  int defense = 0;
  int awake = 0;
  int stomach = 0;
  int gloamy = 0;
  int gaugeCeiling = 0;  // the top of the awake, stomach and gloamy gauges
  std::string_view equipped;
};

class StatusBoard {
 public:
  virtual ~StatusBoard() = default;
  // The player arrives on `level`; `last` is the last level's number.
  virtual void showLevel(int level, int last) = 0;
  // The game has just written the player's status lines.
  virtual void showStatus(const StatusView& status) = 0;
};

// The default: the status lines alone show the status.
class NoStatusBoard final : public StatusBoard {
 public:
  void showLevel(int, int) override {}
  void showStatus(const StatusView&) override {}
};

template <>
StatusBoard& defaultOf<StatusBoard>();

}  // namespace gloam
