#include "platform/pause.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "platform/console.hpp"

namespace gloam {
namespace {

using namespace std::chrono_literals;

TEST(PromptPause, TakesOneCharacterOfTheGameInput) {
  struct Case {
    const char* input;
    const char* left;  // what the game reads after the pause
  };
  for (const Case& c : {Case{"xJ", "J"}, Case{"\nJ\n", "J\n"}, Case{"J", ""}, Case{"", ""}}) {
    std::istringstream in(c.input);
    std::ostringstream out;
    Console console{in, out};
    Use<Console> use(console);
    PromptPause().pause();
    EXPECT_EQ(out.str(), "Press any key to continue . . . \n") << c.input;
    std::string rest;
    std::getline(in, rest, '\0');
    EXPECT_EQ(rest, c.left) << c.input;
  }
}

// A pseudo-terminal stands in for the player's keyboard.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const char* name = ptsname(master_);
    if (name != nullptr) slave_ = open(name, O_RDWR | O_NOCTTY);
  }
  ~PseudoTerminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool ready() const { return slave_ >= 0; }
  int master() const { return master_; }
  int slave() const { return slave_; }
  void type(const std::string& keys) const {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // What the terminal sent back to the screen so far.
  std::string screen() const {
    int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    std::string shown;
    char buffer[64];
    for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) {
      shown.append(buffer, static_cast<std::size_t>(n));
    }
    fcntl(master_, F_SETFL, flags);
    return shown;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

TEST(ReadKeyPress, OneKeyWithoutEnterOrEchoAndTheTerminalIsRestored) {
  PseudoTerminal terminal;
  if (!terminal.ready()) GTEST_SKIP() << "no pseudo-terminal here";
  termios before{};
  ASSERT_EQ(tcgetattr(terminal.slave(), &before), 0);

  auto waiting = std::async(std::launch::async, [&] { readKeyPress(terminal.slave()); });
  // The key is typed once the terminal has left line mode, as a player would type it.
  termios during = before;
  auto giveUp = std::chrono::steady_clock::now() + 2s;
  while ((during.c_lflag & ICANON) != 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(1ms);
    ASSERT_EQ(tcgetattr(terminal.slave(), &during), 0);
  }
  EXPECT_EQ(during.c_lflag & ICANON, 0u) << "the terminal stayed in line mode";
  terminal.type("k");
  if (waiting.wait_for(2s) != std::future_status::ready) {
    terminal.type("\n");  // lets a line-buffered read end so the test can finish
    waiting.wait();
    FAIL() << "a single key without Enter did not end the wait";
  }
  EXPECT_EQ(terminal.screen(), "") << "the key was echoed";

  termios after{};
  ASSERT_EQ(tcgetattr(terminal.slave(), &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
  EXPECT_EQ(after.c_cc[VTIME], before.c_cc[VTIME]);
}

TEST(ReadKeyPress, ArrowKeyIsOneKeyPress) {
  PseudoTerminal terminal;
  if (!terminal.ready()) GTEST_SKIP() << "no pseudo-terminal here";
  terminal.type("\x1b[A");
  readKeyPress(terminal.slave());
  // The arrow's whole sequence went with the one key press; what follows is the next input.
  terminal.type("J\n");
  char buffer[8] = {};
  ASSERT_GT(read(terminal.slave(), buffer, sizeof buffer), 0);
  EXPECT_EQ(buffer[0], 'J');
}

}  // namespace
}  // namespace gloam
