// The recording window's pickers: threshold arrows, record volume and sources, capture chunk.
#include <algorithm>
#include <cmath>

#include "editor/recording/CaptureService.h"
#include "editor/recording/RecdDx9Model.h"
#include "editor/recording/RecordMixer.h"
#include "platform/ui/Messages.h"

namespace editor::recording {
namespace {

int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
constexpr double kArrowOuterTwips = 11 * 15;  // the arrows are 11 pixels wide
constexpr int32_t kTwipsPerPixel = 15;

}  // namespace

void RecdDx9Model::ApplySilenceThreshold(int32_t step) {
  // The lower bound of 1 keeps the threshold above zero; at zero no level would count as silence
  // in SilenceRules.
  SilenthresSliderValue = std::clamp(step, 1, 100);
  SilenthresSlider_Scroll();
}

void RecdDx9Model::DrawThresholdPointers() {
  Options.Silenthreshold = static_cast<float>(SilenthresSliderValue) / 100.0f;
  const double f = SilenthresSliderValue / 100.0;
  ThresholdArrowX = Nearest(f * kThresholdRangeX);
  // The vertical scale runs downwards, so step 100 lies at 0 and step 5 at 95% of the range.
  ThresholdArrowY = Nearest((1.0 - f) * kThresholdRangeY);
  if (hooks.PickersChanged) hooks.PickersChanged();
}

// Undoes the arrow placement of DrawThresholdPointers. A pointer beyond the ends gives steps below
// 0 or above 100, which ApplySilenceThreshold clamps.
int32_t RecdDx9Model::StepFromX(double x, double grabX) { return Nearest((x - grabX) / kThresholdRangeX * 100.0); }

int32_t RecdDx9Model::StepFromY(double y, double grabY) {
  return Nearest((1.0 - (y - grabY) / kThresholdRangeY) * 100.0);
}

void RecdDx9Model::DrawRecVolume() {
  RecordVolume = std::clamp(RecordVolume, 0, 100);
  VolumeArrowY = Nearest((1.0 - RecordVolume / 100.0) * kVolumeRangeTwips);
  // Volumes 1 to 16 round to 0, 17 to 49 to 1, and 50 upwards to 2 or 3.
  const int32_t n = Nearest(RecordVolume / 33.0);
  VolSpeakerPicture = RecordVolume == 0 ? "picVolMute"
                      : n <= 0          ? "picVolSpeaker1"
                      : n == 1          ? "picVolSpeaker2"
                                        : "picVolSpeaker3";
  // While FillMixerSources runs, the volume has just come from the mixer and must not be written
  // back rounded.
  if (!MixerListFilling) SetRecordSourceVolume(MixerSelectIndex, Nearest(RecordVolume / 100.0 * 65535.0));
  if (hooks.PickersChanged) hooks.PickersChanged();
}

void RecdDx9Model::VolumePick(double yTwips) {
  constexpr double h = 225;  // picVolumeArrow's height
  // Half the height is taken off so that the arrow's middle follows the pointer: y = 112.5 gives
  // 100. DrawRecVolume clamps what lies outside.
  RecordVolume = Nearest((1.0 - (yTwips - h / 2) / kVolumeRangeTwips) * 100.0);
  DrawRecVolume();
}

void RecdDx9Model::picVolSpeaker_Click() {
  RecordMuted = !RecordMuted;
  if (RecordMuted) {
    SavedRecordVolume = RecordVolume;
    RecordVolume = 0;
  } else {
    RecordVolume = SavedRecordVolume;
  }
  DrawRecVolume();
}

void RecdDx9Model::FillMixerSources() {
  const auto list = ListRecordSources();
  if (!list) {
    MixerControlsEnabled = false;
    Changed();
    platform::ui::MsgBox("Failed to get Mixure list");
    return;
  }
  if (list->Count < 1 || list->Names.empty()) return;
  MixerListFilling = true;
  MixerControlsEnabled = true;
  MixerSources = list->Names;
  const int32_t last = static_cast<int32_t>(MixerSources.size()) - 1;
  // The row after the clamp is a valid index into the names, at most 50.
  MixerSelectIndex = static_cast<int16_t>(std::clamp(list->Selected, 0, std::min(last, 50)));
  const int32_t volume = list->Volumes[static_cast<size_t>(MixerSelectIndex)];
  RecordVolume = Nearest(std::max(volume, 0) / 65535.0 * 100.0);
  DrawRecVolume();
  MixerListFilling = false;
  Changed();
}

void RecdDx9Model::lstMixerResSrc_MouseClick(int16_t row) {
  if (MixerListFilling) return;
  MixerSelectIndex = row;
  SelectRecordSource(row);
  // Reloading after the selection brings in the volume that belongs to the new source.
  FillMixerSources();
}

void RecdDx9Model::DrawCaptureBufferPicker() {
  // CapturePickerPress may step to -1 or 5; the clamp brings that back, and the unchanged size
  // then rebuilds nothing.
  CapturePickerIndex = static_cast<int16_t>(std::clamp<int>(CapturePickerIndex, 0, 4));
  if (!Activating && CapturePickerIndex + 1 != Options.CapBuffSize && CaptureState != 2 && CaptureState != 3) {
    // Applying the step: the capture buffer is made again for the new chunk.
    Options.CapBuffSize = CapturePickerIndex + 1;
    // PollCapture turns counts of halves into seconds with this value, so it must follow the new
    // size.
    ChunkSeconds = Options.ChunkSeconds();
    Capture().Service10a();
    InitilizeDriver();
  }
  // Steps lie 21 pixels apart from pixel 6, and the arrow is centred on them: step 2 gives 720 -
  // 82.5, rounded to 638.
  CapturePickerX = Nearest((CapturePickerIndex * 21 + 6) * kTwipsPerPixel - kArrowOuterTwips / 2);
  if (hooks.PickersChanged) hooks.PickersChanged();
}

void RecdDx9Model::CapturePickerPress(double xTwips) {
  // During a take a pick would make the capture buffer again under it: nothing changes.
  if (CaptureState == 2 || CaptureState == 3) return;
  if (xTwips < CapturePickerX) {
    --CapturePickerIndex;
    DrawCaptureBufferPicker();
  } else if (xTwips > CapturePickerX + kArrowOuterTwips) {
    ++CapturePickerIndex;
    DrawCaptureBufferPicker();
  }
}

void RecdDx9Model::CapturePickerDrag(double xTwips) {
  if (CaptureState == 2 || CaptureState == 3) return;
  const double c = std::nearbyint(xTwips - 6 * kTwipsPerPixel);
  const auto index = static_cast<int16_t>(std::clamp(Nearest((kArrowOuterTwips / 2 + c) / (21 * kTwipsPerPixel)), 0, 4));
  // Moving within one step ends here, so a drag does not rebuild the driver for each pointer move.
  if (index == CapturePickerIndex) return;
  CapturePickerIndex = index;
  DrawCaptureBufferPicker();
}

void RecdDx9Model::Form_Activate() {
  // Keeps DrawCaptureBufferPicker from rebuilding the driver when the window is merely shown.
  Activating = true;
  DrawThresholdPointers();
  DrawCaptureBufferPicker();
  DrawRecVolume();
  Activating = false;
  Changed();
}

}  // namespace editor::recording
