#pragma once
// Exports of Wav2WmaDll.so in the program folder, for callers that look them up by name.
// Paths are arrays of 16-bit codes (PathToWide in WidePath.h) with their lengths, no terminator.
#include <cstdint>

namespace platform::wma {

constexpr const char* kWav2WmaLibrary = "Wav2WmaDll";

// "SetWmaProfile": rows 0-5 choose 28800, 32000, 48000, 64000, 96000, 128000 bit/s for the next
// Convert and return 1; another row returns 0 and changes nothing.
using SetWmaProfileFn = int32_t (*)(int32_t row);
// "Convert": encodes the WAV file into the WMA file at the WAV's rate and channels; 1 only when
// the WMA file is complete at its path, else 0 with the target untouched.
using ConvertFn = int32_t (*)(int32_t wavLength, int32_t wmaLength, const char16_t* wavPath,
                              const char16_t* wmaPath);

// Bit rate of profile Row, or 0 for a row outside the table.
int32_t ProfileBitRate(int32_t row);

}  // namespace platform::wma
