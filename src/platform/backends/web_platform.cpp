// The game in a web page: its console, closing pause, cue player and status board talk to the
// page's script through the calls web/game_calls.js declares, which the page hands the game as
// `Module.page`. A read waits on the page through asyncify, so the browser stays idle until the
// player answers.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <istream>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/ending.hpp"
#include "platform/pause.hpp"
#include "platform/sleeper.hpp"
#include "platform/status.hpp"

namespace gloam {

namespace {

// Waits for the page's next line and returns its length in UTF-8 bytes, line break included, or
// -1 once the input has ended; takeLine then copies that many bytes.
EM_ASYNC_JS(int, awaitLine, (), { return await Module.page.nextLine(); });
EM_JS(void, takeLine, (char* into, int size),
      { Module.page.takeLine(HEAPU8.subarray(into, into + size)); });
EM_JS(int, lineWaiting, (), { return Module.page.linesWaiting() ? 1 : 0; });
EM_ASYNC_JS(void, awaitKey, (), { await Module.page.nextKey(); });
EM_JS(void, showText, (const char* text, int size),
      { Module.page.write(HEAPU8.slice(text, text + size)); });
EM_JS(void, startCue, (const char* path), { Module.page.playCue(UTF8ToString(path), false); });
EM_ASYNC_JS(void, playCueToEnd, (const char* path),
            { await Module.page.playCue(UTF8ToString(path), true); });
EM_JS(void, stopCue, (), { Module.page.stopCue(); });
EM_JS(void, panelLevel, (int level, int last), { Module.page.showLevel(level, last); });
// clang-format off
EM_JS(void, panelStatus,
      (const char* name, int nameSize, const char* equipped, int equippedSize, const int* values), {
  const at = values >> 2;
  Module.page.showStatus({
    name: UTF8ToString(name, nameSize), hp: HEAP32[at], maxHp: HEAP32[at + 1],
    attack: HEAP32[at + 2], defense: HEAP32[at + 3], awake: HEAP32[at + 4],
    stomach: HEAP32[at + 5], gloamy: HEAP32[at + 6], gaugeCeiling: HEAP32[at + 7],
    equipped: UTF8ToString(equipped, equippedSize)});
});
// clang-format on

// Watching and the list of games (web/watch.js, web/games.js): a watch's pause is the page's to
// hold, speed up or skip; an echoed answer shows as the player's line; the end of a game is told
// as facts, so the page never reads the game's text.
EM_ASYNC_JS(void, awaitWatchPause, (int millis), { await Module.page.watchPause(millis); });
EM_JS(void, showTyped, (const char* text, int size),
      { Module.page.writeTyped(HEAPU8.slice(text, text + size)); });
EM_JS(void, tellEnding,
      (const char* name, int size, int levels, int difficulty, int won, int level), {
        Module.page.ended({
          name : new TextDecoder().decode(HEAPU8.slice(name, name + size)),
          levels : levels,
          difficulty : difficulty,
          won : won != 0,
          level : level
        });
      });

// The page's input, one line at a time.
class PageInput final : public std::streambuf {
 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const int size = awaitLine();
    if (size <= 0) return traits_type::eof();
    line_.resize(static_cast<std::size_t>(size));
    takeLine(line_.data(), size);
    setg(line_.data(), line_.data(), line_.data() + size);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string line_;
};

// The page's log. Whole lines go to the page as they end, like a terminal's, so the text before
// a cue is on the page while the cue sounds.
class PageOutput final : public std::streambuf {
 public:
  // A watch flushes before its pause and after the answer it shows, so what comes between is
  // that answer's echo (nothing, after the closing pause, which echoes no key).
  void echoFollows() { echo_ = true; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    text_.push_back(traits_type::to_char_type(c));
    if (c == '\n') sync();
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text_.append(s, static_cast<std::size_t>(n));
    if (text_.find('\n', text_.size() - static_cast<std::size_t>(n)) != std::string::npos) {
      sync();
    }
    return n;
  }
  int sync() override {
    if (!text_.empty()) {
      (echo_ ? showTyped : showText)(text_.data(), static_cast<int>(text_.size()));
    }
    echo_ = false;
    text_.clear();
    return 0;
  }

 private:
  std::string text_;
  bool echo_ = false;
};

// Any key ends the pause. Input already waiting is read instead, one character, as the console
// does when its input is not a keyboard.
class PagePause final : public ConsolePause {
 public:
  void pause() override {
    Console& console = current<Console>();
    console.out << kPausePrompt << std::flush;
    awaitPauseKey([&console] {
      if (console.in.rdbuf()->in_avail() > 0 || lineWaiting() != 0) {
        return console.in.get() != std::char_traits<char>::eof();
      }
      awaitKey();
      return true;
    });
    console.out << "\n";
  }
};

// One voice through Web Audio; the page fetches and decodes each cue the first time it is asked
// for, and a cue that cannot be had is silent.
class PageCuePlayer final : public CuePlayer {
 public:
  void play(std::string_view path, CueMode mode) override {
    current<Console>().out.flush();
    const std::string file(path);
    if (mode == CueMode::Sync) {
      playCueToEnd(file.c_str());
    } else {
      startCue(file.c_str());
    }
  }
  void stop() override { stopCue(); }
};

// The status panel above the log shows what the status lines show.
class PageStatusBoard final : public StatusBoard {
 public:
  void showLevel(int level, int last) override { panelLevel(level, last); }
  void showStatus(const StatusView& s) override {
    const int values[] = {s.hp,    s.maxHp,   s.attack, s.defense,
                          s.awake, s.stomach, s.gloamy, s.gaugeCeiling};
    panelStatus(s.name.data(), static_cast<int>(s.name.size()), s.equipped.data(),
                static_cast<int>(s.equipped.size()), values);
  }
};

// The browser's wall clock counts whole milliseconds, so a pick by the remainder of the count
// would always come out 0. The digits below the millisecond are unknowable here, as they are
// noise on a terminal's clock: they come from the random device instead.
class PageClock final : public Clock {
 public:
  std::int64_t nowNanos() override {
    constexpr std::uint32_t kNanosPerMilli = 1'000'000;
    const auto millis = static_cast<std::int64_t>(emscripten_date_now());
    return millis * kNanosPerMilli + static_cast<std::int64_t>(device_() % kNanosPerMilli);
  }

 private:
  std::random_device device_;
};

PageInput pageInput;
PageOutput pageOutput;

// A watch's pause waits on the page's own clock, which its controls pause, speed up or skip.
class PageSleeper final : public Sleeper {
 public:
  void sleep(std::chrono::milliseconds span) override {
    awaitWatchPause(static_cast<int>(span.count()));
    pageOutput.echoFollows();
  }
};

class PageEndingNotice final : public EndingNotice {
 public:
  void ended(const Ending& ending) override {
    tellEnding(ending.name.data(), static_cast<int>(ending.name.size()), ending.levels,
               ending.difficulty, ending.won ? 1 : 0, ending.level);
  }
};

std::istream pageIn(&pageInput);
std::ostream pageOut(&pageOutput);
Console pageConsole{pageIn, pageOut};
PagePause pagePause;
PageClock pageClock;
PageStatusBoard pageStatusBoard;
PageSleeper pageSleeper;
PageEndingNotice pageEndingNotice;

// The page's console, pause, clock and status board stand in for the terminal's for the whole run;
// a seeded game still installs its own clock over this one.
Use<Console> useConsole(pageConsole);
Use<ConsolePause> usePause(pagePause);
Use<Clock> useClock(pageClock);
Use<StatusBoard> useStatusBoard(pageStatusBoard);
Use<Sleeper> useSleeper(pageSleeper);
Use<EndingNotice> useEndingNotice(pageEndingNotice);

}  // namespace

template <>
CuePlayer& defaultOf<CuePlayer>() {
  static PageCuePlayer player;
  return player;
}

}  // namespace gloam
