#pragma once
// The store's reads and writes through the file layer (platform::system::File). Byte positions
// count from 1 here, as in the store's records; the file layer's offsets count from 0. A
// position before 1 throws the project error "Bad record number".
#include <cstddef>
#include <cstdint>

#include "platform/system/File.h"

namespace editor::store {

using platform::system::File;

// Reads exactly Bytes from Position; a file that ends before throws "Input past end of file".
void ReadBytesAt(const File& file, int64_t position, void* dest, size_t bytes);
// Reads Count signed 16-bit little-endian values at Position into Dest.
void ReadInt16At(const File& file, int64_t position, int16_t* dest, size_t count);
// Values read as little-endian bytes, in the machine's order.
void FromLittleEndian(int16_t* values, size_t count);
// Writes Count values as signed 16-bit little-endian from Position; Written, when given, counts
// the values that reached the file whole, also when it throws.
void WriteInt16At(File& file, int64_t position, const int16_t* src, size_t count, size_t* written = nullptr);
// Writes as many of Count values as the file takes (a full disk stops it without throwing); the
// number of values written whole.
size_t WriteInt16AtMost(File& file, int64_t position, const int16_t* src, size_t count);
// Writes Count zero bytes from Position.
void WriteZerosAt(File& file, int64_t position, int64_t count);

}  // namespace editor::store
