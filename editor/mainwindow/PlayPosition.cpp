/*
 * Drives the play cursor from a timer that each tick switches off and then on again itself while
 * the transport reports a nonzero state.
 */
#include "editor/mainwindow/PlayPosition.h"

#include <exception>

#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"

namespace editor::mainwindow {

void PlayPosTick() {
  platform::ui::Timer& timer = editor::core::PlayPosTimer();
  timer.SetEnabled(false);
  try {
    // The state is read before the cursor is placed, and a missing slot or wave box skips just the
    // placing. Whether the timer runs on depends on this state alone.
    const int32_t state = editor::core::Transport().PlayRunningDx7State();
    editor::core::MonkSlot* s = editor::core::FindMonkSlot(editor::core::PlayingMonkNo);
    if (s && s->WavBox) s->WavBox->PlayCursorPositioning();
    if (state != 0) timer.SetEnabled(true);
  } catch (const qv::ProjectError& e) {
    timer.SetEnabled(false);
    platform::ui::MsgBox(e.Description());
  } catch (const std::exception& e) {
    timer.SetEnabled(false);
    platform::ui::MsgBox(e.what());
  }
}

void BindPlayPosTick() { editor::core::PlayPosTimer().OnTick = PlayPosTick; }

}  // namespace editor::mainwindow
