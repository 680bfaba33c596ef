#pragma once
#include <array>
#include <cstdint>

namespace editor::effectdialogs {

// The lap dialog: where the two parts are (SelcOpn) and how they are joined (TransOpn). Load takes
// both from the settings (section "Lap", keys "SelOpn" and "TransOpn"; outside the options gives
// 0); Unload writes them back whatever the answer.
struct LapModel {
  static constexpr std::array<const char*, 3> SelcOpnCaptions{
      "Current selection is both (cut in the middle)", "Current selection is the first part (cut at the end of it)",
      "Current selection is second part  (cut at the start)"};
  static constexpr std::array<const char*, 2> TransOpnCaptions{"Smooth transition (fade out and fade in)",
                                                                "Simple overlap"};
  int32_t SelcOpn = 0;
  int32_t TransOpn = 0;
  bool OkClicked = false;

  void Load();
  void Unload() const;
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
