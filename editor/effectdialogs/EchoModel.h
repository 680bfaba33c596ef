#pragma once
#include <array>
#include <string>

#include "editor/effectdialogs/EchoParams.h"

namespace editor::effectdialogs {

// The echo dialog: six boxes (first delay, next delay, repeats, volume, delay variation, high
// bands) over the shared EchoParams. Load fills the record from the settings (section "Effects",
// key "Echo"; a value outside its range takes its default) and the boxes from the record; each
// valid typed value goes into the record at once, an invalid one puts the record's value back in
// its box; OK stores the six texts joined by ",".
class EchoModel {
 public:
  static constexpr int kBoxes = 6;
  std::array<std::string, kBoxes> Texts;
  bool OkClicked = false;

  void Load();
  // Box Index (0..5) typed: true when the value was taken.
  bool SetText(int index, const std::string& text);
  void Ok();
  void Cancel() { OkClicked = false; }

  static const char* Label(int index);
  // The text of one field of the record.
  static std::string FieldText(const EchoParams& params, int index);
};

}  // namespace editor::effectdialogs
