#include "platform/pause.hpp"

#include <cstdio>
#include <iostream>
#include <istream>
#include <ostream>
#include <string>

#include "platform/console.hpp"

#ifdef _WIN32
#include <conio.h>
#include <io.h>
#else
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#endif

namespace gloam {

namespace {

#ifdef _WIN32

bool keyboardAttached(const Console& console) {
  return &console.in == &std::cin && _isatty(_fileno(stdin)) != 0;
}

void readKey() {
  int key = _getch();
  // Arrow and function keys come as two codes; both belong to the one key press.
  if (key == 0 || key == 0xE0) _getch();
}

#else

bool keyboardAttached(const Console& console) {
  return &console.in == &std::cin && isatty(STDIN_FILENO) != 0;
}

void readKey() {
  readKeyPress(STDIN_FILENO);
}

// The pause's terminal, for the signal handlers below. Written only while those signals are
// blocked, so a handler never sees it half made.
struct PausedTerminal {
  int fd = -1;
  termios saved{};    // as the pause found it
  termios keyMode{};  // one key at a time, no echo; the signal keys still work
};
PausedTerminal paused;
volatile std::sig_atomic_t keyModeWanted = 0;  // a continued game puts key mode back only while set

// The signals that end the game, and those that suspend it and bring it back.
constexpr std::array<int, 6> kHandled{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT};
std::array<struct sigaction, kHandled.size()> previous{};
std::array<bool, kHandled.size()> replaced{};

std::size_t indexOf(int signal) {
  std::size_t k = 0;
  while (kHandled[k] != signal) ++k;
  return k;
}

sigset_t handledSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kHandled) sigaddset(&set, signal);
  return set;
}

void restoreTerminal() {
  while (tcsetattr(paused.fd, TCSANOW, &paused.saved) != 0 && errno == EINTR) {
  }
}

// The game ends as the signal would have ended it, with the terminal as it was.
void onEnding(int signal) {
  const int kept = errno;
  restoreTerminal();
  sigaction(signal, &previous[indexOf(signal)], nullptr);
  raise(signal);  // delivered with the previous action once this handler returns
  errno = kept;
}

// Suspended, the shell gets its terminal back as it was; continued, the pause's key mode
// returns (SIGCONT's handler) and the wait goes on.
void onSuspend(int) {
  const int kept = errno;
  restoreTerminal();
  sigaction(SIGTSTP, &previous[indexOf(SIGTSTP)], nullptr);
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  raise(SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &suspend, nullptr);  // stops here until continued
  pthread_sigmask(SIG_BLOCK, &suspend, nullptr);
  struct sigaction again {};
  again.sa_handler = onSuspend;
  again.sa_mask = handledSet();
  sigaction(SIGTSTP, &again, nullptr);
  // An orphaned process group is never stopped: the wait goes on at once.
  if (keyModeWanted != 0) tcsetattr(paused.fd, TCSANOW, &paused.keyMode);
  errno = kept;
}

void onContinue(int) {
  const int kept = errno;
  if (keyModeWanted != 0) tcsetattr(paused.fd, TCSANOW, &paused.keyMode);
  errno = kept;
}

// For its lifetime the terminal takes one key at a time without echo, and every way out of the
// game (a signal key, a signal from elsewhere, a suspension) leaves it as it was. Signals the
// game was started to ignore stay ignored.
class KeyMode {
 public:
  explicit KeyMode(int fd) {
    termios saved{};
    if (tcgetattr(fd, &saved) != 0) return;
    const sigset_t handled = handledSet();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &handled, &before);
    paused.fd = fd;
    paused.saved = saved;
    paused.keyMode = saved;
    paused.keyMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    paused.keyMode.c_cc[VMIN] = 1;
    paused.keyMode.c_cc[VTIME] = 0;
    struct sigaction action {};
    action.sa_mask = handled;  // no handler runs inside another
    for (std::size_t k = 0; k < kHandled.size(); ++k) {
      const int signal = kHandled[k];
      sigaction(signal, nullptr, &previous[k]);
      replaced[k] = previous[k].sa_handler != SIG_IGN;
      if (!replaced[k]) continue;
      action.sa_handler = signal == SIGTSTP ? onSuspend : signal == SIGCONT ? onContinue : onEnding;
      sigaction(signal, &action, nullptr);
    }
    keyModeWanted = 1;
    active_ = tcsetattr(fd, TCSANOW, &paused.keyMode) == 0;
    if (!active_) putBack();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  ~KeyMode() {
    if (!active_) return;
    const sigset_t handled = handledSet();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &handled, &before);
    putBack();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);  // what came meanwhile acts as it would have
  }
  KeyMode(const KeyMode&) = delete;
  KeyMode& operator=(const KeyMode&) = delete;

 private:
  static void putBack() {
    keyModeWanted = 0;
    restoreTerminal();
    for (std::size_t k = 0; k < kHandled.size(); ++k) {
      if (replaced[k]) sigaction(kHandled[k], &previous[k], nullptr);
      replaced[k] = false;
    }
  }
  bool active_ = false;
};

#endif

}  // namespace

#ifndef _WIN32
void readKeyPress(int fd) {
  KeyMode keyMode(fd);
  // One read takes a whole key, escape sequences of arrow keys included. A suspension or another
  // signal that lets the game go on interrupts it: the wait goes on. A closed terminal (0 or
  // EIO) ends it.
  char keys[16];
  while (read(fd, keys, sizeof keys) < 0 && errno == EINTR) {
  }
}
#endif

void PromptPause::pause() {
  Console& console = current<Console>();
  console.out << kPausePrompt << std::flush;
  awaitPauseKey([&console] {
    if (keyboardAttached(console)) {
      readKey();
      return true;
    }
    return console.in.get() != std::char_traits<char>::eof();
  });
  console.out << "\n";
}

template <>
ConsolePause& defaultOf<ConsolePause>() {
  static PromptPause pause;
  return pause;
}

}  // namespace gloam
