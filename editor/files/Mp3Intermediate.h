#pragma once
// Internal: the intermediate WAV files of the MP3 loader and writers, and the decoder's progress
// callback.
#include <cstdint>
#include <string>

#include "editor/core/base/Progress.h"
#include "editor/files/OpenSaveClass.h"

namespace editor::files {

// InstanceTempFolder + "/tm" + n + ".wav": n from the seconds since midnight (nearest, halves to
// even) + 1 upward, the first name no file has.
std::string IntermediateWaveName();

// Writes frames From..To (from 1) of Doc, channel selector Selector as WaveCollectBuff takes it,
// as a new 16-bit PCM WAV file with Channels channels at Path (8-bit samples × 256; one channel
// read fills both sides of a stereo file). Progress goes from 0 to ProgressScale. Not flushed.
// On failure the error's description is shown, no file is left, and the result is false.
bool WriteIntermediateWav(FileMemoClass& doc, int32_t from, int32_t to, int32_t selector,
                          int32_t channels, const std::string& path,
                          editor::core::ProgressDisplay& progress, float progressScale);

}  // namespace editor::files
