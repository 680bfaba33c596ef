#include "editor/store/RawFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/error/ProjectError.h"

namespace editor::store {
namespace {

[[noreturn]] void ThrowOpen(const std::string& path, int err) {
  if (err == ENOENT || err == ENOTDIR)
    throw qv::ProjectError("File not found: " + path, 53);
  throw qv::ProjectError("Path/File access error: " + path + " (" + std::strerror(err) + ")", 75);
}

[[noreturn]] void ThrowIo(const std::string& path, int err) {
  if (err == ENOSPC || err == EDQUOT || err == EFBIG) throw qv::ProjectError("Disk full: " + path, 61);
  throw qv::ProjectError("Device I/O error: " + path + " (" + std::strerror(err) + ")", 57);
}

void CheckPosition(const std::string& path, int64_t position) {
  if (position < 1) throw qv::ProjectError("Bad record number: " + path, 63);
}

}  // namespace

RawFile::~RawFile() { Close(); }

RawFile::RawFile(RawFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

RawFile& RawFile::operator=(RawFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

RawFile RawFile::OpenRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowOpen(path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw qv::ProjectError("Path/File access error: " + path + " is not a file", 75);
  }
  return RawFile(fd, path);
}

RawFile RawFile::OpenWrite(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) ThrowOpen(path, errno);
  return RawFile(fd, path);
}

RawFile RawFile::OpenUpdate(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) ThrowOpen(path, errno);
  return RawFile(fd, path);
}

void RawFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void RawFile::ReadAt(int64_t position, void* dest, size_t bytes) const {
  CheckPosition(path_, position);
  auto* out = static_cast<char*>(dest);
  off_t at = static_cast<off_t>(position - 1);
  while (bytes > 0) {
    const ssize_t got = ::pread(fd_, out, bytes, at);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowIo(path_, errno);
    }
    if (got == 0) throw qv::ProjectError("Input past end of file: " + path_, 62);
    out += got;
    at += got;
    bytes -= static_cast<size_t>(got);
  }
}

void RawFile::WriteAt(int64_t position, const void* src, size_t bytes) {
  CheckPosition(path_, position);
  const auto* in = static_cast<const char*>(src);
  off_t at = static_cast<off_t>(position - 1);
  while (bytes > 0) {
    const ssize_t put = ::pwrite(fd_, in, bytes, at);
    if (put < 0) {
      if (errno == EINTR) continue;
      ThrowIo(path_, errno);
    }
    if (put == 0) ThrowIo(path_, ENOSPC);
    in += put;
    at += put;
    bytes -= static_cast<size_t>(put);
  }
}

void RawFile::WriteZerosAt(int64_t position, int64_t count) {
  static const std::vector<char> zeros(1 << 16, 0);
  while (count > 0) {
    const size_t n = static_cast<size_t>(std::min<int64_t>(count, static_cast<int64_t>(zeros.size())));
    WriteAt(position, zeros.data(), n);
    position += static_cast<int64_t>(n);
    count -= static_cast<int64_t>(n);
  }
}

int64_t RawFile::Size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowIo(path_, errno);
  return static_cast<int64_t>(st.st_size);
}

void ReadInt16At(const RawFile& file, int64_t position, int16_t* dest, size_t count) {
  file.ReadAt(position, dest, count * 2);
  if constexpr (std::endian::native != std::endian::little) {
    for (size_t i = 0; i < count; ++i) {
      const auto u = static_cast<uint16_t>(dest[i]);
      dest[i] = static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
    }
  }
}

void WriteInt16At(RawFile& file, int64_t position, const int16_t* src, size_t count) {
  if constexpr (std::endian::native == std::endian::little) {
    file.WriteAt(position, src, count * 2);
  } else {
    std::vector<uint8_t> bytes(count * 2);
    for (size_t i = 0; i < count; ++i) {
      const auto u = static_cast<uint16_t>(src[i]);
      bytes[2 * i] = static_cast<uint8_t>(u & 0xFF);
      bytes[2 * i + 1] = static_cast<uint8_t>(u >> 8);
    }
    file.WriteAt(position, bytes.data(), bytes.size());
  }
}

}  // namespace editor::store
