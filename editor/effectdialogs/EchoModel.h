#pragma once
#include <array>
#include <string>

#include "editor/effectdialogs/EchoParams.h"

namespace editor::effectdialogs {

// The echo dialog over the shared EchoParams. Its six boxes (index 0..5: first delay, next
// delay, repeats, volume reduction, delay variation, hi-fi reduction) are the record's fields in
// the order of the setting (section "Effects", key "Echo", "0.08,0.06,5,80,10,100").
//
// Load fills the record from the setting (the delays read as single-precision numbers, the
// others rounded halves to even; a missing field reads 0; a value outside its range takes the
// field's default) and the boxes from the record. SetText is the check of a box as the user
// leaves it: a number in range that differs from the field's value goes into the record, the
// text staying as typed; anything else puts the field's value back in the box. Unload after OK
// stores the six texts, trimmed and each up to its first comma, joined by ",".
class EchoModel {
 public:
  static constexpr int kBoxes = 6;
  static constexpr int kPresets = 6;  // item 0 "Select Preset" and five sets
  std::array<std::string, kBoxes> Texts;
  bool OkClicked = false;

  void Load();
  // Box Index (0..5) checked with Text in it: true when its value was taken (a change of the
  // record that makes a computed preview stale).
  bool SetText(int index, const std::string& text);
  // Preset item Index (0..5): items 1..5 write their six values into the boxes; then every box
  // is checked in order. True when a field changed.
  bool ChoosePreset(int index);
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
  void Unload();

  static const char* PresetName(int index);
  // The text of one field of the record: the shortest decimal form (delays in at most 7
  // significant digits with a 0 before the point).
  static std::string FieldText(const EchoParams& params, int index);
  // The slider range of box Index (0 to 10 s for the delays, 0 to 100 % for the percentages);
  // box 2, the repeats, has no slider.
  static double SliderMax(int index) { return index < 2 ? 10 : 100; }
};

}  // namespace editor::effectdialogs
