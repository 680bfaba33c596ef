// The recording window's preset list: five typical uses of the six options at once.
#include "editor/recording/RecdDx9Model.h"

namespace editor::recording {

void RecdDx9Model::cmbPreset_ItemChosen() { ApplyPreset(); }

void RecdDx9Model::ApplyPreset() {
  const int16_t index = PresetSelectedIndex;
  RecordSettings& o = Options;
  auto setChecks = [&o](bool startAt, bool stopAfter, bool pause, bool resume) {
    o.StartRecordAt = startAt;
    o.StopAfterRecfor = stopAfter;
    o.SwitchIfSilentfor = false;
    o.StopIfSilentfor = false;
    o.PauseIfSilentfor = pause;
    o.ContinWhenNotSilen = resume;
  };
  if (index == 0) {
    setChecks(false, false, false, false);
  } else if (index == 1 || index == 2) {
    SilenthresSliderValue = 5;
    DrawThresholdPointers();
    setChecks(false, false, true, true);
    o.PauseTime = 30;
  } else if (index >= 3 && index <= 5) {
    // Every pop-up is loaded anew with the recorder's current values, so a cancelled one leaves
    // nothing behind and a re-application takes the values as they are.
    RecPopupValues values{o.StartRecAtTime, o.RecordTime, false};
    if (!PresetReapply) {
      if (hooks.ShowPresetPopup) hooks.ShowPresetPopup(index, values);
      if (!values.OkClicked) {
        PresetReapply = true;
        PresetSelectedIndex = LastPresetIndex;
        ApplyPreset();
        return;
      }
    }
    if (index != 5) o.StartRecAtTime = ClampStartTime(values.StRecat);
    if (index != 4) o.RecordTime = ClampRecordTime(values.Dur);
    setChecks(index != 5, index != 4, false, false);
  }
  PresetReapply = false;
  SendSilenceThreshold();
  LastPresetIndex = PresetSelectedIndex;
  Changed();
}

}  // namespace editor::recording
