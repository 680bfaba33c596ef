/*
 * Translates between the mixer's master volume, a percentage and the slider's geometry. Mouse
 * positions become a percentage in PercentAt, and SetVolume clamps it before it is stored and
 * sent, so a drag beyond either end stops at 0 or 100.
 */
#include "editor/mainwindow/VolumeModel.h"

#include <algorithm>
#include <cmath>

#include "editor/core/PlaybackMixer.h"

namespace editor::mainwindow {

namespace {

int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
int32_t Clamp(int32_t vol) { return std::clamp(vol, 0, 100); }

}  // namespace

bool VolumeModel::GetVolume() {
  const auto list = editor::core::ListPlaybackControls();
  // A listing without a master volume is as good as none: there is nothing to show or set.
  if (!list || list->Count < 1 || list->Volumes[0] < 0) return false;
  Volume = editor::core::MixerToPercent(list->Volumes[0]);
  return true;
}

void VolumeModel::SetVolume(int32_t vol) {
  vol = Clamp(vol);
  Volume = vol;
  // The -1 leaves the mixer's own mute switch as it is.
  editor::core::SetPlaybackControl(0, editor::core::PercentToMixer(vol), -1);
}

double VolumeModel::KnobLeft(int32_t vol) const {
  return Nearest(static_cast<double>(Clamp(vol)) / 100.0 * (SliderWidth - KnobWidth));
}

// Rounding vol / 33 sets the steps: 1 to 16 give picture 1, 17 to 49 picture 2, 50 and up picture
// 3.
const char* VolumeModel::SpeakerPicture(int32_t vol) {
  vol = Clamp(vol);
  if (vol == 0) return "picVolSpeakerMute";
  const int32_t c = Nearest(vol / 33.0);
  if (c <= 0) return "picVolSpeaker1";
  if (c > 1) return "picVolSpeaker3";
  return "picVolSpeaker2";
}

int32_t VolumeModel::PercentAt(double x) const {
  const double travel = SliderWidth - KnobWidth;
  // Avoids dividing by zero when the knob fills the slider.
  if (travel <= 0) return 0;
  // With the default widths, x = 1080 gives (1080 - 67.5) / 2025, which is 50 percent.
  return Nearest((x - KnobWidth / 2) / travel * 100.0);
}

void VolumeModel::MouseDown(double x) {
  SetVolume(PercentAt(x));
  IsVolDown = true;
}

void VolumeModel::MouseMove(double x) {
  if (IsVolDown) SetVolume(PercentAt(x));
}

void VolumeModel::SpeakerClick() {
  if (!IsVolMuted) {
    // Must be saved first, since SetVolume(0) overwrites Volume.
    LastVolume = Volume;
    SetVolume(0);
  } else {
    SetVolume(LastVolume);
  }
  IsVolMuted = !IsVolMuted;
}

}  // namespace editor::mainwindow
