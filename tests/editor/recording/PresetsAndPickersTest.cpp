// The preset list, the threshold and volume pickers, the sources over the real mixer library and
// the capture chunk picker of the recording window's model.
#include <gtest/gtest.h>

#include "RecordingFixture.h"

namespace qvtest {
namespace {

using editor::recording::RecPopupValues;

// Every test starts from a recording window already opened on a 100-sample, 44100 Hz stereo
// document, so the mixer list, the pickers and the options hold their loaded values before the
// body runs.
class Pickers : public RecordingTest {
 protected:
  // A failed assertion here is fatal to the set-up, and GoogleTest then skips the test body
  // instead of running it on a half-opened window.
  void SetUp() override {
    Document(44100, 2, 100);
    ASSERT_TRUE(Open());
  }
  // The order matters to every comparison below: start at, stop after, switch on silence, stop on
  // silence, pause on silence, continue on sound. {false, true, false, ...} therefore means only
  // StopAfterRecfor is on.
  std::array<bool, 6> Flags() const {
    const auto& o = model.Options;
    return {o.StartRecordAt, o.StopAfterRecfor, o.SwitchIfSilentfor, o.StopIfSilentfor, o.PauseIfSilentfor,
            o.ContinWhenNotSilen};
  }
  // The index is set before the handler runs, as a list box does it. The handler may move it
  // again: a cancelled pop-up puts the earlier preset's index back.
  void Choose(int16_t index) {
    model.PresetSelectedIndex = index;
    model.cmbPreset_ItemChosen();
  }
  // Indexes the pop-up hook was called with, in order. Presets 0, 1 and 2 leave no entry, so the
  // list also shows which presets ask for values.
  std::vector<int> popups;
};

TEST_F(Pickers, PresetsSetTheSixOptionsAndACancelledPopUpReappliesThePreviousPreset) {
  // Everything on, as a settings file may leave it.
  auto& o = model.Options;
  o.StartRecordAt = o.StopAfterRecfor = o.SwitchIfSilentfor = o.StopIfSilentfor = true;
  // The pop-up is handed the current option times. Changing one before cancelling proves that
  // edits reach the options only through OkClicked.
  model.hooks.ShowPresetPopup = [this](int index, RecPopupValues& v) {
    popups.push_back(index);
    EXPECT_FLOAT_EQ(v.StRecat, model.Options.StartRecAtTime);
    EXPECT_FLOAT_EQ(v.Dur, model.Options.RecordTime);
    v.StRecat = 1234;  // edited, then cancelled
    v.OkClicked = false;
  };
  Choose(3);
  EXPECT_EQ(popups, std::vector<int>{3});
  // No preset has been applied yet, so the cancel falls back to index 0, which also clears the
  // four flags switched on above.
  EXPECT_EQ(Flags(), (std::array<bool, 6>{}));  // " [Default]" applied instead
  EXPECT_EQ(model.PresetSelectedIndex, 0);
  EXPECT_FLOAT_EQ(o.StartRecAtTime, 63000);

  capture.fake->calls.clear();
  Choose(1);
  EXPECT_EQ(Flags(), (std::array<bool, 6>{false, false, false, false, true, true}));
  EXPECT_EQ(model.SilenthresSliderValue, 5);
  EXPECT_FLOAT_EQ(o.Silenthreshold, 0.05f);
  EXPECT_FLOAT_EQ(o.PauseTime, 30);
  // 0.05 of the 16-bit peak 32767 is 1638.35, sent as 1638.
  EXPECT_EQ(capture.fake->threshold, 1638);  // the trigger follows the option at once
  Choose(2);
  EXPECT_EQ(Flags(), (std::array<bool, 6>{false, false, false, false, true, true}));

  model.hooks.ShowPresetPopup = [this](int index, RecPopupValues& v) {
    popups.push_back(index);
    v.Dur = 3600;
    v.OkClicked = true;
  };
  Choose(5);
  EXPECT_EQ(Flags(), (std::array<bool, 6>{false, true, false, false, false, false}));
  EXPECT_FLOAT_EQ(o.RecordTime, 3600);
  // Preset 5 turns ContinWhenNotSilen off, and without that flag the service is given 0 whatever
  // the threshold option holds.
  EXPECT_EQ(capture.fake->threshold, 0);
  Choose(0);
  EXPECT_EQ(Flags(), (std::array<bool, 6>{}));
  // Preset 0 clears the flags but keeps the times, so the hour entered for preset 5 survives.
  EXPECT_FLOAT_EQ(o.RecordTime, 3600);

  // Applied, chosen again and cancelled: applied again without its pop-up, nothing changed.
  model.hooks.ShowPresetPopup = [this](int index, RecPopupValues& v) {
    popups.push_back(index);
    v.StRecat = 3600;
    v.Dur = 0;  // reads 1 s
    v.OkClicked = index == 3;
  };
  Choose(3);
  EXPECT_EQ(Flags(), (std::array<bool, 6>{true, true, false, false, false, false}));
  EXPECT_FLOAT_EQ(o.StartRecAtTime, 3600);
  EXPECT_FLOAT_EQ(o.RecordTime, 300);
  // The hook refuses index 4, so preset 3 comes back with its entered values; the final list ends
  // in 3, 4 because the reapplying does not ask again.
  Choose(4);
  EXPECT_EQ(model.PresetSelectedIndex, 3);
  EXPECT_EQ(model.LastPresetIndex, 3);
  EXPECT_EQ(Flags(), (std::array<bool, 6>{true, true, false, false, false, false}));
  EXPECT_FLOAT_EQ(o.StartRecAtTime, 3600);
  EXPECT_EQ(popups, (std::vector<int>{3, 5, 3, 4}));
}

TEST_F(Pickers, TheThresholdArrowsAndTheServicesTriggerFollowTheStep) {
  // Steps are held to 1..100, so 0 acts as 1 and 250 as 100. Step 50 gives 143 × 0.5 = 71.5, drawn
  // at x 72, and a trigger of 16383.5, sent as 16384.
  struct Case {
    int32_t step, x, y, trigger;
  } cases[] = {{100, 143, 0, 32767}, {1, 1, 141, 328}, {10, 14, 128, 3277}, {50, 72, 71, 16384}, {0, 1, 141, 328},
               {250, 143, 0, 32767}};
  model.Options.ContinWhenNotSilen = true;
  for (const Case& c : cases) {
    model.ApplySilenceThreshold(c.step);
    EXPECT_EQ(model.ThresholdArrowX, c.x) << c.step;
    EXPECT_EQ(model.ThresholdArrowY, c.y) << c.step;
    EXPECT_EQ(capture.fake->threshold, c.trigger) << c.step;
  }
  model.Options.ContinWhenNotSilen = false;
  model.SendSilenceThreshold();
  EXPECT_EQ(capture.fake->threshold, 0);
  // A drag's step: where the grabbed point of the arrow is along the strip.
  EXPECT_EQ(editor::recording::RecdDx9Model::StepFromX(143 + 5, 5), 100);
  EXPECT_EQ(editor::recording::RecdDx9Model::StepFromY(71 + 3, 3), 50);
}

TEST_F(Pickers, TheVolumeStripSpeakerAndMixerFollowTheRecordVolume) {
  // Volumes are held to 0..100. The arrow runs downwards, 22.2 units a percent: volume 16 lies at
  // 84 × 22.2 = 1864.8, so 1865. The mixer gets 655.35 a percent, here 10486. The speaker picture
  // changes at 1, 17 and 50.
  struct Case {
    int32_t volume, shown, arrowY, written;
    const char* speaker;
  } cases[] = {{120, 100, 0, 65535, "picVolSpeaker3"},  {-5, 0, 2220, 0, "picVolMute"},
               {50, 50, 1110, 32768, "picVolSpeaker3"}, {1, 1, 2198, 655, "picVolSpeaker1"},
               {16, 16, 1865, 10486, "picVolSpeaker1"}, {17, 17, 1843, 11141, "picVolSpeaker2"},
               {49, 49, 1132, 32112, "picVolSpeaker2"}};
  for (const Case& c : cases) {
    model.RecordVolume = c.volume;
    model.DrawRecVolume();
    EXPECT_EQ(model.RecordVolume, c.shown) << c.volume;
    EXPECT_EQ(model.VolumeArrowY, c.arrowY) << c.volume;
    EXPECT_EQ(model.VolSpeakerPicture, c.speaker) << c.volume;
    EXPECT_EQ(mixer.Read().sources[1].volume, c.written) << c.volume;
  }
  // While the list is filling, drawing must not write to the mixer; the 32112 is still the last
  // case's 49 %.
  model.MixerListFilling = true;
  model.RecordVolume = 70;
  model.DrawRecVolume();
  EXPECT_EQ(mixer.Read().sources[1].volume, 32112);
  model.MixerListFilling = false;

  model.DrawRecVolume();
  model.picVolSpeaker_Click();
  EXPECT_EQ(model.RecordVolume, 0);
  EXPECT_EQ(model.VolSpeakerPicture, "picVolMute");
  model.VolumePick(1776 + 112.5);  // the arrow's centre at 20 %
  EXPECT_EQ(model.RecordVolume, 20);
  // The second click returns to 70, the volume from before the mute, not to the 20 picked in
  // between.
  model.picVolSpeaker_Click();
  EXPECT_EQ(model.RecordVolume, 70);
  EXPECT_EQ(mixer.Read().sources[1].volume, 45874);  // 45874.5, halves to even
}

TEST_F(Pickers, TheSourceListShowsTheMixerAndAClickSelectsAndRefills) {
  EXPECT_EQ(model.MixerSources, (std::vector<std::string>{"Microphone", "Line In", "CD"}));
  EXPECT_EQ(model.MixerSelectIndex, 1);
  EXPECT_EQ(model.RecordVolume, 50);
  // The pick is the arrow's centre, so half its height, 112.5, is added to the top position: 1332
  // / 22.2 is 60 % down, which is volume 40.
  model.VolumePick(0.6 * 2220 + 112.5);
  EXPECT_EQ(model.RecordVolume, 40);
  EXPECT_EQ(mixer.Read().sources[1].volume, 26214);
  model.lstMixerResSrc_MouseClick(2);
  const auto state = mixer.Read();
  EXPECT_EQ(state.sources[2].capture, 1);
  EXPECT_EQ(state.sources[1].capture, 0);
  EXPECT_EQ(model.MixerSelectIndex, 2);
  // The refill reads the newly selected source's own volume; the 40 set on the previous source is
  // not carried over.
  EXPECT_EQ(model.RecordVolume, 0);
  EXPECT_EQ(model.VolSpeakerPicture, "picVolMute");
}

TEST_F(Pickers, AMissingMixerSaysSoOnceAndListsNothing) {
  ::setenv("QV_MIXER_CARD", "nosuchcard", 1);
  ::unsetenv("QV_MIXER_FAKE");
  // A second model is needed because the fixture's own filled its source list in SetUp, before the
  // environment changed.
  editor::recording::RecdDx9Model other;
  ui.messages.Allow();
  other.Load();
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>{"Failed to get Mixure list"});
  EXPECT_TRUE(other.MixerSources.empty());
  EXPECT_FALSE(other.MixerControlsEnabled);
  ::unsetenv("QV_MIXER_CARD");
}

TEST_F(Pickers, TheCapturePickerStepsTheChunkButNotDuringATake) {
  EXPECT_EQ(model.CapturePickerIndex, 1);
  model.CapturePickerIndex = 0;
  model.DrawCaptureBufferPicker();
  // Positions are in fifteenths of a pixel. Centring a 165-wide arrow on 90 would put its left
  // edge at 7.5; it is held at 8, hence the extra 0.5.
  EXPECT_EQ(model.CapturePickerX + 165 / 2.0, 6 * 15 + 0.5);  // the centre at pixel 6
  capture.fake->calls.clear();
  // A drag past the end stops at the last index, 4; the stored option counts from 1 and becomes 5.
  model.CapturePickerDrag(90 * 15 + 40 * 15);  // far right
  EXPECT_EQ(model.CapturePickerIndex, 4);
  EXPECT_FLOAT_EQ(model.ChunkSeconds, 0.5f);
  EXPECT_EQ(model.Options.CapBuffSize, 5);
  ASSERT_GE(capture.fake->calls.size(), 3u);
  EXPECT_EQ(capture.fake->calls[0], "Service10a");
  EXPECT_TRUE(Called("Service02(2,44100,16,176400)"));

  model.picRecord_Click();
  Halves(1);
  capture.fake->calls.clear();
  // Position 0 would select index 0 if the picker were free; the index staying at 4 with no
  // service call shows that the running take blocks both press and drag.
  model.CapturePickerPress(0);
  model.CapturePickerDrag(0);
  EXPECT_EQ(model.CapturePickerIndex, 4);
  EXPECT_TRUE(capture.fake->calls.empty());
  model.picPause_Click();
  Halves(1);
  capture.fake->calls.clear();
  // A paused take still blocks the picker.
  model.CapturePickerPress(0);
  EXPECT_EQ(model.CapturePickerIndex, 4);
  EXPECT_TRUE(capture.fake->calls.empty());

  // Activation redraws without applying the step, and sends the volume again.
  mixer.Read();
  model.Form_Activate();
  EXPECT_EQ(model.Options.CapBuffSize, 5);
}

}  // namespace
}  // namespace qvtest
