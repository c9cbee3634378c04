// Starts a program with its input left open and ends as soon as the program's first output
// arrives, so that timing this helper times a program reaching its first prompt. The program is
// killed then, but not waited for: how long it takes to go is not part of the measure.
//
//   first_output PROGRAM [ARGUMENTS...]

#include <signal.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_output PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  int input[2];
  int output[2];
  if (pipe(input) != 0 || pipe(output) != 0) return 1;
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    close(input[1]);
    close(output[0]);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  char byte = 0;
  const bool prompted = read(output[0], &byte, 1) == 1;
  kill(child, SIGKILL);
  return prompted ? 0 : 1;
}
