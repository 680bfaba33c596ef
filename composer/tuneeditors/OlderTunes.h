#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "composer/tuneeditors/BeatChooser.h"
#include "composer/tuneeditors/StepEditor.h"

// The rules of the older tune selector and tune editor without a window: the selector's 12-column
// grid and its order file rewritten whole, and the editor's step frame (bands, level bars, key
// marks and the key map's colour code). Pixels are those of the editor's step frame.
namespace composer::tuneeditors {

inline constexpr int32_t kOlderTuneColumns = 12;

// Tune I's cell (from 1) in the selector's grid with FirstShownRow at the top.
GridCell OlderTuneCell(int32_t i, int32_t firstShownRow);
// Deletes the [SortOrder] section of Folder's order file, then writes <name i> = i for every name.
void RewriteTuneOrder(const std::string& folder, const std::vector<std::string>& names);

// ---- The older editor's step frame ----

enum class OlderZone { None, Steps, Instrument, UpperKeys, LowerKeys, Bars };
// The zone of Y (all bounds exclusive).
OlderZone OlderZoneAt(double y);
// A bar's value at Y: 0..200 with 0, 100 and 200 caught near their ends.
int32_t OlderBarValue(double y);
// Volume between x0 + 1 (excluded) and x0 + 11, duration between x0 + 19 (excluded) and x0 + 29.
LevelZone OlderBarZoneAt(double x, int32_t columnLeft);
// The number of the 20 segments a value of 0..200 fills (halves to even), limited to 0..20.
int32_t BarSegments(int32_t value);

// Where a pitch is marked: the keyboard (upper for 0..11, lower for -12..-1, the pitch limited to
// -12..11), the key (1..12) and the mark's place inside the keyboard picture.
struct KeyMark {
  bool upper = true;
  int32_t key = 1, x = 0, y = 0;
};
KeyMark OlderKeyMark(int32_t pitch);
// The key the key map's colour gives: its low byte / 20 (halves to even); 0 for a separator or a
// point outside the map (LowByte negative).
int32_t KeyOfMapColour(int32_t lowByte);

}  // namespace composer::tuneeditors
