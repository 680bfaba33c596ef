#pragma once

namespace editor::mainwindow {

// One tick of the play-position timer: the timer stops, the playing file's play cursor and
// position read-out follow the component, and the timer runs on while something plays or is
// paused; after the play has ended the cursor is placed one last time and the timer stays off.
// A failed read from the component is shown in a message box and leaves the timer off.
void PlayPosTick();
// Makes PlayPosTick the play-position timer's tick (the frame's load).
void BindPlayPosTick();

}  // namespace editor::mainwindow
