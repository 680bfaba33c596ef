#pragma once
#include <string>

namespace qvbench::effects {

// The editing commands' rows of bench_effects over the hour WAV In (in Work): lap, merge to mono,
// 48000 Hz, change speed 120 %, 8 bits, trench right, to stereo and change size, each one span
// against its sox counterpart and checked on its frame count and 1000 spread frames. The
// store, the progress bar and the message presenter are set up by the caller. 0, or 1 after
// printing a FAIL line.
int RunFormatRows(const std::string& sox, const std::string& work, const std::string& in);

}  // namespace qvbench::effects
