#pragma once
// The one file layer: positional reads and writes with 64-bit byte offsets counted from 0, and
// the replacing writer every saver uses. Every failure is the project error (qv::ProjectError)
// with a description naming the file; a negative offset, or an offset and length whose end lies
// beyond the 64-bit range, is refused the same way before the file is touched.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace platform::system {

// A file opened for reading; closed at scope end.
class InFile {
 public:
  // Throws the project error (with the system's reason) when the file cannot be opened.
  explicit InFile(const std::string& path);
  ~InFile();
  InFile(const InFile&) = delete;
  InFile& operator=(const InFile&) = delete;
  int64_t Length() const { return length_; }
  // Reads exactly Size bytes at Offset; false when the file ends first, reading fails or the
  // range lies outside the file (a negative offset, an end past the 64-bit range).
  bool ReadAt(int64_t offset, void* buffer, size_t size) const;
  // Like ReadAt, but a short read throws the project error.
  void ReadExactly(int64_t offset, void* buffer, size_t size) const;
  void Close();

 private:
  int fd_ = -1;
  int64_t length_ = 0;
  std::string path_;
};

// A file opened for reading, writing or both at byte positions; closed at scope end or when
// moved over. A read never returns fewer bytes than asked.
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens an existing regular file read-only (others may read and write it).
  static File OpenRead(const std::string& path);
  // Creates the file (mode 0600 less the umask, or Mode), or empties an existing one, for writing.
  static File OpenWrite(const std::string& path, unsigned mode = 0600);
  // Opens the file for reading and writing, creating it when missing; its contents stay.
  static File OpenUpdate(const std::string& path, unsigned mode = 0600);

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }
  // The open descriptor's number (-1 when closed); the file still owns it.
  int Descriptor() const { return fd_; }
  // Closes the descriptor; false when the close reported an error (a delayed write failure).
  bool Close();

  // Reads exactly Bytes at Offset; a file that ends before throws "Input past end of file".
  void ReadAt(int64_t offset, void* dest, size_t bytes) const;
  // Writes all Bytes at Offset (a full disk or the size limit throws "Disk full"); Written, when
  // given, counts the bytes that reached the file, also when it throws.
  void WriteAt(int64_t offset, const void* src, size_t bytes, size_t* written = nullptr);
  // Like WriteAt, but a failed write does not throw: 0, or the error number; Written counts the
  // bytes that reached the file.
  int TryWriteAt(int64_t offset, const void* src, size_t bytes, size_t& written);
  // Writes Count zero bytes from Offset.
  void WriteZerosAt(int64_t offset, int64_t count);
  int64_t Size() const;
  // Flushes the file's bytes to the disk.
  void Flush();

 private:
  friend class WritebackPacer;
  File(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

// Keeps what a writer writes streaming to the disk: the writeback of every Step bytes written to
// a file starts as soon as they are written, and once more than Limit bytes are on their way to
// the disk the writer waits for the oldest of them. However many files it writes, no more than
// Limit + Step of its bytes are ever left dirty or in writeback behind it, so the system never
// throttles it for the dirty pages it left. Only hints: a write error still shows when the file
// is flushed or closed. One thread at a time.
class WritebackPacer {
 public:
  static constexpr int64_t kStep = int64_t{8} << 20;
  static constexpr int64_t kLimit = int64_t{32} << 20;

  WritebackPacer() = default;
  ~WritebackPacer();  // lets go of the files without waiting for them
  WritebackPacer(const WritebackPacer&) = delete;
  WritebackPacer& operator=(const WritebackPacer&) = delete;

  // Bytes Offset .. Offset + Size − 1 of File were just written.
  void Written(const File& file, int64_t offset, int64_t size);
  // File is about to be closed: the writeback of what it has not yet started starts now.
  void Finish(const File& file);

 private:
  friend class ReplacingWriter;
  void Written(int fd, int64_t offset, int64_t size);
  void Finish(int fd);
  // Starts the writeback of the range and keeps a descriptor of the file until it is waited for.
  void Start(int fd, int64_t offset, int64_t size);

  struct Range {
    int fd;  // a duplicate the pacer owns
    int64_t offset, size;
  };
  int pendingFd_ = -1;  // the file whose bytes pendingFrom_ .. pendingTo_ wait for their start
  int64_t pendingFrom_ = 0, pendingTo_ = 0;
  std::deque<Range> started_;
  int64_t startedBytes_ = 0;
};

// Writes a file in Target's folder and puts it in Target's place only when complete and flushed:
// a failed or abandoned write leaves Target as it was and leaves no partial file behind. The new
// file has no name until it is complete (where the file system has unnamed files; elsewhere it is
// a hidden file beside Target, removed unless committed), so even a killed program leaves none. A
// symbolic link is followed, so saving through a link rewrites the file it names.
class ReplacingWriter {
 public:
  // Prepares the new file in Target's folder. Throws the project error when that fails or when
  // Target exists and this process may not write it (a read-only file is not replaced).
  explicit ReplacingWriter(const std::string& target);
  ~ReplacingWriter();  // discards the new file unless committed
  ReplacingWriter(const ReplacingWriter&) = delete;
  ReplacingWriter& operator=(const ReplacingWriter&) = delete;
  // Writes all of Data at Offset. Throws the project error on failure (disk full, size limit).
  void WriteAt(int64_t offset, const void* data, size_t size);
  // Flushes the file and puts it over Target (keeping an existing target's permissions).
  // Throws the project error on failure; Target is then unchanged.
  void Commit();
  // The file actually replaced (Target with its links followed).
  const std::string& Target() const { return target_; }

 private:
  std::string target_, temp_;  // temp_ is blank while the new file has no name
  int fd_ = -1;
  WritebackPacer pacer_;
  bool committed_ = false;
};

// Makes a write past the file-size limit (RLIMIT_FSIZE) fail with its error instead of killing
// the process with SIGXFSZ. The programs call it at start-up; the replacing writer calls it too.
// A handler the program installed itself is kept.
void IgnoreFileSizeSignal();

// The offset that makes WriteAll append at the file's end.
inline constexpr int64_t kAtEnd = -1;
// Writes all of Size bytes of Data to the open file Fd (named Path) at Offset, or at its end
// (kAtEnd). 0 when all were written, else the error number of the write that failed (ENOSPC for
// a full disk, also a write that took nothing); Written, when given, counts the bytes that
// reached the file. The one raw write of the suite: a test's full disk (WriteFaults) applies.
int WriteAll(int fd, const std::string& path, int64_t offset, const void* data, size_t size,
             size_t* written = nullptr);

// Whether a (possibly relative) path names a file that exists, of any kind but a folder.
bool RegularFileExists(const std::string& path);

// Gives the file Existing (a symbolic link: the file it names) a second name, Name, on the same
// file system (a hard link): the bytes stay reachable through Name after Existing is replaced or
// removed. False when the link cannot be made (another file system, Name taken, no right to
// it); nothing is changed then.
bool LinkFile(const std::string& existing, const std::string& name);

}  // namespace platform::system
