/*
 * Plays the WAV image by parsing it back into 16-bit samples and handing them to the output
 * device. PlayMe drops the old outputs, has ReadImage check the header and convert the data, then
 * fills either the block queue or the loop buffer, so at most one of the two is held. StopPlay
 * drops both, and the destructor goes through it.
 */
#include "composer/engine/PlayApiClass.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/audio/OutputDevice.h"

namespace composer::engine {

namespace {

uint32_t Get32(const uint8_t* at) {
  uint32_t v;
  std::memcpy(&v, at, 4);
  return v;
}
uint16_t Get16(const uint8_t* at) {
  uint16_t v;
  std::memcpy(&v, at, 2);
  return v;
}

struct ImageSound {
  int channels = 0, rate = 0;
  std::vector<int16_t> samples;  // interleaved, 16-bit
};

// The sound of a canonical PCM image, 8-bit data widened; false when it is not one.
bool ReadImage(const std::vector<uint8_t>& image, ImageSound& sound) {
  if (image.size() < 44) return false;
  const uint8_t* h = image.data();
  // Fixed offsets are enough because only the plain 44-byte header layout is accepted; format tag
  // 1 means PCM.
  if (std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVEfmt ", 8) != 0 ||
      std::memcmp(h + 36, "data", 4) != 0 || Get16(h + 20) != 1)
    return false;
  sound.channels = Get16(h + 22);
  sound.rate = static_cast<int>(Get32(h + 24));
  const int bits = Get16(h + 34);
  if ((sound.channels != 1 && sound.channels != 2) || (bits != 8 && bits != 16)) return false;
  const size_t align = static_cast<size_t>(sound.channels * bits / 8);
  // The size in the header is limited to the bytes present, then cut to whole frames: with 4-byte
  // frames, 10 bytes count as 8.
  const size_t bytes = std::min<size_t>(Get32(h + 40), image.size() - 44) / align * align;
  if (bytes == 0) return false;
  const uint8_t* data = h + 44;
  if (bits == 16) {
    sound.samples.resize(bytes / 2);
    std::memcpy(sound.samples.data(), data, bytes);
  } else {
    sound.samples.resize(bytes);
    // Unsigned bytes centre on 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    for (size_t i = 0; i < bytes; ++i) sound.samples[i] = static_cast<int16_t>((data[i] - 128) * 256);
  }
  return true;
}

}  // namespace

PlayApiClass::PlayApiClass() = default;

PlayApiClass::~PlayApiClass() { StopPlay(); }

bool PlayApiClass::StopPlay() {
  once_.reset();
  looping_.reset();
  Report("Stopped");
  return true;
}

bool PlayApiClass::PlayMe(bool /*LoopMe*/) {
  once_.reset();
  looping_.reset();
  ImageSound sound;
  platform::audio::OutputDevice* device = platform::audio::Output();
  bool ok = device && ReadImage(PlayImage, sound);
  if (ok) {
    const auto frames = static_cast<uint32_t>(sound.samples.size() / static_cast<size_t>(sound.channels));
    if (PlayLoopOn) {
      looping_ = device->CreateBuffer(sound.channels, sound.rate, frames * sound.channels * 2);
      ok = looping_ && looping_->Write(0, sound.samples.data(), frames * sound.channels * 2);
      if (ok) looping_->Play();
    } else {
      once_ = device->CreateBlockQueue(sound.channels, sound.rate);
      ok = once_ && once_->Write(sound.samples.data(), frames);
    }
  }
  // A buffer that was made but could not be filled is dropped again, so no half-started output
  // stays behind.
  if (!ok) {
    once_.reset();
    looping_.reset();
  }
  Report(ok ? "Played" : "Play Failed");
  return ok;
}

}  // namespace composer::engine
