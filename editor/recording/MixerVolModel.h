#pragma once
#include <cstdint>

namespace editor::recording {

// The volume controls window's plain side: the master playback line (entry 0 of the mixer
// library's playback list) as a volume in percent and a mute state, read once when the window
// loads and written at once on every change. Volumes travel as 0..65535, each way to the nearest
// (halves to even). User-interface thread only.
class MixerVolModel {
 public:
  int32_t MasterVolume = 0;
  int16_t MasterMute = 0;
  // The listing succeeded and reported at least one control; without it the window hides itself.
  bool LinesFound = false;
  // The master line has a volume, a mute switch (-1 in the listing: the control stays disabled and
  // is never written).
  bool HasVolume = false;
  bool HasMute = false;
  bool OkClicked = false;

  // Reads the master line through the mixer library. A missing library or export counts as a
  // failed listing.
  void Load();
  // The slider moved to Value (0..100; outside is limited): a new whole percentage is written, the
  // same one is not.
  void SliderChanged(double value);
  // The Mute box became Checked: a change of state is written, never the volume.
  void MuteToggled(bool checked);
};

}  // namespace editor::recording
