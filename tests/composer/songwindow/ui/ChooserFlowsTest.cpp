// The flows through the tune window and the beat chooser, over recording stand-ins of the two
// windows.
#include <gtest/gtest.h>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/SongModel.h"
#include "composer/songwindow/ui/ChooserFlows.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"

namespace {
using namespace composer::songwindow::ui;
namespace eng = composer::engine;

// Runs the chooser flows against recording windows, so nothing appears on screen. The fixture
// binds the recorders in Choosers(); a flow obtains its window there and shows it, and onShow then
// plays the user by setting OKClicked and the chosen values, which the flow reads afterwards. The
// tune recorder is one fixture member reused by successive calls, while a beat recorder is made
// for each load. Choosers, EditedTune and SpareTune are shared state, so binding comes before a
// flow and the destructor unbinds.
struct RecordingTuneWindow : TuneWindowPort {
  std::function<void(RecordingTuneWindow&)> onShow;
  std::vector<std::string> calls;
  eng::TuneRec shown;  // EditedTune when it was shown
  void LoadTuneFiles() override { calls.push_back("LoadTuneFiles"); }
  void ShowModally() override {
    calls.push_back("Show");
    // Copied before onShow runs, because onShow may itself change EditedTune.
    shown = eng::EditedTune;
    if (onShow) onShow(*this);
  }
  void UpdateThisTune() override { calls.push_back("UpdateThisTune"); }
  void StopBlinkSelected() override { calls.push_back("StopBlinkSelected"); }
};

// The flow owns this window through a unique_ptr, so a test can reach it only inside onShow;
// checks on what was passed in belong there.
struct RecordingBeatWindow : BeatWindowPort {
  std::function<void(RecordingBeatWindow&)> onShow;
  void LoadBeatFiles() override {}
  void ShowModally() override {
    if (onShow) onShow(*this);
  }
};

class ChooserFlows : public qvtest::EngineTest {
 protected:
  ChooserFlows() {
    qvtest::EnsureQtApp();
    eng::NewSong();
    // Hands out a plain pointer to the member, which the fixture keeps owning.
    Choosers().TuneFrm2 = [this] { return &tunes; };
    // Unloading is merely recorded, so the call list survives and grows over several flows.
    Choosers().UnloadTuneFrm2 = [this] { tunes.calls.push_back("Unload"); };
    Choosers().LoadBeatWindow = [this] {
      auto w = std::make_unique<RecordingBeatWindow>();
      // Read when the window is loaded, so a test may set beatAction at any time before it calls
      // the flow.
      w->onShow = beatAction;
      return w;
    };
  }
  ~ChooserFlows() override {
    // The bound lambdas hold this fixture's address and must be gone before its members are
    // destroyed.
    Choosers() = {};
    platform::ui::SetModalRunner({});
  }
  RecordingTuneWindow tunes;
  std::function<void(RecordingBeatWindow&)> beatAction;
};

TEST_F(ChooserFlows, AResetTuneOpensAsNewByMeWithTheDefaultPictureAlsoWhileItBlinks) {
  // Both blank pictures mark a track without a tune, so the flow must treat them alike.
  for (const auto& blank : {host->BlankPic(), host->BlankStarPic()}) {
    eng::TuneRec tune;
    tune.Picture = blank;
    bool isNew = false;
    tunes.onShow = [](RecordingTuneWindow& w) {
      w.OKClicked = true;
      w.TuneChanged = false;
    };
    EXPECT_TRUE(ChooseTuneForTrack(tune, isNew));  // OK without changes still asks for a render
    EXPECT_TRUE(isNew);
    EXPECT_EQ(tunes.shown.Picture, host->DefaultTunePic());
    EXPECT_EQ(tunes.shown.Name, "New");
    EXPECT_EQ(tunes.shown.CreatedBy, "Me");
    EXPECT_EQ(tunes.shown.StepCount, 16);
    // Steps are counted from 1, so index 16 is the last of the 16.
    EXPECT_EQ(tunes.shown.Steps[16].Volume, 100);
    EXPECT_EQ(tune.Picture, blank);  // the track's own tune is kept when nothing changed
  }
  // Two rounds, each loading the files before showing the window and unloading it afterwards.
  EXPECT_EQ(tunes.calls, (std::vector<std::string>{"LoadTuneFiles", "Show", "Unload", "LoadTuneFiles", "Show", "Unload"}));
}

TEST_F(ChooserFlows, OkWithAChangedTuneGivesItToTheTrackAndCancelKeepsIt) {
  eng::TuneRec tune;
  // A picture that is neither of the blank ones makes this an existing tune, so its name is kept
  // and not replaced by "New".
  tune.Picture = eng::MakeWhitePicture();
  tune.Name = "Mine";
  tune.CreatedBy = "Ann";
  bool isNew = true;
  tunes.onShow = [](RecordingTuneWindow& w) { w.OKClicked = false; };
  EXPECT_FALSE(ChooseTuneForTrack(tune, isNew));
  // It started as true, so the flow writes the flag even when the user cancels.
  EXPECT_FALSE(isNew);
  EXPECT_EQ(tunes.shown.Name, "Mine");
  tunes.onShow = [](RecordingTuneWindow& w) {
    w.OKClicked = true;
    w.TuneChanged = true;
    // The window edits the shared EditedTune; the flow copies it into the track's tune after OK
    // with TuneChanged set.
    eng::EditedTune.Name = "Changed";
  };
  EXPECT_TRUE(ChooseTuneForTrack(tune, isNew));
  EXPECT_TRUE(isNew);
  EXPECT_EQ(tune.Name, "Changed");
}

TEST_F(ChooserFlows, ChoosingABeatOrATuneByName) {
  std::string beat = "Kick";
  beatAction = [](RecordingBeatWindow& w) {
    EXPECT_EQ(w.CurInstrName, "Kick");
    // A name is picked but OKClicked stays false, so the choice must be dropped.
    w.CurInstrName = "Snare";
  };
  EXPECT_FALSE(ChooseBeat(beat));  // cancelled
  EXPECT_EQ(beat, "Kick");
  beatAction = [](RecordingBeatWindow& w) {
    w.CurInstrName = "Snare";
    w.OKClicked = true;
  };
  EXPECT_TRUE(ChooseBeat(beat));
  EXPECT_EQ(beat, "Snare");

  std::string name = "Tune A";
  // Filled beforehand so that the clearing shows: the flow empties SpareTune even when cancelled.
  eng::SpareTune.Name = "Spare";
  eng::SpareTune.StepCount = 3;
  tunes.onShow = [](RecordingTuneWindow& w) { w.CurTuneName = "Tune B"; };
  EXPECT_FALSE(ChooseTuneByName(name));
  EXPECT_EQ(name, "Tune A");
  EXPECT_EQ(eng::SpareTune.Name, "");
  EXPECT_EQ(eng::SpareTune.StepCount, 0);
  tunes.onShow = [](RecordingTuneWindow& w) {
    w.CurTuneName = "Tune B";
    w.OKClicked = true;
  };
  EXPECT_TRUE(ChooseTuneByName(name));
  EXPECT_EQ(name, "Tune B");
}

TEST_F(ChooserFlows, WithoutTheWindowsBoundTheFlowsChangeNothingAndShowNothing) {
  Choosers() = {};
  std::vector<std::string> shown;
  // Would record any real dialog and close it at once, so an unexpected window fails the test and
  // does not leave it waiting.
  platform::ui::SetModalRunner([&](QDialog& d) {
    shown.push_back(d.objectName().toStdString());
    d.close();
  });
  eng::TuneRec tune;
  bool isNew = true;
  std::string name = "x";
  EXPECT_FALSE(ChooseTuneForTrack(tune, isNew));
  // Still true, so the flow returned before it touched the flag.
  EXPECT_TRUE(isNew);
  EXPECT_FALSE(ChooseBeat(name));
  EXPECT_FALSE(ChooseTuneByName(name));
  EXPECT_EQ(name, "x");
  EXPECT_TRUE(shown.empty());
}

}  // namespace
