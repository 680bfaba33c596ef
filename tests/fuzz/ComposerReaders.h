#pragma once
// The composer's side of the fuzz targets: its folders in the work folder, a fresh headless host
// for every input, and checks that a loaded record holds what its counts say.
#include <functional>

#include "composer/engine/Records.h"

namespace qvfuzz {

// Fresh user, install and temp folders, a fresh headless host and empty song and tune globals
// (errors shown, not raised), then Body.
void WithComposerFolders(const std::function<void()>& body);

// Faults when an array is shorter than its count. A wave's format numbers are taken as read: the
// engine converts or refuses what it cannot play.
void CheckTune(const composer::engine::TuneRec& tune);
void CheckSong(const composer::engine::SongRec& song);

}  // namespace qvfuzz
