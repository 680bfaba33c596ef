#include "platform/system/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/error/ProjectError.h"
#include "platform/system/WriteFaults.h"

namespace platform::system {
namespace {

constexpr int64_t kMaxOffset = std::numeric_limits<int64_t>::max();

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
  throw qv::ProjectError(what + " " + path + ": " + std::strerror(err), 75);
}

[[noreturn]] void ThrowOpen(const std::string& path, int err) {
  if (err == ENOENT || err == ENOTDIR) throw qv::ProjectError("File not found: " + path, 53);
  throw qv::ProjectError("Path/File access error: " + path + " (" + std::strerror(err) + ")", 75);
}

[[noreturn]] void ThrowIo(const std::string& path, int err) {
  if (err == ENOSPC || err == EDQUOT || err == EFBIG) throw qv::ProjectError("Disk full: " + path, 61);
  throw qv::ProjectError("Device I/O error: " + path + " (" + std::strerror(err) + ")", 57);
}

// Refuses a range that starts before the file or ends past the 64-bit offsets.
void CheckRange(const std::string& path, int64_t offset, uint64_t size) {
  if (offset < 0 || size > static_cast<uint64_t>(kMaxOffset - offset)) {
    throw qv::ProjectError("Bad record number: " + path, 63);
  }
}

// Reads Size bytes at Offset; the count read, short only at the end of the file. Errno is kept
// when a read fails (the count is then negative).
int64_t ReadFully(int fd, int64_t offset, void* buffer, size_t size) {
  auto* p = static_cast<uint8_t*>(buffer);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, p + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save really replaces: a symbolic link is followed, so saving through a link
// rewrites the file it names and keeps the link.
std::string FollowLinks(const std::string& target) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(target, ec)) return target;
  const auto real = std::filesystem::weakly_canonical(target, ec);
  return ec ? target : real.string();
}

}  // namespace

// ---- InFile ----

InFile::InFile(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) Fail("Cannot open", path, errno);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    const int err = errno;
    Close();
    Fail("Cannot read", path, err);
  }
  length_ = st.st_size;
}

InFile::~InFile() { Close(); }

void InFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool InFile::ReadAt(int64_t offset, void* buffer, size_t size) const {
  if (offset < 0 || size > static_cast<uint64_t>(kMaxOffset - offset)) return false;
  return ReadFully(fd_, offset, buffer, size) == static_cast<int64_t>(size);
}

void InFile::ReadExactly(int64_t offset, void* buffer, size_t size) const {
  CheckRange(path_, offset, size);
  if (!ReadAt(offset, buffer, size)) throw qv::ProjectError("Input past end of file", 62);
}

// ---- File ----

File::~File() { Close(); }

File::File(File&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

File File::OpenRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowOpen(path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw qv::ProjectError("Path/File access error: " + path + " is not a file", 75);
  }
  return File(fd, path);
}

File File::OpenWrite(const std::string& path, unsigned mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) ThrowOpen(path, errno);
  return File(fd, path);
}

File File::OpenUpdate(const std::string& path, unsigned mode) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
  if (fd < 0) ThrowOpen(path, errno);
  return File(fd, path);
}

bool File::Close() {
  if (fd_ < 0) return true;
  const bool ok = ::close(fd_) == 0;
  fd_ = -1;
  return ok;
}

void File::ReadAt(int64_t offset, void* dest, size_t bytes) const {
  CheckRange(path_, offset, bytes);
  const int64_t got = ReadFully(fd_, offset, dest, bytes);
  if (got < 0) ThrowIo(path_, errno);
  if (got < static_cast<int64_t>(bytes)) throw qv::ProjectError("Input past end of file: " + path_, 62);
}

void File::WriteAt(int64_t offset, const void* src, size_t bytes, size_t* written) {
  if (written) *written = 0;
  CheckRange(path_, offset, bytes);
  if (const int err = WriteAll(fd_, path_, offset, src, bytes, written)) ThrowIo(path_, err);
}

int File::TryWriteAt(int64_t offset, const void* src, size_t bytes, size_t& written) {
  written = 0;
  if (offset < 0 || bytes > static_cast<uint64_t>(kMaxOffset - offset)) return EINVAL;
  return WriteAll(fd_, path_, offset, src, bytes, &written);
}

void File::WriteZerosAt(int64_t offset, int64_t count) {
  if (count < 0) throw qv::ProjectError("Bad record number: " + path_, 63);
  CheckRange(path_, offset, static_cast<uint64_t>(count));
  static const std::vector<char> zeros(1 << 16, 0);
  while (count > 0) {
    const size_t n = static_cast<size_t>(std::min<int64_t>(count, static_cast<int64_t>(zeros.size())));
    WriteAt(offset, zeros.data(), n);
    offset += static_cast<int64_t>(n);
    count -= static_cast<int64_t>(n);
  }
}

int64_t File::Size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowIo(path_, errno);
  return static_cast<int64_t>(st.st_size);
}

void File::Flush() {
  if (::fsync(fd_) != 0) ThrowIo(path_, errno);
}

// ---- ReplacingWriter ----

namespace {

// A name for the finished file beside Target: "." + Target's name + ".qvsave-" + six letters.
std::string TempNameBeside(const std::string& target, uint64_t seed) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const auto slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string out = FolderOf(target) + "/." + name + ".qvsave-";
  for (int i = 0; i < 6; ++i) {
    out += kLetters[seed % 62];
    seed /= 62;
  }
  return out;
}

// Gives the unnamed file Fd a new name beside Target; the name, or blank with errno set.
std::string NameUnnamedFile(int fd, const std::string& target) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  uint64_t seed = static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
                  static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&fd));
  for (int tries = 0; tries < 100; ++tries) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const std::string name = TempNameBeside(target, seed >> 16);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return name;
    // Without /proc, a process allowed to may name the descriptor directly.
    if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return name;
    if (errno != EEXIST) return "";
  }
  errno = EEXIST;
  return "";
}

// Makes a rename in Folder last: the folder's entry reaches the disk.
void FlushFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

ReplacingWriter::ReplacingWriter(const std::string& target) : target_(FollowLinks(target)) {
  IgnoreFileSizeSignal();
  // A file the user may not write is not replaced behind their back (the folder's write
  // permission alone would allow the rename).
  if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0 &&
      (errno == EACCES || errno == EPERM || errno == EROFS)) {
    Fail("Cannot write", target, errno);
  }
  // The new file has no name while it is written, so a crash or a kill leaves nothing behind.
  fd_ = ::open(FolderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ >= 0) return;
  const int unnamedErr = errno;
  if (unnamedErr != EOPNOTSUPP && unnamedErr != EISDIR && unnamedErr != EINVAL) {
    Fail("Cannot create a file in the folder of", target, unnamedErr);
  }
  // A file system without unnamed files: a named file beside the target, removed unless
  // committed.
  const auto slash = target_.rfind('/');
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  std::string pattern = FolderOf(target_) + "/." + name + ".qvsave-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  fd_ = ::mkostemp(buf.data(), O_CLOEXEC);
  if (fd_ < 0) Fail("Cannot create a file in the folder of", target, errno);
  temp_ = buf.data();
}

ReplacingWriter::~ReplacingWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void ReplacingWriter::WriteAt(int64_t offset, const void* data, size_t size) {
  CheckRange(target_, offset, size);
  if (const int err = WriteAll(fd_, target_, offset, data, size)) Fail("Cannot write", target_, err);
  // The file goes to the disk as it is written, so Commit's flush finds little left to write.
  pacer_.Written(fd_, offset, static_cast<int64_t>(size));
}

WritebackPacer::~WritebackPacer() {
  for (const Range& r : started_) ::close(r.fd);
}

void WritebackPacer::Written(const File& file, int64_t offset, int64_t size) { Written(file.fd_, offset, size); }

void WritebackPacer::Finish(const File& file) { Finish(file.fd_); }

void WritebackPacer::Written(int fd, int64_t offset, int64_t size) {
  if (fd < 0 || size <= 0) return;
  if (fd != pendingFd_ || offset < pendingFrom_ || offset > pendingTo_) {
    // Another file, or a jump within this one: what waits starts now, the new range waits.
    if (pendingFd_ >= 0) Finish(pendingFd_);
    pendingFd_ = fd;
    pendingFrom_ = pendingTo_ = offset;
  }
  pendingTo_ = std::max(pendingTo_, offset + size);
  if (pendingTo_ - pendingFrom_ >= kStep) {
    Start(fd, pendingFrom_, pendingTo_ - pendingFrom_);
    pendingFrom_ = pendingTo_;
  }
}

void WritebackPacer::Finish(int fd) {
  if (fd < 0 || fd != pendingFd_) return;
  if (pendingTo_ > pendingFrom_) Start(fd, pendingFrom_, pendingTo_ - pendingFrom_);
  pendingFd_ = -1;
  pendingFrom_ = pendingTo_ = 0;
}

void WritebackPacer::Start(int fd, int64_t offset, int64_t size) {
  ::sync_file_range(fd, offset, size, SYNC_FILE_RANGE_WRITE);
  const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (kept < 0) return;  // no descriptor left to wait with: the range goes its own way
  started_.push_back({kept, offset, size});
  startedBytes_ += size;
  while (startedBytes_ > kLimit) {
    const Range oldest = started_.front();
    started_.pop_front();
    startedBytes_ -= oldest.size;
    ::sync_file_range(oldest.fd, oldest.offset, oldest.size,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    ::close(oldest.fd);
  }
}

void ReplacingWriter::Commit() {
  struct stat st {};
  const mode_t mode = ::stat(target_.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  ::fchmod(fd_, mode);
  // The bytes reach the disk before the name does: a crash after the rename must not leave an
  // empty file where the old one was.
  if (::fsync(fd_) != 0) Fail("Cannot write", target_, errno);
  if (temp_.empty()) {
    temp_ = NameUnnamedFile(fd_, target_);
    if (temp_.empty()) Fail("Cannot write", target_, errno);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail("Cannot write", target_, errno);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail("Cannot replace", target_, errno);
  committed_ = true;
  FlushFolder(FolderOf(target_));
}

int WriteAll(int fd, const std::string& path, int64_t offset, const void* data, size_t size, size_t* written) {
  const auto* p = static_cast<const uint8_t*>(data);
  int fault = 0;
  const size_t left = WriteFaultsSet() ? WriteAllowance(path, size, fault) : size;
  size_t done = 0;
  int err = 0;
  while (done < left) {
    const ssize_t n = offset == kAtEnd ? ::write(fd, p + done, left - done)
                                       : ::pwrite(fd, p + done, left - done, static_cast<off_t>(offset) +
                                                                                 static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (written) *written = done;
  if (err) return err;
  return done < size ? fault : 0;
}

void IgnoreFileSizeSignal() {
  struct sigaction old {};
  if (::sigaction(SIGXFSZ, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool RegularFileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool LinkFile(const std::string& existing, const std::string& name) {
  // Through a symbolic link to the file it names: the link itself would go on naming the path.
  return !existing.empty() && !name.empty() &&
         ::linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

}  // namespace platform::system
