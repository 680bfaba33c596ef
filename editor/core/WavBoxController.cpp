/*
 * Ties one slot to the shared editing window: it shows and hides the slot, steps through its view
 * and selection histories, moves the play cursor and closes it. The slot is looked up by
 * ThisMonkNo when needed instead of being kept as a pointer, and ThisMonkVisible decides whether a
 * request may draw, since the slots share one window. Change notices arm a zero-delay timer whose
 * tick redraws, while RefreshView draws at once and cancels it. Closing has a fixed order: stop
 * the play, ask and save, release the document, free the slot, then choose another current slot.
 */
#include "editor/core/WavBoxController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"

namespace editor::core {
namespace {

constexpr int32_t kParked = -2;  // x of a play line just outside its picture
constexpr int kStopWaitMs = 400;

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // std::tolower is undefined for negative values other than EOF, which bytes above 127 give where
  // char is signed; hence the casts.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Infinity and NaN give kParked, so a play line with no valid place moves out of the picture. The
// clamp comes before the cast because converting a double outside the int32_t range is undefined.
// In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundToInt(double v) {
  if (!std::isfinite(v)) return kParked;
  return static_cast<int32_t>(std::nearbyint(std::clamp(v, -2147483648.0, 2147483647.0)));
}

}  // namespace

WavBoxController::WavBoxController() = default;
WavBoxController::~WavBoxController() = default;

MonkSlot* WavBoxController::Slot() const { return FindMonkSlot(ThisMonkNo); }

// --- Change notices ---------------------------------------------------------------------------

void WavBoxController::WatchDocument(editor::store::FileMemoClass& document) {
  // The document can outlive this controller. Its listener holds only a weak pointer, which
  // expires with alive_, so a late notice does not touch the dead object; a captured shared
  // pointer would never expire.
  std::weak_ptr<bool> alive = alive_;
  document.AddChangeListener([this, alive](const editor::store::FileMemoChange&) {
    if (alive.lock()) DocumentChanged();
  });
}

void WavBoxController::DocumentChanged() {
  // A hidden slot asks for nothing, because MakeVisible redraws the window in full. The timer is
  // made at the first notice and then reused, and ten notices in a row leave one request pending.
  if (!ThisMonkVisible) return;
  if (!redraw_) redraw_ = platform::ui::NewTimer(0, [this] { PendingRedrawTick(); }, true);
  if (!redraw_->Enabled()) redraw_->SetEnabled(true);
}

bool WavBoxController::RedrawPending() const { return redraw_ && redraw_->Enabled(); }

void WavBoxController::PendingRedrawTick() {
  // Switched off before drawing, so that a notice raised during the redraw can arm the timer
  // again. Visibility is tested once more because the slot may have been hidden since the notice.
  if (redraw_) redraw_->SetEnabled(false);
  if (ThisMonkVisible) Display().RedrawWaveWindow();
}

// Only the flag changes: the window is left to the slot that is being shown, and a pending tick
// finds the flag false and draws nothing.
void WavBoxController::MakeInvisible() {
  if (ThisMonkVisible) ThisMonkVisible = false;
}

void WavBoxController::MakeVisible() {
  VisibleMonkNo = ThisMonkNo;
  ThisMonkVisible = true;
  CurrentMonkNo = ThisMonkNo;
  // Slots are numbered from 1. The others are marked hidden before the window is drawn, so that
  // one slot at a time answers for it.
  for (int32_t i = 1; i <= MonkSlotCount; ++i) {
    if (i == ThisMonkNo) continue;
    if (auto box = MonkSlots[static_cast<size_t>(i)].WavBox) box->MakeInvisible();
  }
  WaveEditorWindow& w = WaveEditor();
  w.ShowSlotParts();
  Display().RedrawWaveWindow();
  Display().DrawPlayScale();
  Display().DrawScrollScale();
  Display().ShowSelectionViewInfo(false);
  SetBoxCaption();
  ResetMousePtrIcon();
  w.MainMenuSetAllForThisWindow();
  MainMenuHooks::Get().MainMenuSetForFormat();
  w.ShowFormatOnStatusBar();
  w.HideMouseLines();
  // The play lines and the marker may still stand where the slot shown before left them; they wait
  // outside until PlayCursorPositioning places them for this one.
  w.SetPlayLineLeft(1, kParked);
  w.SetPlayLineLeft(2, kParked);
  w.SetScrollPlayMarkerLeft(kParked);
  w.Refresh();
}

void WavBoxController::SetBoxCaption() {
  if (!ThisMonkVisible) return;
  MonkSlot* s = Slot();
  if (!s) return;
  WaveEditor().SetCaption(EqualsIgnoringCase(s->Title, "_new") ? "New" : s->Title);
}

void WavBoxController::ClearSelection() {
  // The slot's state is cleared even while it is hidden, so it is right when the slot is shown
  // again; only the window work below depends on visibility.
  if (MonkSlot* s = Slot()) {
    s->SelectionStart = s->SelectionEnd = 0;
    s->MouseSubMode = s->MouseMode = 0;
  }
  if (!ThisMonkVisible) return;
  WaveEditor().ClearSelectionSub();
  WaveEditor().ResetMousePtrIcon();
  Display().RedrawWaveWindow();
}

void WavBoxController::SelectAllSub() {
  MonkSlot* s = Slot();
  if (!s) return;
  s->SelectionStart = 1;
  // The range is 1 to the sample count with both ends included; without a document the end is 0.
  s->SelectionEnd = s->FileMemo ? s->FileMemo->WavWaveINos : 0;
  s->MouseSubMode = s->MouseMode = 0;
  ResetMousePtrIcon();
  RefreshView();
  SelectPrevNoteValues();
}

// --- Forwarders -------------------------------------------------------------------------------

void WavBoxController::MainMenuSetForSelSingleOrBothChan() {
  if (ThisMonkVisible) WaveEditor().MainMenuSetForSelSingleOrBothChan();
}
void WavBoxController::RefreshPlayScale() {
  if (ThisMonkVisible) Display().DrawPlayScale();
}
void WavBoxController::RefreshScrollScale() {
  if (ThisMonkVisible) Display().DrawScrollScale();
}
void WavBoxController::ResetMousePtrIcon() {
  if (ThisMonkVisible) WaveEditor().ResetMousePtrIcon();
}
void WavBoxController::SetMainMenuForThis() {
  if (ThisMonkVisible) WaveEditor().MainMenuSetAllForThisWindow();
}
void WavBoxController::ShowFormatOnStatusBar() {
  if (ThisMonkVisible) WaveEditor().ShowFormatOnStatusBar();
}
void WavBoxController::RefreshView() {
  if (!ThisMonkVisible) return;
  if (redraw_) redraw_->SetEnabled(false);  // drawn now: the pending request is dropped
  Display().RedrawWaveWindow();
}

// --- History rings ----------------------------------------------------------------------------

void WavBoxController::ViewPrevNoteValues() {
  MonkSlot* s = Slot();
  if (!s) return;
  int32_t i = s->ViewHistoryIndex;
  // A view equal to the current entry is not noted again, so repeated calls without a change do
  // not use up the ring.
  if (s->ViewHistoryLength[i] == s->ViewLength && s->ViewHistoryStart[i] == s->ViewStart) return;
  // Entries run from 1 to kHistoryRingSize; after the last one the next note overwrites entry 1.
  if (++i > kHistoryRingSize) i = 1;
  s->ViewHistoryLength[i] = s->ViewLength;
  s->ViewHistoryStart[i] = s->ViewStart;
  s->ViewHistoryIndex = i;
}

void WavBoxController::ViewPrevious() {
  MonkSlot* s = Slot();
  if (!s) return;
  int32_t p = s->ViewHistoryIndex - 1;
  if (p < 1) p = kHistoryRingSize;
  // Views start at sample 1 or later, so a 0 marks an entry that was not filled. The step is then
  // given up with the index and the view unchanged.
  if (s->ViewHistoryLength[p] == 0 || s->ViewHistoryStart[p] == 0) return;
  s->ViewLength = s->ViewHistoryLength[p];
  s->ViewStart = s->ViewHistoryStart[p];
  // The index moves to the restored entry, so the next new view is written after it: stepping back
  // from 5 restores 4, and the next note overwrites 5.
  s->ViewHistoryIndex = p;
  s->ViewFitsFile = false;
  if (ThisMonkVisible) Display().RedrawWaveWindow();
}

void WavBoxController::SelectPrevNoteValues() {
  MonkSlot* s = Slot();
  if (!s) return;
  int32_t i = s->SelectionHistoryIndex;
  if (s->SelectionHistoryStart[i] == s->SelectionStart) {
    // A selection that keeps its start and moves its end replaces the last entry.
    if (s->SelectionHistoryEnd[i] != s->SelectionEnd && i != 0) s->SelectionHistoryEnd[i] = s->SelectionEnd;
    // Reached with equal ends when nothing changed or the entry was just updated. After 100..200,
    // the selection 100..350 replaces that entry, while 120..350 gets a new one. Entry 0 is never
    // written; at index 0 a differing selection goes on to entry 1.
    if (s->SelectionHistoryEnd[i] == s->SelectionEnd) return;
  }
  if (++i > kHistoryRingSize) i = 1;
  s->SelectionHistoryStart[i] = s->SelectionStart;
  s->SelectionHistoryEnd[i] = s->SelectionEnd;
  s->SelectionHistoryIndex = i;
}

void WavBoxController::SelectPrevious() {
  MonkSlot* s = Slot();
  if (!s) return;
  int32_t p = s->SelectionHistoryIndex - 1;
  if (p < 1) p = kHistoryRingSize;
  s->SelectionHistoryIndex = p;
  // Entries are restored without a test for 0. A pair of zeros is the state ClearSelection leaves,
  // so stepping onto one removes the selection.
  s->SelectionStart = s->SelectionHistoryStart[p];
  s->SelectionEnd = s->SelectionHistoryEnd[p];
  s->MouseSubMode = s->MouseMode = 0;
  if (!ThisMonkVisible) return;
  WaveEditor().ResetMousePtrIcon();
  Display().RedrawWaveWindow();
}

// --- Play cursor ------------------------------------------------------------------------------

void WavBoxController::PlayCursorPositioning() {
  if (PlayingMonkNo != ThisMonkNo || !ThisMonkVisible) return;
  MonkSlot* s = Slot();
  if (!s || !s->FileMemo) return;
  WaveEditorWindow& w = WaveEditor();
  const int32_t length = s->FileMemo->WavWaveINos;
  // The component counts from the start of the range it was sent, so PlayStart is added to get a
  // place in the document. The sum is made in 64 bits so that it cannot overflow.
  const int64_t pos = int64_t{PlayContext.PlayStart} + Transport().PlayCurrentPosition();

  // An emptied document has no place for the marker: it waits outside the strip.
  w.SetScrollPlayMarkerLeft(length > 0 ? double(pos) / length * w.ScrollStripWidth() : kParked);

  if (Transport().PlayRunningDx7State() == 0) {
    w.SetPlayLineLeft(1, kParked);
    w.SetPlayLineLeft(2, kParked);
    return;
  }
  std::string text;
  // Outside the view both lines are parked, but the label goes on showing the time.
  if (pos > int64_t{s->ViewStart} + s->ViewLength || pos < s->ViewStart) {
    text = SecondsToTimeText(double(pos) / PlayContext.PlayRate);
    w.SetPlayLineLeft(1, kParked);
    w.SetPlayLineLeft(2, kParked);
  } else {
    // The position may run past the range that was sent; the line and the label stop at PlayEnd.
    const int64_t t = pos < PlayContext.PlayEnd ? pos : PlayContext.PlayEnd;
    // With ViewStart 1001 and 0.5 pixels per sample, sample 1201 lies at x = 100.
    const int32_t x = RoundToInt(double(t - s->ViewStart) * s->PixelsPerSample);
    text = SecondsToTimeText(double(t) / PlayContext.PlayRate);
    switch (PlayContext.PlayChannelCode) {
      case 0:
        w.SetPlayLineLeft(1, x);
        w.SetPlayLineLeft(2, x);
        break;
      case 1:
        w.SetPlayLineLeft(1, x);
        w.SetPlayLineLeft(2, kParked);
        break;
      case 2:
        w.SetPlayLineLeft(2, x);
        w.SetPlayLineLeft(1, kParked);
        break;
      default:
        break;
    }
    // The levels belong to the sample the drawn pixel stands for, which can differ from t. At 0.01
    // pixels per sample and ViewStart 1001, t = 1241 gives x = 2 and so sample 1201. Without a
    // positive scale t itself is used, which avoids dividing by zero.
    int32_t sample = s->PixelsPerSample > 0 ? RoundToInt(x / s->PixelsPerSample + s->ViewStart)
                                            : static_cast<int32_t>(t);
    sample = sample > 0 ? std::min(sample, length) : 1;
    Display().ShowBandLevelsAt(sample, 1);
  }
  MainWindowState& main = MainWindow();
  main.PlayPosLbl = text;
  main.Changed();
}

// --- Closing ----------------------------------------------------------------------------------

bool WavBoxController::SaveChangedAudio(int32_t questionState, int32_t& answeredState) {
  MonkSlot* s = Slot();
  const std::string name = s->Title == "_new" ? "<New>" : s->Title;
  const std::string question = "The file " + name + " is changed.";
  bool save = false;
  // State 0 asks with a plain message, 1 asks through the save dialog and hands its answer back,
  // and 2 saves without asking. From the dialog, 0 and 5 keep the slot, 1 and 2 save, and other
  // answers close it unsaved.
  switch (questionState) {
    case 0: {
      const auto a = platform::ui::AskYesNoCancel(question + "\r\nDo you want to save it?");
      if (a == platform::ui::MsgAnswer::Cancel) return false;
      save = a == platform::ui::MsgAnswer::Yes;
      break;
    }
    case 1:
      answeredState = SaveDialogPresenters::Get().Ask(question);
      if (answeredState == 5 || answeredState == 0) return false;
      save = answeredState == 1 || answeredState == 2;
      break;
    case 2:
      save = true;
      break;
    default:
      break;
  }
  if (!save) return true;
  CurrentMonkNo = ThisMonkNo;
  int32_t mode = 1;
  FileCommands().SaveFileCommand(mode, ThisMonkNo);
  // The command can change mode; -1 keeps the slot open.
  if (mode == -1) return false;
  // A save whose write failed leaves the document changed: keep it open rather than lose it.
  s = Slot();
  return s && s->FileMemo && !s->FileMemo->DataChanged;
}

bool WavBoxController::SaveChangedBookmarks(int32_t questionState) {
  MonkSlot* s = Slot();
  bool yes = true;
  // States 0 and 1 both ask here, and this answer is not passed back to the caller.
  if (questionState != 2) {
    const auto a = platform::ui::AskYesNoCancel("Bookmarks of the file " + s->Title +
                                                " is changed.\r\nDo you want to save it?");
    if (a == platform::ui::MsgAnswer::Cancel) return false;
    yes = a == platform::ui::MsgAnswer::Yes;
  }
  if (!yes) return true;
  // A bookmark file that could not be written keeps the slot, so no bookmark is lost.
  return FileCommands().SaveTimeLine(BookmarkSideFileName(s->FullPath), ThisMonkNo);
}

bool WavBoxController::QueryCanUnload(int32_t QuestionState, int32_t& AnsweredState) {
  // The play is stopped before the questions are put, so it stays stopped even if the user then
  // cancels. The wait gives the component time after the stop before the document is released.
  if (PlayingMonkNo == ThisMonkNo) {
    Transport().PlayCommand(2, 0);
    PlayPosTimer().SetEnabled(false);
    WaveEditor().SetFreqDispTimerEnabled(false);
    platform::ui::Wait(kStopWaitMs);
  }
  AnsweredState = 0;
  MonkSlot* s = Slot();
  if (!s || !s->FileMemo) return false;
  if (s->FileMemo->DataChanged) {
    if (!SaveChangedAudio(QuestionState, AnsweredState)) return false;
  } else if (s->BookmarksChanged) {
    if (!SaveChangedBookmarks(QuestionState)) return false;
  }

  WaveEditor().HideSlotParts();
  if (ThisMonkVisible) {
    // The editing window no longer shows this file: its name leaves the caption (and so the
    // frame's title) until another file is shown.
    ThisMonkVisible = false;
    WaveEditor().SetCaption("");
  }
  s = Slot();
  // The local pointer keeps the document alive while the slot lets go of it first. Code that runs
  // during StorageReset and looks at the slot therefore finds no document instead of a
  // half-emptied one.
  if (auto doc = s->FileMemo) {
    s->FileMemo.reset();
    doc->StorageReset();
  }
  if (redraw_) redraw_->SetEnabled(false);  // nothing is left to draw
  s = Slot();
  // Must be set before ChooseNewCurrentSlot, which would otherwise find this slot still in use and
  // keep it current.
  s->SlotFree = true;
  WaveEditor().SetFreqDispTimerEnabled(false);
  ChooseNewCurrentSlot();
  return true;
}

// Leaves the number alone when the current slot is still in use, as when another slot was closed.
// Otherwise it searches downwards first, then upwards: with 3 just closed and 1 and 5 in use it
// takes 1, with only 5 in use it takes 5. With none left it becomes 0, which PlayCommand treats as
// no current slot.
void WavBoxController::ChooseNewCurrentSlot() {
  if (CurrentMonkNo == 0) return;
  if (CurrentMonkNo > MonkSlotCount) CurrentMonkNo = MonkSlotCount;
  auto inUse = [](int32_t no) { return no >= 1 && !MonkSlots[static_cast<size_t>(no)].SlotFree; };
  if (inUse(CurrentMonkNo)) return;
  for (int32_t i = CurrentMonkNo; i >= 1; --i)
    if (inUse(i)) {
      CurrentMonkNo = i;
      return;
    }
  for (int32_t i = CurrentMonkNo; i <= MonkSlotCount; ++i)
    if (inUse(i)) {
      CurrentMonkNo = i;
      return;
    }
  CurrentMonkNo = 0;
}

}  // namespace editor::core
