/*
 * Starts the game executable with fork and exec, with pipes for standard input, output and error.
 * A single poll loop then writes input and reads both output pipes until each closes. The same
 * loop enforces the timeout, the output cap, delayed or line-by-line typing and a kill part-way;
 * typing and the kill count from the game's first output. Afterwards, anything left in pipes that
 * are still open is read without blocking, the child is reaped, and its exit status or ending
 * signal is recorded.
 */
#include "support/run_exe.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>
#include <vector>

#ifndef GLOAM_EXE
#error "GLOAM_EXE must name the game executable"
#endif

namespace gloam::testing {

namespace {

// In the child: standard output as the options ask; `pipeEnd` is the write end of the test's pipe.
void routeOutput(ExeOutput output, int pipeEnd) {
  switch (output) {
    case ExeOutput::Collected:
    case ExeOutput::ClosedPipe:
      // For ClosedPipe the parent has already closed this pipe's read end, so the game writes to a
      // pipe nobody reads.
      dup2(pipeEnd, 1);
      break;
    case ExeOutput::DevFull: {
      int full = open("/dev/full", O_WRONLY);
      // If /dev/full cannot be opened, standard output stays as the child inherited it.
      if (full >= 0) dup2(full, 1);
      break;
    }
    case ExeOutput::Closed:
      close(1);
      break;
  }
}

}  // namespace

ExeRun runExe(const std::string& input, const ExeOptions& options) {
  ExeRun run;
  int toChild[2];
  int fromChild[2];
  int errFromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0 || pipe(errFromChild) != 0) return run;
  std::vector<std::string> command = options.launcher;
  command.emplace_back(GLOAM_EXE);
  command.insert(command.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The test's own environment with the options' settings in place of any of the same name.
  std::vector<std::string> settings = options.environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view setting(*entry);
    // The name keeps its '=', so an option "HOME=/x" replaces HOME but not HOMEDIR.
    const std::string_view name = setting.substr(0, setting.find('=') + 1);
    if (std::none_of(options.environment.begin(), options.environment.end(),
                     [&](const std::string& s) { return s.starts_with(name); })) {
      settings.emplace_back(setting);
    }
  }
  std::vector<char*> envp;
  for (std::string& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);
  // With SIGPIPE ignored, writing to a game that has exited fails with an error instead of killing
  // the test.
  signal(SIGPIPE, SIG_IGN);
  // This is closed before the fork, so neither process holds the read end.
  if (options.output == ExeOutput::ClosedPipe) {
    close(fromChild[0]);
    fromChild[0] = -1;
  }
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    // A shell starts the game with the default action for SIGPIPE; this process ignores it.
    signal(SIGPIPE, options.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    dup2(toChild[0], 0);
    dup2(errFromChild[1], 2);
    routeOutput(options.output, fromChild[1]);
    close(toChild[1]);
    if (fromChild[0] >= 0) close(fromChild[0]);
    close(errFromChild[0]);
    // Both codes follow the shell's convention: 126 when the folder cannot be entered, 127 when
    // exec fails.
    if (!options.workdir.empty() && chdir(options.workdir.c_str()) != 0) _exit(126);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  close(errFromChild[1]);
  // A full pipe then gives a partial write instead of stalling the loop.
  fcntl(toChild[1], F_SETFL, O_NONBLOCK);

  std::size_t written = 0;
  int writeFd = toChild[1];
  // The game sees end of input at once.
  if (input.empty()) {
    close(writeFd);
    writeFd = -1;
  }
  // Both output pipes are read until each is closed; a closed one is left out of the poll.
  int readFds[2] = {options.output == ExeOutput::Collected ? fromChild[0] : -1, errFromChild[0]};
  if (readFds[0] < 0 && fromChild[0] >= 0) close(fromChild[0]);
  std::string* sinks[2] = {&run.output, &run.errors};
  char buffer[65536];
  std::size_t typed = 0;  // how much of the input may be written so far
  std::size_t lines = 0;
  double firstOutputAt = -1.0;
  while (readFds[0] >= 0 || readFds[1] >= 0) {
    double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed > options.timeoutSeconds) {
      run.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    if (options.outputCap > 0 && run.output.size() > options.outputCap) {
      run.outputCapped = true;
      kill(pid, SIGKILL);
      break;
    }
    // The game's own time starts with its first output; starting up is not part of it.
    if (firstOutputAt < 0 && !run.output.empty()) firstOutputAt = elapsed;
    // Until the first output this is -1, so no line is typed and no kill fires before the game has
    // written.
    const double played = firstOutputAt < 0 ? -1.0 : elapsed - firstOutputAt;
    if (options.killAfterSeconds >= 0 && played >= options.killAfterSeconds) {
      kill(pid, options.killSignal);
      break;
    }
    if (options.secondsPerLine <= 0) typed = input.size();
    while (typed < input.size() && static_cast<double>(lines) * options.secondsPerLine <= played) {
      const std::size_t end = input.find('\n', typed);
      typed = end == std::string::npos ? input.size() : end + 1;
      ++lines;
    }
    // inputDelay is measured from the start, not from the first output.
    const bool writing = writeFd >= 0 && elapsed >= options.inputDelay && typed > written;
    pollfd fds[3] = {
        {readFds[0], POLLIN, 0}, {readFds[1], POLLIN, 0}, {writing ? writeFd : -1, POLLOUT, 0}};
    const bool timed = options.secondsPerLine > 0 || options.killAfterSeconds >= 0;
    // A 1 ms poll keeps line and kill deadlines close to their times; a failed poll is retried.
    if (poll(fds, 3, timed ? 1 : 50) < 0) continue;
    if (writing && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      ssize_t n = write(writeFd, input.data() + written, typed - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // The write end closes only when all input is written or a write fails, giving the game end
      // of file.
      if (n < 0 || written == input.size()) {
        close(writeFd);
        writeFd = -1;
      }
    }
    for (int k = 0; k < 2; ++k) {
      // POLLHUP counts too, so a closed pipe gives a zero read and leaves the loop.
      if (readFds[k] < 0 || (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      ssize_t n = read(readFds[k], buffer, sizeof buffer);
      if (n > 0) {
        sinks[k]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(readFds[k]);
        readFds[k] = -1;
      }
    }
  }
  if (writeFd >= 0) close(writeFd);
  // What a killed game wrote before it died.
  for (int k = 0; k < 2; ++k) {
    if (readFds[k] < 0) continue;
    // Non-blocking reads stop once the pipe is empty, even if a writer still holds it open.
    fcntl(readFds[k], F_SETFL, O_NONBLOCK);
    for (ssize_t n; (n = read(readFds[k], buffer, sizeof buffer)) > 0;) {
      sinks[k]->append(buffer, static_cast<std::size_t>(n));
    }
    close(readFds[k]);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A status is kept only for a normal exit that the test did not cause.
  if (!run.timedOut && !run.outputCapped && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace gloam::testing
