#pragma once
#include <cstdint>

namespace editor::effectdialogs {

// The echo's parameters as the echo dialog keeps them: delays in seconds (above 0, at most 100),
// the repeat count (1..100), the gain of each repeat against the one before in percent (1..200),
// the largest random change of each later delay as a percentage of NextDelay (0..100) and the
// high-band change in percent (1..200; 100 leaves the repeats unfiltered).
struct EchoParams {
  float FirstDelay = 0.08f;
  float NextDelay = 0.06f;
  int32_t Repeats = 5;
  int32_t VolumeReduction = 80;
  int32_t DelayVariation = 10;
  int32_t HiFiReduction = 100;
};

// The editor's one shared record.
EchoParams& SharedEchoParams();

}  // namespace editor::effectdialogs
