/*
 * Moves bytes and 16-bit samples between memory and a File. Reads fill the destination first and
 * then put it into machine order in place; writes go through LittleEndian, which copies just when
 * the order differs. The two sample writers part ways on a failed write: one reports the count and
 * rethrows, the other returns the count.
 */
#include "editor/store/SampleFile.h"

#include <bit>
#include <vector>

#include "platform/error/ProjectError.h"

namespace editor::store {
namespace {

int64_t OffsetOf(const File& file, int64_t position) {
  if (position < 1) throw qv::ProjectError("Bad record number: " + file.Path(), 63);
  return position - 1;
}

}  // namespace

void ReadBytesAt(const File& file, int64_t position, void* dest, size_t bytes) {
  file.ReadAt(OffsetOf(file, position), dest, bytes);
}

void FromLittleEndian(int16_t* values, size_t count) {
  if constexpr (std::endian::native != std::endian::little) {
    for (size_t i = 0; i < count; ++i) {
      const auto u = static_cast<uint16_t>(values[i]);
      values[i] = static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
    }
  }
}

void ReadInt16At(const File& file, int64_t position, int16_t* dest, size_t count) {
  ReadBytesAt(file, position, dest, count * 2);
  FromLittleEndian(dest, count);
}

namespace {
// Count values as little-endian bytes: Src itself on a little-endian machine, else a copy in Bytes.
const void* LittleEndian(const int16_t* src, size_t count, std::vector<uint8_t>& bytes) {
  // The result is either src or a pointer into bytes, so both must stay alive and unchanged until
  // the write is over.
  if constexpr (std::endian::native == std::endian::little) return src;
  bytes.resize(count * 2);
  for (size_t i = 0; i < count; ++i) {
    const auto u = static_cast<uint16_t>(src[i]);
    bytes[2 * i] = static_cast<uint8_t>(u & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(u >> 8);
  }
  return bytes.data();
}
}  // namespace

void WriteInt16At(File& file, int64_t position, const int16_t* src, size_t count, size_t* written) {
  std::vector<uint8_t> bytes;
  // Stays 0 when OffsetOf throws before the write starts.
  size_t done = 0;
  try {
    file.WriteAt(OffsetOf(file, position), LittleEndian(src, count, bytes), count * 2, &done);
  } catch (...) {
    // Halving drops a value cut in the middle: 7 bytes written count as 3 values.
    if (written) *written = done / 2;
    throw;
  }
  if (written) *written = count;
}

size_t WriteInt16AtMost(File& file, int64_t position, const int16_t* src, size_t count) {
  std::vector<uint8_t> bytes;
  // The call's result is dropped because this count shows how far the write got.
  size_t written = 0;
  (void)file.TryWriteAt(OffsetOf(file, position), LittleEndian(src, count, bytes), count * 2, written);
  return written / 2;
}

void WriteZerosAt(File& file, int64_t position, int64_t count) {
  file.WriteZerosAt(OffsetOf(file, position), count);
}

}  // namespace editor::store
