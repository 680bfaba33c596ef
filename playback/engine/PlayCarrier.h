#pragma once
#include <cstdint>
#include <vector>

namespace playback {

// One channel of the audio to play, as the chunk builder reads it.
class PlayCarrier {
 public:
  virtual ~PlayCarrier() = default;
  // Fills QBuff(1..U), U = QBuff.size() − 1, with frames FromPos..FromPos + U − 1 of the channel
  // (frames numbered from 1). Element 0 and frames that no block covers keep their values.
  // Throws qv::ProjectError when a block cannot be read.
  virtual void QuickBuffGet(int32_t fromPos, std::vector<int16_t>& qbuff) = 0;
};

}  // namespace playback
