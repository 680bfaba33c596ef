/*
 * Turns key events into view moves, mouse modes, playback and bookmark edits on the file shown.
 * Form_KeyDown handles its own keys and hands others to the bound key table, while Form_KeyPress
 * takes typed characters, most of them bookmark hot keys that work only during playback. Keys
 * whose characters are hot keys are dropped in Form_KeyDown, so one press does not act twice.
 * Bookmark edits all work on the newest entry of the list.
 */
#include "editor/editwindow/EditKeys.h"

#include <cmath>
#include <string>
#include <utility>

#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"

namespace editor::editwindow {

using editor::core::BookmarkRec;
using editor::core::MonkSlot;

namespace {

// Separate bits, so they can be added and tested singly: Ctrl with Shift is 3.
constexpr int32_t kShift = 1, kCtrl = 2;

// Halves go to the even neighbour.
int32_t Whole(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Null when no file is shown; callers check before they use it.
MonkSlot* Shown() { return editor::core::FindMonkSlot(editor::core::VisibleMonkNo); }

int32_t FileLength(const MonkSlot& s) { return s.FileMemo ? s.FileMemo->WavWaveINos : 0; }

void Redraw() { editor::core::Display().RedrawWaveWindow(); }

void View(int32_t step) { editor::core::RunAction(editor::editwindow::ViewCommandItem(step)); }

// The key's bound command: the entry of the exact Ctrl and Shift flags, else without Shift, else
// the bare key's ("otherwise" rows of letters that have a Ctrl row too).
void TableCommand(int32_t code, int32_t flags) {
  // Ctrl+Shift+B, with only the bare B bound, tries flags 3, then 2, then 0 and adds a bookmark at
  // the third try.
  if (editor::core::DispatchKey(code, flags)) return;
  if ((flags & kShift) && editor::core::DispatchKey(code, flags & kCtrl)) return;
  if (flags != 0) editor::core::DispatchKey(code, 0);
}

bool IsHotKey(int32_t c) {
  switch (c) {
    case 92: case 95: case 45: case 42: case 91: case 40: case 93: case 41: case 61: case 8:
      return true;
    default:
      return false;
  }
}

void SwapIfReversed(BookmarkRec& b) {
  if (b.PositionTo < b.PositionFrom) std::swap(b.PositionFrom, b.PositionTo);
}

// The list counts from 1 and leaves entry 0 unused, so its size is the count plus one. With 3
// bookmarks the count becomes 4, the list gets 5 entries and the new one is "New-4" at index 4.
// Type 1 marks a point, type 2 a range.
void AddPoint(MonkSlot& s, int32_t p, const char* remark) {
  ++s.BookmarkCount;
  s.BookmarkList.resize(static_cast<size_t>(s.BookmarkCount) + 1);
  BookmarkRec& b = s.BookmarkList[static_cast<size_t>(s.BookmarkCount)];
  b = BookmarkRec{};
  b.Name = "New-" + std::to_string(s.BookmarkCount);
  b.Remark = remark;
  b.PositionFrom = p;
  b.Type = 1;
}

}  // namespace

std::vector<std::string> EditKeyItems() {
  // The items that Form_KeyDown runs directly, without going through the key table.
  return {ViewCommandItem(1), ViewCommandItem(2), ViewCommandItem(3), ViewCommandItem(4), kUndoItem};
}

void BindEditKeyTable() {
  editor::core::BindKey(66, 0, kAddBookmarkItem);
  editor::core::BindKey(77, 0, kManageBookmarksItem);
  // Ctrl+Shift+M has its own entry and is tried first, so it does not fall through to the bare M
  // above.
  editor::core::BindKey(77, kShift + kCtrl, kSaveAsMp3Item);
  editor::core::BindKey(83, 0, kSelectBookmarkRangeItem);
}

EditKeys::EditKeys(WaveEditorModel& model) : model_(model) {}

void EditKeys::Form_KeyDown(int32_t KeyCode, int32_t Shift) {
  // The key's own code is tested as well, so the flag is set on the press of Ctrl itself even if
  // Shift does not include it yet.
  IsCtrlPressed = (Shift & kCtrl) != 0 || KeyCode == 17;
  IsShiftPressed = (Shift & kShift) != 0 || KeyCode == 16;
  if (Shift == kShift) editor::core::WaveEditor().HideMouseLines();
  if (KeyCode == 16 || KeyCode == 17) return;
  MonkSlot* s = Shown();
  const int32_t flags = (IsShiftPressed ? kShift : 0) + (IsCtrlPressed ? kCtrl : 0);
  // A return inside this block ends the key's handling; a break leads on to the key table after
  // the switch.
  editor::core::RunGuarded([&] {
    switch (KeyCode) {
      case 68: case 81: case 13:                          // D, Q, Enter
      case 8: case 187: case 219: case 220: case 221:     // their characters are typed keys
        return;
      case 85:  // U
        if (s) editor::core::Transport().PlayCommand(4, 0);
        return;
      case 88:  // X
        // Ctrl+X goes to the key table; without Ctrl the key sets a mouse mode.
        if (IsCtrlPressed) break;
        if (s) s->MouseMode = 6;
        return;
      case 90:  // Z
        if (!s) return;
        if (Shift == kCtrl) {
          if (UndoEnabled && UndoEnabled()) editor::core::RunAction(kUndoItem);
        } else {
          s->MouseMode = 4;
        }
        return;
      case 27:  // Esc
        if (!s) return;
        // Each press undoes one layer. After X with a selection present, the first Esc ends the
        // mouse mode and the second clears the selection. During a drag Esc does nothing.
        if (s->MouseMode != 0) {
          s->MouseMode = 0;
          model_.ResetMousePtrIcon();
        } else if (model_.MouseMoved) {
          // A selection drag is under way.
        } else if (s->MouseSubMode == 7) {
          s->MouseSubMode = 0;
          model_.ResetMousePtrIcon();
        } else if (s->WavBox) {
          s->WavBox->ClearSelection();
        }
        return;
      case 32:  // Space
        if (s) PlayKey();
        return;
      case 113: if (s) View(2); return;  // F2
      case 114: if (s) View(1); return;  // F3
      case 115:                          // F4
        if (IsCtrlPressed) break;
        if (s) View(3);
        return;
      case 116: if (s) View(4); return;  // F5
      case 37: case 39: case 36: case 35:
        if (s) ViewMove(KeyCode, Shift);
        return;
      case 38: case 40:  // Up, Down
        if (!s) return;
        // Ctrl with Up or Down gives the same views as F4 and F5, the bare keys the same as F3 and
        // F2. Other combinations do nothing.
        if (Shift == kCtrl) View(KeyCode == 38 ? 3 : 4);
        else if (Shift == 0) View(KeyCode == 38 ? 1 : 2);
        return;
      default:
        break;
    }
    TableCommand(KeyCode, flags);
  });
}

// Needs a file shown, which Form_KeyDown checks before calling.
void EditKeys::ViewMove(int32_t KeyCode, int32_t Shift) {
  MonkSlot& s = *Shown();
  const bool toStart = KeyCode == 37 || KeyCode == 36;
  if (Shift == kCtrl) {
    // Positions count from 1: a file of 1000 with a view of 200 starts its last view at 801 and so
    // ends exactly at 1000.
    s.ViewStart = toStart ? 1 : FileLength(s) - s.ViewLength + 1;
  } else if (Shift == 0) {
    // The arrows move by a tenth of the view, 20 for a view of 200.
    if (KeyCode == 37) s.ViewStart = Whole(s.ViewStart - s.ViewLength / 10.0);
    if (KeyCode == 39) s.ViewStart = Whole(s.ViewStart + s.ViewLength / 10.0);
    // Home and End put the edge of the selection in the middle of the view: a selection start of
    // 500 with a view of 200 gives 400. A SelectionStart of 0 means no selection and leaves the
    // view where it is.
    if (KeyCode == 36 && s.SelectionStart != 0) s.ViewStart = Whole(s.SelectionStart - s.ViewLength / 2.0);
    if (KeyCode == 35 && s.SelectionStart != 0) s.ViewStart = Whole(s.SelectionEnd - s.ViewLength / 2.0);
  }
  Redraw();
}

void EditKeys::PlayKey() {
  auto& w = editor::core::MainWindow();
  // Space is a toggle: it starts when nothing plays and stops otherwise. The window state is
  // updated after the command, and one Changed call reports all of it.
  if (editor::core::Transport().PlayRunningDx7State() == 0) {
    editor::core::Transport().PlayCommand(editor::core::PlayingMonkNo == 0 ? 1 : 11, 0);
    w.IsPlayStart = true;
    w.IsStopPressed = false;
    w.IsPausePressed = false;
  } else {
    editor::core::Transport().PlayCommand(2, 0);
    w.IsStopPressed = true;
  }
  w.Changed();
}

void EditKeys::Form_KeyPress(int32_t KeyAscii) {
  if (!Shown()) return;
  editor::core::RunGuarded([&] {
    if (KeyAscii == 96 || KeyAscii == 126) {
      editor::core::Transport().PlayCommand(1, 0);
      return;
    }
    if (IsHotKey(KeyAscii)) HotKey(KeyAscii);
  });
}

void EditKeys::HotKey(int32_t c) {
  using platform::ui::MsgBox;
  // The marks take their position from the playback, so without one there is nothing to record.
  if (editor::core::Transport().PlayRunningDx7State() == 0) {
    MsgBox(kHotKeysOnlyWhilePlaying);
    return;
  }
  MonkSlot& s = *Shown();
  // Playback position is relative to where playing began: a start of 5000 and a position of 1200
  // mark 6200. It is read once, before any dialog can delay the key.
  const int32_t p = editor::core::PlayContext.PlayStart + editor::core::Transport().PlayCurrentPosition();
  const bool none = s.BookmarkCount < 1;
  if (!none && s.BookmarkList.size() <= static_cast<size_t>(s.BookmarkCount))
    s.BookmarkList.resize(static_cast<size_t>(s.BookmarkCount) + 1);
  // Points into the list, so it must not be used after AddPoint, whose resize can move the
  // entries.
  BookmarkRec* last = none ? nullptr : &s.BookmarkList[static_cast<size_t>(s.BookmarkCount)];
  switch (c) {
    case 92: case 95:  // \ _
      if (last && last->Type == 1) {
        last->Remark = "Hot keys \\\\";
        last->PositionTo = p;
        last->Type = 2;
        SwapIfReversed(*last);
      } else {
        AddPoint(s, p, "Hot key \\");
      }
      break;
    case 45: case 42:  // - *
      AddPoint(s, p, "Hot key <");
      break;
    case 91: case 40:  // [ (
      if (none) {
        MsgBox("First add a bookmark with \\ _ - or *\r\nafter that you can adjust its start - with [ or (");
        return;
      }
      last->Remark = "Hot keys [\\]";
      last->PositionFrom = p;
      // A point stays a point and moves as a whole. A range whose start passes its end is turned
      // round: 100 to 200 with a new start of 250 becomes 200 to 250.
      if (last->Type == 1) last->PositionTo = last->PositionFrom;
      else SwapIfReversed(*last);
      break;
    case 93: case 41:  // ] )
      if (none) {
        MsgBox("First add a bookmark with \\ _ - or *\r\nafter that you can adjust its end - with ] or )");
        return;
      }
      last->Remark = "Hot keys [\\]";
      last->PositionTo = p;
      // Setting an end makes a range even of a point.
      last->Type = 2;
      SwapIfReversed(*last);
      break;
    case 61: {  // =
      if (none) {
        MsgBox("No bookmark to rename\r\nIf you add bookmark with keys \\ _ - * [  ] (  ) while playing,\r\n"
               "that you can rename with = key while playing");
        return;
      }
      // The dialog edits a copy, so cancelling leaves the bookmark as it was and, through the
      // early return, the list unmarked as changed.
      BookmarkRec copy = *last;
      if (!EditBookmarkDialog || !EditBookmarkDialog(copy)) {
        Redraw();
        return;
      }
      *last = copy;
      break;
    }
    default:  // Backspace
      if (none) {
        MsgBox("No bookmark to delete\r\nIf you add bookmark with keys \\ _ - * [  ] while playing,\r\n"
               "that you can delete with backspace while playing");
        return;
      }
      // Deletes in two steps: a range first shrinks to a point at its start, and the next
      // Backspace removes that point.
      if (last->Type == 2) {
        last->Remark = "Hot keys \\\\";
        last->Type = 1;
        last->PositionTo = last->PositionFrom;
      } else {
        --s.BookmarkCount;
        s.BookmarkList.resize(static_cast<size_t>(s.BookmarkCount) + 1);
      }
      break;
  }
  // Without it closing the file would neither ask nor save, and the marks would be lost.
  s.BookmarksChanged = true;
  Redraw();
}

void EditKeys::Form_KeyUp(int32_t, int32_t) {
  // Cleared on the release of any key; the next key down sets both again from its own flags.
  IsCtrlPressed = false;
  IsShiftPressed = false;
}

}  // namespace editor::editwindow
