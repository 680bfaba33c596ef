// The free-space check before a command creates audio, and the dialog's model.
#include "StoreFixture.h"
#include "editor/store/ChkDskSpcModel.h"

using namespace editor::store;
using storetest::StoreTest;

namespace {

// Tests below use exact byte counts on both sides of a limit, so sizes are built from this unit
// plus or minus single bytes.
constexpr int64_t MiB = 1048576;

// Runs a test's script on the dialog while it is "shown"; counts the showings.
class ScriptedDiskSpaceDialog : public DiskSpaceDialogService {
 public:
  // Set this before the check is called, because ShowModal runs it synchronously inside
  // CheckDiskSpaceForBlocks. Locals captured by reference are therefore still alive. With no
  // script the dialog returns at once with no button clicked.
  std::function<void(ChkDskSpcModel&)> script;
  int shown = 0;
  void ShowModal(ChkDskSpcModel& m) override {
    ++shown;
    if (script) script(m);
  }
};

class DiskSpaceTest : public StoreTest {
 protected:
  DiskSpaceTest() {
    auto d = std::make_unique<ScriptedDiskSpaceDialog>();
    // Install takes ownership, so this raw pointer is good only while the scripted dialog stays
    // installed.
    dialog = d.get();
    previous_ = DiskSpaceDialogs::Install(std::move(d));
  }
  // The service is shared beyond one test, so the one that was replaced must go back, or later
  // tests would meet this fixture's dialog.
  ~DiskSpaceTest() override { DiskSpaceDialogs::Install(std::move(previous_)); }

  // 4 MiB of blocks without a swap copy: silence, resident and source blocks, and a swap block
  // that does not count.
  void MakeFourMegabytesOfBlocks() {
    // Sizes are in 16-bit samples: 1 Mi samples of silence take 2 MiB, and the resident and source
    // blocks of half that length take 1 MiB each, 4 MiB together.
    s.BlockNew(static_cast<int32_t>(MiB), BlockKind::Silence);
    s.BlockNew(static_cast<int32_t>(MiB / 2), BlockKind::Resident);
    const int32_t src = s.RegisterSourceFile(Path("big.wav"), 1, 16);
    SourceBlock(src, 1, static_cast<int32_t>(MiB / 2));
    s.BlockNew(1000, BlockKind::Swap);
  }

  ScriptedDiskSpaceDialog* dialog = nullptr;

 private:
  std::unique_ptr<DiskSpaceDialogService> previous_;
};

}  // namespace

TEST_F(DiskSpaceTest, EnoughSpaceGoesOnWithoutTheDialog) {
  MakeFourMegabytesOfBlocks();
  EXPECT_EQ(s.BytesWithoutSwapCopy(), 4 * MiB);
  // The need is 4 MiB for the blocks plus the 100 bytes asked for, and the free space is one byte
  // above it.
  ui.system.freeBytes = 4 * MiB + 101;
  EXPECT_TRUE(s.CheckDiskSpaceForBlocks(100));
  EXPECT_EQ(dialog->shown, 0);
  EXPECT_TRUE(ui.pointer.history.empty());
}

TEST_F(DiskSpaceTest, TooLittleSpaceAsksAndTryAgainGoesOn) {
  MakeFourMegabytesOfBlocks();
  // 10 MiB lies between the 8 MiB request and the full need of 4 + 8 = 12 MiB, which is the range
  // where going on is possible but called risky.
  ui.system.freeBytes = 10 * MiB;
  ui.pointer.shape = platform::ui::PointerShape::Wait;
  dialog->script = [&](ChkDskSpcModel& m) {
    EXPECT_EQ(ui.pointer.shape, platform::ui::PointerShape::Arrow);
    EXPECT_EQ(m.DskSpcNeedLbl1, "4.00 mb");
    EXPECT_EQ(m.DskSpcNeedLbl2, "8.00 mb");
    EXPECT_EQ(m.DskSpcNeedLbl0, "12.00 mb");
    EXPECT_EQ(m.DskSpcAvalLbl, "10.00 mb");
    EXPECT_EQ(m.DiskSpaceNeeded0, 12 * MiB);
    EXPECT_EQ(m.ButtonClicked, 0);
    // The button starts disabled whatever the free space is; only a tick of the timer compares the
    // numbers and may enable it.
    EXPECT_EQ(m.TryAgainBtn, "Can not continue");
    EXPECT_FALSE(m.TryAgainBtnEnabled);
    EXPECT_EQ(m.Msg1Lbl, ChkDskSpcModel::kNotSufficient);
    auto* timer = ui.timers.WithInterval(800);
    // A failed ASSERT leaves only this lambda, so the dialog then closes without a click and the
    // outer expectations still run.
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->enabled) << "ChkTimer1 runs from load";
    timer->Fire();
    EXPECT_EQ(m.TryAgainBtn, "Try again");
    EXPECT_TRUE(m.TryAgainBtnEnabled);
    EXPECT_EQ(m.Msg1Lbl, "Free space is not enough, trying now is risky.");
    EXPECT_EQ(m.Msg1LblColor, 255);
    m.TryAgainBtnClick();
  };
  EXPECT_TRUE(s.CheckDiskSpaceForBlocks(static_cast<int32_t>(8 * MiB)));
  EXPECT_EQ(dialog->shown, 1);
  // The dialog needs an arrow to click with, yet the caller's wait pointer must be back
  // afterwards.
  EXPECT_EQ(ui.pointer.shape, platform::ui::PointerShape::Wait);
  EXPECT_EQ(ui.timers.WithInterval(800), nullptr) << "the dialog is unloaded";
}

TEST_F(DiskSpaceTest, TheRecheckFollowsTheFreeSpace) {
  MakeFourMegabytesOfBlocks();
  ui.system.freeBytes = 0;  // not measurable
  dialog->script = [&](ChkDskSpcModel& m) {
    auto* timer = ui.timers.WithInterval(800);
    struct Step {
      int64_t free;
      const char* button;
      bool enabled;
      int32_t color;
      const char* avail;
    };
    // With 8 MiB requested and 12 MiB needed in all, exactly 8 MiB still refuses and one byte more
    // allows a risky try. One byte over 12 MiB gives the plain go-ahead. The last step falls to
    // 3.5 MiB, showing that an enabled button is disabled again when space shrinks.
    for (auto st : {Step{0, "Can not continue", false, 0, "0.00 mb"},
                    Step{8 * MiB, "Can not continue", false, 0, "8.00 mb"},
                    Step{8 * MiB + 1, "Try again", true, 255, "8.00 mb"},
                    Step{12 * MiB + 1, "Ok, Continue", true, 65280, "12.00 mb"},
                    Step{3 * MiB + MiB / 2, "Can not continue", false, 0, "3.50 mb"}}) {
      ui.system.freeBytes = st.free;
      timer->Fire();
      EXPECT_EQ(m.TryAgainBtn, st.button) << st.free;
      EXPECT_EQ(m.TryAgainBtnEnabled, st.enabled) << st.free;
      EXPECT_EQ(m.Msg1LblColor, st.color) << st.free;
      EXPECT_EQ(m.DskSpcAvalLbl, st.avail) << st.free;
      // The label rounds, so 8 MiB and 8 MiB + 1 both read "8.00 mb"; the unrounded byte count is
      // what tells them apart.
      EXPECT_EQ(m.DiskSpaceAvailable, st.free);
    }
    m.CancelBtnClick();
  };
  EXPECT_FALSE(s.CheckDiskSpaceForBlocks(static_cast<int32_t>(8 * MiB)));
}

TEST_F(DiskSpaceTest, ClearingUndoDataPausesTheRecheck) {
  ui.system.freeBytes = 0;
  // Starts as true so that the final expectation fails if the hook never runs.
  bool timerRanDuringHook = true;
  int calls = 0;
  SetClearUndoDataHook([&] {
    ++calls;
    timerRanDuringHook = ui.timers.WithInterval(800)->enabled;
    ui.system.freeBytes = 100 * MiB;
  });
  dialog->script = [&](ChkDskSpcModel& m) {
    m.ClearUndoDataBtnClick();
    EXPECT_TRUE(ui.timers.WithInterval(800)->enabled);
    // Clearing only changes the free space; the button text follows at the next tick, so the test
    // fires one before reading it.
    ui.timers.WithInterval(800)->Fire();
    EXPECT_EQ(m.TryAgainBtn, "Ok, Continue");
    m.TryAgainBtnClick();
  };
  EXPECT_TRUE(s.CheckDiskSpaceForBlocks(10));
  // The hook captures this test's locals by reference and must be removed before they go out of
  // scope.
  SetClearUndoDataHook({});
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timerRanDuringHook);
}

TEST_F(DiskSpaceTest, WithoutAWindowSystemTheCheckAnswersCancel) {
  // The returned scripted dialog is destroyed here, so the fixture's dialog pointer must not be
  // used after this line.
  DiskSpaceDialogs::Install(DiskSpaceDialogService::MakeDefault());
  ui.system.freeBytes = 0;
  EXPECT_FALSE(s.CheckDiskSpaceForBlocks(10));
}

TEST(MegabyteTextTest, TwoDecimalsRoundedForDisplay) {
  EXPECT_EQ(MegabyteText(3670016), "3.50 mb");
  EXPECT_EQ(MegabyteText(0), "0.00 mb");
  // 5242 / 1048576 is just under 0.005 and rounds down, while 5243 is just over it and rounds up
  // to 0.01.
  EXPECT_EQ(MegabyteText(5242), "0.00 mb");
  EXPECT_EQ(MegabyteText(5243), "0.01 mb");
}
