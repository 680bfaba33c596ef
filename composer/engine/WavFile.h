#pragma once
#include <string>

#include "composer/engine/Records.h"

namespace composer::engine {

// Reads a PCM WAV file of 8 or 16 bits, 1 or 2 channels, 11025, 22050 or 44100 Hz (the file is
// found through ResolveFile). The format comes from the fixed fields of the 44-byte header and the
// samples from behind the first "data" tag (any case) at byte 35 or later. With HeaderOnly the
// result carries format and Count but no sample arrays. A refusal shows its message and gives
// NewWave(); a missing file or blank path gives NewWave() silently. Any other failure is a project
// error: shown titled "Wave file load error" with the all-zero record as result while ErrorTrapsOn
// is set, raised otherwise. Count never exceeds the frames the file holds (a last partial frame
// counts, its missing bytes read as zero).
WaveRec LoadWaveFile(const std::string& path, bool headerOnly = false);

// Writes Wave as a 44-byte-header PCM WAV file at exactly Path, replacing the old file only when
// the new one is complete. Refusals show their message and write nothing; a failure while writing
// leaves the old file as it was, shows its description titled "Wav file Write error" (raises it
// when ErrorTrapsOn is clear). True when the file was written.
bool SaveWaveFile(const WaveRec& wave, const std::string& path);

}  // namespace composer::engine
