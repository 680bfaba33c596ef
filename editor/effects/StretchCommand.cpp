/*
 * Changes the length of a selection by resampling it, with one percentage or a ramp between two.
 * Tempo and stretch share the whole path: a tempo is turned into a length percentage right after
 * it is remembered, and from there both run through the same length check, resampling and
 * write-back. The new audio is held in separate carriers until StretchWriteBack puts it into the
 * document.
 */
#include "editor/effects/StretchCommand.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "editor/core/SelConfModel.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Progress.h"
#include "editor/effectdialogs/EntStrchModel.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/algorithms/Resample.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

// Fifteen significant digits keep a remembered value such as 112.3456789 whole, where the stream's
// default of six would show 112.346; 100 still prints without decimals.
std::string Trimmed(double value) {
  std::ostringstream out;
  out << std::setprecision(15) << value;
  return out.str();
}

// Only ever lengthens: a null buffer or one already long enough is left alone.
void PadTo(BlkCarrBuffClass* buffer, int32_t length) {
  if (buffer && buffer->WaveINos < length) buffer->ReDimSize(length);
}

}  // namespace

// Both limits are allowed. A pair of 100s is refused because it would change nothing, but 100 with
// 50 passes as a ramp.
bool StretchEntryValid(double start, double end) {
  auto inRange = [](double v) { return v >= 10 && v <= 1000; };
  return inRange(start) && inRange(end) && !(start == 100 && end == 100);
}

// With moveAudio the old stretch is deleted and the result inserted, so what follows moves.
// Otherwise the result replaces samples from selStart on, padded to n if it is shorter. A channel
// that is not selected may be null.
void StretchWriteBack(editor::store::FileMemoClass& doc, int32_t selStart, int32_t n, int32_t workChn,
                      BlkCarrBuffClass* left, BlkCarrBuffClass* right, bool moveAudio, const std::string& undoName) {
  // Opened before either branch and held until the return, so the delete and insert both fall
  // inside it.
  editor::store::FileMemoClass::CommandScope scope(doc, undoName);
  if (moveAudio) {
    if (left && right) {
      // Both channels must insert the same length, or the audio after the selection would no
      // longer line up.
      const int32_t longer = std::max(left->WaveINos, right->WaveINos);
      PadTo(left, longer);
      PadTo(right, longer);
    }
    doc.WaveDataDelete(selStart, workChn, n, undoName, false);
    doc.WaveDataInsert(selStart, workChn, left, right, undoName, true);
  } else {
    PadTo(left, n);
    PadTo(right, n);
    doc.WaveDataReplace(selStart, workChn, left, right, undoName, true);
  }
}

void StretchCommand(int32_t mode) {
  const CommandRow& row = FindCommand("StretchCommand", mode == 1 ? 1 : 0);
  auto* doc = CurrentDocument();
  if (!doc) return;
  const std::string operation = row.OperationName;
  try {
    int32_t selStart = 0, selEnd = 0, workChn = 0;
    if (!editor::core::ConfirmSelection(selStart, selEnd, workChn, 2, operation)) return;
    auto& last = LastEntries();
    const bool speed = mode == 1;
    const double offeredStart = speed ? last.SpeedStartOffered() : last.StretchStartOffered();
    const double offeredEnd = speed ? last.SpeedEndOffered() : last.StretchEndOffered();

    editor::effectdialogs::EntStrchModel model;
    model.Caption = speed ? "Enter Percentage Tempo" : "Enter Percentage to Stretch/Shrink";
    model.HelpContextID = speed ? 520 : 590;
    model.EnterValTxt[1] = Trimmed(offeredStart);
    model.EnterValTxt[2] = Trimmed(offeredEnd);
    model.UseTwoChk = last.StretchUseTwo ? 1 : 0;
    model.EndEnabled = last.StretchUseTwo;
    model.MoveAudioChk = last.StretchMoveAudio ? 1 : 0;
    double s = 0, e = 0;
    for (;;) {
      model.OkClicked = false;
      platform::ui::ShowModal(model);
      if (!model.OkClicked) return;
      s = editor::core::LeadingNumber(model.EnterValTxt[1]).value;
      // Without the second value the end equals the start, so the whole selection gets one
      // percentage.
      e = model.UseTwoChk ? editor::core::LeadingNumber(model.EnterValTxt[2]).value : s;
      if (StretchEntryValid(s, e)) break;
      platform::ui::MsgBox("Invalid Entry");
    }
    last.StretchUseTwo = model.UseTwoChk != 0;
    last.StretchMoveAudio = model.MoveAudioChk != 0;
    if (speed) {
      // The tempo is remembered as typed, before the conversion below, so the next dialog offers
      // the same figure.
      last.SpeedStart = s;
      last.SpeedEnd = e;
      // Tempo and length are reciprocal: 200 % tempo gives 10000 / 200 = 50 % length. The limits
      // 10 and 1000 map onto each other, so the converted value stays in range.
      s = 10000.0 / s;
      e = 10000.0 / e;
    } else {
      last.StretchStart = s;
      last.StretchEnd = e;
    }
    const int32_t n = selEnd - selStart + 1;
    // Tested before any audio is collected; the error thrown goes to the catch below.
    if (ResampledLengthBound(n, s, e) > INT32_MAX)
      throw std::length_error("The result would be longer than a channel can hold.");
    // The mean of both percentages gives the expected length: 100000 samples from 100 to 50 % make
    // 150 * 100000 / 200 = 75000. At two bytes a sample, both channels then need 300000 bytes.
    const int64_t estimate = static_cast<int64_t>(std::nearbyint((s + e) * n / 200.0));
    const int64_t extra = 2 * estimate * (workChn == 0 ? 2 : 1);
    if (!editor::store::Store().CheckDiskSpaceForBlocks(extra)) return;

    Hourglass();
    std::unique_ptr<BlkCarrBuffClass> left, right, outLeft, outRight;
    doc->WaveCollectData(selStart, selEnd, workChn, left, right);
    const int32_t bits = doc->WavFmtBits;
    editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
    const float share = workChn == 0 ? 0.5f : 1.0f;
    // The output of a channel that is not selected stays null, which StretchWriteBack accepts.
    if (workChn == 0)
      ResamplePair(*left, *right, bits, s, e, outLeft, outRight, share, &progress);
    else if (workChn == 1)
      ResampleBuffer(*left, bits, s, e, outLeft, share, &progress);
    else
      ResampleBuffer(*right, bits, s, e, outRight, share, &progress);
    StretchWriteBack(*doc, selStart, n, workChn, outLeft.get(), outRight.get(), last.StretchMoveAudio, operation);
    NormalPointer();
    RefreshCurrentView();
    progress.Hide();
  } catch (...) {
    ShowCommandError(row, operation);
  }
}

}  // namespace editor::effects
