#pragma once
#include <cstdint>

namespace platform::audio {

class MixerCore;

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
