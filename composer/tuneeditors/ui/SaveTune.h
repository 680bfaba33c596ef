#pragma once
#include <cstdint>
#include <string>

// Saving the edited tune to the tune collection: the name and creator asked with the tune name
// dialog (again while a check fails), originals protected unless AllowEditOriginal, the overwrite
// question, the write, then the collection reloaded from the Tunes folder and its order written.
namespace composer::tuneeditors::ui {

// Saves EditedTune. Answers the saved tune's collection index (1..TuneCacheCount), or 0 when
// nothing was saved: the dialog was closed without OK, or the write failed (its description is
// shown; EditedTune and the collection stay as they were).
int32_t SaveTuneToCollection();
// The dialog, checks and write of SaveTuneToCollection into Folder, without the reload: true when
// EditedTune (with the name and creator entered) was written as "<Folder><name>.QvTun".
bool WriteTuneToFolder(const std::string& folder);

}  // namespace composer::tuneeditors::ui
