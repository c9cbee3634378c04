#include "platform/pause.hpp"

#include <cstdio>
#include <iostream>
#include <istream>
#include <ostream>

#include "platform/console.hpp"

#ifdef _WIN32
#include <conio.h>
#include <io.h>
#else
#include <termios.h>
#include <unistd.h>

#include <cerrno>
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

// Puts the terminal in raw mode for its lifetime. Signal keys are plain keys meanwhile, so no
// Ctrl-C can end the game with the terminal left raw.
class RawTerminal {
 public:
  explicit RawTerminal(int fd) : fd_(fd), raw_(tcgetattr(fd, &saved_) == 0) {
    if (!raw_) return;
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw_ = tcsetattr(fd, TCSANOW, &raw) == 0;
  }
  ~RawTerminal() {
    if (raw_) tcsetattr(fd_, TCSANOW, &saved_);
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

 private:
  int fd_;
  termios saved_{};
  bool raw_;
};

#endif

}  // namespace

#ifndef _WIN32
void readKeyPress(int fd) {
  RawTerminal raw(fd);
  // One read takes a whole key, escape sequences of arrow keys included.
  char keys[16];
  while (read(fd, keys, sizeof keys) < 0 && errno == EINTR) {
  }
}
#endif

void PromptPause::pause() {
  Console& console = current<Console>();
  console.out << kPausePrompt << std::flush;
  if (keyboardAttached(console)) {
    readKey();
  } else {
    console.in.get();
  }
  console.out << "\n";
}

template <>
ConsolePause& defaultOf<ConsolePause>() {
  static PromptPause pause;
  return pause;
}

}  // namespace gloam
