#pragma once
#include <cstdint>

namespace editor::effects {

// Mode 0 ("Choose Pure Noise"): measures the noise profile from the selection (the left channel
// when both are selected, at most its first 20 seconds). Mode 1 ("Apply Noise Filter"): filters
// the selection with that profile, one undo step "Noise Filter". The frame size is the General
// setting NoiseSampleSize (1: 1024, 3: 4096, else 2048); a profile serves files of the bits and
// rate it was measured on. Run-time errors go to the caller.
void NoiseFilterCommand(int32_t mode);

// The frame size the setting chooses.
int32_t NoiseFrameSize();

}  // namespace editor::effects
