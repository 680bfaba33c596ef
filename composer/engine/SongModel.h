#pragma once
#include <cstdint>

#include "composer/engine/Records.h"

namespace composer::engine {

// Makes OpenSong a new song "Untitled[ n]" (the first title without a song file in the user Songs
// folder) of two empty tune tracks at tempo 320. SongChanged is left to the caller.
void NewSong();
// Gives track N of OpenSong the contents of a new tune track; N outside 1..TrackCount: nothing.
void ResetTrack(int32_t n);
// Gives Tune the contents of a new tune of 16 silent steps and switches on the host's
// TuneNotFilledTimer.
void ResetTune(TuneRec& tune);

}  // namespace composer::engine
