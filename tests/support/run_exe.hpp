#pragma once

// Runs the built game executable with piped input, for end-to-end tests.

#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

namespace gloam::testing {

struct ExeRun {
  std::string output;
  std::string errors;    // standard error
  int status = -1;       // exit status, or -1 when killed or timed out
  int signal = 0;        // the signal that ended the process, if one did
  double seconds = 0.0;  // wall time until the process ended
  bool timedOut = false;
  bool outputCapped = false;  // more output came than the cap allows: the process was killed
};

// Where the game's standard output goes.
enum class ExeOutput {
  Collected,   // a pipe back to the test, read into ExeRun::output
  DevFull,     // /dev/full: every write fails with "No space left on device"
  Closed,      // no standard output at all
  ClosedPipe,  // a pipe nobody reads: the reader has gone before the game starts
};

struct ExeOptions {
  double timeoutSeconds = 10.0;
  std::string workdir;                   // the build folder when empty
  std::vector<std::string> args;         // the game's own arguments
  std::vector<std::string> environment;  // NAME=value settings added to the test's own
  std::vector<std::string> launcher;     // a command that runs the game, given its path last
  ExeOutput output = ExeOutput::Collected;
  bool ignoreSigpipe = false;  // start the game with SIGPIPE ignored, as some parents do
  std::size_t outputCap = 0;   // 0: no cap
  double inputDelay = 0.0;     // seconds the game waits at its first prompt
  // For killing a game part-way, both counted from the game's first output: the input is typed
  // a line every `secondsPerLine` (all at once when 0), and the game is killed with SIGKILL once
  // `killAfterSeconds` have passed (never when negative).
  double secondsPerLine = 0.0;
  double killAfterSeconds = -1.0;
  int killSignal = SIGKILL;  // SIGINT stands for Ctrl-C
};

// Starts the executable, writes `input` to its standard input, closes it, and collects standard
// output and error until it exits or the time runs out.
ExeRun runExe(const std::string& input, const ExeOptions& options);

// The same with the time limit given apart.
inline ExeRun runExe(const std::string& input, double timeoutSeconds, ExeOptions options) {
  options.timeoutSeconds = timeoutSeconds;
  return runExe(input, options);
}

// The same with `args` in `workdir` (the build folder by default).
inline ExeRun runExe(const std::string& input, double timeoutSeconds = 10.0,
                     const std::string& workdir = "", const std::vector<std::string>& args = {}) {
  ExeOptions options;
  options.timeoutSeconds = timeoutSeconds;
  options.workdir = workdir;
  options.args = args;
  return runExe(input, options);
}

}  // namespace gloam::testing
