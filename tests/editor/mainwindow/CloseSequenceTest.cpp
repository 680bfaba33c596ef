// The frame's close handler over the real store and settings, with the files' questions, saves,
// the recorders and the playback component faked.
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreFixture.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/core/base/DisplayTables.h"
#include "fakes/FakePlayDll.h"
#include "fakes/FrameFakes.h"
#include "fakes/RecorderFakes.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace editor::core;
using editor::mainwindow::FileTabStrip;
using editor::mainwindow::MotherModel;

// Runs QueryUnload as the window's close would and reads the outcome from the slots, the tab
// strip, the frame and the recorded process end. The shutdown state and the tabs outlive a single
// test, so they are reset on the way in and on the way out.
class CloseSequence : public qvtest::CoreTest {
 protected:
  CloseSequence() {
    editor::mainwindow::ResetShutdown();
    editor::mainwindow::ResetFileTabs();
    // A save that succeeds: the document is saved and no longer changed.
    core.files->saveAction = [](int32_t&, int32_t no) { MonkSlots[static_cast<size_t>(no)].FileMemo->DataChanged = false; };
  }
  ~CloseSequence() override {
    editor::mainwindow::ResetShutdown();
    editor::mainwindow::ResetFileTabs();
  }
  // Count files, each with a tab; Changed lists the ones with unsaved audio.
  void Open(int count, std::initializer_list<int> changed) {
    // The numbers in changed are used as slot numbers, so the slots must be empty beforehand for
    // the files to be numbered from 1. The last file opened is left as the current one.
    for (int i = 1; i <= count; ++i) {
      CurrentMonkNo = NewSlot(100);
      editor::mainwindow::AddFileTab("file" + std::to_string(i));
    }
    for (int no : changed) Slot(no).FileMemo->DataChanged = true;
  }
  // Returns 0 when the close went through and 1 when it was refused and the program stays.
  int32_t Close() {
    int32_t cancel = 0;
    model.QueryUnload(cancel);
    return cancel;
  }
  // Picks out the save commands by prefix, so other entries in the log do not disturb the
  // comparison.
  std::vector<std::string> Saves() const {
    std::vector<std::string> out;
    for (const auto& c : core.log)
      if (c.rfind("SaveFileCommand", 0) == 0) out.push_back(c);
    return out;
  }
  qvtest::ScopedFakeRecorders recorders;
  qvtest::StillFrame frame;
  // Built from frame, which must therefore be declared before it; members are constructed in the
  // order of declaration.
  MotherModel model{frame};
};

TEST_F(CloseSequence, IsRefusedWhileTheRecorderIsShownAndTouchesNothing) {
  Open(2, {1});
  recorders.fake->recdDx9.visible = true;
  ui.messages.Allow();
  EXPECT_EQ(Close(), 1);
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>{"Please close Recording window before close the main window"});
  EXPECT_EQ(ui.messages.shown[0].buttons, platform::ui::MsgButtons::Ok);
  EXPECT_FALSE(Slot(1).SlotFree);
  EXPECT_FALSE(Slot(2).SlotFree);
  // File 1 has unsaved audio, so an empty list shows that the refusal comes before the files are
  // asked about.
  EXPECT_TRUE(core.saveDialog->asked.empty());
  EXPECT_TRUE(ui.processEnd.codes.empty());
  EXPECT_FALSE(frame.hidden);
}

TEST_F(CloseSequence, TheOlderRecorderHoldingATakeRefusesFirst) {
  Open(1, {});
  // This recorder is not marked visible; its answer alone is enough to refuse the close.
  recorders.fake->recd.userCloseAnswer = false;
  EXPECT_EQ(Close(), 1);
  EXPECT_FALSE(Slot(1).SlotFree);
  EXPECT_TRUE(ui.processEnd.codes.empty());
  EXPECT_FALSE(frame.hidden);
}

TEST_F(CloseSequence, TheOlderRecorderBeingShownDoesNotStopIt) {
  Open(1, {});
  // Visibility blocks the close for recdDx9 but not for recd, where the answer to the close
  // request decides.
  recorders.fake->recd.visible = true;
  EXPECT_EQ(Close(), 0);
  EXPECT_EQ(ui.processEnd.codes, std::vector<int>{1});
  EXPECT_TRUE(frame.hidden);
}

// Three changed files and the first answer: who is asked how, and what is saved.
TEST_F(CloseSequence, TheFirstAnswerSettlesTheOthersAsTheDialogSays) {
  struct Case {
    const char* name;
    std::vector<int32_t> dialogAnswers;
    std::vector<platform::ui::MsgAnswer> boxAnswers;
    size_t dialogQuestions;
    std::vector<std::string> saves;
  };
  // Dialog answer 2 saves this file and the rest without asking again, and 4 drops them all.
  // Answer 3 skips only the file asked about, and 1 saves only that one. In the middle row file 1
  // is skipped, file 2 is saved, and file 3 gets the plain box, whose Yes saves it.
  const Case cases[] = {
      {"yes to all", {2}, {}, 1, {"SaveFileCommand(1,1)", "SaveFileCommand(1,2)", "SaveFileCommand(1,3)"}},
      {"no, then the dialog, then the plain box", {3, 1}, {platform::ui::MsgAnswer::Yes}, 2,
       {"SaveFileCommand(1,2)", "SaveFileCommand(1,3)"}},
      {"no to all", {4}, {}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A finished close turns later ones into a no-op, so without this reset the second case would
    // ask and save nothing.
    editor::mainwindow::ResetShutdown();
    ResetMonkSlots();
    core.log.clear();
    core.saveDialog->asked.clear();
    ui.processEnd.codes.clear();
    Open(3, {1, 2, 3});
    Slot(3).BookmarksChanged = true;  // asked about only when the file itself is asked
    for (int32_t a : c.dialogAnswers) core.saveDialog->answers.push_back(a);
    // The list of shown boxes is not cleared between cases, so the new ones are counted from here.
    const size_t before = ui.messages.shown.size();
    for (auto a : c.boxAnswers) ui.messages.Answer(a);
    EXPECT_EQ(Close(), 0);
    EXPECT_EQ(core.saveDialog->asked.size(), c.dialogQuestions);
    EXPECT_EQ(core.saveDialog->asked[0], "The file <New> is changed.");
    EXPECT_EQ(ui.messages.shown.size() - before, c.boxAnswers.size());
    EXPECT_EQ(Saves(), c.saves);
    EXPECT_EQ(ui.processEnd.codes, std::vector<int>{1});
  }
}

TEST_F(CloseSequence, ACancelOrAFailedSaveKeepsTheProgramWithThatFileShownAndTheClosedFilesTabsGone) {
  for (bool failedSave : {false, true}) {
    SCOPED_TRACE(failedSave ? "failed save" : "cancel");
    ResetMonkSlots();
    editor::mainwindow::ResetFileTabs();
    // File 1 is given up with 3 in both passes. File 2 then stops the close, either by the cancel
    // answer 5 or by a save, answer 1, that fails.
    core.saveDialog->answers = {3, failedSave ? 1 : 5};
    // A save reports failure by setting its mode argument to -1.
    if (failedSave) core.files->saveAction = [](int32_t& mode, int32_t) { mode = -1; };
    Open(3, {1, 2, 3});
    // Starting on file 3 makes the later check for file 2 mean something: the close itself has to
    // move to the file that stopped it.
    CurrentMonkNo = 3;
    EXPECT_EQ(Close(), 1);
    EXPECT_TRUE(Slot(1).SlotFree);
    EXPECT_FALSE(Slot(2).SlotFree);
    EXPECT_FALSE(Slot(3).SlotFree);
    EXPECT_EQ(CurrentMonkNo, 2);
    EXPECT_EQ(VisibleMonkNo, 2);
    // The tab of file 1 is gone and the others move up, but slots keep their numbers: tab 1 now
    // stands for slot 2 and tab 2 for slot 3.
    EXPECT_EQ(FileTabStrip.TabCount, 2);
    EXPECT_EQ(FileTabStrip.Slots[1], 2);
    EXPECT_EQ(FileTabStrip.Slots[2], 3);
    EXPECT_TRUE(ui.processEnd.codes.empty());
    EXPECT_FALSE(frame.hidden);
  }
}

// The shutdown's order, seen from the playback component, the settings file and the instance
// folder at each step.
TEST_F(CloseSequence, ShutsDownInItsFixedOrderAndEndsWithExitCodeOne) {
  std::vector<std::string> order;
  // Ownership passes to DsPlayClass further down, so this pointer serves only to register the
  // handlers before that.
  auto* dll = new qvtest::FakePlayDll;
  const std::string ini = editor::core::EditorIni();
  auto note = [&](const std::string& what) {
    // TempoFor has no stored value until the settings are written, so the suffix marks the steps
    // that come after that write.
    order.push_back(what + (GetIniValue("Setting", "TempoFor", "") == "" ? "" : " after settings"));
  };
  for (const char* member : {"StopPlay", "ReleaseFiles", "DxObj"})
    dll->On(member, [&, member](std::vector<platform::rpc::Value>&) { note(member); });
  PlaybackHolder = std::make_unique<DsPlayClass>(std::unique_ptr<playback::PlayDll>(dll));
  SoundDriverState = 1;
  Settings().TempoFor = 0.7f;
  Settings().TempoRev = 1.25f;
  RulerHintOn = RulerUsed = true;
  SetIniValue("Play", "ScaleUsed", "2");
  Open(2, {});
  // A second owner of the document. When the process ends, the count must be down to this one,
  // which shows that the slot has let go of its own.
  const auto doc = Slot(1).FileMemo;
  qvtest::WriteFile(instance + "/tm1.tmp", "swap");
  // These checks run at the moment the process would end. The folder, swap file included, must be
  // gone by then.
  ui.processEnd.onEnd = [&](int) {
    note("end");
    EXPECT_FALSE(fs::exists(instance));
    EXPECT_EQ(doc.use_count(), 1) << "a document outlived the shutdown";
  };
  EXPECT_EQ(Close(), 0);
  // Every file is closed by then, so the stop of mode 6 has no current file to act on; the
  // component's release of its files stops it.
  EXPECT_EQ(order, (std::vector<std::string>{"ReleaseFiles", "DxObj", "end after settings"}));
  EXPECT_EQ(PlaybackHolder, nullptr);
  EXPECT_EQ(SoundDriverState, 0);
  EXPECT_EQ(Ini("Setting", "TempoFor"), "0.700");
  EXPECT_EQ(Ini("Setting", "TempoRev"), "1.250");
  // The stored count of 2 goes up by one, with the ruler flags set above.
  EXPECT_EQ(Ini("Play", "ScaleUsed"), "3");
  EXPECT_NE(Ini("MainWindow", "Window Size"), "<missing>");
  EXPECT_TRUE(model.IsResizing);
  EXPECT_EQ(core.guides->unloads, 1);  // tips are on
  EXPECT_TRUE(frame.hidden);
  EXPECT_EQ(ui.pointer.shape, platform::ui::PointerShape::Wait);
  EXPECT_EQ(ui.processEnd.codes, std::vector<int>{1});
  // Once is all: a second close finds the editor shut down.
  EXPECT_EQ(Close(), 0);
  EXPECT_EQ(ui.processEnd.codes, std::vector<int>{1});
}

TEST_F(CloseSequence, WithSoundOutputOffTheOutputIsNotSwitchedAgain) {
  auto* dll = new qvtest::FakePlayDll;
  int dxObj = 0;
  dll->On("DxObj", [&](std::vector<platform::rpc::Value>&) { ++dxObj; });
  PlaybackHolder = std::make_unique<DsPlayClass>(std::unique_ptr<playback::PlayDll>(dll));
  // The counterpart of the test above, where state 1 brought one DxObj call. With state 0 the
  // component is present but gets none.
  SoundDriverState = 0;
  Settings().ShowNewUserGuide = false;
  Open(1, {});
  EXPECT_EQ(Close(), 0);
  EXPECT_EQ(dxObj, 0);
  EXPECT_EQ(core.guides->unloads, 0);  // no tip window to unload with tips off
  EXPECT_EQ(ui.processEnd.codes, std::vector<int>{1});
}

}  // namespace
