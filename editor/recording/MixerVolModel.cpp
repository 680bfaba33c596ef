/*
 * Reads the master playback line into the volume window's values and writes the user's changes
 * back. Load decides which controls exist, and the two change handlers ignore a control that was
 * not found. Each stores the new value before writing, so a repeated event causes no second write.
 */
#include "editor/recording/MixerVolModel.h"

#include <algorithm>
#include <cmath>

#include "editor/core/PlaybackMixer.h"
#include "platform/dynlib/DynLib.h"

namespace editor::recording {

namespace {

// Writes report nothing: a failed or impossible write leaves the controls as the user set them.
void Write(int32_t volume, int32_t mute) {
  try {
    editor::core::SetPlaybackControl(0, volume, mute);
  } catch (const platform::dynlib::DynLibError&) {
  }
}

}  // namespace

void MixerVolModel::Load() {
  const auto list = editor::core::ListPlaybackControls();
  LinesFound = list && list->Count >= 1;
  if (!LinesFound) return;
  HasVolume = list->Volumes[0] != -1;
  HasMute = list->Mutes[0] == 0 || list->Mutes[0] == 1;
  if (HasVolume) MasterVolume = std::clamp(editor::core::MixerToPercent(list->Volumes[0]), 0, 100);
  if (HasMute) MasterMute = static_cast<int16_t>(list->Mutes[0]);
}

// The value is limited and rounded before the comparison: 42.4 while MasterVolume is 42 gives 42
// and writes nothing, 42.6 gives 43 and is written.
void MixerVolModel::SliderChanged(double value) {
  if (!HasVolume) return;
  const auto p = static_cast<int32_t>(std::nearbyint(std::clamp(value, 0.0, 100.0)));
  if (p == MasterVolume) return;
  MasterVolume = p;
  Write(editor::core::PercentToMixer(p), -1);
}

void MixerVolModel::MuteToggled(bool checked) {
  if (!HasMute) return;
  const int16_t mute = checked ? 1 : 0;
  if (mute == MasterMute) return;
  MasterMute = mute;
  Write(-1, mute);
}

}  // namespace editor::recording
