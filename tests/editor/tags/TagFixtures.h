#pragma once
// Byte fixtures of ID3 tags built by the tests.
#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "platform/system/File.h"

namespace qvtest::tags {

inline std::string Syncsafe(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (7 * (3 - i))) & 0x7F);
  return s;
}

inline std::string BigEndian(uint32_t v, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A frame of major version 3 (or 4, with a syncsafe size).
inline std::string Frame(const std::string& id, const std::string& payload, int version = 3) {
  return id + (version == 4 ? Syncsafe(static_cast<uint32_t>(payload.size())) : BigEndian(static_cast<uint32_t>(payload.size()), 4)) +
         std::string(2, '\0') + payload;
}

// A version 2 (three-character) frame.
inline std::string Frame22(const std::string& id, const std::string& payload) {
  return id + BigEndian(static_cast<uint32_t>(payload.size()), 3) + payload;
}

// A tag of Version holding Frames, padded to Size bytes after the header (at least the frames).
inline std::string Tag(int version, const std::string& frames, uint32_t size = 0, uint8_t flags = 0) {
  if (size < frames.size()) size = static_cast<uint32_t>(frames.size());
  std::string t = std::string("ID3") + static_cast<char>(version) + '\0' + static_cast<char>(flags) + Syncsafe(size) + frames;
  t.resize(10 + size, '\0');
  return t;
}

// Stand-in audio: an MPEG sync pair, then a counting pattern.
inline std::string Audio(size_t size) {
  std::string a(size, '\0');
  for (size_t i = 0; i < size; ++i) a[i] = static_cast<char>((i * 7 + 3) & 0xFF);
  if (size >= 2) a[0] = '\xFF', a[1] = '\xFB';
  for (size_t i = 2; i + 1 < size; ++i)  // no further marker or sync pair by chance
    if (a[i] == 'I' || a[i] == '\xFF') a[i] = 'x';
  return a;
}

// While alive, writes past Bytes in a file fail with "Disk full" (the file-size limit).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    platform::system::IgnoreFileSizeSignal();
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
};

}  // namespace qvtest::tags
