#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace editor::store {

// A file opened for raw reading or writing through pread/pwrite. Byte positions count from 1
// and are 64-bit. Every failure throws the project error with a description naming the file;
// a read never returns fewer bytes than asked.
class RawFile {
 public:
  RawFile() = default;
  ~RawFile();
  RawFile(RawFile&& other) noexcept;
  RawFile& operator=(RawFile&& other) noexcept;
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;

  // Opens an existing file read-only (others may read and write it).
  static RawFile OpenRead(const std::string& path);
  // Creates the file, or empties an existing one, for writing.
  static RawFile OpenWrite(const std::string& path);
  // Opens the file for reading and writing, creating it when missing; its contents stay.
  static RawFile OpenUpdate(const std::string& path);

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }
  void Close();

  // Reads exactly Bytes from Position; a file that ends before throws "Input past end of file".
  void ReadAt(int64_t position, void* dest, size_t bytes) const;
  // Writes all Bytes at Position (a full disk throws "Disk full").
  void WriteAt(int64_t position, const void* src, size_t bytes);
  // Writes Count zero bytes from Position.
  void WriteZerosAt(int64_t position, int64_t count);
  int64_t Size() const;

 private:
  RawFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

// Reads Count signed 16-bit little-endian values at Position into Dest.
void ReadInt16At(const RawFile& file, int64_t position, int16_t* dest, size_t count);
// Writes Count values as signed 16-bit little-endian from Position.
void WriteInt16At(RawFile& file, int64_t position, const int16_t* src, size_t count);

}  // namespace editor::store
