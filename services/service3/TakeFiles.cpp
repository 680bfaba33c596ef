/*
 * Keeps the two channel files of a take open as a pair and appends to both in step. Open gets both
 * descriptors before it empties either file and replaces the earlier pair only on success. Append,
 * Truncate and Close then act on whichever pair is held, with -1 marking none. There is no locking
 * here, so callers must serialize their calls.
 */
#include "services/service3/TakeFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/system/File.h"

namespace services::service3 {
namespace {

// Opens Path for writing without emptying it; Created tells whether this call made the file.
int OpenForWriting(const std::string& path, bool& created) {
  created = false;
  if (path.empty()) return -1;
  // O_EXCL makes the call fail with EEXIST for a file already there, which is how created can be
  // trusted when Open removes files after a failure. The second open has neither O_CREAT nor
  // O_TRUNC, so it leaves existing contents alone.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd >= 0) {
    created = true;
    return fd;
  }
  if (errno != EEXIST) return -1;
  return ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
}

}  // namespace

bool TakeFiles::Open(const std::string& leftPath, const std::string& rightPath) {
  bool leftCreated = false, rightCreated = false;
  const int left = OpenForWriting(leftPath, leftCreated);
  const int right = left >= 0 ? OpenForWriting(rightPath, rightCreated) : -1;
  // The tests stop at the first failure, so no file is emptied unless both could be opened.
  const bool emptied = right >= 0 && ::ftruncate(left, 0) == 0 && ::ftruncate(right, 0) == 0;
  if (!emptied) {
    if (left >= 0) ::close(left);
    if (right >= 0) ::close(right);
    if (rightCreated) ::unlink(rightPath.c_str());
    if (leftCreated) ::unlink(leftPath.c_str());
    return false;
  }
  // Comes after the last step that can fail, so the earlier pair survives an unsuccessful Open.
  Close();
  left_ = left;
  right_ = right;
  leftPath_ = leftPath;
  rightPath_ = rightPath;
  return true;
}

int TakeFiles::Append(const void* left, const void* right, uint32_t bytes) {
  if (!IsOpen()) return EBADF;
  using platform::system::kAtEnd;
  // Both appends are tried, so the files stay within one half of each other.
  const int l = platform::system::WriteAll(left_, leftPath_, kAtEnd, left, bytes);
  const int r = platform::system::WriteAll(right_, rightPath_, kAtEnd, right, bytes);
  // When both writes fail, the left file's error is the one reported.
  return l ? l : r;
}

void TakeFiles::Truncate(int64_t bytes) {
  if (left_ >= 0) (void)::ftruncate(left_, bytes);
  if (right_ >= 0) (void)::ftruncate(right_, bytes);
}

void TakeFiles::Close() {
  if (left_ >= 0) ::close(left_);
  if (right_ >= 0) ::close(right_);
  // Resetting to -1 makes a second Close do nothing, which the destructor relies on after an
  // explicit one.
  left_ = right_ = -1;
}

}  // namespace services::service3
