/*
 * Carries out numbered view and undo commands on the current file, and the undo commands that
 * concern all open files. A view command works out a start and length in samples, and Show stores
 * them in the slot, notes the history and redraws. Undo commands go to the file's document and
 * then bring menus and status bar into line. Samples count from 1, so a start of 0 stands for "not
 * set".
 */
#include "editor/mainwindow/ViewUndoCommands.h"

#include <cmath>

#include "editor/core/WheelZoom.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"

namespace editor::mainwindow {

namespace {

using editor::core::MonkSlot;

int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// A result other than null has a document, so callers use FileMemo unchecked. WavBox may still be
// null and is tested where it is used.
MonkSlot* Current() {
  MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return s && !s->SlotFree && s->FileMemo ? s : nullptr;
}

// Every open file's document, in slot order.
template <class F>
void ForEachDocument(F f) {
  for (int32_t no = 1; no <= editor::core::MonkSlotCount; ++no)
    if (MonkSlot* s = editor::core::FindMonkSlot(no); s && !s->SlotFree && s->FileMemo) f(*s->FileMemo);
}

void NoteAndRedraw(MonkSlot& s) {
  if (!s.WavBox) return;
  s.WavBox->ViewPrevNoteValues();
  s.WavBox->RefreshView();
}

void Show(MonkSlot& s, int32_t start, int32_t length) {
  // Stored before the history note and the redraw, so that both work with the new range.
  s.ViewStart = start;
  s.ViewLength = length;
  NoteAndRedraw(s);
}

}  // namespace

void ViewCommand(int32_t code) {
  MonkSlot* s = Current();
  if (!s) return;
  // Happens before the code is looked at, so a command that then returns early has cleared the
  // flag as well.
  s->ViewFitsFile = false;
  const int32_t F = s->FileMemo->WavWaveINos;
  int32_t S = s->ViewStart, N = s->ViewLength;
  switch (code) {
    case 1:
      if (N < 21) return;
      // Dropping a fifth on each side keeps the middle: with a factor of 0.6, start 1000 and
      // length 500 become 1100 and 300.
      S = Nearest(S + N * 0.2);
      N = Nearest(N * editor::core::kZoomFactor);
      if (S < 1) S = 1;
      editor::core::KeepViewInsideFile(S, N, F);
      Show(*s, S, N);
      return;
    case 2:
      if (N >= F) return;
      // The reverse of zooming in: dividing by 0.6 adds two thirds of the length, one third on
      // each side, so 1100 and 300 become 1000 and 500 again.
      S = Nearest(S - N / 3.0);
      N = Nearest(N / editor::core::kZoomFactor);
      if (S < 1) S = 1;
      editor::core::KeepViewInsideFile(S, N, F);
      Show(*s, S, N);
      return;
    case 3:
      N = Nearest(editor::display::WaveDisplay().Wave_Pic[1].Width());
      // Near the end the view slides back to stay full: with 10000 samples and 800 pixels, a start
      // of 9500 becomes 9200. A file shorter than the picture makes this negative, and the next
      // line sets 1.
      if (F - N < S) S = F - N;
      if (S < 1) S = 1;
      Show(*s, S, N);
      return;
    case 4:
      if (N >= F) return;
      s->ViewFitsFile = true;
      // No start or length is set here; the redraw runs with the fit flag on, and the history is
      // noted after it, the opposite order to NoteAndRedraw.
      if (s->WavBox) s->WavBox->RefreshView();
      if (s->WavBox) s->WavBox->ViewPrevNoteValues();
      return;
    case 5:
      if (s->SelectionStart == 0) {
        platform::ui::MsgBox("No selection found");
        return;
      }
      S = s->SelectionStart;
      // In a file of 10000 samples, a point at 4000 gives length 6000; a selection from 4000 to
      // 7000 gives 3000.
      N = s->SelectionEnd == s->SelectionStart ? F - S : s->SelectionEnd - s->SelectionStart;
      Show(*s, S, N);
      return;
    case 6:
      // Rejects an empty or reversed range as well as one whose ends were never set.
      if (s->RulerPlayEnd - s->RulerPlayStart <= 0 || s->RulerPlayStart == 0 || s->RulerPlayEnd == 0) {
        platform::ui::MsgBox("No playing range found");
        return;
      }
      Show(*s, s->RulerPlayStart, s->RulerPlayEnd - s->RulerPlayStart);
      return;
    default:
      return;
  }
}

void UndoCommand(int32_t code, editor::core::MenuItems& menu) {
  switch (code) {
    case 1:
      if (MonkSlot* s = Current()) {
        s->ViewFitsFile = false;
        s->FileMemo->Undo();
        // An undone change may have been one of format: the menus and the status bar show the
        // file as it now is (Mono/Stereo, bits, rate, the stereo-only items, the channel choice).
        editor::core::SetFormatMenus(menu, *s->FileMemo);
        if (s->WavBox) {
          s->WavBox->ShowFormatOnStatusBar();
          s->WavBox->MainMenuSetForSelSingleOrBothChan();
          s->WavBox->RefreshView();
        }
      }
      return;
    case 2: {
      // Looked up with find so that a missing item isn't created; a missing item doesn't block the
      // command.
      auto it = menu.find(editor::core::MenuItemName("Undo_Mnu", 1));
      if (it != menu.end() && !it->second.Enabled) {
        platform::ui::MsgBox("Nothing to clear");
        return;
      }
      ForEachDocument([](editor::store::FileMemoClass& doc) { doc.UndoClearFiles_UserAssisted(); });
      return;
    }
    case 3: {
      // A reference, so the flip changes the setting itself.
      bool& on = editor::core::Settings().UndoOptionON;
      on = !on;
      menu[editor::core::MenuItemName("Undo_Mnu", 3)].Checked = on;
      if (on) {
        // Switching on concerns just the current file's menu, while switching off drops the
        // records of all open files.
        if (MonkSlot* s = Current()) s->FileMemo->UndoInfoUpdateMenu();
      } else {
        ForEachDocument([](editor::store::FileMemoClass& doc) { doc.UndoInfoReset(); });
      }
      return;
    }
    default:
      return;
  }
}

void MainMenuSetForFormat(editor::core::MenuItems& menu) {
  if (MonkSlot* s = Current()) editor::core::SetFormatMenus(menu, *s->FileMemo);
}

}  // namespace editor::mainwindow
