#pragma once
// What the loaders and writers need of their neighbours: the document of one open file, the block
// store beneath it, and the shared progress bar. The editor binds them to `FileMemoClass`, the
// block store and `AppProgressBar`; tests bind fakes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Service.h"

namespace editor::files {

// The block store operations the loaders use. Block ids and positions count from 1.
class BlockStorePort {
 public:
  virtual ~BlockStorePort() = default;
  // BlockNew(Frames, silence kind) turned into a block read in place: kind 4, source Source,
  // 1-based byte position FilePos of its first sample in that file, 1-based start Start.
  virtual int32_t NewInPlaceBlock(int32_t frames, int32_t source, int64_t filePos,
                                  int32_t start) = 0;
  // BlockNew(size, memory kind) holding Samples (one channel), start Start.
  virtual int32_t NewMemoryBlock(std::vector<int16_t> samples, int32_t start) = 0;
  // RegisterSourceFile: the SourceFileTable index, reference count 0.
  virtual int32_t RegisterSourceFile(const std::string& path, int32_t channels, int32_t bits) = 0;
  // Raises the reference count of source entry Source by Count.
  virtual void AddSourceReferences(int32_t source, int32_t count) = 0;
  virtual void RegisterStereoPair(int32_t left, int32_t right) = 0;
  // Makes every block read in place from Path resident and releases the file.
  virtual void DetachSourceFileByName(const std::string& path) = 0;
};

// The members of `FileMemoClass` that the loaders and writers use.
class AudioDocument {
 public:
  virtual ~AudioDocument() = default;
  virtual BlockStorePort& Store() = 0;

  virtual int32_t WavFmtChannel() const = 0;
  virtual int32_t WavFmtFreq() const = 0;
  virtual int32_t WavFmtBits() const = 0;
  virtual int32_t WavWaveINos() const = 0;
  virtual void SetWavFmtChannel(int32_t channels) = 0;
  virtual void SetWavFmtFreq(int32_t rate) = 0;
  virtual void SetWavFmtBits(int32_t bits) = 0;
  virtual void SetOrgRoFileInUse(int32_t source) = 0;
  virtual bool DataChanged() const = 0;

  // Clears undo, releases every block of both channels, length 0, DataChanged False.
  virtual void StorageReset() = 0;
  // The loaders' hand-over: two new carriers take Left and Right (ids from element 1, element 0
  // unused; Right holds no id for mono) with BuffBlocksPutFresh; then SwitchUndoOff True, WaveDataInsert(1, 1 for mono
  // or 0 for stereo, left, right, "", True), SwitchUndoOff False, DataChanged False.
  virtual void TakeLoadedBlocks(const std::vector<int32_t>& left,
                                const std::vector<int32_t>& right) = 0;
  // WaveCollectBuff: samples From..To (1-based) of the channels WorkChn selects into arrays
  // indexed 1..To - From + 1 (element 0 unused); Right only for stereo with WorkChn 0 or 2.
  virtual void WaveCollectBuff(int32_t from, int32_t to, int32_t workChn,
                               std::vector<int16_t>& left, std::vector<int16_t>& right) = 0;
};

// The shared status-bar progress bar (`AppProgressBar`).
class ProgressBar {
 public:
  virtual ~ProgressBar() = default;
  virtual void MakeVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetCurrentProgress(float fraction) = 0;
  virtual float CurrentProgress() const = 0;
  // A bar that only remembers its state, until the program installs the real one.
  static std::unique_ptr<ProgressBar> MakeDefault();
};
using ProgressBars = platform::ui::Service<ProgressBar>;
inline ProgressBar& AppProgressBar() { return ProgressBars::Get(); }

}  // namespace editor::files
