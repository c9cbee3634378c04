#include "support/run_exe.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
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
      dup2(pipeEnd, 1);
      break;
    case ExeOutput::DevFull: {
      int full = open("/dev/full", O_WRONLY);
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
  std::vector<char*> argv{const_cast<char*>(GLOAM_EXE)};
  for (const std::string& arg : options.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  signal(SIGPIPE, SIG_IGN);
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
    if (!options.workdir.empty() && chdir(options.workdir.c_str()) != 0) _exit(126);
    execv(GLOAM_EXE, argv.data());
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  close(errFromChild[1]);
  fcntl(toChild[1], F_SETFL, O_NONBLOCK);

  std::size_t written = 0;
  int writeFd = toChild[1];
  if (input.empty()) {
    close(writeFd);
    writeFd = -1;
  }
  int outFd = options.output == ExeOutput::Collected ? fromChild[0] : -1;
  if (outFd < 0 && fromChild[0] >= 0) close(fromChild[0]);
  int errFd = errFromChild[0];
  char buffer[65536];
  auto drain = [&](int& fd, std::string& into) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) {
      close(fd);
      fd = -1;
      return;
    }
    into.append(buffer, static_cast<std::size_t>(n));
  };
  while (outFd >= 0 || errFd >= 0) {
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
    pollfd fds[3] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {writeFd, POLLOUT, 0}};
    if (poll(fds, 3, 50) < 0) continue;
    if (writeFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      ssize_t n = write(writeFd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 || written == input.size()) {
        close(writeFd);
        writeFd = -1;
      }
    }
    if (outFd >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
      drain(outFd, run.output);
    if (errFd >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
      drain(errFd, run.errors);
  }
  for (int fd : {writeFd, outFd, errFd}) {
    if (fd >= 0) close(fd);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!run.timedOut && !run.outputCapped && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace gloam::testing
