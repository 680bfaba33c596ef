#pragma once

namespace editor::effects {

// Adds reverb of a chosen duration and density to the confirmed selection; its length stays.
// One undo step "Reverb".
void ReverbCommand();
// Shortens the quiet stretches of the confirmed selection (one channel, or both in step) to a
// fixed or percentage balance. One undo step "Delete Silence".
void DeleteSilenceCommand();
// Rebuilds both channels of a stereo selection from the sources chosen in the mix dialog, the
// choices remembered in the settings. One undo step "Interchange Left-Right".
void ChannelMixCommand();

}  // namespace editor::effects
