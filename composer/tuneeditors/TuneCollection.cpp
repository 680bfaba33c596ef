/*
 * Reads and writes the order of a folder's tune files and fills the shared TuneCache from them.
 * CollectionNames joins the folder listing with the positions in the order file, and LoadTuneCache
 * follows its result, so cache entry i is the i-th tune of the collection.
 */
#include "composer/tuneeditors/TuneCollection.h"

#include "composer/engine/Globals.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"

namespace composer::tuneeditors {

namespace eng = composer::engine;

std::string TuneOrderFile(const std::string& folder) { return folder + "QvTunes.ini"; }

std::vector<std::string> CollectionNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& file : ListFolderFiles(folder, ".QvTun")) names.push_back(file.substr(0, file.size() - 6));
  if (names.empty()) return names;
  std::vector<int64_t> positions;
  const std::string ini = TuneOrderFile(folder);
  // A name without an entry gets 1000000, which puts it behind the listed ones.
  for (const auto& n : names) positions.push_back(PositionValue(eng::GetIniFileValue("SortOrder", n, "1000000", ini)));
  SortByPositions(names, positions);
  return names;
}

void SaveTuneOrder(const std::string& folder, const std::vector<std::string>& names) {
  const std::string ini = TuneOrderFile(folder);
  for (size_t i = 0; i < names.size(); ++i) eng::SetIniFileValue("SortOrder", names[i], std::to_string(i + 1), ini);
}

bool IsOriginalTune(const std::string& createdBy, const std::string& brand) {
  return LowerAscii(createdBy.substr(0, 10)) == LowerAscii(brand.substr(0, 10));
}

GridCell TuneCell(int32_t i, int32_t firstShownRow) {
  // Tune 19 gives column 1, row 2, so with row 1 on top its cell is at 5, 45.
  const int32_t c = (i - 1) % kTuneColumns + 1, r = (i - 1) / kTuneColumns + 1;
  return {40 * (c - 1) + 5, 40 * (r - firstShownRow) + 5};
}

void LoadTuneCache(const std::string& folder) {
  const std::vector<std::string> names = CollectionNames(folder);
  // Entry 0 is a filler, as tunes count from 1.
  eng::TuneCache.assign(names.size() + 1, eng::TuneRec{});
  eng::TuneCacheCount = static_cast<int32_t>(names.size());
  eng::TunOpnSavClass files;
  for (size_t i = 0; i < names.size(); ++i) {
    files.Load_Tune(folder + names[i] + ".QvTun", 1);
    // Load_Tune leaves its result in the shared LoadedTune, so it is copied out before the next
    // load.
    eng::TuneCache[i + 1] = eng::LoadedTune;
  }
}

}  // namespace composer::tuneeditors
