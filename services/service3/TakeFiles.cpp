#include "services/service3/TakeFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace services::service3 {
namespace {

// Opens Path for writing without emptying it; Created tells whether this call made the file.
int OpenForWriting(const std::string& path, bool& created) {
  created = false;
  if (path.empty()) return -1;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd >= 0) {
    created = true;
    return fd;
  }
  if (errno != EEXIST) return -1;
  return ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
}

bool WriteAll(int fd, const void* data, uint32_t bytes) {
  const auto* p = static_cast<const char*>(data);
  while (bytes > 0) {
    const ssize_t n = ::write(fd, p, bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<uint32_t>(n);
  }
  return true;
}

}  // namespace

bool TakeFiles::Open(const std::string& leftPath, const std::string& rightPath) {
  bool leftCreated = false, rightCreated = false;
  const int left = OpenForWriting(leftPath, leftCreated);
  const int right = left >= 0 ? OpenForWriting(rightPath, rightCreated) : -1;
  const bool emptied = right >= 0 && ::ftruncate(left, 0) == 0 && ::ftruncate(right, 0) == 0;
  if (!emptied) {
    if (left >= 0) ::close(left);
    if (right >= 0) ::close(right);
    if (rightCreated) ::unlink(rightPath.c_str());
    if (leftCreated) ::unlink(leftPath.c_str());
    return false;
  }
  Close();
  left_ = left;
  right_ = right;
  return true;
}

bool TakeFiles::Append(const void* left, const void* right, uint32_t bytes) {
  if (!IsOpen()) return false;
  // Both appends are tried, so the files stay within one half of each other.
  const bool l = WriteAll(left_, left, bytes);
  const bool r = WriteAll(right_, right, bytes);
  return l && r;
}

void TakeFiles::Truncate(int64_t bytes) {
  if (left_ >= 0) (void)::ftruncate(left_, bytes);
  if (right_ >= 0) (void)::ftruncate(right_, bytes);
}

void TakeFiles::Close() {
  if (left_ >= 0) ::close(left_);
  if (right_ >= 0) ::close(right_);
  left_ = right_ = -1;
}

}  // namespace services::service3
