#pragma once
// While a RefusedLocks lives, every flock of this test program fails with its error, as on a
// file system that gives no locks (a network folder without its lock service answers ENOLCK).
class RefusedLocks {
public:
  explicit RefusedLocks(int error);
  ~RefusedLocks();
  RefusedLocks(const RefusedLocks&) = delete;
  RefusedLocks& operator=(const RefusedLocks&) = delete;
};
