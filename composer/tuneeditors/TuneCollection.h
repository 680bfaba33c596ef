#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "composer/tuneeditors/BeatChooser.h"

// The tune collection's rules: the tune files "*.QvTun" of the user Tunes folder in the order of
// "QvTunes.ini" ([SortOrder] <name> = position, missing names after all listed ones), the original
// tunes, the collection grid of 18 columns, and TuneCache filled with header-only loads.
namespace composer::tuneeditors {

inline constexpr int32_t kTuneColumns = 18;
inline constexpr const char* kTuneMenuItems[5] = {"Move Up", "Move Down", "Move Left", "Move Right", "Delete"};

// "<Folder>QvTunes.ini".
std::string TuneOrderFile(const std::string& folder);
// The collection names of Folder (file names without ".QvTun") in collection order.
std::vector<std::string> CollectionNames(const std::string& folder);
// Writes [SortOrder] <name i> = i for every name.
void SaveTuneOrder(const std::string& folder, const std::vector<std::string>& names);
// A tune is an original when the first ten characters of its creator equal those of Brand,
// compared in lower case.
bool IsOriginalTune(const std::string& createdBy, const std::string& brand);
// Tune I's cell (from 1) in the collection grid with FirstShownRow at the top.
GridCell TuneCell(int32_t i, int32_t firstShownRow);
// Fills TuneCache (1..TuneCacheCount) with header-only loads of the collection of Folder.
void LoadTuneCache(const std::string& folder);

}  // namespace composer::tuneeditors
