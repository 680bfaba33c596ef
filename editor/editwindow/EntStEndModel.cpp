/*
 * Asks for both ends of a selection and repeats the dialog until they fit the file or the user
 * cancels. One model lives through all rounds, so a refused entry comes back as typed. Only the
 * sample counts are read back; a typed duration counts through the samples it was converted to.
 */
#include "editor/editwindow/EntStEndModel.h"

#include <algorithm>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/TimeText.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::editwindow {

namespace {

std::string DurationOf(int64_t samples, int32_t rate) {
  return editor::core::SecondsToTimeText(rate > 0 ? static_cast<double>(samples) / rate : 0.0);
}

}  // namespace

std::optional<std::pair<int32_t, int32_t>> AskStartEnd(int32_t start, int32_t end, int32_t length, int32_t rate) {
  EntStEndModel model;
  model.Rate = rate;
  model.WaiteForUpdateDur = model.WaiteForUpdateSamp = true;
  model.Positions[0] = {DurationOf(start, rate), std::to_string(start)};
  model.Positions[1] = {DurationOf(end, rate), std::to_string(end)};
  // Left up, the flags would stop each box from following the other once the dialog is open.
  model.WaiteForUpdateDur = model.WaiteForUpdateSamp = false;
  model.CurSizeDurLbl = DurationOf(length, rate);
  model.CurSizeSmpLbl = std::to_string(length);
  for (;;) {
    // Cleared each round, or the OK of a refused round would still stand in the next one.
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) return std::nullopt;
    auto read = [&](int i) {
      const int32_t v = editor::core::ToInt32HalfEven(editor::core::LeadingNumber(model.Positions[static_cast<size_t>(i)].Smp).value);
      return v == 0 ? 1 : v;
    };
    const int32_t a = read(0), b = read(1);
    const char* fault = nullptr;
    if (a < 1 || a > length)
      fault = "Start value is out of limit.";
    else if (b < 1 || b > length)
      fault = "End value is out of limit.";
    // Ends typed as 500 and 200 come back as 200 and 500.
    if (!fault) return std::make_pair(std::min(a, b), std::max(a, b));
    platform::ui::MsgBox(std::string(fault) + "\r\nEnter value with in the duration of the file.");
  }
}

}  // namespace editor::editwindow
