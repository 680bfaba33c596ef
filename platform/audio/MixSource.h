#pragma once
#include <cstdint>

namespace platform::audio {

class MixerCore;

// The one rate conversion of the mixer's sources. A source advances Step source frames per device
// frame (32.32 fixed point); a device frame that falls Frac of the way from source sample A to the
// next one, B, hears their linear interpolation.
inline uint64_t SourceStep(uint32_t sourceRate, int deviceRate) {
  return (static_cast<uint64_t>(sourceRate) << 32) / static_cast<uint64_t>(deviceRate);
}
inline int32_t Between(int32_t a, int32_t b, uint32_t frac) {
  return a + static_cast<int32_t>((static_cast<int64_t>(b - a) * frac) >> 32);
}

// One of the sources a device's mixer plays (a looping buffer, a block queue).
class MixSource {
 public:
  virtual ~MixSource() = default;

 private:
  friend class MixerCore;
  // Mixer side: adds Frames device frames (stereo) at DeviceRate into Acc. Called under the
  // mixer's lock.
  virtual void MixInto(int32_t* acc, int frames, int deviceRate) = 0;
};

}  // namespace platform::audio
