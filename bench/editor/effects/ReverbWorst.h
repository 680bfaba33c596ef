#pragma once

namespace qvbench {

// Times the reverb's sample rule alone on 60 s of a mono 44.1 kHz sine at 2 s and 100 % density
// (401 taps) and prints reverb_worst_60s_ms.
void PrintReverbWorst();

}  // namespace qvbench
