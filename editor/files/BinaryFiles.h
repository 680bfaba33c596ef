#pragma once
#include <cstdint>
#include <string>

namespace editor::files {

// A file opened for reading; closed at scope end. Positions are 0-based byte offsets.
class InFile {
 public:
  // Throws ProjectError (with the system's reason) when the file cannot be opened.
  explicit InFile(const std::string& path);
  ~InFile();
  InFile(const InFile&) = delete;
  InFile& operator=(const InFile&) = delete;
  int64_t Length() const { return length_; }
  // Reads exactly Size bytes at Offset; false when the file ends first or reading fails.
  bool ReadAt(int64_t offset, void* buffer, size_t size) const;
  // Like ReadAt, but a short read throws ProjectError.
  void ReadExactly(int64_t offset, void* buffer, size_t size) const;
  void Close();

 private:
  int fd_ = -1;
  int64_t length_ = 0;
};

// Writes a file beside Target and puts it in Target's place only when complete: a failed or
// abandoned write leaves Target as it was and removes the partial file.
class ReplacingWriter {
 public:
  // Creates the temporary file in Target's folder. Throws ProjectError on failure.
  explicit ReplacingWriter(const std::string& target);
  ~ReplacingWriter();  // removes the temporary file unless committed
  ReplacingWriter(const ReplacingWriter&) = delete;
  ReplacingWriter& operator=(const ReplacingWriter&) = delete;
  // Writes all of Data at Offset. Throws ProjectError on failure (disk full, size limit).
  void WriteAt(int64_t offset, const void* data, size_t size);
  // Closes the file and renames it over Target (keeping an existing target's permissions).
  // Throws ProjectError on failure.
  void Commit();
  const std::string& TempPath() const { return temp_; }

 private:
  std::string target_, temp_;
  int fd_ = -1;
  bool committed_ = false;
};

// Whether a (possibly relative) path names a file that exists, of any kind but a folder.
bool RegularFileExists(const std::string& path);

}  // namespace editor::files
