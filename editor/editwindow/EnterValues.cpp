/*
 * Changes the selection or the view of the shown file from typed numbers. Each entry point takes
 * the slot from EntrySlot, asks through a modal dialog, checks the answer and only then writes the
 * slot, so Cancel and a refusal return before anything is stored. SelectionAccepted or
 * ViewAccepted runs last, because the history and the redraw need the new values in place.
 * BindEnterValueActions makes the modes reachable by command name.
 */
#include "editor/editwindow/EnterValues.h"

#include <algorithm>
#include <string>
#include <utility>

#include "editor/core/CommandActions.h"
#include "editor/core/Neighbours.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/editwindow/EntStEndModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::editwindow {

namespace {

using editor::core::MonkSlot;

// The visible slot when both a current and a visible file exist.
MonkSlot* EntrySlot() {
  if (editor::core::CurrentMonkNo == 0 || editor::core::VisibleMonkNo == 0) return nullptr;
  MonkSlot* slot = editor::core::FindMonkSlot(editor::core::VisibleMonkNo);
  return slot && !slot->SlotFree && slot->FileMemo ? slot : nullptr;
}

// Narrowed to float like the seconds SetSmp computes, so both build their text from the same
// precision.
std::string DurationOf(int64_t samples, int32_t rate) {
  return editor::core::SecondsToTimeText(rate > 0 ? static_cast<float>(static_cast<double>(samples) / rate) : 0.0f);
}

// Asks one value with Caption, Previous offered; the typed number (not yet rounded), or nothing
// after Cancel.
std::optional<double> AskOneValue(const char* caption, int64_t previous, int32_t rate) {
  EntDurModel model;
  model.Caption = caption;
  model.PromptLbl = "Enter new value:";
  model.RefSizeLbl = "Previous value";
  model.Rate = rate;
  model.CurSizeDurLbl = DurationOf(previous, rate);
  model.CurSizeSmpLbl = std::to_string(previous);
  model.EnterBoth(model.CurSizeDurLbl, model.CurSizeSmpLbl);
  platform::ui::ShowModal(model);
  if (!model.OkClicked) return std::nullopt;
  return editor::core::LeadingNumber(model.EnterSmpTxt()).value;
}

// Typed values beyond the 32-bit range count as out of range: they stay as doubles here.
double Whole(double typed) { return editor::core::RoundHalfEven(typed); }

void SelectionAccepted(MonkSlot& slot) {
  if (slot.WavBox) slot.WavBox->SelectPrevNoteValues();
  editor::core::Display().RedrawWaveWindow();
}

void ViewAccepted(MonkSlot& slot) {
  slot.ViewFitsFile = false;
  if (slot.WavBox) slot.WavBox->ViewPrevNoteValues();
  editor::core::Display().RedrawWaveWindow();
}

}  // namespace

void EnterSelectionValues(int16_t mode) {
  MonkSlot* slot = EntrySlot();
  if (!slot) return;
  const int32_t n = slot->FileMemo->WavWaveINos, rate = slot->FileMemo->WavFmtFreq;
  // These alias the slot's fields, so an assignment below is already the stored change; each case
  // must finish its checks first.
  int32_t& start = slot->SelectionStart;
  int32_t& end = slot->SelectionEnd;
  auto refuse = [] { platform::ui::MsgBox(kSelectionOutOfLimit); };
  switch (mode) {
    case 0: {
      const auto typed = AskOneValue(" Change Selection (Total)", int64_t{end} - start + 1, rate);
      if (!typed) return;
      // The raised start stays local until the total passes. From 100, a total of 50 ends at 149;
      // a total of 0 would end at 99 and is refused.
      const int32_t from = start == 0 ? 1 : start;
      const double newEnd = Whole(from + *typed - 1);
      // An end before the start would invert the selection: refused like one outside the file.
      if (newEnd > n || newEnd < 1 || newEnd < from) return refuse();
      start = from;
      end = static_cast<int32_t>(newEnd);
      break;
    }
    case 1:
    case 2: {
      const bool first = mode == 1;
      const auto typed = AskOneValue(first ? " Change Selection (From)" : " Change Selection (To)", first ? start : end, rate);
      if (!typed) return;
      double v = Whole(*typed);
      if (v == 0) v = 1;
      // Compared while still a double: 3000000000 is refused here, where casting it to int32_t
      // first would be undefined.
      if (v > n || v < 1) return refuse();
      if (first) {
        start = static_cast<int32_t>(v);
        // With no end set yet, the selection becomes the single sample typed.
        if (end == 0) end = start;
      } else {
        if (start == 0) start = 1;
        end = static_cast<int32_t>(v);
      }
      // Typing 300 as the start of 100..200 leaves 200..300.
      if (start > end) std::swap(start, end);
      break;
    }
    case 3: {
      // AskStartEnd has already checked the limits and put the lower end first, so no refusal
      // follows.
      const auto ends = AskStartEnd(start, end, n, rate);
      if (!ends) return;
      start = ends->first;
      end = ends->second;
      break;
    }
    default:
      break;
  }
  SelectionAccepted(*slot);
}

void EnterViewValues(int16_t mode) {
  MonkSlot* slot = EntrySlot();
  if (!slot) return;
  const int32_t n = slot->FileMemo->WavWaveINos, rate = slot->FileMemo->WavFmtFreq;
  // 64-bit copies keep the sums below from overflowing near the top of the 32-bit range.
  const int64_t viewStart = slot->ViewStart, viewLength = slot->ViewLength;
  auto refuse = [] { platform::ui::MsgBox(kViewOutOfLimit); };
  switch (mode) {
    case 0: {
      const auto typed = AskOneValue(" Change View (Total)", viewLength, rate);
      if (!typed) return;
      // 0 is not raised to 1 as it is for a selection end, so an empty box is refused.
      const double v = Whole(*typed);
      if (v < 1 || viewStart + v + 1 > n) return refuse();
      slot->ViewLength = static_cast<int32_t>(v);
      break;
    }
    case 1: {
      const auto typed = AskOneValue(" Change View (From)", viewStart, rate);
      if (!typed) return;
      const double v = Whole(*typed);
      if (v > n || v < 1) return refuse();
      slot->ViewStart = static_cast<int32_t>(v);
      break;
    }
    case 2: {
      const auto typed = AskOneValue(" Change View (To)", viewStart + viewLength + 1, rate);
      if (!typed) return;
      const double v = Whole(*typed);
      if (v > n || v < viewStart) return refuse();
      // Both ends count: a view from 200 to 299 has length 100, and the test above keeps the
      // length at 1 or more.
      slot->ViewLength = static_cast<int32_t>(v - viewStart + 1);
      break;
    }
    default:
      break;
  }
  ViewAccepted(*slot);
}

void BindEnterValueActions() {
  // Each lambda copies its mode, since the loop variable is gone by the time a command runs.
  for (int16_t mode = 0; mode <= 3; ++mode)
    editor::core::BindAction("EnterSelectionValues(" + std::to_string(mode) + ")", [mode] { EnterSelectionValues(mode); });
  for (int16_t mode = 0; mode <= 2; ++mode)
    editor::core::BindAction("EnterViewValues(" + std::to_string(mode) + ")", [mode] { EnterViewValues(mode); });
}

}  // namespace editor::editwindow
