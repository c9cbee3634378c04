#include "support/run_exe.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#ifndef GLOAM_EXE
#error "GLOAM_EXE must name the game executable"
#endif

namespace gloam::testing {

ExeRun runExe(const std::string& input, double timeoutSeconds, const std::string& workdir) {
  ExeCall call;
  call.input = input;
  call.timeoutSeconds = timeoutSeconds;
  call.workdir = workdir;
  return runExe(call);
}

ExeRun runExe(const ExeCall& call) {
  const std::string& input = call.input;
  ExeRun run;
  int toChild[2];
  int fromChild[2];
  int errorsFromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0 || pipe(errorsFromChild) != 0) return run;
  std::vector<char*> argv{const_cast<char*>(GLOAM_EXE)};
  for (const std::string& arg : call.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    dup2(errorsFromChild[1], 2);
    close(toChild[1]);
    close(fromChild[0]);
    close(errorsFromChild[0]);
    if (!call.workdir.empty() && chdir(call.workdir.c_str()) != 0) _exit(126);
    execv(GLOAM_EXE, argv.data());
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  close(errorsFromChild[1]);
  signal(SIGPIPE, SIG_IGN);
  fcntl(toChild[1], F_SETFL, O_NONBLOCK);

  std::size_t written = 0;
  int writeFd = toChild[1];
  if (input.empty()) {
    close(writeFd);
    writeFd = -1;
  }
  char buffer[4096];
  for (;;) {
    double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed > call.timeoutSeconds) {
      run.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    if (call.killAfterSeconds >= 0 && elapsed >= call.killAfterSeconds) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3] = {
        {fromChild[0], POLLIN, 0}, {errorsFromChild[0], POLLIN, 0}, {writeFd, POLLOUT, 0}};
    int count = writeFd >= 0 ? 3 : 2;
    const int wait = call.killAfterSeconds >= 0 ? 1 : 50;
    if (poll(fds, static_cast<nfds_t>(count), wait) < 0) continue;
    if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      ssize_t n = read(errorsFromChild[0], buffer, sizeof buffer);
      if (n > 0) run.errors.append(buffer, static_cast<std::size_t>(n));
    }
    if (writeFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      ssize_t n = write(writeFd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 || written == input.size()) {
        close(writeFd);
        writeFd = -1;
      }
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      ssize_t n = read(fromChild[0], buffer, sizeof buffer);
      if (n <= 0) break;
      run.output.append(buffer, static_cast<std::size_t>(n));
    }
  }
  if (writeFd >= 0) close(writeFd);
  // What the game wrote before it ended.
  for (int fd : {fromChild[0], errorsFromChild[0]}) {
    std::string& into = fd == fromChild[0] ? run.output : run.errors;
    fcntl(fd, F_SETFL, O_NONBLOCK);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
      into.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!run.timedOut && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

}  // namespace gloam::testing
