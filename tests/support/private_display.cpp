/*
 * Starts an Xvfb server with a pipe's write end as descriptor 3, reads the display number it
 * writes there up to a newline, and keeps it as ":N"; End sends SIGTERM and reaps the process.
 */
#include "support/private_display.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

PrivateDisplay::PrivateDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return;
  // Xvfb writes the display number it took to the descriptor named by -displayfd once it listens.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char program[] = "Xvfb", displayFd[] = "-displayfd", three[] = "3", screen[] = "-screen", zero[] = "0",
       size[] = "1280x1024x24", noListen[] = "-nolisten", tcp[] = "tcp";
  char* argv[] = {program, displayFd, three, screen, zero, size, noListen, tcp, nullptr};
  const bool started = posix_spawnp(&pid_, program, &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (!started) pid_ = -1;
  std::string number;
  pollfd readable{fds[0], POLLIN, 0};
  char c = 0;
  while (started && poll(&readable, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (c == '\n' && !number.empty()) name_ = ":" + number;
  else End();
}

PrivateDisplay::~PrivateDisplay() { End(); }

void PrivateDisplay::End() {
  // pid_ is -1 after a failed start or an earlier End, so the destructor after End does nothing.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}
