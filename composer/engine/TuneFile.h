#pragma once
#include <cstdint>
#include <string>

#include "composer/engine/Records.h"

// Tune files (".QvTun" in the user Tunes folder): the packed file frame holding the tune's name,
// creator, picture and steps, the beats its sounding steps use (embedded, or by name when
// EmbedBeats is off and the user Beats folder has the beat's WAV file) and, with EmbedBeats on, its
// render. With EmbedBeats off the render goes to the cache side file "<tune file>Cache", trusted
// only while its time text equals the tune file's modification time. Older ini-text tunes (no
// "File Version" key) are read too. The tune travels through the global LoadedTune.
namespace composer::engine {

// The cache side file of a tune file.
std::string TuneCacheFileName(const std::string& tuneFile);

class TunOpnSavClass {
 public:
  // Writes LoadedTune as the tune file File1 (replacing an older one only once complete) and
  // deletes its older cache side file; with EmbedBeats off and a valid render, writes the new
  // cache side file. A failure raises the project error; the older tune file then stays.
  void Save_Tune(const std::string& file1);
  // Fills LoadedTune from the tune file File1: ShortLoad 0 whole, 1 only name, creator and
  // picture. A missing file gives a reset tune; a "File Version" other than 2 or 0 an all-empty
  // tune. Failures are shown ("Error Loading Tune File", "Error Opening File") while ErrorTrapsOn
  // is set and raised otherwise; LoadedTune keeps what was read before.
  void Load_Tune(const std::string& file1, int32_t shortLoad);
};

}  // namespace composer::engine
