#pragma once
// Stand-ins for the document (`FileMemoClass`), the block store beneath it and the progress bar,
// as the file loaders and writers see them through editor/files/FilePorts.h. The store keeps
// blocks in memory or reads kind-4 blocks from their source files exactly as the real store reads
// them, so tests check the samples a loader made and a writer wrote.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/files/FilePorts.h"

namespace qvtest {

class FakeBlockStore : public editor::files::BlockStorePort {
 public:
  struct Block {
    int32_t kind = 0;  // 0 free, 2 memory, 4 read in place
    int32_t length = 0, start = 0, source = 0, pairedWith = 0;
    int64_t filePos = 0;
    std::vector<int16_t> samples;
  };
  struct Source {
    std::string path;
    int32_t channels = 0, bits = 0, references = 0;
  };
  std::vector<Block> blocks{Block{}};    // 1-based
  std::vector<Source> sources{Source{}}; // 1-based
  std::vector<std::string> detached;     // paths passed to DetachSourceFileByName

  int32_t NewInPlaceBlock(int32_t frames, int32_t source, int64_t filePos, int32_t start) override;
  int32_t NewMemoryBlock(std::vector<int16_t> samples, int32_t start) override;
  int32_t RegisterSourceFile(const std::string& path, int32_t channels, int32_t bits) override;
  void AddSourceReferences(int32_t source, int32_t count) override;
  void RegisterStereoPair(int32_t left, int32_t right) override;
  void DetachSourceFileByName(const std::string& path) override;

  // The samples of Block (read from its source file for kind 4).
  std::vector<int16_t> Samples(int32_t block) const;
  void Free(int32_t block);
  // Bytes of samples held in memory.
  int64_t ResidentBytes() const;
};

class FakeDocument : public editor::files::AudioDocument {
 public:
  FakeBlockStore store;
  int32_t channels = 2, rate = 44100, bits = 16, orgRoFileInUse = 0;
  bool dataChanged = true;
  int32_t storageResets = 0, handOvers = 0;
  std::vector<int32_t> left{0}, right{0};  // block ids from element 1

  // Fills the document with Samples of each channel (right empty for mono) as memory blocks.
  void Fill(int32_t channelCount, int32_t rateHz, int32_t bitsPerSample,
            const std::vector<int16_t>& leftSamples, const std::vector<int16_t>& rightSamples = {});
  std::vector<int16_t> Channel(int which) const;  // 0 left, 1 right

  editor::files::BlockStorePort& Store() override { return store; }
  int32_t WavFmtChannel() const override { return channels; }
  int32_t WavFmtFreq() const override { return rate; }
  int32_t WavFmtBits() const override { return bits; }
  int32_t WavWaveINos() const override;
  void SetWavFmtChannel(int32_t c) override { channels = c; }
  void SetWavFmtFreq(int32_t r) override { rate = r; }
  void SetWavFmtBits(int32_t b) override { bits = b; }
  void SetOrgRoFileInUse(int32_t s) override { orgRoFileInUse = s; }
  bool DataChanged() const override { return dataChanged; }
  void StorageReset() override;
  void TakeLoadedBlocks(const std::vector<int32_t>& l, const std::vector<int32_t>& r) override;
  void WaveCollectBuff(int32_t from, int32_t to, int32_t workChn, std::vector<int16_t>& l,
                       std::vector<int16_t>& r) override;
};

// A progress bar that records every value and visibility change.
class RecordingProgressBar : public editor::files::ProgressBar {
 public:
  bool visible = false;
  float progress = 0;
  std::vector<float> values;
  std::vector<bool> shows;
  void MakeVisible(bool v) override { visible = v; shows.push_back(v); }
  bool IsVisible() const override { return visible; }
  void SetCurrentProgress(float f) override { progress = f; values.push_back(f); }
  float CurrentProgress() const override { return progress; }
};

}  // namespace qvtest
