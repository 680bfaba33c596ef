#pragma once
#include <array>
#include <cstdint>

namespace editor::effectdialogs {

// The mono dialog: which of the three ways makes a stereo file mono, and whether it was confirmed.
// It opens on "Trench Right Channel".
struct CompMonoModel {
  static constexpr std::array<const char*, 3> MonoOpnCaptions{"Trench Right Channel", "Trench Left Channel",
                                                               "Merge Both Channels"};
  int32_t MonoOpn = 0;  // 0 keep the left channel, 1 keep the right one, 2 merge both
  bool OkClicked = false;
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::effectdialogs
