#pragma once
#include <cstdint>
#include <string>

#include "composer/engine/Records.h"

// The older tunes kept as settings-style text files (never written any more): ini-text tune
// files in the user Tunes folder and star tunes (".QvSta") in the user Stars folder, each with a
// ".bmp" picture of the same name in the user folder of its kind.
namespace composer::engine {

// Reads the ini-text tune file Path into Tune (emptied by the caller). The name is the file name
// less its last six characters. ShortLoad other than 0 reads only name, creator and picture.
void ReadTuneLegacy(TuneRec& tune, const std::string& path, int32_t shortLoad);

// Fills Tune from the star tune named by its Name (its Name never changes). A blank or unsafe
// name or a missing star file gives 16 silent steps of volume 100 and the blank picture. The
// steps carry no beats.
void LoadStarFile(TuneRec& tune);

}  // namespace composer::engine
