#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/store/SampleFile.h"

namespace editor::store {

class BlockStore;

// One channel of a recording take: headerless signed 16-bit little-endian samples in a temp file
// of the instance folder (sample k at byte offset 2 × (k − 1)), written and read through a window
// of consecutive samples held in memory. The object owns the file it made or adopted and deletes
// it when it ends, unless the file was handed over with FileRelease; it never deletes or writes a
// file it does not own. Once made, its file must stay: a file removed behind the object is the
// project error "File not found", never made again. Positions count from 1; position 0 is a
// value of its own (SampleZero) that never reaches the file. Sample arrays are indexed from 1.
//
// Positions outside the buffer, a negative start or an array longer than the window show
// "Out of limit - Error" and do nothing else; file errors throw the project error.
class FileCarrBuffClass {
 public:
  // Over the process-wide store's instance folder and memory budget.
  FileCarrBuffClass();
  explicit FileCarrBuffClass(BlockStore& store);
  // A buffer that makes no file of its own (length 0, no name) and only adopts one with
  // FileNameUseItNotCopy: a take is then handed over without writing a byte, also on a full disk.
  struct Adopting {};
  FileCarrBuffClass(BlockStore& store, Adopting);
  ~FileCarrBuffClass();
  FileCarrBuffClass(const FileCarrBuffClass&) = delete;
  FileCarrBuffClass& operator=(const FileCarrBuffClass&) = delete;

  int32_t WaveINos = 0;                // samples in the buffer
  bool FileNameUseItNotCopy = false;   // FileName1(name) adopts the file instead of copying it

  // Window size in samples: the budget / 20 (halves to even) rounded down to a multiple of 4, at
  // least 262,144.
  int32_t BuffLength() const { return buffLength_; }
  // Writes the window back and reloads it from the start with NewVal samples at most.
  void BuffLength(int32_t NewVal);
  // Forgets the file without deleting it (the caller now owns it). Only a name is chosen for the
  // next file; the object makes it when it next needs one.
  void FileRelease();
  // Grows (zero-filled with DoInitilize, else extended by the file system) or cuts the buffer.
  void ReDimSize(int32_t NewSz, bool DoInitilize);
  // Writes the window back and gives the path.
  std::string FileName1();
  // Deletes the own file, then adopts (FileNameUseItNotCopy) or copies NewName.
  void FileName1(const std::string& NewName);
  void BuffPut(int32_t WavPos, const std::vector<int16_t>& PutData);
  // After a failed write of a buffer written front to back (a recording take on a full disk):
  // keeps the samples its file holds, at most Limit and never fewer than one (as a fresh take):
  // those before the window, and as many of an unwritten window's as one more write gets onto
  // the disk. The buffer and its file are cut to them (a cut needs no room). The new size.
  int32_t KeepWrittenSamples(int32_t Limit);
  void BuffGet(int32_t WavPos, std::vector<int16_t>& GetData);
  // Writes the window back and loads it with the samples after NewZeroPtr (NewRange, when not
  // 0, becomes the window size).
  void MovePointer(int32_t NewZeroPtr, int32_t NewRange);
  int16_t WaveLR(int32_t WavPos);
  void WaveLR(int32_t WavPos, int16_t NewVal);

  BlockStore& Store() const { return store_; }
  // The window as it stands.
  int32_t WindowStart() const { return windowStart_; }
  int32_t WindowLength() const { return windowLength_; }
  bool WindowDirty() const { return windowDirty_; }

 private:
  void FlushWindow();
  std::string FreeTempName() const;
  void CreateTempFile();
  // Makes the object's own file when it has none (after FileRelease), holding WaveINos zeros.
  void MakeOwnFile();
  // The own file opened for writing; a file removed behind the object throws "File not found".
  File OpenOwnFile();
  static void DeleteFileQuiet(const std::string& path);
  bool Covers(int64_t first, int64_t last) const;
  void OutOfLimit(const std::string& numbers = "");

  BlockStore& store_;
  bool windowDirty_ = false;
  // Samples at the window's start that reached the file in a write-back that then failed (a
  // full disk); 0 once the window is written back whole, moved or changed.
  int32_t windowWritten_ = 0;
  int32_t windowStart_ = 0;
  int32_t windowLength_ = 0;
  std::vector<int16_t> windowSamples_{0};  // elements 1..windowLength_
  std::string fileName_;
  bool ownsFile_ = false;  // fileName_ names a file this object made or adopted and still owns
  int16_t sampleZero_ = 0;
  int32_t buffLength_ = 0;
};

}  // namespace editor::store
