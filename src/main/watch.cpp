#include "main/watch.hpp"

#include <cmath>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/pause.hpp"
#include "platform/sleeper.hpp"

namespace gloam {

namespace {

// Passes the game's output on and notes what the watch needs of it: whether a line break went
// by since the last answer, and how the text ends.
class ShownText final : public std::streambuf {
 public:
  explicit ShownText(std::ostream& screen) : screen_(screen) {}

  bool newLine = true;
  bool endsWith(std::string_view text) const { return std::string_view(tail_).ends_with(text); }
  void answered() {
    newLine = false;
    tail_.clear();
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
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

std::optional<double> parseSpeed(std::string_view text) {
  const std::size_t point = text.find('.');
  std::size_t digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == point) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  // The digits and one point are all a stream reads in the classic locale, which rounds
  // correctly; the page's C++ library has no from_chars for a double.
  double speed = 0.0;
  std::istringstream reading{std::string(text)};
  reading.imbue(std::locale::classic());
  if (!(reading >> speed) || reading.peek() != std::char_traits<char>::eof()) return std::nullopt;
  if (speed < kSlowestWatch || speed > kFastestWatch) return std::nullopt;
  return speed;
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
