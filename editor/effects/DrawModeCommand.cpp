/*
 * Turns pen drawing on and off for the current file through its mouse modes and the main window's
 * pen flag. Switching on loops until the view is narrow enough; switching off skips that test, so
 * a wide view can't keep drawing on.
 */
#include "editor/effects/DrawModeCommand.h"

#include "editor/core/CommandActions.h"
#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/EditKeys.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace editor::effects {

namespace {

using editor::core::MonkSlot;

constexpr int32_t kPenDrawing = 7;
constexpr int32_t kViewOneToOne = 3;

// A slot without a document counts as no file, so callers can read FileMemo once the result isn't
// null.
MonkSlot* CurrentFile() {
  MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return s && s->FileMemo ? s : nullptr;
}

// More than one second on screen: a stroke across the view could gather more points than it keeps.
bool ViewTooWide(const MonkSlot& s) {
  // At 44100 samples a second a view of 44100 gives exactly 1 and is allowed, while 44101 is too
  // wide. The casts keep the fraction that integer division would drop.
  return static_cast<double>(s.ViewLength) / static_cast<double>(s.FileMemo->WavFmtFreq) > 1;
}

bool AskForOneToOne() {
  const char* text =
      "Zoom in (+) to draw with mouse.\r\n"
      "View less then one second duration\r\n"
      "on screen and try again to draw\r\n"
      "\r\n"
      "It is better to draw viewing 1:1.\r\n"
      "Do you want to change the view to 1:1?";
  return platform::ui::AskYesNoCancel(text, "Draw with mouse") == platform::ui::MsgAnswer::Yes;
}

}  // namespace

void DrawModeCommand(int32_t mode) {
  if (mode != 1 && mode != 2) return;
  MonkSlot* s = CurrentFile();
  if (!s) return;
  if (mode == 2) {
    s->MouseSubMode = 0;
    editor::core::WaveEditor().MainMenuSetForDraw();
    editor::core::MainWindow().IsDrawStart = false;
    return;
  }
  while (ViewTooWide(*s)) {
    if (!AskForOneToOne()) return;
    // Without a bound view action nothing could change the view: asking again would be in vain.
    if (!editor::core::RunAction(editor::editwindow::ViewCommandItem(kViewOneToOne))) return;
    // The bound action is code outside this function's control, so the current file is fetched
    // again before its view is measured.
    s = CurrentFile();
    if (!s) return;
  }
  s->MouseSubMode = kPenDrawing;
  s->MouseMode = 0;
  editor::core::WaveEditor().MainMenuSetForDraw();
  editor::core::ShowUserGuide("With this command scratch with mouse to draw. Use draw done after finishing drawing.");
  editor::core::MainWindow().IsDrawStart = true;
  editor::core::MainWindow().Changed();
}

}  // namespace editor::effects
