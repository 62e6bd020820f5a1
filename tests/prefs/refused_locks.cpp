#include "refused_locks.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
int refusal = 0;
}

RefusedLocks::RefusedLocks(int error) { refusal = error; }
RefusedLocks::~RefusedLocks() { refusal = 0; }

// This program's own flock stands before the C library's, for the program's code linked into it
// too; without a refusal the call goes to the kernel as the C library's does.
extern "C" int flock(int fd, int operation) noexcept {
  if (refusal != 0) {
    errno = refusal;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_flock, fd, operation));
}
