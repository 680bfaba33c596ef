#pragma once
#include <cstdint>
#include <string>

#include "editor/files/FilePorts.h"

namespace editor::files {

// The AU encoding the next AU save writes without asking: 0 ask, 1 μ-law, 2 8-bit linear,
// 3 16-bit linear. One value for the whole program.
extern int32_t AuSaveEncoding;

// The editor's audio-file loaders and writers. Make one per operation; its only state is the
// block size taken from MemoryBudget when it is made. Loaders return true when the document now
// holds the file; writers return true when the file is complete at its path. Every member shows
// its own messages and traps its own errors. Positions count from 1; WorkChn 0 writes all
// channels, 1 the left, 2 the right (a mono document always writes its one channel).
class OpenSaveClass {
 public:
  OpenSaveClass();
  int32_t BlockSize() const { return blockSize_; }

  bool FileWriteAuSnd(AudioDocument& doc, const std::string& path);
  bool FileWriteRaw(AudioDocument& doc, const std::string& path);
  bool FileWriteWave(AudioDocument& doc, const std::string& path);
  bool FileWriteAuSndPart(AudioDocument& doc, int32_t from, int32_t to, int32_t workChn,
                          const std::string& path);
  bool FileLoadWave(AudioDocument& doc, const std::string& path);
  bool FileLoadAuSnd(AudioDocument& doc, const std::string& path);
  bool FileLoadRaw(AudioDocument& doc, const std::string& path);
  void FileWriteWaveOld(AudioDocument&, const std::string&) {}  // kept for its callers; does nothing
  bool FileWriteWavePart(AudioDocument& doc, int32_t from, int32_t to, int32_t workChn,
                         const std::string& path);
  bool FileWriteRawPart(AudioDocument& doc, int32_t from, int32_t to, int32_t workChn,
                        const std::string& path);

 private:
  int32_t blockSize_;
};

}  // namespace editor::files
