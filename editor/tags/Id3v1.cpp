#include "editor/tags/Id3v1.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui/Messages.h"

namespace editor::tags {
namespace {

constexpr off_t kTrailerSize = 128;

// Fills Record from the 128 trailer bytes, field by field in file order.
void Unpack(const unsigned char* b, Id3v1Record& r) {
  size_t at = 0;
  auto take = [&](auto& field) {
    std::memcpy(field.data(), b + at, field.size());
    at += field.size();
  };
  take(r.Marker);
  take(r.Title);
  take(r.Artist);
  take(r.Album);
  take(r.Year);
  take(r.Comment);
  r.ZeroByte = b[at++];
  r.Track = b[at++];
  r.Genre = b[at++];
}

bool Failed(int error) {
  platform::ui::MsgBox(std::strerror(error));
  return false;
}

}  // namespace

bool ReadId3v1Tag(const std::string& Path, Id3v1Record& Record) {
  if (Path.empty()) return false;
  struct stat st {};
  if (::stat(Path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;  // no such file: silently false
    return Failed(errno);
  }
  if (!S_ISREG(st.st_mode)) return Failed(EISDIR);
  const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failed(errno);
  struct stat now {};
  if (::fstat(fd, &now) != 0) {
    const int e = errno;
    ::close(fd);
    return Failed(e);
  }
  if (now.st_size <= kTrailerSize) {
    ::close(fd);
    return false;
  }
  unsigned char bytes[kTrailerSize];
  ssize_t got = 0;
  while (got < kTrailerSize) {
    const ssize_t n = ::pread(fd, bytes + got, static_cast<size_t>(kTrailerSize - got),
                              now.st_size - kTrailerSize + got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int e = n < 0 ? errno : EIO;
      ::close(fd);
      return Failed(e);
    }
    got += n;
  }
  ::close(fd);
  Id3v1Record scratch;
  Unpack(bytes, scratch);
  const std::string marker(scratch.Marker.data(), scratch.Marker.size());
  if (marker != "TAG" && marker != "tag") return false;
  Record = scratch;
  return true;
}

}  // namespace editor::tags
