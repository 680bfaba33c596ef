#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "playback/engine/SharedPlayState.h"

namespace qvtest {

// One entry of a serialized block list, as the editor hands it to the playback component.
struct ListEntry {
  std::string path;  // " " for silence
  int32_t length;    // frames
  int32_t kind;      // 3 swap file, 4 source file read in place, 5 silence
  int32_t start;     // frame of the channel where the block begins, from 1
  int32_t offset;    // byte of its first frame in the file, from 1
  int32_t channels = 0;
  int32_t bits = 0;
};
editor::store::SerializedBlockList SerializedList(const std::vector<ListEntry>& entries);

// Samples as a swap file: signed 16-bit little-endian, nothing else.
void WriteSwapFile(const std::string& path, const std::vector<int16_t>& samples);
// A PCM WAV file with the canonical 44-byte header, so its frames begin at byte 45. 8-bit values
// are given as held in the block lists (−128..127) and stored as bytes + 128.
void WriteWav(const std::string& path, int32_t channels, int32_t bits, int32_t rate,
              const std::vector<int16_t>& interleaved);

// Frames 1..N holding Base + f (as 16 bits), so a heard value names its frame.
std::vector<int16_t> FrameRamp(int32_t n, int32_t base = 0);

// The list of one swap file holding Samples, in blocks of BlockFrames frames.
editor::store::SerializedBlockList SwapFileList(const std::string& path,
                                                const std::vector<int16_t>& samples,
                                                int32_t blockFrames);

// A channel carrier over List, rebuilt in place (take-copy off) in the process's block store.
std::unique_ptr<editor::store::BlkCarrBuffClass> CarrierFrom(
    const editor::store::SerializedBlockList& list);

// Hands the shared play state a mono 16-bit 44100 Hz FrameRamp of Frames frames in one swap file
// of Folder (as WriteWaveMemo does), to play forwards from frame 1.
inline void LoadMonoRamp(const std::string& folder, int32_t frames) {
  playback::SharedPlayState& s = playback::Shared();
  s.PlayBits = 16;
  s.PlayChannels = 1;
  s.PlayRate = 44100;
  s.PlayLength = frames;
  s.PlayCarrierL = CarrierFrom(SwapFileList(folder + "/tm1.tmp", FrameRamp(frames), 524288));
  s.PlayCarrierR = std::make_unique<editor::store::BlkCarrBuffClass>();
  s.PlayDirection = 1;
  s.ChunkReadPosition = 1;
}

// Hands a fresh shared play state the canonical 44100 Hz 16-bit stereo WAV at Path (Frames
// frames, data from byte 45), read in place.
inline void LoadStereoWavInPlace(const std::string& path, int32_t frames) {
  playback::ResetSharedPlayState();
  playback::SharedPlayState& s = playback::Shared();
  s.PlayBits = 16;
  s.PlayChannels = 2;
  s.PlayRate = 44100;
  s.PlayLength = frames;
  s.PlayCarrierL = CarrierFrom(SerializedList({{path, frames, 4, 1, 45, 2, 16}}));
  s.PlayCarrierR = CarrierFrom(SerializedList({{path, frames, 4, 1, 47, 2, 16}}));
}

// For its lifetime, the process's block store is one set up as the playback component's: over a
// fresh folder, deleting no file, making no temp names, its messages collected.
class ComponentStore {
 public:
  ComponentStore();
  ~ComponentStore();
  std::string folder;
  std::vector<std::string> messages;

 private:
  std::unique_ptr<editor::store::BlockStore> previous_;
};

}  // namespace qvtest
