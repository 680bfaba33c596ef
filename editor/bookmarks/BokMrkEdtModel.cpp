/*
 * Keeps the bookmark editor's two positions and their four text boxes in step, and runs one edit
 * from record to dialog and back. Typed text, a source or a type changes the state first;
 * UpdateFromTo then rewrites the boxes and notifies the window. EditBookmarkDialog fills the
 * model, shows it modally and copies the dialog's values into the record only after OK. The
 * current slot is looked up anew for each action, and there may be none.
 */
#include "editor/bookmarks/BokMrkEdtModel.h"

#include <cmath>
#include <limits>

#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/core/Neighbours.h"
#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::bookmarks {

namespace {

using editor::core::MonkSlot;

MonkSlot* CurrentSlot() { return CurrentFileSlot(); }

int32_t Rate() {
  const MonkSlot* s = CurrentSlot();
  // 0 stands for no file or no usable rate; Seconds then formats 0.0 instead of dividing by zero.
  return s && s->FileMemo && s->FileMemo->WavFmtFreq > 0 ? s->FileMemo->WavFmtFreq : 0;
}

int32_t FileLength() {
  const MonkSlot* s = CurrentSlot();
  return s && s->FileMemo ? s->FileMemo->WavWaveINos : 0;
}

std::string Seconds(int32_t position) {
  const int32_t rate = Rate();
  return editor::core::FormatFixed(rate > 0 ? static_cast<double>(position) / rate : 0.0, 3);
}

// The number in a position box: blanks, tabs and line feeds left out wherever they stand, the
// leading number with an exponent; nothing when it does not fit 32 bits.
bool BoxNumber(const std::string& text, double factor, int32_t& out) {
  std::string packed;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') packed += c;
  // The factor is 1 for samples and the sample rate for seconds: "1.5" at a rate of 44100 gives
  // 66150.
  const double v = editor::core::RoundHalfEven(editor::core::LeadingNumber(packed, {false, true}).value * factor);
  // Written as a negated range test so that a NaN, which fails both comparisons, is turned away
  // too; the cast below is defined only for values that fit.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) {
    platform::ui::MsgBox("Overflow");
    return false;
  }
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

void BokMrkEdtModel::UpdateFromTo() {
  updating_ = true;
  // The box being typed in keeps the user's own text. Typing "2" as From seconds at a rate of
  // 44100 sets From samples to 88200 but leaves the "2" alone, which would otherwise become
  // "2.000" during typing.
  if (edited_ != kFromSamples) EnterSamplesTxt[1] = std::to_string(PositionFrom);
  if (edited_ != kFromSeconds) EnterTimeTxt[1] = Seconds(PositionFrom);
  const bool entering = Source == 3;
  BoxEnabled[1] = entering;
  if (Type == 1) {
    BoxEnabled[2] = false;
    // The From texts must be up to date by now, because a flag copies them. PositionTo itself is
    // not touched, so going back to a range shows its former end again.
    if (edited_ != kToSamples) EnterSamplesTxt[2] = EnterSamplesTxt[1];
    if (edited_ != kToSeconds) EnterTimeTxt[2] = EnterTimeTxt[1];
  } else {
    BoxEnabled[2] = entering;
    if (edited_ != kToSamples) EnterSamplesTxt[2] = std::to_string(PositionTo);
    if (edited_ != kToSeconds) EnterTimeTxt[2] = Seconds(PositionTo);
  }
  updating_ = false;
  // Cleared so that the next rewrite, say after a source is chosen, fills all four boxes.
  edited_ = kNone;
  Notify();
}

void BokMrkEdtModel::TypeInBox(Box box, const std::string& text) {
  if (updating_) return;
  if (box == kFromSamples || box == kToSamples)
    (box == kFromSamples ? EnterSamplesTxt[1] : EnterSamplesTxt[2]) = text;
  else if (box == kFromSeconds || box == kToSeconds)
    (box == kFromSeconds ? EnterTimeTxt[1] : EnterTimeTxt[2]) = text;
  else
    return;
  const bool seconds = box == kFromSeconds || box == kToSeconds;
  int32_t value = 0;
  // On a number that does not fit, the typed text is already stored but both positions stay as
  // they were.
  if (!BoxNumber(text, seconds ? Rate() : 1.0, value)) return;
  if (box == kFromSamples || box == kFromSeconds) {
    // The limit applies to the position, not to the box typed in: "0" stays on show there while
    // PositionFrom becomes 1.
    PositionFrom = std::max(value, 1);
    PositionFromBak = PositionFrom;
  } else {
    PositionTo = std::min(value, FileLength());
    PositionToBak = PositionTo;
  }
  edited_ = box;
  UpdateFromTo();
}

void BokMrkEdtModel::ChooseSource(int32_t index) {
  if (index < 1 || index > 4 || !SourceEnabled[static_cast<size_t>(index)]) return;
  Source = index;
  const MonkSlot* s = CurrentSlot();
  switch (index) {
    case 1:
      // A 0 at either end means no selection. The former positions then stay, although Source has
      // already switched.
      if (!s || s->SelectionStart == 0 || s->SelectionEnd == 0) {
        platform::ui::MsgBox("No selection found to add Bookmark");
      } else {
        PositionFrom = s->SelectionStart;
        PositionTo = s->SelectionEnd;
      }
      break;
    case 2:
      if (s) {
        PositionFrom = s->ViewStart;
        PositionTo = s->ViewStart + s->ViewLength;
      }
      break;
    case 3:
      // The Bak pair holds the record's positions or the ones typed last, so trying another source
      // and coming back loses nothing.
      PositionFrom = PositionFromBak;
      PositionTo = PositionToBak;
      break;
    default:
      if (!s || s->RulerPlayStart == 0) {
        platform::ui::MsgBox("No play selection exists to add Bookmark");
      } else {
        PositionFrom = s->RulerPlayStart;
        PositionTo = s->RulerPlayEnd;
      }
  }
  UpdateFromTo();
}

void BokMrkEdtModel::ChooseType(int32_t index) {
  Type = index == 1 ? 1 : 2;
  UpdateFromTo();
}

void BokMrkEdtModel::ChooseColor() {
  try {
    const auto chosen =
        platform::ui::CommonDialogs::Get().ChooseColor(static_cast<uint32_t>(Color), editor::core::kBookmarkColorTitle);
    if (!chosen) return;
    Color = static_cast<int32_t>(*chosen);
    Notify();
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, "Bookmark menu error");
  }
}

void BokMrkEdtModel::Play() {
  int32_t from = 0, to = 0;
  // Reads the box texts, not PositionFrom and PositionTo. The test stops at the first box that
  // fails, so one message at most appears and nothing is played.
  if (!BoxNumber(EnterSamplesTxt[1], 1.0, from) || !BoxNumber(EnterSamplesTxt[2], 1.0, to)) return;
  // The range travels through PlayContext, so it is set before the command is given.
  editor::core::PlayContext.PlayRequestStart = from;
  editor::core::PlayContext.PlayRequestEnd = to;
  editor::core::PlayContext.PlayRequestDirection = 1;
  editor::core::Transport().PlayCommand(7, 0);
}

void BokMrkEdtModel::Stop() { editor::core::Transport().PlayCommand(2, 0); }

bool EditBookmarkDialog(int32_t Mode, BookmarkRec& Bookmark) {
  if (Mode < 0 || Mode > 4) return false;
  MonkSlot* slot = CurrentSlot();
  BokMrkEdtModel m;
  m.SourceEnabled = {false, true, true, true, true};
  const bool adding = Mode != 0;
  if (!adding) {
    m.Caption = BokMrkEdtModel::kEditCaption;
    m.Source = 3;
    m.SourceEnabled[1] = slot && slot->SelectionStart != 0 && slot->SelectionEnd != 0;
  } else {
    if (Mode == 1 && (!slot || slot->SelectionStart == 0 || slot->SelectionEnd == 0)) {
      platform::ui::MsgBox("No selection found to add Bookmark");
      return false;
    }
    m.Caption = BokMrkEdtModel::kAddCaption;
    // A name given by the caller is kept. The defaults from here on go into the caller's record
    // before the dialog opens, so they remain there after a cancel.
    if (Bookmark.Name.empty()) Bookmark.Name = "New";
    const BookmarkRec defaults = NewBookmarkDefaults(slot ? slot->BookmarkCount : 0,
                                                     editor::core::DisplayColors[2].Color);
    Bookmark.Color = defaults.Color;
    Bookmark.Height = 80;
    // The source chosen and the only ones offered (all four for entered values).
    static constexpr int32_t kSource[] = {3, 1, 2, 3, 4};
    m.Source = kSource[Mode];
    for (int32_t i = 1; i <= 4; ++i) m.SourceEnabled[static_cast<size_t>(i)] = Mode == 3 || i == m.Source;
    // Without a slot, the positions and type the caller passed in are used.
    if (slot) {
      switch (Mode) {
        case 1:
          Bookmark.PositionFrom = slot->SelectionStart;
          Bookmark.PositionTo = slot->SelectionEnd;
          // A selection whose two ends coincide becomes a flag.
          Bookmark.Type = slot->SelectionStart == slot->SelectionEnd ? 1 : 2;
          break;
        case 2:
          Bookmark.PositionFrom = slot->ViewStart;
          Bookmark.PositionTo = slot->ViewStart + slot->ViewLength - 1;
          Bookmark.Type = 2;
          break;
        case 3:
          Bookmark.PositionFrom = slot->ViewStart;
          Bookmark.PositionTo = slot->ViewStart + slot->ViewLength;
          Bookmark.Type = 2;
          break;
        default:
          Bookmark.PositionFrom = slot->RulerPlayStart;
          Bookmark.PositionTo = slot->RulerPlayEnd;
          Bookmark.Type = 2;
      }
    }
  }
  m.NameTxt = Bookmark.Name;
  m.RemarkTxt = Bookmark.Remark;
  m.Color = Bookmark.Color;
  const double c = editor::core::RoundHalfEven(Bookmark.Height / 10.0);
  // Rows count from 0: height 80 gives 8 and so row 7, which is read back as (7 + 1) × 10 = 80.
  // Height 85 also rounds to 8, the even neighbour, and comes back as 80. The clamp keeps the row
  // within 0 to 9.
  m.HeightRow = static_cast<int32_t>(std::clamp(c, 1.0, 10.0)) - 1;
  m.Type = Bookmark.Type == 1 ? 1 : 2;
  m.Positioning = Bookmark.Floating == 1 ? 2 : 1;
  m.PositionFrom = m.PositionFromBak = Bookmark.PositionFrom;
  m.PositionTo = m.PositionToBak = Bookmark.PositionTo;
  // The position boxes are empty until this call, which also settles which of them can be edited.
  m.UpdateFromTo();
  platform::ui::ShowModal(m);
  if (!m.OkClicked) return false;

  bool changed = false;
  // Notes a change only where the value differs, which is how edit mode tells a real change from a
  // plain OK.
  auto take = [&changed](auto& field, const auto& value) {
    if (field != value) {
      field = value;
      changed = true;
    }
  };
  take(Bookmark.Name, m.NameTxt);
  take(Bookmark.Remark, m.RemarkTxt);
  if (Bookmark.Color != m.Color) {
    Bookmark.Color = m.Color;
    changed = true;
    // In an add mode the record already holds the default colour, so this is reached only when the
    // user picked another one.
    if (adding) RememberNewBookmarkColor(m.Color);
  }
  take(Bookmark.Height, (m.HeightRow + 1) * 10);
  take(Bookmark.Type, m.Type == 1 ? 1 : 2);
  take(Bookmark.Floating, m.Positioning == 2 ? 1 : 0);
  take(Bookmark.PositionFrom, m.PositionFrom);
  // A flag stores its one point in both positions, whatever end the model still holds.
  take(Bookmark.PositionTo, m.Type == 1 ? m.PositionFrom : m.PositionTo);
  // Accepting the defaults unaltered still counts when adding, since the caller has yet to append
  // the bookmark.
  return adding || changed;
}

}  // namespace editor::bookmarks
