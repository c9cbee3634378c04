#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/cues.hpp"

// Standard output is block-buffered: text reaches the screen at a flush. A synchronous cue holds
// the game, so the text before it must be on the screen while it sounds.

namespace gloam {
namespace {

// Output that shows only what has been flushed.
class Screen final : public std::streambuf {
 public:
  std::string shown;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_.push_back(static_cast<char>(c));
    return traits_type::not_eof(c);
  }
  int sync() override {
    shown += pending_;
    pending_.clear();
    return 0;
  }

 private:
  std::string pending_;
};

// Notes what the screen showed when each cue began.
class ScreenAtCue final : public CuePlayer {
 public:
  explicit ScreenAtCue(const Screen& screen) : screen_(screen) {}
  void play(std::string_view, CueMode) override { seen.push_back(screen_.shown); }
  void stop() override {}
  std::vector<std::string> seen;

 private:
  const Screen& screen_;
};

TEST(CueFlush, ASynchronousCueFindsTheTextBeforeItOnTheScreen) {
  Screen screen;
  std::istringstream in;
  std::ostream screenOut(&screen);
  Console console{in, screenOut};
  Use<Console> useConsole(console);
  ScreenAtCue player(screen);
  Use<CuePlayer> usePlayer(player);

  out() << "\nYou hit Spider for 37 damage.\n";
  playCue(Cue::Blow, CueMode::Sync);
  ASSERT_EQ(player.seen.size(), 1u);
  EXPECT_EQ(player.seen[0], "\nYou hit Spider for 37 damage.\n");
}

}  // namespace
}  // namespace gloam
