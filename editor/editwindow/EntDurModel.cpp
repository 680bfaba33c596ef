/*
 * Keeps a duration text and a sample count in step and resizes the current file from the result.
 * SetDur and SetSmp each store their own text, then rewrite the other with their flag up, so an
 * answering call only stores. ChangeSizeCommand reads back the sample count alone, since a
 * duration typed in the dialog has already become samples by then.
 */
#include "editor/editwindow/EntDurModel.h"

#include <cmath>
#include <limits>
#include <memory>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::editwindow {

std::string DurationSamples::SetDur(const std::string& text, int32_t rate, bool& durFlag, bool& sampFlag) {
  Dur = text;
  if (sampFlag) return "";
  durFlag = true;
  // At 44100, 48695 seconds give 2147449500 samples and fit; 48696 give 2147493600 and end as
  // "Overflow".
  const double samples = std::nearbyint(static_cast<double>(editor::core::TimeTextToSeconds(text)) * rate);
  std::string fault;
  if (std::fabs(samples) > std::numeric_limits<int32_t>::max())
    fault = "Overflow";  // checked before converting; both texts stay
  else
    Smp = std::to_string(static_cast<int64_t>(samples));
  durFlag = false;
  return fault;
}

std::optional<float> DurationSamples::SetSmp(const std::string& text, int32_t rate, bool& durFlag, bool& sampFlag) {
  Smp = text;
  // An emptied box leaves the old duration standing, and the rate test keeps a zero divisor out of
  // the division below.
  if (durFlag || text.empty() || rate <= 0) return std::nullopt;
  sampFlag = true;
  const auto seconds = static_cast<float>(editor::core::LeadingNumber(text).value / rate);
  Dur = editor::core::SecondsToTimeText(seconds);
  sampFlag = false;
  return seconds;
}

void ChangeSizeCommand() {
  auto* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  if (!slot || slot->SlotFree || !slot->FileMemo) return;
  auto& doc = *slot->FileMemo;
  const int32_t rate = doc.WavFmtFreq;
  const int32_t length = doc.WavWaveINos;
  const float duration = rate > 0 ? static_cast<float>(length) / static_cast<float>(rate) : 0.0f;

  EntDurModel model;
  model.Caption = " Change Size (Duration)";
  model.PromptLbl = "Enter New Size:";
  model.Rate = rate;
  model.CurSizeDurLbl = editor::core::SecondsToTimeText(duration);
  model.CurSizeSmpLbl = std::to_string(length);
  model.EnterBoth(model.CurSizeDurLbl, model.CurSizeSmpLbl);
  platform::ui::ShowModal(model);
  if (!model.OkClicked) return;
  const int32_t n = editor::core::ToInt32HalfEven(editor::core::LeadingNumber(model.EnterSmpTxt()).value);
  // Both branches rely on this: n is at least 1 and differs from length, so the count cut or added
  // is above zero.
  if (n < 1 || n == length) return;
  const bool stereo = doc.WavFmtChannel == 2;
  const int32_t code = stereo ? 0 : 1;
  if (n < length) {
    // Positions count from 1: cutting 1000 samples to 600 deletes 400 from position 601.
    doc.WaveDataDelete(n + 1, code, length - n, "Change Size", true);
  } else {
    const int64_t add = int64_t{n} - length;
    if (!editor::store::Store().CheckDiskSpaceForBlocks(add * (stereo ? 4 : 2))) return;
    // Only a stereo file gets a sized right buffer; otherwise null is passed for it.
    editor::store::BlkCarrBuffClass left, right;
    left.ReDimSize(static_cast<int32_t>(add));
    if (stereo) right.ReDimSize(static_cast<int32_t>(add));
    doc.WaveDataInsert(length + 1, code, &left, stereo ? &right : nullptr, "Change Size", true);
  }
  if (slot->WavBox) slot->WavBox->RefreshView();
}

}  // namespace editor::editwindow
