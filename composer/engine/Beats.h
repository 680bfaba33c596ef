#pragma once
#include <cstdint>
#include <string>

#include "composer/engine/Records.h"

// Beats: a WAV file of the user Beats folder with a ".bmp" picture of the same name, identified by
// its name (ignoring case) and the WAV file's time. Names stored in songs and tunes that could
// reach outside the folder (IsSafeStoredName) count as missing beats.
namespace composer::engine {

// The blank beat: blank texts, no wave arrays, not loaded, the host's blank picture.
BeatRec BlankBeat();
// Reads beat Name (its sound cut to 5 seconds, its identity and picture) into Beat. A missing
// file gives an empty, not-loaded beat without picture; a file without samples leaves Beat as it
// was.
void LoadBeat(BeatRec& beat, const std::string& name);
// Reads the files of Beat's own Name into it; always marks it loaded (a missing file gives an
// empty wave and the blank picture).
void LoadBeatContent(BeatRec& beat);
// Index of beat Name (with its file's identity) in Song's beat list, adding it when missing;
// 0 for a blank name or a missing file.
void LoadBeatForOldSong(SongRec& song, const std::string& name, int32_t& index);
// Moves the beats of Tune's sounding steps into Song's beat list (each beat once) and leaves the
// steps their BeatNo and a blank beat.
void MergeTuneBeats(SongRec& song, TuneRec& tune);
// Gives every sounding step of Tune a copy of its song beat (the blank beat when off or out of
// range).
void CollectTuneBeats(const SongRec& song, TuneRec& tune);
// The default beat: 0.2 s gliding from 650 to 700 Hz and fading out, in the working format.
// A failure while ErrorTrapsOn is set is shown titled "Generate Sine Error" and gives NewWave().
WaveRec MakeSineWave();
// DefaultBeatWave = MakeSineWave().
void MakeDefaultBeat();

}  // namespace composer::engine
