// Times one run of a program: from just before it is spawned until it has
// been waited for, its standard output going to /dev/null. Prints the
// microseconds, or fails with the program's status. Used by
// bench/cli_startup.sh, which starts this timer afresh for every run so that
// each run is timed the same way.
//
// Usage: run_timer PROGRAM [ARGUMENTS...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: run_timer PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ);
  if (spawned != 0) {
    std::fprintf(stderr, "run_timer: cannot run %s: %s\n", argv[1], std::strerror(spawned));
    return 2;
  }
  int status = 0;
  waitpid(child, &status, 0);
  const auto stop = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "run_timer: %s failed (status %d)\n", argv[1], status);
    return 1;
  }
  std::printf("%.1f\n", std::chrono::duration<double, std::micro>(stop - start).count());
  return 0;
}
