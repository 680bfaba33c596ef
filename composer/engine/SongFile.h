#pragma once
#include <string>

#include "composer/engine/Records.h"

// Song files (".QvSng"): the packed file frame holding the song's numbers, title and creator, its
// beat list (each beat embedded, or by name when EmbedBeats is off and the user Beats folder has
// its WAV file) and its tracks with their slots, tunes (always whole) or recordings. File Version 2
// is written; Versions 2, 1.1 and 1 are read.
namespace composer::engine {

class OpenSaveClass {
 public:
  // Reads the song file Path into OpenSong. When no track could be read, OpenSong keeps its other
  // fields with TrackCount 0 and "Failed Loading" is shown; a reader's own failure is shown before
  // it ("Error Loading File").
  void Load_Song(const std::string& path);
  // Compacts OpenSong's beat list, then writes it as the song file Path, replacing an older file
  // only once the new one is complete. A failure raises the project error; the older file stays.
  void Save_Song(const std::string& path);
};

// Merges beats of one name (any case) and identity, drops beats with a blank name or used by no
// tune step, and renumbers the steps; a step whose beat was dropped gets BeatNo 0.
void CompactSongBeats(SongRec& song);

}  // namespace composer::engine
