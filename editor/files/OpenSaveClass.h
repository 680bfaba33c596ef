#pragma once
#include <cstdint>
#include <string>

namespace editor::store {
class FileMemoClass;
}

namespace editor::files {

using editor::store::FileMemoClass;

// The AU encoding the next AU save writes without asking: 0 ask, 1 μ-law, 2 8-bit linear,
// 3 16-bit linear. One value for the whole program.
extern int32_t AuSaveEncoding;

// The editor's audio-file loaders and writers over a document and the process-wide block store
// (editor::store::Store()). Make one per operation; its only state is the block size taken from
// MemoryBudget when it is made. Loaders return true when the document now holds the file;
// writers return true when the file is complete at its path. Every member shows its own messages
// and traps its own errors. Positions count from 1; WorkChn 0 writes all channels, 1 the left,
// 2 the right (a mono document always writes its one channel).
class OpenSaveClass {
 public:
  OpenSaveClass();
  int32_t BlockSize() const { return blockSize_; }

  bool FileWriteAuSnd(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileWriteRaw(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileWriteWave(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileWriteAuSndPart(FileMemoClass& FilMemOb, int32_t SavFromPos, int32_t SavToPos,
                          int32_t WorkChn, const std::string& FileName1);
  bool FileLoadWave(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileLoadAuSnd(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileLoadRaw(FileMemoClass& FilMemOb, const std::string& FileName1);
  void FileWriteWaveOld(FileMemoClass&, const std::string&) {}  // kept for its callers; does nothing
  bool FileWriteWavePart(FileMemoClass& FilMemOb, int32_t SavFromPos, int32_t SavToPos,
                         int32_t WorkChn, const std::string& FileName1);
  bool FileWriteRawPart(FileMemoClass& FilMemOb, int32_t SavFromPos, int32_t SavToPos,
                        int32_t WorkChn, const std::string& FileName1);

 private:
  int32_t blockSize_;
};

}  // namespace editor::files
