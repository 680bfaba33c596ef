/*
 * Passes the store's reads and writes on to the file layer, turning 1-based byte positions into
 * 0-based offsets on the way. OffsetOf does that step, and a position it rejects throws before the
 * file is touched. The 16-bit helpers sit on top of ReadAt and WriteAt and settle the byte order,
 * so samples lie in the file low byte first whatever the machine.
 */
#include "editor/store/RawFile.h"

#include <bit>
#include <vector>

#include "platform/error/ProjectError.h"

namespace editor::store {
namespace {

// 1-based store positions to the file layer's 0-based offsets.
int64_t OffsetOf(const std::string& path, int64_t position) {
  if (position < 1) throw qv::ProjectError("Bad record number: " + path, 63);
  return position - 1;
}

}  // namespace

RawFile RawFile::OpenRead(const std::string& path) {
  return RawFile(platform::system::File::OpenRead(path));
}

RawFile RawFile::OpenWrite(const std::string& path) {
  return RawFile(platform::system::File::OpenWrite(path));
}

RawFile RawFile::OpenUpdate(const std::string& path) {
  return RawFile(platform::system::File::OpenUpdate(path));
}

void RawFile::ReadAt(int64_t position, void* dest, size_t bytes) const {
  file_.ReadAt(OffsetOf(Path(), position), dest, bytes);
}

void RawFile::WriteAt(int64_t position, const void* src, size_t bytes) {
  file_.WriteAt(OffsetOf(Path(), position), src, bytes);
}

void RawFile::WriteZerosAt(int64_t position, int64_t count) {
  file_.WriteZerosAt(OffsetOf(Path(), position), count);
}

void ReadInt16At(const RawFile& file, int64_t position, int16_t* dest, size_t count) {
  // The count is in values, so 100 values take 200 bytes; the raw bytes land in dest and are
  // swapped there if need be.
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
    // The source is const, so the swapped bytes need their own buffer: 0x1234 goes out as 0x34,
    // 0x12.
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
