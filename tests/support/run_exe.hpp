#pragma once

// Runs the built game executable with piped input, for end-to-end tests.

#include <string>
#include <vector>

namespace gloam::testing {

struct ExeRun {
  std::string output;
  std::string errors;    // standard error
  int status = -1;       // exit status, or -1 when killed or timed out
  double seconds = 0.0;  // wall time until the process ended
  bool timedOut = false;
};

// Starts the executable in `workdir` (the build folder by default), writes `input` to its
// standard input, closes it, and collects standard output until it exits or the time runs out.
ExeRun runExe(const std::string& input, double timeoutSeconds = 10.0,
              const std::string& workdir = "");

// The same with arguments, killed with SIGKILL once `killAfterSeconds` have passed (never when
// negative).
struct ExeCall {
  std::vector<std::string> args;
  std::string input;
  double timeoutSeconds = 10.0;
  std::string workdir;
  double killAfterSeconds = -1.0;
};
ExeRun runExe(const ExeCall& call);

}  // namespace gloam::testing
