// The closing pause of the real game on a pseudo-terminal, run as a shell runs a foreground job:
// the signal keys keep their meaning there, and the terminal is put back however the game ends.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#ifndef GLOAM_EXE
#error "GLOAM_EXE must name the game executable"
#endif

namespace gloam {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What the shell tells the test about its job.
enum class JobReport : char { Started = 's', Stopped = 'z', Ended = 'e' };

// A new session on a pseudo-terminal with a small shell in it: the shell starts the game as its
// foreground job, takes the terminal back when the job stops and gives it back with `fg`.
class TerminalSession {
 public:
  // `hangUpIgnored`: the game starts with SIGHUP ignored, as under nohup.
  explicit TerminalSession(bool hangUpIgnored = false) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const char* name = ptsname(master_);
    int reports[2];
    int commands[2];
    if (name == nullptr || pipe(reports) != 0 || pipe(commands) != 0) return;
    const std::string slave = name;
    shell_ = fork();
    if (shell_ == 0) {
      close(master_);
      close(reports[0]);
      close(commands[1]);
      runShell(slave, reports[1], commands[0], hangUpIgnored);
    }
    close(reports[1]);
    close(commands[0]);
    reports_ = reports[0];
    commands_ = commands[1];
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    ready_ = shell_ > 0 && nextReport() == JobReport::Started;
  }

  ~TerminalSession() {
    if (shell_ > 0) {
      if (game_ > 0) kill(game_, SIGKILL);
      kill(shell_, SIGKILL);
      waitpid(shell_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (reports_ >= 0) close(reports_);
    if (commands_ >= 0) close(commands_);
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  bool ready() const { return ready_; }
  pid_t game() const { return game_; }
  const std::string& screen() const { return screen_; }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Reads the screen until it shows `text`; false if it does not within five seconds.
  bool showsWithin(const std::string& text) {
    const auto giveUp = Clock::now() + 5s;
    while (screen_.find(text) == std::string::npos && Clock::now() < giveUp) pump(10);
    return screen_.find(text) != std::string::npos;
  }

  // The terminal's local modes once `wanted` says they are as expected, or as they are after
  // five seconds of waiting.
  template <typename Wanted>
  tcflag_t modesOnce(Wanted wanted) {
    const auto giveUp = Clock::now() + 5s;
    termios now{};
    while (true) {
      tcgetattr(master_, &now);
      if (wanted(now.c_lflag) || Clock::now() > giveUp) return now.c_lflag;
      pump(1);
    }
  }

  // The shell's next report about the job, reading the screen meanwhile; nothing after 5 s.
  std::optional<JobReport> nextReport() {
    const auto giveUp = Clock::now() + 5s;
    while (Clock::now() < giveUp) {
      pollfd both[2] = {{reports_, POLLIN, 0}, {master_, POLLIN, 0}};
      if (poll(both, 2, 10) <= 0) continue;
      if ((both[1].revents & POLLIN) != 0) pump(0);
      if ((both[0].revents & (POLLIN | POLLHUP)) == 0) continue;
      char report = 0;
      if (read(reports_, &report, 1) != 1) return std::nullopt;
      if (report != static_cast<char>(JobReport::Stopped)) {
        int value = 0;
        if (read(reports_, &value, sizeof value) != sizeof value) return std::nullopt;
        (report == static_cast<char>(JobReport::Ended) ? status_ : game_) = value;
      }
      return static_cast<JobReport>(report);
    }
    return std::nullopt;
  }

  // The wait status of the ended game.
  int status() const { return status_; }

  // As `fg` does: the job gets the terminal back and goes on.
  void foreground() { ASSERT_EQ(write(commands_, "f", 1), 1); }

  void hangUp() {
    close(master_);
    master_ = -1;
  }

 private:
  void pump(int waitMs) {
    if (master_ < 0) return;
    pollfd one{master_, POLLIN, 0};
    if (poll(&one, 1, waitMs) <= 0) return;
    char buffer[4096];
    for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) {
      screen_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // The child: a session leader with the terminal as its own, running the game as a job.
  [[noreturn]] static void runShell(const std::string& slave, int reports, int commands,
                                    bool hangUpIgnored) {
    setsid();
    signal(SIGHUP, SIG_IGN);  // the shell outlives its terminal, to report on the job
    const int tty = open(slave.c_str(), O_RDWR);
    if (tty < 0 || ioctl(tty, TIOCSCTTY, 0) != 0) _exit(127);
    signal(SIGTTOU, SIG_IGN);  // the shell hands the terminal over from the background
    const pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      tcsetpgrp(tty, getpid());
      signal(SIGTTOU, SIG_DFL);
      signal(SIGHUP, hangUpIgnored ? SIG_IGN : SIG_DFL);
      dup2(tty, 0);
      dup2(tty, 1);
      dup2(tty, 2);
      close(tty);
      close(reports);
      close(commands);
      execl(GLOAM_EXE, "gloam", "--seed", "1", "--mute", static_cast<char*>(nullptr));
      _exit(127);
    }
    setpgid(job, job);
    tcsetpgrp(tty, job);
    const char started = static_cast<char>(JobReport::Started);
    if (write(reports, &started, 1) != 1 || write(reports, &job, sizeof job) != sizeof job) {
      _exit(127);
    }
    for (int status = 0;;) {
      if (waitpid(job, &status, WUNTRACED) != job) _exit(127);
      if (WIFSTOPPED(status)) {
        tcsetpgrp(tty, getpgrp());
        const char stopped = static_cast<char>(JobReport::Stopped);
        char command = 0;
        if (write(reports, &stopped, 1) != 1 || read(commands, &command, 1) != 1) _exit(127);
        tcsetpgrp(tty, job);
        kill(-job, SIGCONT);
        continue;
      }
      const char ended = static_cast<char>(JobReport::Ended);
      const bool told =
          write(reports, &ended, 1) == 1 && write(reports, &status, sizeof status) == sizeof status;
      _exit(told ? 0 : 127);
    }
  }

  int master_ = -1;
  int reports_ = -1;
  int commands_ = -1;
  pid_t shell_ = -1;
  pid_t game_ = -1;
  int status_ = -1;
  bool ready_ = false;
  std::string screen_;
};

constexpr tcflag_t kLineMode = ICANON | ECHO | ISIG;
constexpr std::string_view kPause = "Press any key to continue . . . ";

bool inKeyMode(tcflag_t modes) {
  return (modes & (ICANON | ECHO)) == 0 && (modes & ISIG) != 0;
}
bool inLineMode(tcflag_t modes) {
  return (modes & kLineMode) == kLineMode;
}

// The answers of a seeded game that dies, up to its closing pause.
std::string answersToThePause() {
  std::ifstream file(std::string(GLOAM_SOURCE_DIR) + "/tests/transcripts/death.in");
  std::string answers{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return answers.substr(0, answers.rfind("x\n"));
}

// The game at its closing pause, the terminal in key mode.
void reachThePause(TerminalSession& session) {
  session.type(answersToThePause());
  ASSERT_TRUE(session.showsWithin(std::string(kPause))) << session.screen();
  EXPECT_TRUE(inKeyMode(session.modesOnce(inKeyMode)))
      << "at the pause the terminal takes one key without echo, its signal keys working";
}

// The game ended by `signal`, the terminal back in line mode.
void expectEndedBy(TerminalSession& session, int signal) {
  ASSERT_EQ(session.nextReport(), JobReport::Ended);
  EXPECT_TRUE(WIFSIGNALED(session.status()) && WTERMSIG(session.status()) == signal)
      << "status " << session.status();
  EXPECT_TRUE(inLineMode(session.modesOnce(inLineMode)));
}

// The game played on to its end and left with status 0.
void expectPlayedToTheEnd(TerminalSession& session) {
  ASSERT_EQ(session.nextReport(), JobReport::Ended);
  EXPECT_TRUE(WIFEXITED(session.status()) && WEXITSTATUS(session.status()) == 0)
      << "status " << session.status();
}

TEST(PauseOnATerminal, SignalKeysAndSignalsEndTheGameAndPutTheTerminalBack) {
  struct Case {
    const char* how;
    const char* key;  // typed; none: the signal is sent from elsewhere
    int signal;
  };
  for (const Case& c : {Case{"Ctrl-C", "\x03", SIGINT}, Case{"Ctrl-\\", "\x1c", SIGQUIT},
                        Case{"SIGINT", nullptr, SIGINT}, Case{"SIGTERM", nullptr, SIGTERM},
                        Case{"SIGHUP", nullptr, SIGHUP}}) {
    SCOPED_TRACE(c.how);
    TerminalSession session;
    if (!session.ready()) GTEST_SKIP() << "no pseudo-terminal here";
    reachThePause(session);
    if (c.key != nullptr) {
      session.type(c.key);
    } else {
      kill(session.game(), c.signal);
    }
    expectEndedBy(session, c.signal);
  }
}

TEST(PauseOnATerminal, CtrlZSuspendsAndAfterFgThePauseStillTakesOneKey) {
  TerminalSession session;
  if (!session.ready()) GTEST_SKIP() << "no pseudo-terminal here";
  reachThePause(session);
  session.type("\x1a");
  ASSERT_EQ(session.nextReport(), JobReport::Stopped);
  EXPECT_TRUE(inLineMode(session.modesOnce(inLineMode))) << "the shell got a raw terminal back";

  session.foreground();
  EXPECT_TRUE(inKeyMode(session.modesOnce(inKeyMode))) << "after fg the pause lost its mode";
  const std::size_t before = session.screen().size();
  session.type("k");
  EXPECT_TRUE(inLineMode(session.modesOnce(inLineMode))) << "one key did not end the pause";
  EXPECT_EQ(session.screen().find('k', before), std::string::npos) << "the key was echoed";
  session.type("J\n");
  expectPlayedToTheEnd(session);
}

// A suspension from elsewhere (SIGSTOP cannot be caught) and a stray SIGCONT leave the pause
// waiting in its mode; Ctrl-D is a key there, and then, in line mode, the end of input.
TEST(PauseOnATerminal, StoppedAndContinuedFromElsewhereItStillWaitsForAKey) {
  TerminalSession session;
  if (!session.ready()) GTEST_SKIP() << "no pseudo-terminal here";
  reachThePause(session);
  kill(session.game(), SIGSTOP);
  ASSERT_EQ(session.nextReport(), JobReport::Stopped);
  session.foreground();
  EXPECT_TRUE(inKeyMode(session.modesOnce(inKeyMode)));
  kill(session.game(), SIGCONT);
  EXPECT_TRUE(inKeyMode(session.modesOnce(inKeyMode)));
  session.type("\x04");
  EXPECT_TRUE(inLineMode(session.modesOnce(inLineMode)));
  session.type("\x04");
  expectPlayedToTheEnd(session);
}

// A closed terminal ends the wait: the game goes on to its end, which cannot be written, and
// does not spin on the dead terminal, whether or not it ignores the hang-up signal.
TEST(PauseOnATerminal, AClosedTerminalEndsTheGame) {
  for (bool ignored : {false, true}) {
    SCOPED_TRACE(ignored ? "SIGHUP ignored" : "SIGHUP");
    TerminalSession session(ignored);
    if (!session.ready()) GTEST_SKIP() << "no pseudo-terminal here";
    reachThePause(session);
    session.hangUp();
    ASSERT_EQ(session.nextReport(), JobReport::Ended) << "the game still waits";
    const int status = session.status();
    EXPECT_TRUE(WIFEXITED(status) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP))
        << "status " << status;
  }
}

}  // namespace
}  // namespace gloam
