#pragma once
#include <string>

namespace qvbench::effects {

// The spectral rows of bench_effects: the noise filter over the hour WAV In (in Work), its
// profile taken untimed from the first second on both sides, against sox noisered; pitch shift
// (7 keys up) and time stretch (150 %, moving the audio) over ten.wav, the first ten minutes of
// In cut untimed by sox, against sox pitch and tempo. The service library is copied into Program,
// the program folder. Each result is checked on its length, and the vocoders' on the main
// frequencies of a second of each channel. The store, the progress bar and the message presenter
// are set up by the caller. 0, or 1 after printing a FAIL line.
int RunSpectralRows(const std::string& sox, const std::string& work, const std::string& in,
                    const std::string& program);

}  // namespace qvbench::effects
