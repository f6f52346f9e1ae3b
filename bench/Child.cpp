// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Runs one child process to its end and hands back its standard output. RunChild wires a pipe to
// the child, spawns it with this process's environment, drains the pipe to end of file and only
// then collects the exit status, so a child that prints more than the pipe holds cannot block for
// good. A child that cannot start, exits with a nonzero status or prints nothing ends the whole
// bench with status 1.
extern char** environ;

namespace bench {

std::string RunChild(const std::string& self, const std::vector<std::string>& args,
                     double* firstOutputMs) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    std::perror("bench: pipe");
    std::exit(1);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

  std::vector<std::string> all = {self};
  all.insert(all.end(), args.begin(), args.end());
  // These pointers reach into the strings of all, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  const double start = NowMs();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (error != 0) {
    std::fprintf(stderr, "bench: cannot start %s\n", self.c_str());
    std::exit(1);
  }

  std::string output;
  char buffer[4096];
  // End of file comes only after the last write end is closed, which is why the parent closes its
  // own copy first.
  for (;;) {
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    if (output.empty() && firstOutputMs) *firstOutputMs = NowMs() - start;
    output.append(buffer, size_t(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
    std::fprintf(stderr, "bench: child %s %s failed\n", self.c_str(),
                 args.empty() ? "" : args.front().c_str());
    std::exit(1);
  }
  return output;
}

}  // namespace bench
