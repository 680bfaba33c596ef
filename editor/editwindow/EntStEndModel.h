#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "editor/editwindow/EntDurModel.h"

namespace editor::editwindow {

// " Enter Start/End Positions": both ends of the selection (Positions[0] the start, [1] the
// end), each a duration text and a sample count kept in step through Rate like the length
// dialog's one value, with one pair of guard flags for both. The file's length is shown for
// reference. The caller reads the sample counts after OK.
struct EntStEndModel {
  int32_t Rate = 44100;
  std::string CurSizeDurLbl, CurSizeSmpLbl;
  std::array<DurationSamples, 2> Positions;
  bool WaiteForUpdateDur = false;
  bool WaiteForUpdateSamp = false;
  bool OkClicked = false;

  // Position I (0 start, 1 end) changed as a duration or as samples (see DurationSamples).
  std::string SetDur(int i, const std::string& text) {
    return Positions[static_cast<size_t>(i)].SetDur(text, Rate, WaiteForUpdateDur, WaiteForUpdateSamp);
  }
  std::optional<float> SetSmp(int i, const std::string& text) {
    return Positions[static_cast<size_t>(i)].SetSmp(text, Rate, WaiteForUpdateDur, WaiteForUpdateSamp);
  }
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

// The start-and-end entry of a selection: the dialog filled from Start..End of a file of Length
// samples at Rate and shown until both typed ends lie in 1..Length (0 counts as 1; otherwise
// "Start value is out of limit." or "End value is out of limit." and "Enter value with in the
// duration of the file." on a second line, the dialog again with the typed values). The new
// selection, lower end first; none after Cancel.
std::optional<std::pair<int32_t, int32_t>> AskStartEnd(int32_t start, int32_t end, int32_t length, int32_t rate);

}  // namespace editor::editwindow
