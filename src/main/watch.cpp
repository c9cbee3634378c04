#include "main/watch.hpp"

#include <algorithm>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "main/text_buffer.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/pause.hpp"
#include "platform/sleeper.hpp"

namespace gloam {

namespace {

// Passes the game's output on and notes what the watch needs of it: whether a line break went
// by since the last answer, and how the text ends.
class ShownText final : public TextBuffer {
 public:
  explicit ShownText(std::ostream& screen) : screen_(screen) {}

  bool newLine = true;
  bool endsWith(std::string_view text) const { return std::string_view(tail_).ends_with(text); }
  void answered() {
    newLine = false;
    tail_.clear();
  }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const std::string_view written(text, static_cast<std::size_t>(count));
    if (written.find('\n') != std::string_view::npos) newLine = true;
    tail_.append(written);
    if (tail_.size() > kPausePrompt.size()) tail_.erase(0, tail_.size() - kPausePrompt.size());
    if (!screen_.write(text, count)) return 0;
    return count;
  }
  int sync() override { return screen_.flush() ? 0 : -1; }

 private:
  std::ostream& screen_;
  std::string tail_;  // the last bytes written, as many as the pause's prompt has
};

// For its lifetime the recorded answers pass through the watch on their way to the game.
class Watcher final : public AnswerLog {
 public:
  Watcher(Watch watch, Console& screen, CuePlayer& cues)
      : watch_(watch),
        recorded_(current<AnswerLog>()),
        shown_(screen.out),
        out_(&shown_),
        console_{noKeyboard_, out_},
        useConsole_(console_),
        useAnswers_(*this),
        useCues_(cues) {
    out_.exceptions(screen.out.exceptions());
  }

  std::optional<std::string> replay() override {
    std::optional<std::string> answer = recorded_.replay();
    if (answer) show(*answer);
    return answer;
  }
  void record(std::string_view answer) override { recorded_.record(answer); }
  void newScreen() override { recorded_.newScreen(); }

 private:
  void show(const std::string& answer) {
    flushOutput();
    current<Sleeper>().sleep(pauseBefore(shown_.newLine, watch_.speed));
    // The closing pause reads its key unechoed, and prints its own line break.
    if (!shown_.endsWith(kPausePrompt)) out_ << mendControls(answer) << '\n';
    shown_.answered();
    flushOutput();
  }

  Watch watch_;
  AnswerLog& recorded_;
  ShownText shown_;
  std::ostream out_;
  std::istringstream noKeyboard_;  // the watch reads nothing: its input is at its end at once
  Console console_;
  Use<Console> useConsole_;
  Use<AnswerLog> useAnswers_;
  Use<CuePlayer> useCues_;
};

}  // namespace

std::chrono::milliseconds pauseBefore(bool newLine, double speed) {
  const auto pause = newLine ? kAnswerPause : kNextKeyPause;
  return std::chrono::milliseconds(std::llround(static_cast<double>(pause.count()) / speed));
}

Result<double> parseSpeed(std::string_view text) {
  const Problem outOfRange{"needs a number from 0.25 to 16"};
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = text.substr(std::min(point + 1, text.size()));
  auto digitsOnly = [](std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.size() + fraction.size() == 0 || !digitsOnly(whole) || !digitsOnly(fraction)) {
    return outOfRange;
  }
  // The range is checked on the digits themselves, so that no rounding lets 16.000...1 in.
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
  const bool belowOne = whole.empty();
  const bool aboveSixteen = whole.size() > 2 || (whole.size() == 2 && whole > "16") ||
                            (whole == "16" && !fraction.empty());
  if (belowOne ? fraction < "25" : aboveSixteen) return outOfRange;
  // Fourteen places are more than a pace can show. The digits make a whole number below 2^53
  // over a power of ten, both exact in a double, so the speed is rounded once, alike everywhere.
  std::uint64_t digits = 0;
  double scale = 1.0;
  for (char c : whole) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  for (char c : fraction.substr(0, 14)) {
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    scale *= 10.0;
  }
  return static_cast<double>(digits) / scale;
}

SeededGame watched(Watch watch, SeededGame seededGame) {
  // The screen and the cues are the player's own, whatever the replay does with them.
  Console& screen = current<Console>();
  CuePlayer& cues = current<CuePlayer>();
  return [watch, &screen, &cues, seededGame = std::move(seededGame)](std::uint64_t seed) {
    Watcher watcher(watch, screen, cues);
    return seededGame(seed);
  };
}

}  // namespace gloam
