// Stretch and change speed through their bindings on real documents over the real store.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effectdialogs/EntStrchModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/effects/StretchCommand.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace {

using namespace editor::effects;
using editor::effectdialogs::EntStrchModel;
using Vec = std::vector<int16_t>;

// Answers each showing of the dialog with the next scripted step (none left: Cancel) and keeps
// what each showing offered.
class ScriptedEntStrch final : public platform::ui::ModalPresenter<EntStrchModel> {
 public:
  // Each step edits the model as a user would and must end it with Ok or Cancel. Steps run once
  // each, in the order they were pushed.
  std::deque<std::function<void(EntStrchModel&)>> steps;
  std::vector<EntStrchModel> offered;
  void Show(EntStrchModel& model) override {
    // The copy is taken before the step touches the model, so offered holds what the command
    // proposed and not what was then typed.
    offered.push_back(model);
    // Cancelling once the script has run out also ends a command that asks again after a refused
    // entry, so a test cannot loop here.
    if (steps.empty()) return model.Cancel();
    steps.front()(model);
    steps.pop_front();
  }
};

// Values typed and OK pressed.
std::function<void(EntStrchModel&)> Enter(const std::string& start, const std::string& end, bool move,
                                          bool useTwo) {
  // Captured by value because the step runs after Enter has returned, when the strings passed to
  // it may be gone.
  return [=](EntStrchModel& m) {
    m.SetUseTwo(useTwo);
    m.SetStart(start);
    if (useTwo) m.EnterValTxt[2] = end;
    m.MoveAudioChk = move ? 1 : 0;
    m.Ok();
  };
}

// Binds the effect commands and puts the scripted dialog in place of the installed one for the
// length of a test, so RunAction drives the whole path from menu name to document.
class StretchCommandTest : public qvtest::EffectsTest {
 protected:
  StretchCommandTest() {
    BindEffectCommands();
    // The installed unique_ptr owns the presenter. This raw pointer only lets tests script and
    // inspect it, and it is valid until the destructor puts the previous presenter back.
    dialog = new ScriptedEntStrch;
    previous_ = platform::ui::ModalPresenters<EntStrchModel>::Install(
        std::unique_ptr<platform::ui::ModalPresenter<EntStrchModel>>(dialog));
  }
  ~StretchCommandTest() override { platform::ui::ModalPresenters<EntStrchModel>::Install(std::move(previous_)); }
  ScriptedEntStrch* dialog;

 private:
  std::unique_ptr<platform::ui::ModalPresenter<EntStrchModel>> previous_;
};

// At 120 % speed 1000 samples become 1000 / 1.2 = 833, and moving closes the gap, so the 200
// samples of value 7 begin at index 833.
TEST_F(StretchCommandTest, ChangeSpeedMovingShortensTheSelectionAndPullsTheRestForward) {
  Vec left(1000, 1000);
  left.insert(left.end(), 200, 7);
  FileOf(left, left);
  Select(1, 1000);
  dialog->steps.push_back(Enter("120", "", true, false));
  ASSERT_TRUE(editor::core::RunAction("EffectChangeSpeedMnu"));
  EXPECT_EQ(Doc().WavWaveINos, 833 + 200);
  const Vec out = Read(2);
  EXPECT_EQ(out[832], 1000);
  EXPECT_EQ(out[833], 7);
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Change Speed");
  Doc().Undo();
  EXPECT_EQ(Read(1), left);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

// Without moving, the 833 new samples are followed by 167 zeros up to the old end of the
// selection, and sample 1001 keeps its place and value.
TEST_F(StretchCommandTest, ChangeSpeedInPlaceEndsTheSelectionInSilence) {
  FileOf(Vec(1200, 1000));
  Select(1, 1000);
  dialog->steps.push_back(Enter("120", "", false, false));
  ASSERT_TRUE(editor::core::RunAction("EffectChangeSpeedMnu"));
  const Vec out = Read(1);
  ASSERT_EQ(out.size(), 1200u);
  EXPECT_EQ(out[832], 1000);
  for (size_t k = 833; k < 1000; ++k) ASSERT_EQ(out[k], 0) << k;
  EXPECT_EQ(out[1000], 1000);
}

// 150 % of 44100 is 66150, and the result expected here is one sample shorter. It runs over the
// 4410 samples behind the selection, so the file ends with it: 44100 + 4410 + 17639 = 66149.
TEST_F(StretchCommandTest, StretchInPlaceOverwritesWhatFollowsAndLengthensTheFile) {
  FileOf(Vec(44100 + 4410, 500));
  Select(1, 44100);
  dialog->steps.push_back(Enter("150", "", false, false));
  ASSERT_TRUE(editor::core::RunAction("EffectStretchShrink"));
  EXPECT_EQ(Doc().WavWaveINos, 44100 + 4410 + 17639);
}

TEST_F(StretchCommandTest, InvalidEntriesAskAgainWithTheValuesLeftAndEachModeKeepsItsPair) {
  FileOf(Vec(300, 10));
  Select(1, 300);
  // A start and end of 100 % would change nothing, so the pair is refused just like 9.5 and 1001
  // below.
  dialog->steps.push_back(Enter("100", "100", false, true));
  dialog->steps.push_back([](EntStrchModel& m) { m.Ok(); });  // unchanged: refused again
  dialog->steps.push_back(Enter("9.5", "", false, false));
  dialog->steps.push_back(Enter("1001", "", false, false));
  dialog->steps.push_back(Enter("100", "150", true, true));
  ui.messages.Allow(4);
  ASSERT_TRUE(editor::core::RunAction("EffectStretchShrink"));
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>(4, "Invalid Entry")));
  ASSERT_EQ(dialog->offered.size(), 5u);
  EXPECT_EQ(dialog->offered[0].EnterValTxt[1], "150");
  EXPECT_EQ(dialog->offered[0].Caption, "Enter Percentage to Stretch/Shrink");
  EXPECT_EQ(dialog->offered[1].EnterValTxt[2], "100");
  EXPECT_EQ(LastEntries().StretchStart, 100);
  EXPECT_EQ(LastEntries().StretchEnd, 150);
  EXPECT_GT(Doc().WavWaveINos, 300);

  dialog->offered.clear();
  ASSERT_TRUE(editor::core::RunAction("EffectChangeSpeedMnu"));  // cancelled
  ASSERT_EQ(dialog->offered.size(), 1u);
  EXPECT_EQ(dialog->offered[0].Caption, "Enter Percentage Tempo");
  // Speed keeps its own pair: its start is still the default 120 although the stretch has just
  // stored 100 and 150.
  EXPECT_EQ(dialog->offered[0].EnterValTxt[1], "120");
  EXPECT_EQ(dialog->offered[0].UseTwoChk, 1);  // shared checks
  EXPECT_EQ(dialog->offered[0].MoveAudioChk, 1);
  EXPECT_TRUE(dialog->offered[0].EndEnabled);
}

// The arguments 3 and 5 are a start and a length: samples 3 to 7 go, 8 to 10 stay. The longer
// output has 6 samples, so the new length is 10 - 5 + 6 = 11, and the left output of 4 gets two
// zeros.
TEST_F(StretchCommandTest, WriteBackPadsBothOutputsToOneLengthWhenMoving) {
  FileOf(Vec(10, 1), Vec(10, 2));
  auto& doc = Doc();
  editor::store::BlkCarrBuffClass l, r;
  l.ReDimSize(4);
  r.ReDimSize(6);
  // WaveLR counts from 1. The right buffer is left unfilled and is expected to come out as six
  // zeros.
  for (int32_t k = 1; k <= 4; ++k) l.WaveLR(k, 9);
  StretchWriteBack(doc, 3, 5, 0, &l, &r, true, "Stretch");
  EXPECT_EQ(doc.WavWaveINos, 11);
  EXPECT_EQ(Read(1), (Vec{1, 1, 9, 9, 9, 9, 0, 0, 1, 1, 1}));
  EXPECT_EQ(Read(2), (Vec{2, 2, 0, 0, 0, 0, 0, 0, 2, 2, 2}));
}

// The store fails to write a swap file once the moving stretch has deleted its selection: the
// insert leaves the document as it was after the delete, both channels of one length; the
// command shows its error and is one undo step of its own, so after a fade the first Undo takes
// back only the fade and the second gives back every sample.
TEST_F(StretchCommandTest, AStoreFaultInTheInsertLeavesAWholeDocumentAndItsOwnUndoStep) {
  bool failing = false;
  int32_t names = 0;
  editor::store::StoreHooks hooks;
  hooks.makeTempName = [&] {
    return failing ? std::string("/nonexistent-folder/swap.tmp") : instance + "/fault" + std::to_string(++names) + ".tmp";
  };
  // The store is installed before FileOf so that the document's blocks are created in the one that
  // has the hook.
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, 10'000'000, hooks));
  auto& store = editor::store::Store();
  const int32_t n = 1'100'000;  // three blocks
  Vec left(n), right(n);
  for (int32_t i = 0; i < n; ++i) {
    left[static_cast<size_t>(i)] = static_cast<int16_t>(i % 2000 - 1000);
    right[static_cast<size_t>(i)] = static_cast<int16_t>(i % 777);
  }
  FileOf(left, right);
  Select(500'001, 600'000);
  bool armed = true;
  // Added once the document is filled and selected, so the first change heard is the stretch's
  // delete. Disarming at once keeps later changes, such as the fade and the undos, from setting
  // the fault again.
  Doc().AddChangeListener([&](const editor::store::FileMemoChange&) {
    if (!armed) return;
    armed = false;  // after the delete: nothing more may stay in memory, and no swap file opens
    failing = true;
    store.SetMemoryBudget(0);
  });
  dialog->steps.push_back(Enter("150", "", true, false));
  ui.messages.Allow();
  ASSERT_TRUE(editor::core::RunAction("EffectStretchShrink"));
  // Still armed would mean that no change was reported and the fault never set, so the checks
  // below would prove nothing.
  ASSERT_FALSE(armed);
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Stretch Error");
  EXPECT_NE(ui.messages.shown[0].text.find("/nonexistent-folder/swap.tmp"), std::string::npos);
  // Swap files and memory must be available again before the reads, the fade and the undos below
  // use the store.
  failing = false;
  store.SetMemoryBudget(10'000'000);

  EXPECT_EQ(Doc().LeftLength(), Doc().RightLength());
  EXPECT_EQ(Doc().WavWaveINos, n - 100'000);  // the delete stands, the insert left nothing
  ASSERT_EQ(Doc().UnDoListNo(), 1);
  // The delete's entry closes its own group although the insert failed, which keeps the later fade
  // out of that undo step.
  EXPECT_TRUE(Doc().UndoEntry(1).IsLastOperation);
  EXPECT_EQ(Doc().UndoEntry(1).UndoName, "Stretch");

  Select(1, 1000);
  ASSERT_TRUE(editor::core::RunAction("Volume_FadeIn_Mnu"));
  EXPECT_EQ(Read(1)[0], 0);
  Doc().Undo();
  EXPECT_EQ(Read(1)[0], left[0]);
  EXPECT_EQ(Doc().WavWaveINos, n - 100'000);
  Doc().Undo();
  EXPECT_EQ(Read(1), left);
  EXPECT_EQ(Read(2), right);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

}  // namespace
