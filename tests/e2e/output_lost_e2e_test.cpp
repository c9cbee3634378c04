#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "support/run_exe.hpp"

// Output nobody can read ends the game at once instead of letting it play on unseen.

namespace gloam {
namespace {

using testing::ExeOptions;
using testing::ExeOutput;
using testing::runExe;

// Long enough that playing it through would take far longer than the bound below.
std::string longGame() {
  std::string input = "Writer\n150\n0\nY\n1\n";
  for (int i = 0; i < 200000; ++i) input += "4\n";
  return input;
}

TEST(OutputLost, EndsPromptlyWithOneLineAndAFailingStatus) {
  struct Case {
    const char* name;
    ExeOutput output;
    bool ignoreSigpipe;
    int status;  // -1: ended by a signal
    int signal;
    std::string errors;
  };
  const Case cases[] = {
      {"full disk", ExeOutput::DevFull, false, 1, 0,
       "gloam: cannot write the output: No space left on device\n"},
      {"closed output", ExeOutput::Closed, false, 1, 0,
       "gloam: cannot write the output: Bad file descriptor\n"},
      // The reader has gone: quiet, as `gloam | head` should be.
      {"closed pipe", ExeOutput::ClosedPipe, false, -1, SIGPIPE, ""},
      {"closed pipe, SIGPIPE ignored", ExeOutput::ClosedPipe, true, 1, 0, ""},
  };
  const std::string input = longGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExeOptions options;
    options.timeoutSeconds = 20.0;
    options.output = c.output;
    options.ignoreSigpipe = c.ignoreSigpipe;
    auto run = runExe(input, options);
    EXPECT_FALSE(run.timedOut);
    EXPECT_LT(run.seconds, 5.0);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.signal, c.signal);
    EXPECT_EQ(run.errors, c.errors);
  }
}

TEST(OutputLost, AReadableRunWritesNothingToStandardError) {
  auto run = runExe("Writer\n25\n0\nY\n1\n4\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
}

}  // namespace
}  // namespace gloam
