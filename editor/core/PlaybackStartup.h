#pragma once
#include <memory>

#include "playback/interface/PlayDll.h"

namespace editor::core {

// The playback component's part in the editor's run, in the order the program calls them.

// After the block store is ready: starts and configures the component (PlaybackHolder), makes the
// play buffers empty, sets the gear to 1 and binds the transport. PlayDllError when the component
// cannot be started or configured; the program shows its description and ends.
void StartPlayback();
// The same over a component the caller made (tests: a FakePlayDll).
void StartPlayback(std::unique_ptr<playback::PlayDll> dll);
// Once the main window shows: switches the sound output on (SoundDriverInit with True).
void SwitchSoundOutputOn();
// At exit, before the temp folders go: stops play and drops the play buffers, has the component
// release its files, withdraws this editor's clip from the clipboard, switches the output off
// when it is on, and releases the component. A component that is gone stops none of the steps.
void StopPlaybackAtExit();

}  // namespace editor::core
