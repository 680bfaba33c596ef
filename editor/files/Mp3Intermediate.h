#pragma once
// Internal: the intermediate WAV files of the MP3 loader and writers, and the decoder's progress
// callback.
#include <cstdint>
#include <string>

#include "editor/files/OpenSaveClass.h"

namespace editor::files {

// Length in bytes of the MP3 file being decoded: the divisor of Mp3DecodeProgress.
extern int32_t DecodeSourceBytes;
// The decoder's progress callback: sets the bar to BytesConsumed / DecodeSourceBytes ×
// ProgressShare. The other arguments and the result are not used.
int32_t Mp3DecodeProgress(int32_t frames, int32_t bytesConsumed, int32_t fileSize);

// InstanceTempFolder + "/tm" + n + ".wav": n from the seconds since midnight (nearest, halves to
// even) + 1 upward, the first name no file has.
std::string IntermediateWaveName();

// Writes frames From..To (from 1) of Doc, channel selector Selector as WaveCollectBuff takes it,
// as a new 16-bit PCM WAV file with Channels channels at Path (8-bit samples × 256; one channel
// read fills both sides of a stereo file). The bar goes from 0 to ProgressScale. Not flushed.
// On failure the error's description is shown, no file is left, and the result is false.
bool WriteIntermediateWav(FileMemoClass& doc, int32_t from, int32_t to, int32_t selector,
                          int32_t channels, const std::string& path, float progressScale);

}  // namespace editor::files
