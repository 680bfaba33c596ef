#pragma once

namespace qvtest {

// While alive, file permissions hold for this process even when it runs as root: the
// capabilities that let root read, write and search past permission bits are taken out of its
// effective set (they stay permitted and come back at scope end). A no-op for other users.
class Unprivileged {
 public:
  Unprivileged();
  ~Unprivileged();
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

 private:
  bool lowered_ = false;
  unsigned saved_ = 0;  // the effective set before
};

}  // namespace qvtest
