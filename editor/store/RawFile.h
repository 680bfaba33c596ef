#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/system/File.h"

namespace editor::store {

// The store's view of a positional file (platform::system::File): byte positions count from 1,
// as the store's records do, and are 64-bit. Every failure throws the project error with a
// description naming the file; a read never returns fewer bytes than asked.
class RawFile {
 public:
  RawFile() = default;

  // Opens an existing file read-only (others may read and write it).
  static RawFile OpenRead(const std::string& path);
  // Creates the file, or empties an existing one, for writing.
  static RawFile OpenWrite(const std::string& path);
  // Opens the file for reading and writing, creating it when missing; its contents stay.
  static RawFile OpenUpdate(const std::string& path);

  bool IsOpen() const { return file_.IsOpen(); }
  const std::string& Path() const { return file_.Path(); }
  void Close() { file_.Close(); }

  // Reads exactly Bytes from Position; a file that ends before throws "Input past end of file".
  void ReadAt(int64_t position, void* dest, size_t bytes) const;
  // Writes all Bytes at Position (a full disk throws "Disk full").
  void WriteAt(int64_t position, const void* src, size_t bytes);
  // Writes Count zero bytes from Position.
  void WriteZerosAt(int64_t position, int64_t count);
  int64_t Size() const { return file_.Size(); }

 private:
  explicit RawFile(platform::system::File file) : file_(std::move(file)) {}
  platform::system::File file_;
};

// Reads Count signed 16-bit little-endian values at Position into Dest.
void ReadInt16At(const RawFile& file, int64_t position, int16_t* dest, size_t count);
// Writes Count values as signed 16-bit little-endian from Position.
void WriteInt16At(RawFile& file, int64_t position, const int16_t* src, size_t count);

}  // namespace editor::store
