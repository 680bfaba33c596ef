/*
 * Reads binary files and replaces them through POSIX descriptors. InFile takes the length once, at
 * opening, and reads by absolute position, so reads can come in any order. ReplacingWriter
 * collects its output in a temporary file next to the real target; WriteAt can fill it in any
 * order and Commit comes last. Until Commit has renamed that file, the destructor deletes it.
 */
#include "editor/files/BinaryFiles.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/error/ProjectError.h"

namespace editor::files {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
  throw qv::ProjectError(what + " " + path + ": " + std::strerror(err), 75);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

InFile::InFile(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) Fail("Cannot open", path, errno);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    // A constructor that throws runs no destructor, so the descriptor is closed here, and errno is
    // saved first because close may overwrite it.
    const int err = errno;
    Close();
    Fail("Cannot read", path, err);
  }
  length_ = st.st_size;
}

InFile::~InFile() { Close(); }

// Resetting to -1 lets the destructor call this again after an explicit Close.
void InFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool InFile::ReadAt(int64_t offset, void* buffer, size_t size) const {
  auto* p = static_cast<uint8_t*>(buffer);
  while (size > 0) {
    // pread may deliver less than asked: 10 bytes can arrive as 6 and then 4. On false the buffer
    // may be partly filled.
    const ssize_t n = ::pread(fd_, p, size, offset);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

void InFile::ReadExactly(int64_t offset, void* buffer, size_t size) const {
  if (!ReadAt(offset, buffer, size)) throw qv::ProjectError("Input past end of file", 62);
}

namespace {
// The file a save really replaces: a symbolic link is followed, so saving through a link
// rewrites the file it names and keeps the link.
std::string FollowLinks(const std::string& target) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(target, ec)) return target;
  const auto real = std::filesystem::weakly_canonical(target, ec);
  return ec ? target : real.string();
}
}  // namespace

ReplacingWriter::ReplacingWriter(const std::string& target) : target_(FollowLinks(target)) {
  const auto slash = target_.rfind('/');
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  // "/a/b.wav" gives "/a/.b.wav.qvsave-XXXXXX". Staying in the target's folder lets the later
  // rename replace it in one step; mkostemp overwrites the X's, hence the writable copy.
  std::string pattern = FolderOf(target_) + "/." + name + ".qvsave-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  fd_ = ::mkostemp(buf.data(), O_CLOEXEC);
  if (fd_ < 0) Fail("Cannot create a file in the folder of", target, errno);
  temp_ = buf.data();
}

ReplacingWriter::~ReplacingWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temp_.c_str());
}

void ReplacingWriter::WriteAt(int64_t offset, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::pwrite(fd_, p, size, offset);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno, so it is reported as a full disk.
    if (n <= 0) Fail("Cannot write", target_, n < 0 ? errno : ENOSPC);
    p += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
}

void ReplacingWriter::Commit() {
  struct stat st {};
  // mkostemp makes a file private to its owner, so the mode must be set: the target's own, or 0644
  // for a new file.
  const mode_t mode = ::stat(target_.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  ::fchmod(fd_, mode);
  // The bytes reach the disk before the name does: a crash after the rename must not leave an
  // empty file where the old one was.
  if (::fsync(fd_) != 0) Fail("Cannot write", target_, errno);
  // Cleared before close, so that a throw below does not make the destructor close the same number
  // again.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail("Cannot write", target_, errno);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail("Cannot replace", target_, errno);
  committed_ = true;
}

bool RegularFileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace editor::files
