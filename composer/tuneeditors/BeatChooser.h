#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "composer/engine/Records.h"

// The beat chooser's rules: the beats of the user Beats folder (a sound file "<name>.wav" with a
// picture "<name>.bmp" of the same base name, ignoring case; the name is the lower-case base name),
// their grid order and the original beats kept in "QvBeats.ini" in that folder, the selection, the
// moves, the grid's cells and scroll range and the duration shown. Folders end with "/".
namespace composer::tuneeditors {

// ---- Shared by the collections ----

std::string LowerAscii(std::string text);
// The files of Folder whose name ends in Extension (".wav"; any letter case), dot-files left out,
// in case-insensitive ordinal order (ties by byte order). A missing folder gives none.
std::vector<std::string> ListFolderFiles(const std::string& folder, const std::string& extension);
// A position value: the number its leading numeric part forms, rounded to a whole number with halves
// to even; 0 when there is none.
int64_t PositionValue(const std::string& value);
// Sorts Names by Positions, ascending, exchanging neighbours only when the later one is strictly
// smaller: equal positions keep their order.
void SortByPositions(std::vector<std::string>& names, std::vector<int64_t> positions);
// The target of a move menu item (0 up, 1 down, 2 left, 3 right) for selection S of N entries in a
// grid of Columns; nothing when the move is not allowed.
std::optional<int32_t> MoveTarget(int32_t item, int32_t s, int32_t n, int32_t columns);

// ---- The beat list ----

inline constexpr int32_t kBeatColumns = 12;
inline constexpr const char* kBeatMoveItems[4] = {"Move Up", "Move Down", "Move Left", "Move Right"};

// "<Folder>QvBeats.ini".
std::string BeatOrderFile(const std::string& folder);
// The beat names of sound and picture file lists: per sound file in order, the lower-case base name
// when a picture has the same lower-case base name.
std::vector<std::string> PairBeatNames(const std::vector<std::string>& soundFiles,
                                       const std::vector<std::string>& pictureFiles);
// Records every sound file of Folder as an original once ([General] Protected = "1" last).
void RecordOriginalBeats(const std::string& folder);
// For each name: listed among the recorded originals (ignoring case; at most 1000 read).
std::vector<bool> MarkOriginalBeats(const std::string& folder, const std::vector<std::string>& names);
// Writes [SortOrder] <name i> = i for every name.
void SaveBeatOrder(const std::string& folder, const std::vector<std::string>& names);

// A grid cell's top-left pixel for entry J (from 1) with FirstShownRow at the top.
struct GridCell {
  int32_t left = 0, top = 0;
};
GridCell BeatCell(int32_t j, int32_t firstShownRow);
// Drawn when the whole 32 × 32 picture lies inside Height.
inline bool CellInView(const GridCell& c, int32_t height) { return c.top >= 0 && c.top + 32 <= height; }
// The scroll bar for Count entries in rows of Columns over a grid of Height pixels.
struct ScrollRange {
  bool enabled = false;
  int32_t maximum = 1;
};
ScrollRange GridScrollRange(int32_t count, int32_t columns, int32_t height);
// "<d> Sec" with one decimal for Count samples at Rate (a rate of 0 reads "0.0 Sec").
std::string BeatDurationText(int32_t count, int32_t rate);
// Seconds written as the shortest decimal of up to seven significant digits ("4.5").
std::string ShortSeconds(float seconds);
// The name a new beat's sound file takes in Folder: Title, else "New1" + Title, "New2" + Title, …
// for the first that no file of Folder has (ignoring case).
std::string NewBeatFileName(const std::string& folder, const std::string& title);

// The beat list of one opening of the chooser and its selection.
class BeatChooser {
 public:
  // 1-based; entry 0 unused.
  std::vector<composer::engine::BeatRec> BeatList{1};
  std::vector<bool> BeatIsOriginal{false};
  int32_t BeatCount = 0;
  // 1..BeatCount selected; 0 none; -1: the next load selects NameAfterLoad.
  int32_t SelectedBeat = 0;
  std::string NameAfterLoad;
  std::string CurInstrName;
  int32_t FirstShownRow = 1;

  // Rebuilds the list from Folder: originals recorded once, pairs found, order applied, selection
  // settled, pictures read; sounds are read later (LoadBeatWave).
  void LoadBeatFiles(const std::string& folder);
  // Reads beat I's sound once per list load, cut to 3 seconds.
  void LoadBeatWave(int32_t i, const std::string& folder);
  // Exchanges the selection with the move's target; false when the move is not allowed.
  bool Move(int32_t item);
  // The beat whose cell holds (X, Y); 0 for none.
  int32_t HitTest(double x, double y) const;
  std::vector<std::string> Names() const;
};

}  // namespace composer::tuneeditors
