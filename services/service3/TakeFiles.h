#pragma once
#include <cstdint>
#include <string>

namespace services::service3 {

// The two headerless channel files of a take, written with plain appends through the file
// layer's WriteAll.
class TakeFiles {
 public:
  TakeFiles() = default;
  TakeFiles(const TakeFiles&) = delete;
  TakeFiles& operator=(const TakeFiles&) = delete;
  ~TakeFiles() { Close(); }

  // Opens both files for writing, created when missing, and only then empties them. False when
  // either cannot be opened or emptied: then no descriptor stays open and a file this call
  // created is removed. Files already open stay as they were on failure, else are closed first.
  bool Open(const std::string& leftPath, const std::string& rightPath);
  bool IsOpen() const { return left_ >= 0; }
  // Appends Bytes bytes to each file: 0, or the error number of a failed write (ENOSPC: the disk
  // is full).
  int Append(const void* left, const void* right, uint32_t bytes);
  // Cuts both files to Bytes bytes (errors ignored).
  void Truncate(int64_t bytes);
  void Close();

 private:
  int left_ = -1;
  int right_ = -1;
  std::string leftPath_, rightPath_;
};

}  // namespace services::service3
