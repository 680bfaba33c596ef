/*
 * Turns pointer positions and map colours into zones, bar values and keys, and turns values and
 * pitches back into bar segments and key marks. Apart from RewriteTuneOrder, which writes the
 * folder's order file, the functions keep no state beyond two constant tables.
 */
#include "composer/tuneeditors/OlderTunes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "composer/engine/Std1.h"
#include "composer/tuneeditors/TuneCollection.h"

namespace composer::tuneeditors {

namespace eng = composer::engine;

namespace {

int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The marks' places of keys 1..12 inside the keyboard picture (entry 0 unused).
struct KeyTables {
  std::array<int32_t, 13> column{}, row{};
};

// Fields go through PositionValue, so "09" reads as 9; places without a field stay 0.
std::array<int32_t, 13> SplitTable(const std::string& text) {
  std::array<int32_t, 13> table{};
  size_t at = 0;
  for (size_t i = 0; i < table.size() && at <= text.size(); ++i) {
    const size_t comma = text.find(',', at);
    table[i] = static_cast<int32_t>(PositionValue(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at)));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return table;
}

const KeyTables& Tables() {
  static const KeyTables t{SplitTable("00,21,09,21,09,21,21,09,21,09,21,09,21"),
                           SplitTable("00,64,60,54,48,43,34,30,24,18,12,06,01")};
  return t;
}

}  // namespace

GridCell OlderTuneCell(int32_t i, int32_t firstShownRow) {
  const int32_t c = (i - 1) % kOlderTuneColumns + 1, r = (i - 1) / kOlderTuneColumns + 1;
  return {40 * (c - 1) + 5, 40 * (r - firstShownRow) + 5};
}

void RewriteTuneOrder(const std::string& folder, const std::vector<std::string>& names) {
  eng::SetIniFileValue("SortOrder", "", "", TuneOrderFile(folder));
  SaveTuneOrder(folder, names);
}

// Both bounds of each zone are exclusive, so y = 213 belongs to neither key zone.
OlderZone OlderZoneAt(double y) {
  if (y > 24 && y < 39) return OlderZone::Steps;
  if (y > 79 && y < 111) return OlderZone::Instrument;
  if (y > 141 && y < 213) return OlderZone::UpperKeys;
  if (y > 213 && y < 285) return OlderZone::LowerKeys;
  if (y > 291 && y < 353) return OlderZone::Bars;
  return OlderZone::None;
}

// The bar runs upwards from y = 353, and values near 0, 100 and 200 snap to them: y = 322 works
// out at 103 and gives 100, while y = 350 gives 10.
int32_t OlderBarValue(double y) {
  const int32_t v = RoundHalfEven((353 - y) * 200 / 60);
  if (v <= 3) return 0;
  if (v >= 197) return 200;
  if (v >= 97 && v <= 103) return 100;
  return v;
}

LevelZone OlderBarZoneAt(double x, int32_t columnLeft) {
  if (x > columnLeft + 1 && x <= columnLeft + 11) return LevelZone::Volume;
  if (x > columnLeft + 19 && x <= columnLeft + 29) return LevelZone::Duration;
  return LevelZone::None;
}

// Each segment stands for 10: a value of 100 lights 10. Halves go to even, so 5 gives 0 and 15
// gives 2.
int32_t BarSegments(int32_t value) { return std::clamp(RoundHalfEven(value * 20 / 200.0), 0, 20); }

// Pitch 0 is key 1 of the upper keyboard and -1 is key 12 of the lower. Pitches outside -12 to 11
// are marked on the nearest end key.
KeyMark OlderKeyMark(int32_t pitch) {
  const int32_t q = std::clamp(pitch, -12, 11);
  KeyMark m;
  m.upper = q >= 0;
  m.key = m.upper ? q + 1 : q + 13;
  m.x = Tables().column[size_t(m.key)];
  m.y = Tables().row[size_t(m.key)];
  return m;
}

// Keys are spaced 20 apart, with rounding to absorb small deviations: 240 gives 12, while 10
// rounds to 0 and 251 to 13, both meaning no key.
int32_t KeyOfMapColour(int32_t lowByte) {
  const int32_t k = RoundHalfEven(lowByte / 20.0);
  return k >= 1 && k <= 12 ? k : 0;
}

}  // namespace composer::tuneeditors
