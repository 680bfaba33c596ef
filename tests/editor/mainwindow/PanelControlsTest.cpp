// The player panel's tempo slider, gears and system volume, and the options dialog's model, over
// the scripted transport, the real settings file and the real mixer library on the fake mixer.
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreFixture.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/mainwindow/OptionsModel.h"
#include "editor/mainwindow/TempoSliderModel.h"
#include "editor/mainwindow/VolumeModel.h"
#include "fakes/FakeMixer.h"
#include "fakes/QuestionFakes.h"

namespace {

namespace fs = std::filesystem;
using namespace editor::core;
using editor::mainwindow::OptionsModel;
using editor::mainwindow::TempoSliderModel;
using editor::mainwindow::VolumeModel;
using V = std::vector<std::string>;

const V kPauseContinue{"PlayCommand(3,0)", "PlayCommand(3,0)"};

class TempoSlider : public qvtest::CoreTest {
 protected:
  TempoSlider() {
    // The panel's pictures: a 2250 × 510 twips slider under 165 × 180 twips pointers.
    model.SetPictureSizes(2250, 510, 165, 180, 165, 180);
    GearFactor = 1.0f;
    Settings().TempoFor = Settings().TempoRev = 1.0f;
    SoundDriverState = 1;
  }
  ~TempoSlider() override {
    GearFactor = 1.0f;
    SoundDriverState = 0;
  }
  V Log() {
    V l = core.log;
    core.log.clear();
    return l;
  }
  TempoSliderModel model;
};

TEST_F(TempoSlider, APressInARowJumpsItsPointerAndTheEndsAndTheGapChangeNothing) {
  ASSERT_EQ(model.TempoScaleLeft, 82);  // 82.5 to even
  ASSERT_EQ(model.TempoScaleRight, 2168);
  ASSERT_EQ(model.TempoScaleWidth, 2086);
  int redraws = 0;
  model.OnRedraw = [&] { ++redraws; };
  const struct {
    double x, y;
    bool forward, acts;
    float factor;
  } presses[] = {
      {83, 90, true, true, 0.1f},      // one twip inside the left end
      {1125, 90, true, true, 1.0f},    // the middle
      {2167, 90, true, true, 2.0f},    // one twip inside the right end
      {83, 420, false, true, 0.1f},    // the reverse row
      {1125, 420, false, true, 1.0f},
      {82, 90, true, false, 0},        // on the left end
      {2168, 420, false, false, 0},    // on the right end
      {1125, 255, true, false, 0},     // between the rows
      {1125, 0, true, false, 0},       // on the top edge
  };
  for (const auto& p : presses) {
    Settings().TempoFor = Settings().TempoRev = 0.5f;
    redraws = 0;
    EXPECT_EQ(model.MouseDown(p.x, p.y), p.acts) << p.x << "," << p.y;
    const float expect = p.acts ? p.factor : 0.5f;
    // One twip inside the right end is 2 × 2085 / 2086.
    EXPECT_NEAR(p.forward ? Settings().TempoFor : Settings().TempoRev, expect, 0.001) << p.x << "," << p.y;
    EXPECT_FLOAT_EQ(p.forward ? Settings().TempoRev : Settings().TempoFor, 0.5f);
    EXPECT_EQ(redraws, p.acts ? 1 : 0);
    model.MouseUp();
  }
  // The pointer's left: width / 2 × factor − its width / 2 + left.
  Settings().TempoFor = 0.7f;
  EXPECT_DOUBLE_EQ(model.PointerLeft(1), 2086 / 2.0 * static_cast<double>(0.7f) - 82.5 + 82);
  EXPECT_DOUBLE_EQ(model.PointerTop(2), 330);
}

TEST_F(TempoSlider, ADragFollowsThePointerAnywhereAndEveryReleasePausesAndContinues) {
  Log();
  ASSERT_TRUE(model.MouseDown(1125, 90));
  model.MouseMove(1125 + 1043 / 2.0, 1000);  // far below the slider: still dragging
  EXPECT_FLOAT_EQ(Settings().TempoFor, 1.5f);
  model.MouseMove(-500, -30);
  EXPECT_FLOAT_EQ(Settings().TempoFor, 0.1f);
  EXPECT_FLOAT_EQ(Settings().TempoRev, 1.0f);
  EXPECT_EQ(Log(), V{});
  model.MouseUp();
  EXPECT_EQ(Log(), kPauseContinue);
  // A release without a drag sends the pair too; a move afterwards drags nothing.
  model.MouseUp();
  EXPECT_EQ(Log(), kPauseContinue);
  model.MouseMove(2000, 90);
  EXPECT_FLOAT_EQ(Settings().TempoFor, 0.1f);
}

TEST_F(TempoSlider, HoverTextsNameThePointerUnderTheMouse) {
  Settings().TempoFor = 1.0f;
  Settings().TempoRev = 2.0f;
  model.MouseMove(1125, 90);
  EXPECT_EQ(model.SliderToolTip, "FrowardTempo");
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "This is forward play speed slider. Drag this pointer to change the play speed.");
  model.MouseMove(2160, 420);
  EXPECT_EQ(model.SliderToolTip, "ReverseTempo");
  model.MouseMove(600, 255);
  EXPECT_EQ(model.SliderToolTip, "ReverseTempo");  // kept
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "This is Tempo slider. you can adjust the Forward and Reverse tempo.");
}

TEST_F(TempoSlider, PercentTextsShowAtMostTwoDecimals) {
  const struct {
    float factor;
    const char* text;
  } rows[] = {{0.7f, "70%"}, {0.855f, "85.5%"}, {2.0f, "200%"}, {0.1f, "10%"}, {1.23456f, "123.46%"}, {0.12345f, "12.35%"}};
  for (const auto& r : rows) EXPECT_EQ(TempoSliderModel::PercentText(r.factor), r.text) << r.factor;
  Settings().TempoFor = 0.7f;
  Settings().TempoRev = 0.855f;
  model.UpdateTempoSliderByPer();
  EXPECT_EQ(model.SpeedDispLbl[1], "70%");
  EXPECT_EQ(model.SpeedDispLbl[2], "85.5%");
}

TEST_F(TempoSlider, ResetSetsBothTemposToOneAndLeavesTheGears) {
  Settings().TempoFor = 0.3f;
  Settings().TempoRev = 1.7f;
  GearFactor = 3.0f;
  model.ChangeGearPicture = 2;
  Log();
  model.ResetMouseMove();
  EXPECT_EQ(model.ResetPicture, "picTempoResetUp");
  EXPECT_EQ(model.ResetToolTip, "Reset");
  model.ResetMouseDown();
  EXPECT_EQ(model.ResetPicture, "picTempoReset");
  model.ResetClick();
  EXPECT_FLOAT_EQ(Settings().TempoFor, 1.0f);
  EXPECT_FLOAT_EQ(Settings().TempoRev, 1.0f);
  EXPECT_EQ(model.SpeedDispLbl[1], "100%");
  EXPECT_EQ(model.SpeedDispLbl[2], "100%");
  EXPECT_EQ(GearFactor, 3.0f);
  EXPECT_EQ(model.ChangeGearPicture, 2);
  EXPECT_EQ(Log(), kPauseContinue);
}

TEST_F(TempoSlider, ATypedTempoIsLimitedNeverRefusedAndReachesOnlyAPlayingPlayer) {
  qvtest::ScopedTextQuestion question;
  std::vector<int> placed;
  model.PlaceSpeedPointer = [&](int side) { placed.push_back(side); };
  const struct {
    int side;
    const char* typed;
    int32_t state;
    float factor;
    const char* label;
    bool pair;
  } rows[] = {
      {1, "250", 1, 2.0f, "200%", true},  {2, "5", 2, 0.1f, "10%", true},
      {1, "abc", 3, 0.1f, "10%", false},  {2, "85.5%", 0, 0.855f, "85.5%", false},
  };
  for (const auto& r : rows) {
    Settings().TempoFor = Settings().TempoRev = 0.7f;
    core.transport->state = r.state;
    question.fake->answers.push_back(std::string(r.typed));
    Log();
    placed.clear();
    model.SpeedDispLblClick(r.side);
    const auto& asked = question.fake->asked.back();
    EXPECT_EQ(asked.caption, "Tempo speed");
    EXPECT_EQ(asked.prompt, std::string("Enter the new value for play ") + (r.side == 1 ? "Forward" : "Reverse"));
    EXPECT_EQ(asked.text, "70");
    ASSERT_TRUE(asked.slider.has_value());
    EXPECT_EQ(asked.slider->Max, 200);
    EXPECT_FLOAT_EQ(r.side == 1 ? Settings().TempoFor : Settings().TempoRev, r.factor) << r.typed;
    EXPECT_EQ(model.SpeedDispLbl[static_cast<size_t>(r.side)], r.label);
    EXPECT_EQ(placed, std::vector<int>{r.side});
    EXPECT_EQ(Log(), r.pair ? kPauseContinue : V{}) << r.typed;
  }
  // An empty answer and Cancel change nothing.
  for (std::optional<std::string> answer : {std::optional<std::string>(""), std::optional<std::string>()}) {
    Settings().TempoFor = 0.7f;
    core.transport->state = 1;
    question.fake->answers.push_back(answer);
    Log();
    model.SpeedDispLblClick(1);
    EXPECT_FLOAT_EQ(Settings().TempoFor, 0.7f);
    EXPECT_EQ(Log(), V{});
  }
}

TEST_F(TempoSlider, TheCoarseAndFineGearsCycleAndResumeTheirLastGear) {
  // Each click: the button, the gear before, the gear after and the two pictures after it.
  const struct {
    int button;  // 1 coarse, 2 fine
    float from, to;
    int coarsePicture, finePicture;
  } steps[] = {
      {1, 1.0f, 2.0f, 1, 0}, {1, 2.0f, 3.0f, 2, 0}, {1, 3.0f, 0.5f, 3, 0}, {1, 0.5f, 1.0f, 0, 0},
      {2, 1.0f, 1.1f, 0, 1}, {2, 1.1f, 0.7f, 0, 2}, {2, 0.7f, 0.8f, 0, 3}, {2, 0.8f, 0.9f, 0, 4},
      {2, 0.9f, 1.0f, 0, 0},
  };
  for (const auto& s : steps) {
    GearFactor = s.from;
    Log();
    s.button == 1 ? model.ChangeGearClick() : model.FineGearClick();
    EXPECT_EQ(GearFactor, s.to) << s.from;
    EXPECT_EQ(model.ChangeGearPicture, s.coarsePicture) << s.from;
    EXPECT_EQ(model.FineGearPicture, s.finePicture) << s.from;
    EXPECT_EQ(Log(), kPauseContinue);
  }
  // Normal, then fine (1.1), then coarse resumes its last gear 1 and advances it to 2.
  Settings().TempoFor = 0.4f;
  model.NormalGearClick();
  EXPECT_EQ(GearFactor, 1.0f);
  EXPECT_FLOAT_EQ(Settings().TempoFor, 1.0f);
  model.FineGearClick();
  EXPECT_EQ(GearFactor, 1.1f);
  model.ChangeGearClick();
  EXPECT_EQ(GearFactor, 2.0f);
  EXPECT_EQ(model.ChangeGearPicture, 1);
  // Coarse 3, then fine: the coarse click put the fine gear back to 1, so fine goes to 1.1.
  model.ChangeGearClick();
  EXPECT_EQ(GearFactor, 3.0f);
  model.FineGearClick();
  EXPECT_EQ(GearFactor, 1.1f);
  // Fine 0.8 resumed from a coarse gear, then coarse resumes 3 (picture 2).
  model.FineGearClick();
  model.FineGearClick();
  ASSERT_EQ(GearFactor, 0.8f);
  model.ChangeGearClick();
  EXPECT_EQ(GearFactor, 3.0f);
  EXPECT_EQ(model.ChangeGearPicture, 2);
  model.FineGearClick();
  EXPECT_EQ(GearFactor, 1.1f);  // the coarse click put the fine gear back to 1
}

// --- Volume -------------------------------------------------------------------------------------

class SystemVolume : public qvtest::CoreTest {
 protected:
  SystemVolume() {
    // The mixer library beside the test's program.
    fs::copy_file(std::string(QV_BIN_DIR) + "/QuilvatoneService6.so", ui.system.programFolder + "/QuilvatoneService6.so",
                  fs::copy_options::overwrite_existing);
  }
  static qvtest::FakeMixerState Master(int32_t volume, int32_t mute = 0) {
    qvtest::FakeMixerState s;
    s.playback.push_back({"Master", volume, mute});
    s.playback.push_back({"PCM", 30000, 0});
    return s;
  }
};

TEST_F(SystemVolume, ReadsMutesAndRestoresTheMasterVolume) {
  qvtest::ScopedFakeMixer mixer(Master(45875));
  VolumeModel v;
  ASSERT_TRUE(v.GetVolume());
  EXPECT_EQ(v.Volume, 70);
  v.SpeakerClick();
  EXPECT_EQ(mixer.Read().playback[0].volume, 0);
  EXPECT_EQ(mixer.Read().playback[0].mute, 0);  // the mute switch stays as it was
  EXPECT_EQ(v.Volume, 0);
  EXPECT_EQ(VolumeModel::SpeakerPicture(v.Volume), std::string("picVolSpeakerMute"));
  v.SpeakerClick();
  EXPECT_EQ(mixer.Read().playback[0].volume, 45874);  // 70 % to the nearest, halves to even
  EXPECT_EQ(v.Volume, 70);
  EXPECT_EQ(mixer.Read().playback[1].volume, 30000);
}

TEST_F(SystemVolume, TheSpeakerPictureFollowsTheVolumeRanges) {
  const struct {
    int32_t from, to;
    const char* picture;
  } ranges[] = {{0, 0, "picVolSpeakerMute"}, {1, 16, "picVolSpeaker1"}, {17, 49, "picVolSpeaker2"},
                {50, 100, "picVolSpeaker3"}, {-20, -1, "picVolSpeakerMute"}, {101, 140, "picVolSpeaker3"}};
  for (const auto& r : ranges)
    for (int32_t v = r.from; v <= r.to; ++v) EXPECT_EQ(VolumeModel::SpeakerPicture(v), std::string(r.picture)) << v;
}

TEST_F(SystemVolume, TheSliderSetsThePlaceUnderThePointerAndADragWhileMutedRestoresTheOldVolumeAfter) {
  qvtest::ScopedFakeMixer mixer(Master(32768));
  VolumeModel v;
  v.SliderWidth = 2160;
  v.KnobWidth = 135;
  ASSERT_TRUE(v.GetVolume());
  ASSERT_EQ(v.Volume, 50);
  // The knob's centre follows the pointer: (x − 67.5) / 2025 × 100.
  v.MouseDown(67.5 + 2025 * 0.25);
  EXPECT_EQ(v.Volume, 25);
  EXPECT_EQ(mixer.Read().playback[0].volume, 16384);  // 16383.75
  v.MouseMove(-400);
  EXPECT_EQ(v.Volume, 0);
  v.MouseMove(9000);
  EXPECT_EQ(v.Volume, 100);
  EXPECT_EQ(mixer.Read().playback[0].volume, 65535);
  v.MouseUp();
  v.MouseMove(67.5);  // no button held: nothing
  EXPECT_EQ(v.Volume, 100);
  EXPECT_DOUBLE_EQ(v.KnobLeft(100), 2025);
  EXPECT_DOUBLE_EQ(v.KnobLeft(-5), 0);

  // Muted at 100, dragged to 40: the next speaker click restores 100.
  v.SpeakerClick();
  ASSERT_EQ(v.Volume, 0);
  v.MouseDown(67.5 + 2025 * 0.4);
  v.MouseUp();
  EXPECT_EQ(v.Volume, 40);
  EXPECT_TRUE(v.IsVolMuted);
  v.SpeakerClick();
  EXPECT_EQ(v.Volume, 100);
  EXPECT_EQ(mixer.Read().playback[0].volume, 65535);
}

// A mixer that cannot be read leaves the volume as it was and says so: no library, a card that
// does not exist (the library answers 0), and a mixer without playback controls.
TEST_F(SystemVolume, AMixerThatCannotBeReadFailsTheRead) {
  {
    qvtest::ScopedFakeMixer mixer(qvtest::FakeMixerState{});
    VolumeModel v;
    v.Volume = 7;
    EXPECT_FALSE(v.GetVolume());
    EXPECT_EQ(v.Volume, 7);
  }
  {
    qvtest::ScopedFakeMixer mixer(Master(100));
    ::unsetenv("QV_MIXER_FAKE");
    ::setenv("QV_MIXER_CARD", "hw:QvNoSuchCard", 1);
    VolumeModel v;
    EXPECT_FALSE(v.GetVolume());
  }
  // A program folder without the library.
  ui.system.programFolder = Path("no library");
  fs::create_directories(ui.system.programFolder);
  qvtest::ScopedFakeMixer mixer(Master(45875));
  VolumeModel v;
  EXPECT_FALSE(v.GetVolume());
  EXPECT_EQ(v.Volume, 0);
}

// --- Options --------------------------------------------------------------------------------------

class Options : public qvtest::CoreTest {
 protected:
  Options() {
    auto& s = Settings();
    s.QuickPlay = true;
    s.LoopOn = true;
    s.ShowNewUserGuide = true;
    SetIniValue("Record", "HideMainWindow", "1");
  }
};

TEST_F(Options, OkWithoutChangesRewritesTheFourKeysAndRoundsTheTemposToAThousandth) {
  Settings().TempoFor = 1.23456f;
  Settings().TempoRev = 0.05f;  // out of range: OK limits it
  OptionsModel m;
  m.Load();
  EXPECT_EQ(m.GuideLevel, 1);
  EXPECT_TRUE(m.RecHidMain);
  EXPECT_EQ(m.TempoForText, "123.5");
  EXPECT_EQ(m.TempoRevText, "05.0");
  EXPECT_EQ(m.TempPathTxt, TempBaseFolder);
  m.UpdateEditings();
  EXPECT_EQ(Ini("Setting", "QuickPlay"), "1");
  EXPECT_EQ(Ini("General", "ShowNewUserGuide"), "1");
  EXPECT_EQ(Ini("Record", "HideMainWindow"), "1");
  EXPECT_EQ(Ini("Setting", "LoopOn"), "1");
  EXPECT_EQ(Ini("General", "TmpDir0"), "<missing>");
  EXPECT_FLOAT_EQ(Settings().TempoFor, 1.235f);
  EXPECT_FLOAT_EQ(Settings().TempoRev, 0.1f);
  EXPECT_TRUE(ui.messages.shown.empty());

  // Guides off: "I am experienced" is chosen; changed values are written.
  Settings().ShowNewUserGuide = false;
  OptionsModel off;
  off.Load();
  EXPECT_EQ(off.GuideLevel, 0);
  off.QuickPlay = false;
  off.RecHidMain = false;
  off.UpdateEditings();
  EXPECT_EQ(Ini("Setting", "QuickPlay"), "0");
  EXPECT_EQ(Ini("General", "ShowNewUserGuide"), "0");
  EXPECT_EQ(Ini("Record", "HideMainWindow"), "0");
  EXPECT_FALSE(Settings().QuickPlay);
}

TEST_F(Options, TheNewUserLevelForgetsEveryAcknowledgedGuide) {
  Settings().ShowNewUserGuide = false;
  SetIniFileValue("I Know", "Some tip", "Yes", UserGuideIni());
  ASSERT_TRUE(fs::exists(UserGuideIni()));
  OptionsModel m;
  m.Load();
  m.GuideLevel = 2;
  m.UpdateEditings();
  EXPECT_FALSE(fs::exists(UserGuideIni()));
  EXPECT_TRUE(Settings().ShowNewUserGuide);
  EXPECT_EQ(Ini("General", "ShowNewUserGuide"), "1");
  OptionsModel next;
  next.Load();
  EXPECT_EQ(next.GuideLevel, 1);
}

TEST_F(Options, ATempFolderIsStoredOnlyWhenItExistsAndDiffers) {
  const std::string other = Path("fast disk");
  fs::create_directories(other);
  const struct {
    std::string typed;
    const char* stored;
    std::vector<std::string> said;
  } rows[] = {
      {TempBaseFolder + "/", "", {}},
      {other + "/", "", {"New path for temporary files will be used\r\nafter you restart Quilvatone Audio Editor"}},
      {Path("missing"), "", {"New path for temporary files\r\n" + Path("missing") + "\r\ndoes not exists"}},
  };
  platform::ui::SetProgramTitle("Quilvatone Audio Editor");
  for (const auto& r : rows) {
    SetIniValue("", "TmpDir0", "");
    ui.messages.shown.clear();
    ui.messages.Allow(static_cast<int>(r.said.size()));
    OptionsModel m;
    m.Load();
    m.SetTempPath(r.typed);
    m.UpdateEditings();
    EXPECT_EQ(ui.messages.Texts(), r.said) << r.typed;
    if (r.typed == other + "/") {
      EXPECT_EQ(Ini("General", "TmpDir0"), other);
    } else {
      EXPECT_EQ(Ini("General", "TmpDir0"), r.stored) << r.typed;
    }
  }
  // Another letter case is another folder on Linux: it does not exist here, so it is refused.
  std::string upper = TempBaseFolder;
  const size_t letter = upper.find_last_of("abcdefghijklmnopqrstuvwxyz");
  ASSERT_NE(letter, std::string::npos);
  upper[letter] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[letter])));
  ui.messages.shown.clear();
  ui.messages.Allow();
  OptionsModel m;
  m.Load();
  m.SetTempPath(upper);
  m.UpdateEditings();
  EXPECT_EQ(Ini("General", "TmpDir0"), "");
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  // A model that was never edited writes no folder, whatever its text.
  OptionsModel untouched;
  untouched.Load();
  untouched.TempPathTxt = other;
  untouched.UpdateEditings();
  EXPECT_EQ(Ini("General", "TmpDir0"), "");
}

TEST_F(Options, TheSampleGuideShowsEvenWithGuidesOffAndAcknowledged) {
  Settings().ShowNewUserGuide = false;
  SetIniFileValue("I Know", std::string(OptionsModel::kGuideSample).substr(0, 50), "Yes", UserGuideIni());
  OptionsModel m;
  m.GuideImgClick();
  ASSERT_EQ(core.guides->shown.size(), 1u);
  EXPECT_EQ(core.guides->shown[0].GuideLbl, OptionsModel::kGuideSample);
  EXPECT_FALSE(Settings().ShowNewUserGuide);
}

}  // namespace
