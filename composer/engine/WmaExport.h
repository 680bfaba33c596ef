#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "composer/engine/Records.h"

// WMA export through the WMA service QuilvatoneService7: one fixed format (64 kbit/s, 44100 Hz,
// stereo, 16 bits of the first "Windows Media Audio…" codec that has it), picked from the service's
// codec catalogue before the first export of a run and kept. Messages are system message boxes
// with the program's title. User-interface thread only.
namespace composer::engine {

// One codec of the catalogue; the five format arrays hold Formats entries each.
struct WmaCodecRec {
  std::string Name;
  int32_t Formats = 0;
  std::vector<std::string> Description;
  std::vector<int32_t> BitRate;     // bits per second
  std::vector<int32_t> SampleRate;
  std::vector<int32_t> Channels;
  std::vector<int32_t> Bits;        // of the PCM the writer takes
};

extern std::vector<WmaCodecRec> WmaCodecs;  // in catalogue order (position = codec index)
extern int32_t WmaCodecCount;
extern int32_t WmaCodecIndex;   // the chosen codec's 0-based catalogue position; −1 none
extern int32_t WmaFormatIndex;  // the chosen format's 0-based position in its codec; −1 none
extern bool WmaCodecChosen;     // stays set for the rest of the run once a format was picked

// Reads the service's catalogue into WmaCodecs; False (after "Failed to get WMA Codec Formats")
// when it cannot be read or a codec piece is empty.
bool LoadWmaCodecs();
// True once the fixed format is chosen; reads the catalogue until it is. No match: False, silently.
bool PickWmaCodec();
// Writes a 16-bit stereo wave with the open song's title and creator as a WMA file at Path, in
// blocks of 10 seconds. The file is written under a temporary name in Path's folder and put in
// Path's place only once complete, so an older file there survives every failure. True when the
// file at Path is the new one; every failure but a missing format choice shows its message.
bool SaveWmaFile(const WaveRec& wave, const std::string& path);

}  // namespace composer::engine
