// Preloaded into the program (LD_PRELOAD), it stands for a file system that gives no locks:
// every flock fails with the error that REFUSE_FLOCK_WITH names (ENOLCK, as a network folder
// without its lock service answers, unless it says EOPNOTSUPP, ENOSYS or EINVAL).
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>

int flock(int fd, int operation) {
  (void)fd;
  (void)operation;
  const char* with = getenv("REFUSE_FLOCK_WITH");
  errno = !with                          ? ENOLCK
          : strcmp(with, "EOPNOTSUPP") == 0 ? EOPNOTSUPP
          : strcmp(with, "ENOSYS") == 0     ? ENOSYS
          : strcmp(with, "EINVAL") == 0     ? EINVAL
                                            : ENOLCK;
  return -1;
}
