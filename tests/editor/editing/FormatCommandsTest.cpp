// Sampling rate, bit depth and channel count of whole documents over the real store.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/core/CommandActions.h"
#include "editor/core/Neighbours.h"
#include "editor/core/base/Settings.h"
#include "editor/editing/EditingCommands.h"
#include "editor/editing/FormatCommands.h"
#include "../effects/EffectsFixture.h"
#include "editor/effects/algorithms/Resample.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/algorithms/FormatConversions.h"
#include "editor/store/BlockStore.h"
#include "editor/store/ChkDskSpcModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/core/base/TimeText.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/effectdialogs/CompMonoModel.h"
#include "editor/effectdialogs/LapModel.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace {

using namespace editor::editing;
using platform::ui::MsgAnswer;
using Vec = std::vector<int16_t>;

using editor::effectdialogs::CompMonoModel;
using CompMonoPresenter = platform::ui::ModalPresenter<CompMonoModel>;
using CompMonoPresenters = platform::ui::ModalPresenters<CompMonoModel>;

// Stands in for the mono dialog. It reads the answer through a pointer at each showing, so a test
// can change its choice after the presenter has been installed. An empty choice is a cancel.
class ScriptedCompMono final : public CompMonoPresenter {
 public:
  explicit ScriptedCompMono(std::optional<int32_t>* choice) : choice_(choice) {}
  void Show(CompMonoModel& model) override {
    opened = model.MonoOpn;
    // OkClicked is set on both paths, so a cancel does not depend on what the model held before.
    model.OkClicked = choice_->has_value();
    if (*choice_) model.MonoOpn = **choice_;
  }
  int32_t opened = -1;

 private:
  // Points into the fixture and is not owned. The fixture's destructor puts the previous presenter
  // back before monoChoice is destroyed.
  std::optional<int32_t>* choice_;
};

class FormatCommandsTest : public qvtest::EffectsTest {
 protected:
  FormatCommandsTest() {
    BindEditingCommands();
    // Install hands back the presenter that was there. It is kept for the destructor, since the
    // registry outlives the test.
    previous_ = CompMonoPresenters::Install(std::make_unique<ScriptedCompMono>(&monoChoice));
  }
  ~FormatCommandsTest() override { CompMonoPresenters::Install(std::move(previous_)); }
  // A failed ASSERT here leaves Run but not the calling test, which goes on with its next line.
  void Run(const std::string& action) { ASSERT_TRUE(editor::core::RunAction(action)) << action; }
  // Undo entries count from 1, so the last one has the index UnDoListNo(). There must be at least
  // one step recorded.
  std::string LastUndoName() { return Doc().UndoEntry(Doc().UnDoListNo()).UndoName; }

  std::optional<int32_t> monoChoice;

 private:
  std::unique_ptr<CompMonoPresenter> previous_;
};

TEST_F(FormatCommandsTest, ListedRateResamplesAndOneUndoRestoresSamplesAndRate) {
  FileOf({0, 100, 200, 300, 400, 500});
  Doc().WavFmtFreq = 11025;
  ui.messages.Answer(MsgAnswer::Yes);
  Run("Format_FrQ_Menu(1)");
  // Doubling the rate puts one new sample between each pair of neighbours: six samples with five
  // gaps give 11. In the middle the new values are the halfway ones, such as 150, but next to the
  // ends they are 42 and 458 instead of 50 and 450.
  EXPECT_EQ(Read(1), (Vec{0, 42, 100, 150, 200, 250, 300, 350, 400, 458, 500}));
  EXPECT_EQ(Doc().WavFmtFreq, 22050);
  EXPECT_EQ(editor::core::Settings().SamplingRate, 22050);
  EXPECT_EQ(LastUndoName(), "22050 Hz");
  Doc().Undo();
  EXPECT_EQ(Read(1), (Vec{0, 100, 200, 300, 400, 500}));
  // The rate belongs to the same undo step as the samples, so one Undo brings back both and leaves
  // the list empty.
  EXPECT_EQ(Doc().WavFmtFreq, 11025);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

TEST_F(FormatCommandsTest, StereoRateChangeResamplesBothChannels) {
  FileOf(Vec(44100, 1000), Vec(44100, -1000));
  ui.messages.Answer(MsgAnswer::Yes);
  Run("Format_FrQ_Menu(8)");
  // The 44,099 gaps between samples become 47,998.9 at 48,000 Hz. That leaves room for 47,998
  // whole ones, hence 47,999 samples and not 48,000.
  EXPECT_EQ(Doc().WavWaveINos, 47999);
  // A constant signal must stay constant to its very ends, and the opposite signs would show up
  // channels that got mixed.
  EXPECT_EQ(Read(1), Vec(47999, 1000));
  EXPECT_EQ(Read(2), Vec(47999, -1000));
  Doc().Undo();
  EXPECT_EQ(Read(2), Vec(44100, -1000));
  EXPECT_EQ(Doc().WavFmtFreq, 44100);
}

TEST_F(FormatCommandsTest, CheckedRateOrNoAnswerChangesNothing) {
  FileOf({1, 2, 3, 4});
  Run("Format_FrQ_Menu(2)");  // 44100, checked: asks nothing
  ui.messages.Answer(MsgAnswer::No);
  Run("Format_FrQ_Menu(0)");
  // The single message is the question for item 0, which proves that the checked item 2 asked
  // nothing.
  EXPECT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  EXPECT_EQ(Read(1), (Vec{1, 2, 3, 4}));
}

TEST_F(FormatCommandsTest, OtherRateIsTypedCheckedAndRemembered) {
  FileOf({1, 2, 3, 4});
  // One value below the range, one above it and one that is no number: each takes the same refusal
  // and leaves the rate alone.
  for (const char* refused : {"999", "200001", "abc"}) {
    question.fake->answers.push_back(std::string(refused));
    ui.messages.Allow();
    Run("Format_FrQ_Menu(10)");
    EXPECT_EQ(ui.messages.shown.back().text, "Invalid entry\r\n(Valid range - 1000 ~ 200000)");
    EXPECT_EQ(ui.messages.shown.back().title, "Change Sampling rate - failed");
    EXPECT_EQ(Doc().WavFmtFreq, 44100);
  }
  ASSERT_EQ(question.fake->asked.size(), 3u);
  EXPECT_EQ(question.fake->asked[0].text, "44100");  // the first use offers the file's rate
  // A refused entry is remembered as well: the second question opens with the "999" typed before,
  // not with the file's rate.
  EXPECT_EQ(question.fake->asked[1].text, "999");
  EXPECT_EQ(question.fake->asked[2].slider->Value, 200000);
  // The typed number is rounded to whole Hz before it is compared, so 44100.4 equals the present
  // 44100 and no step is recorded.
  question.fake->answers.push_back(std::string("44100.4"));
  Run("Format_FrQ_Menu(10)");  // the same rate: nothing to do
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  question.fake->answers.push_back(std::string("22050"));
  Run("Format_FrQ_Menu(10)");
  EXPECT_EQ(Doc().WavFmtFreq, 22050);
  EXPECT_EQ(question.fake->asked.back().caption, "Sampling rate");
  EXPECT_EQ(question.fake->asked.back().prompt, "Enter other (not standard) sampling rate Hz");
  EXPECT_EQ(question.fake->asked.back().slider->Min, 1000);
}

// The Format items as the program's menu state holds them for the shown file.
TEST_F(FormatCommandsTest, TheMenusCheckTheFilesFormatAndShowAnUnlistedRateAsItemNine) {
  using editor::core::MenuItemName;
  // The last field is the index of the rate item that must carry the check mark; 9 stands for a
  // rate without a listed item of its own.
  struct Case {
    int32_t channels, bits, rate;
    int32_t rateItem;  // the checked rate item
  };
  const Case cases[] = {{1, 8, 11025, 0}, {2, 16, 44100, 2}, {2, 16, 48000, 8}, {1, 16, 37800, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    FileOf({1, 2}, c.channels == 2 ? Vec{3, 4} : Vec{}, c.bits);
    Doc().WavFmtFreq = c.rate;
    // The rate was written straight into the document, so the menus have to be brought up to date
    // by hand before they are read.
    editor::core::MainMenuHooks::Get().MainMenuSetForFormat();
    const auto item = [](const std::string& name) { return editor::core::MainMenuHooks::Get().MenuItem(name); };
    EXPECT_EQ(item("Format_Channel_Mono_Menu").Checked, c.channels == 1);
    EXPECT_EQ(item("Format_Channel_Stereo_Menu").Checked, c.channels == 2);
    EXPECT_EQ(item("Interchange_Mnu").Enabled, c.channels == 2);
    EXPECT_EQ(item("ChannelMixMnu").Enabled, c.channels == 2);
    EXPECT_EQ(item(MenuItemName("Format_Bit_Menu", 0)).Checked, c.bits == 8);
    EXPECT_EQ(item(MenuItemName("Format_Bit_Menu", 1)).Checked, c.bits == 16);
    // Goes through the ten rate items, so a mark left over from the previous case would fail as
    // well as a missing one.
    for (int32_t i = 0; i <= 9; ++i) EXPECT_EQ(item(MenuItemName("Format_FrQ_Menu", i)).Checked, i == c.rateItem) << i;
    const auto nine = item(MenuItemName("Format_FrQ_Menu", 9));
    // Item 9 is shown only while it is needed. Its caption is for the reader, and its tag holds
    // the bare number the command works with.
    EXPECT_EQ(nine.Visible, c.rateItem == 9);
    if (c.rateItem == 9) {
      EXPECT_EQ(nine.Caption, "37800 Hz");
      EXPECT_EQ(nine.Tag, "37800");
    }
  }
}

// The commands return at once on an item carrying its check mark; item 9 takes its rate from its
// tag, and a typed rate none of the listed becomes the checked item 9.
TEST_F(FormatCommandsTest, CheckedItemsAskNothingAndATypedRateBecomesItemNine) {
  using editor::core::MenuItemName;
  FileOf({0, 100, 200, 300, 400, 500});
  Run("Format_Bit_Menu(1)");
  Run("Format_Channel_Mono_Menu");
  Run("Format_FrQ_Menu(2)");
  EXPECT_EQ(Doc().UnDoListNo(), 0);  // and no message was asked
  // 37800 is not among the listed rates, so after the change the mark must move from item 2 to
  // item 9.
  question.fake->answers.push_back(std::string("37800"));
  Run("Format_FrQ_Menu(10)");
  EXPECT_EQ(Doc().WavFmtFreq, 37800);
  auto& menus = editor::core::MainMenuHooks::Get();
  EXPECT_TRUE(menus.MenuItem(MenuItemName("Format_FrQ_Menu", 9)).Checked);
  EXPECT_EQ(menus.MenuItem(MenuItemName("Format_FrQ_Menu", 9)).Caption, "37800 Hz");
  EXPECT_FALSE(menus.MenuItem(MenuItemName("Format_FrQ_Menu", 2)).Checked);
  const int32_t steps = Doc().UnDoListNo();
  Run("Format_FrQ_Menu(9)");  // the checked item: nothing asked, nothing changed
  EXPECT_EQ(Doc().UnDoListNo(), steps);
  // Menus behind the file: the mono item still checked for a file made stereo elsewhere.
  FileOf({1, 2, 3});
  auto left = Read(1);
  // This changes the document below the level of the commands, so the menu marks stay as they
  // were. The next command trusts the mark, not the document, and leaves the file stereo.
  Doc().WaveDataChangeFmt(2, 0, 0, "");
  Run("Format_Channel_Mono_Menu");  // the check mark says mono: nothing is asked
  EXPECT_EQ(Doc().WavFmtChannel, 2);
  EXPECT_EQ(Read(1), left);
}

// The disk dialog records the command's bytes and gives up.
class DiskDialogGivesUp final : public editor::store::DiskSpaceDialogService {
 public:
  std::vector<int64_t> asked;
  void ShowModal(editor::store::ChkDskSpcModel& m) override {
    asked.push_back(m.DiskSpaceNeeded2);
    // Button 0 makes the command give up, after which the document must be as it was before.
    m.ButtonClicked = 0;
  }
};

// Long stereo files taken from 1000 to 200000 Hz: ten million samples ask for 8,000,000,000
// bytes, past 32 bits, and with free space just short of that nothing changes; eleven million
// would pass the longest channel and end through the error path before any disk check.
TEST_F(FormatCommandsTest, LongFilesToTheHighestRateAskSixtyFourBitAmountsOrFailWhole) {
  // The registry takes ownership; the raw pointer is kept to read the recorded amounts and is good
  // until the previous dialog is put back at the end.
  auto* disk = new DiskDialogGivesUp;
  auto previous = editor::store::DiskSpaceDialogs::Install(std::unique_ptr<editor::store::DiskSpaceDialogService>(disk));
  struct Case {
    int32_t samples;
    std::vector<int64_t> asked;
    size_t messages;
  };
  // The factor is 200000 / 1000 = 200. Ten million samples become 2,000,000,000 a channel, times 2
  // bytes and 2 channels 8,000,000,000 bytes. Eleven million become 2,200,000,000, more than a
  // 32-bit length can hold, so that case fails before a disk amount is worked out.
  const Case cases[] = {{10'000'000, {8'000'000'000}, 0}, {11'000'000, {}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.samples);
    disk->asked.clear();
    ui.messages.shown.clear();
    current = NewSlot(c.samples, 1000, 2);
    editor::core::CurrentMonkNo = current;
    Doc().WaveDataChangeFmt(2, 16, 1000, "");
    // Setting up the format may record steps of its own, so the count is taken here and compared
    // afterwards.
    const int32_t steps = Doc().UnDoListNo();
    // Free space equal to the need does not count as enough, so the dialog has to appear.
    ui.system.freeBytes = editor::store::Store().BytesWithoutSwapCopy() + 8'000'000'000;  // not above the need
    question.fake->answers.push_back(std::string("200000"));
    if (c.messages) ui.messages.Allow();
    Run("Format_FrQ_Menu(10)");
    EXPECT_EQ(disk->asked, c.asked);
    ASSERT_EQ(ui.messages.shown.size(), c.messages);
    if (c.messages) EXPECT_EQ(ui.messages.shown[0].title, platform::ui::ProgramTitle());
    EXPECT_EQ(Doc().WavFmtFreq, 1000);
    EXPECT_EQ(Doc().WavWaveINos, c.samples);
    EXPECT_EQ(Doc().LeftLength(), c.samples);
    EXPECT_EQ(Doc().RightLength(), c.samples);
    EXPECT_EQ(Doc().UnDoListNo(), steps);
  }
  editor::store::DiskSpaceDialogs::Install(std::move(previous));
}

// The last two arguments work as percentages: 20000 is 200 times, so 11,000,000 samples pass
// INT32_MAX with 2.2 thousand million while 10,000,000 stay below it with 2.0. At 600 the 7,999
// gaps between 8,000 samples give 47,994, which the bound must not fall short of.
TEST(ResampledLengthBoundTest, PassesThirtyTwoBitsOnlyForTheLongestResults) {
  EXPECT_GT(editor::effects::ResampledLengthBound(11000000, 20000, 20000), int64_t{INT32_MAX});
  EXPECT_LT(editor::effects::ResampledLengthBound(10000000, 20000, 20000), int64_t{INT32_MAX});
  EXPECT_GE(editor::effects::ResampledLengthBound(8000, 600, 600), 47994);
}

TEST_F(FormatCommandsTest, BitDepthConversionIsOneUndoStepAndTheDefaultFollows) {
  FileOf({32767, 384, -128, -32768, 640, 32640}, {0, 1, 2, 3, 4, 5});
  ui.messages.Answer(MsgAnswer::Yes);
  Run("Format_Bit_Menu(0)");
  // Each sample is divided by 256, rounded with halves going to the even number, and held at 127.
  // 384 is 1.5 and gives 2, 640 is 2.5 and also gives 2, -128 is -0.5 and gives 0, and 32640 is
  // 127.5, which would round to 128 and is cut to 127.
  EXPECT_EQ(Read(1), (Vec{127, 2, 0, -128, 2, 127}));
  EXPECT_EQ(Doc().WavFmtBits, 8);
  EXPECT_EQ(editor::core::Settings().Bits, 8);
  EXPECT_EQ(LastUndoName(), "8 bits");
  Run("Format_Bit_Menu(0)");  // checked: asks nothing
  EXPECT_EQ(ui.messages.shown.size(), 1u);
  Doc().Undo();
  EXPECT_EQ(Read(1), (Vec{32767, 384, -128, -32768, 640, 32640}));
  EXPECT_EQ(Doc().WavFmtBits, 16);
  // The default for new files is a setting and not part of the document, so Undo brings back the
  // samples and the depth but leaves the default at 8.
  EXPECT_EQ(editor::core::Settings().Bits, 8);
}

TEST_F(FormatCommandsTest, EightToSixteenBitsAcrossBlockEdges) {
  const int32_t n = 1100000;
  Vec in(static_cast<size_t>(n));
  // Runs through the whole 8-bit range, -128 to 127, again and again, so an offset or a lost
  // sample at a block edge shifts the pattern and shows up.
  for (int32_t k = 0; k < n; ++k) in[static_cast<size_t>(k)] = static_cast<int16_t>(k % 256 - 128);
  FileOf(in, {}, 8);
  ui.messages.Answer(MsgAnswer::Yes);
  Run("Format_Bit_Menu(1)");
  const Vec out = Read(1);
  ASSERT_EQ(out.size(), in.size());
  // Widening is an exact multiplication by 256: -128 gives -32768 and 127 gives 32512, so clipping
  // is not needed. ASSERT stops at the first wrong sample instead of reporting up to a million.
  for (size_t k = 0; k < in.size(); ++k) ASSERT_EQ(out[k], static_cast<int16_t>(in[k] * 256)) << k;
}

// Both channels of a stereo file, converted together, follow the rule across the block edges.
TEST_F(FormatCommandsTest, SixteenToEightBitsOfBothChannelsAcrossBlockEdges) {
  const int32_t n = 1100000;
  Vec l(static_cast<size_t>(n)), r(static_cast<size_t>(n));
  for (int32_t k = 0; k < n; ++k) {
    // 37 is odd, so the products take on all 65,536 sample values before repeating, the halfway
    // and clipped ones included. The largest product is about 40.7 million, well within 32 bits.
    l[static_cast<size_t>(k)] = static_cast<int16_t>((k * 37) % 65536 - 32768);
    r[static_cast<size_t>(k)] = static_cast<int16_t>(-(k % 30000));
  }
  FileOf(l, r);
  ui.messages.Answer(MsgAnswer::Yes);
  Run("Format_Bit_Menu(0)");
  const Vec outL = Read(1), outR = Read(2);
  ASSERT_EQ(outL.size(), l.size());
  ASSERT_EQ(outR.size(), r.size());
  for (size_t k = 0; k < l.size(); ++k) {
    // The expected value is worked out here on its own, with the cap at 127 on the upper side
    // alone, because -32768 / 256 is exactly -128 and fits.
    ASSERT_EQ(outL[k], static_cast<int16_t>(std::min(std::nearbyint(l[k] / 256.0), 127.0))) << k;
    ASSERT_EQ(outR[k], static_cast<int16_t>(std::min(std::nearbyint(r[k] / 256.0), 127.0))) << k;
  }
}

TEST_F(FormatCommandsTest, MergeRoundsScalesAndClips) {
  struct Case {
    int16_t l, r, out;
    int32_t bits;
  };
  // The results fit (l + r) × 0.666: 32768 × 0.666 = 21823.5 gives 21823, where an exact two
  // thirds would give 21845. Two full-scale samples still pass the range, so the sum is held at
  // the limits of the depth, 127 and -128 for 8 bits.
  const Case cases[] = {{16384, 16384, 21823, 16}, {32767, 32767, 32767, 16}, {127, 127, 127, 8},
                        {-128, -128, -128, 8},     {1234, -1234, 0, 16},       {-32768, -32768, -32768, 16}};
  for (const Case& c : cases) {
    int16_t l = c.l;
    // The merged samples overwrite the left buffer, so a copy is passed and the table keeps its
    // value for the message.
    editor::effects::MergeMonoRun(&l, &c.r, 1, c.bits);
    EXPECT_EQ(l, c.out) << c.l << "+" << c.r;
  }
}

TEST_F(FormatCommandsTest, MonoChoicesAndBackToStereo) {
  struct Case {
    int32_t choice;
    Vec out;
  };
  // Choice 0 keeps the left channel, 1 keeps the right and 2 merges them: 10 and -1 make 9 × 0.666
  // = 5.99, rounded to 6.
  const Case cases[] = {{0, {10, 20, 30}}, {1, {-1, -2, -3}}, {2, {6, 12, 18}}};
  for (const Case& c : cases) {
    FileOf({10, 20, 30}, {-1, -2, -3});
    monoChoice = c.choice;
    Run("Format_Channel_Mono_Menu");
    EXPECT_EQ(Doc().WavFmtChannel, 1);
    EXPECT_EQ(Read(1), c.out);
    EXPECT_EQ(LastUndoName(), "Mono");
    EXPECT_EQ(editor::core::Settings().Channel, 1);
    Doc().Undo();
    EXPECT_EQ(Doc().WavFmtChannel, 2);
    EXPECT_EQ(Read(2), (Vec{-1, -2, -3}));
  }
  // The last Undo left the file stereo, so the command does open the dialog, and the cancel must
  // keep both channels.
  monoChoice.reset();  // cancelled
  Run("Format_Channel_Mono_Menu");
  EXPECT_EQ(Doc().WavFmtChannel, 2);
}

TEST_F(FormatCommandsTest, MonoToStereoAndBackGivesTheSamplesOneStepAtATime) {
  FileOf({5, 6, 7});
  ui.messages.Answer(MsgAnswer::Yes);
  Run("Format_Channel_Stereo_Menu");
  EXPECT_EQ(ui.messages.shown.back().text, "Do you wish to change to stereo?\r\n\r\n(Left channel will be copied to Right)");
  EXPECT_EQ(Doc().WavFmtChannel, 2);
  EXPECT_EQ(Read(2), (Vec{5, 6, 7}));
  monoChoice = 0;
  Run("Format_Channel_Mono_Menu");
  EXPECT_EQ(Doc().WavFmtChannel, 1);
  EXPECT_EQ(Read(1), (Vec{5, 6, 7}));
  // The two conversions are separate steps: the first Undo returns to stereo, the second to the
  // mono file at the start.
  Doc().Undo();
  EXPECT_EQ(Doc().WavFmtChannel, 2);
  Doc().Undo();
  EXPECT_EQ(Doc().WavFmtChannel, 1);
  EXPECT_EQ(Read(1), (Vec{5, 6, 7}));
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

TEST_F(FormatCommandsTest, FloatingBookmarksKeepTheirPlacesThroughWholeChannelRewrites) {
  auto mark = [this](int32_t from, int32_t to) {
    editor::core::BookmarkRec b;
    b.Name = "m" + std::to_string(from);
    b.Type = 2;
    b.PositionFrom = from;
    b.PositionTo = to;
    b.Floating = 1;
    // The list counts from 1 and its entry 0 is not a bookmark, which is why places() starts at
    // index 1. The count is kept apart from the list and has to be raised with each addition.
    Slot(current).BookmarkList.push_back(b);
    ++Slot(current).BookmarkCount;
  };
  auto places = [this] {
    std::vector<std::pair<int32_t, int32_t>> v;
    for (int32_t i = 1; i <= Slot(current).BookmarkCount; ++i)
      v.emplace_back(Slot(current).BookmarkList[static_cast<size_t>(i)].PositionFrom,
                     Slot(current).BookmarkList[static_cast<size_t>(i)].PositionTo);
    return v;
  };
  const std::vector<std::pair<int32_t, int32_t>> marks{{2, 3}, {5, 6}};
  FileOf({1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1});
  mark(2, 3);
  mark(5, 6);
  monoChoice = 0;
  Run("Format_Channel_Mono_Menu");  // trench right
  EXPECT_EQ(places(), marks);
  ui.messages.Answer(MsgAnswer::Yes);
  // Going from 44100 to 22050 Hz halves the six samples, yet the marks keep their numbers: they
  // are neither scaled to the new rate nor moved, not even 5 to 6, which now lie past the end.
  Run("Format_FrQ_Menu(1)");  // a mono rate change
  EXPECT_EQ(places(), marks);
  // One Undo for the rate and one for the mono change; neither may shift the marks on the way
  // back.
  Doc().Undo();
  Doc().Undo();
  EXPECT_EQ(places(), marks);
  EXPECT_EQ(Doc().WavFmtChannel, 2);
}

}  // namespace

namespace {

using editor::editwindow::EntDurModel;

// Replaces the size dialog by a script that types the test's entry and presses OK, or cancels when
// there is none. The presenter points back to the fixture, so the destructor takes it out of the
// registry first.
class ChangeSizeTest : public qvtest::EffectsTest {
 protected:
  ChangeSizeTest() {
    editor::editing::BindEditingCommands();
    previous_ = platform::ui::ModalPresenters<EntDurModel>::Install(std::make_unique<Scripted>(this));
  }
  ~ChangeSizeTest() override { platform::ui::ModalPresenters<EntDurModel>::Install(std::move(previous_)); }
  struct Scripted final : platform::ui::ModalPresenter<EntDurModel> {
    explicit Scripted(ChangeSizeTest* t) : test(t) {}
    void Show(EntDurModel& m) override {
      // The model is copied before anything is typed, so shown keeps the captions and values the
      // dialog opened with.
      test->shown.push_back(m);
      if (!test->entry) return m.Cancel();
      m.SetEnterSmpTxt(*test->entry);
      m.Ok();
    }
    ChangeSizeTest* test;
  };
  std::optional<std::string> entry;
  std::vector<EntDurModel> shown;

 private:
  std::unique_ptr<platform::ui::ModalPresenter<EntDurModel>> previous_;
};

TEST_F(ChangeSizeTest, ShowsThePresentSizeAndCutsOrPads) {
  using Vec = std::vector<int16_t>;
  struct Case {
    const char* entry;
    int32_t length;  // after
    int32_t undo;    // steps recorded
  };
  // Entries are rounded to whole samples with halves going to the even number: 100.5 becomes 100,
  // which is the present size and records nothing, while 101.5 becomes 102. Zero, empty text and
  // text that is no number leave the file alone; 1 is still accepted.
  const Case cases[] = {{"101", 101, 1}, {"100", 100, 0}, {"0", 100, 0},       {"", 100, 0},
                        {"abc", 100, 0}, {"1", 1, 1},     {"100.5", 100, 0}, {"101.5", 102, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    FileOf(Vec(100, 3), Vec(100, 4));
    entry = c.entry;
    ASSERT_TRUE(editor::core::RunAction("Pop_ChangeSize_Mnu"));
    EXPECT_EQ(Doc().WavWaveINos, c.length);
    EXPECT_EQ(Doc().UnDoListNo(), c.undo);
    if (c.length > 100) {
      // The channels are filled with 3 and 4, so a 0 at the end can only be the added silence.
      EXPECT_EQ(Read(2).back(), 0);
      EXPECT_EQ(Doc().UndoEntry(1).UndoName, "Change Size");
      Doc().Undo();
      EXPECT_EQ(Read(1), Vec(100, 3));
    }
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].Caption, " Change Size (Duration)");
  EXPECT_EQ(shown[0].PromptLbl, "Enter New Size:");
  EXPECT_EQ(shown[0].CurSizeSmpLbl, "100");
  EXPECT_EQ(shown[0].EnterSmpTxt(), "100");
  EXPECT_EQ(shown[0].EnterDurTxt(), shown[0].CurSizeDurLbl);
  EXPECT_FALSE(shown[0].WaiteForUpdateDur);
}

// Setting one text rewrites the other through the rate: 90,000 samples at 1000 Hz are 90 s, and 2
// s are 2,000 samples. Each direction is tried once on the same model.
TEST(EntDurModelTest, TheTwoEntriesFollowEachOtherThroughTheRate) {
  EntDurModel m;
  m.Rate = 1000;
  m.SetEnterSmpTxt("90000");
  EXPECT_EQ(m.EnterDurTxt(), editor::core::SecondsToTimeText(90));
  m.SetEnterDurTxt(editor::core::SecondsToTimeText(2));
  EXPECT_EQ(m.EnterSmpTxt(), "2000");
}

}  // namespace

namespace {

using editor::effectdialogs::LapModel;

// Scripts the lap dialog: the pair holds the selection option and the transition option, and no
// pair means cancel. Tests install nothing themselves, as the constructor and destructor swap the
// presenter in and out.
class LapTest : public qvtest::EffectsTest {
 protected:
  LapTest() {
    editor::editing::BindEditingCommands();
    previous_ = platform::ui::ModalPresenters<LapModel>::Install(std::make_unique<Scripted>(this));
  }
  ~LapTest() override { platform::ui::ModalPresenters<LapModel>::Install(std::move(previous_)); }
  struct Scripted final : platform::ui::ModalPresenter<LapModel> {
    explicit Scripted(LapTest* t) : test(t) {}
    void Show(LapModel& m) override {
      // Recorded before the choice is written into the model, so it shows what the dialog itself
      // offered on opening.
      test->opened.push_back({m.SelcOpn, m.TransOpn});
      if (!test->choice) return m.Cancel();
      m.SelcOpn = test->choice->first;
      m.TransOpn = test->choice->second;
      m.Ok();
    }
    LapTest* test;
  };
  std::optional<std::pair<int32_t, int32_t>> choice;
  std::vector<std::pair<int32_t, int32_t>> opened;

 private:
  std::unique_ptr<platform::ui::ModalPresenter<LapModel>> previous_;
};

TEST_F(LapTest, SmoothAndSimpleJoinsAndOneUndo) {
  using Vec = std::vector<int16_t>;
  const Vec in{1001, 1001, 1001, 1001, 3, 3, 3, 3, 7};
  FileOf(in);
  Select(1, 9);
  choice = {0, 0};
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  // With option 0 the selection holds both parts. Nine samples make two parts of four, and the odd
  // last one, 7, stays as it is. The fade goes over in quarters: 1001 × 3/4 + 3 × 1/4 = 751.5
  // gives 752, then 502, 252.5 gives 252, and at the end the second part alone, 3.
  EXPECT_EQ(Read(1), (Vec{752, 502, 252, 3, 7}));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Lap - Smooth");
  Doc().Undo();
  EXPECT_EQ(Read(1), in);
  EXPECT_EQ(Doc().UnDoListNo(), 0);

  FileOf({30000, -30000, 30000, -30000, 6});
  Select(1, 2);
  choice = {1, 1};
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  // With option 1 the selection is the first part and the two samples after it the second. The
  // simple join adds them without a fade, so 60000 and -60000 are held at 32767 and -32767.
  EXPECT_EQ(Read(1), (Vec{32767, -32767, 6}));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Lap - Simple");
}

TEST_F(LapTest, RoomAroundTheSelectionIsChecked) {
  using Vec = std::vector<int16_t>;
  FileOf(Vec(10, 100));
  Select(5, 7);  // three samples, exactly three after
  choice = {1, 0};
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  // The lap takes out one part's length: three samples laid over the three after them leave 10 - 3
  // = 7. Room exactly as long as the selection is enough.
  EXPECT_EQ(Doc().WavWaveINos, 7);
  FileOf(Vec(10, 100));
  Select(5, 8);  // four samples, two after
  ui.messages.Allow();
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  EXPECT_EQ(Doc().WavWaveINos, 10);
  EXPECT_EQ(ui.messages.shown.back().title, " Lap failed");
  // rfind with position 0 tests for a beginning, so the rest of the message is left open.
  EXPECT_EQ(ui.messages.shown.back().text.rfind("If the current selection is the first part:\r\n", 0), 0u);
  choice = {2, 0};
  Select(4, 7);  // four samples, three before
  ui.messages.Allow();
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  EXPECT_EQ(ui.messages.shown.back().text.rfind("If the current selection is the second part:\r\n", 0), 0u);
  choice = {0, 0};
  // Three samples are too few to be split into two parts, even though the file has room on both
  // sides.
  Select(4, 6);
  ui.messages.Allow();
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  EXPECT_EQ(ui.messages.shown.back().text, "Current selection is too small to lap.");
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

TEST_F(LapTest, TheDialogRemembersItsChoicesAlsoAfterCancel) {
  FileOf(std::vector<int16_t>(10, 1));
  Select(1, 10);
  choice = {2, 1};
  // The whole file is selected as the second part, so the command fails after OK. The choices are
  // stored when the dialog closes and survive that failure.
  ui.messages.Allow();  // too little room before: refused after the dialog
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  choice.reset();
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  // The second cancelled showing is the one that counts: it still opens with {2, 1}, so the cancel
  // before it did not reset the stored choices.
  ASSERT_TRUE(editor::core::RunAction("Edit_Lap_Mnu"));
  EXPECT_EQ(opened.back(), (std::pair<int32_t, int32_t>{2, 1}));
  // A stored option outside the dialog's choices must not reach the command; loading falls back to
  // 0.
  editor::core::SetIniValue("Lap", "SelOpn", "7");
  LapModel m;
  m.Load();
  EXPECT_EQ(m.SelcOpn, 0);
}

}  // namespace

namespace {

class CommandScopeTest : public qvtest::EffectsTest {};

TEST_F(CommandScopeTest, AFailedCommandIsItsOwnUndoStepAndTheNextUndoLeavesItAlone) {
  using Vec = std::vector<int16_t>;
  FileOf({1000, 2000, 3000});
  try {
    // The scope lives inside the try block, so its destructor runs while the exception unwinds. It
    // closes the step there, with the depth already changed.
    editor::store::FileMemoClass::CommandScope scope(Doc(), "8 bits");
    Doc().WaveDataChangeFmt(0, 8, 0, "8 bits");
    throw std::runtime_error("write failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Doc().WavFmtBits, 8);
  ASSERT_EQ(Doc().UnDoListNo(), 1);
  // Without this mark the next command's entries would join the failed step, and its Undo would
  // change the depth too.
  EXPECT_TRUE(Doc().UndoEntry(1).IsLastOperation);
  EXPECT_EQ(Doc().UndoEntry(1).UndoName, "8 bits");
  Doc().WaveDataDelete(1, 1, 1, "Delete", true);  // the next command
  Doc().Undo();
  EXPECT_EQ(Doc().WavFmtBits, 8);  // that command's Undo leaves the depth alone
  // Sample 1 is back after the first Undo, and the values are those of the start because this call
  // changed the format and not the samples.
  EXPECT_EQ(Read(1), (Vec{1000, 2000, 3000}));
  Doc().Undo();
  EXPECT_EQ(Doc().WavFmtBits, 16);
  {
    // A scope that saw no change must not leave an empty step, or the user's next Undo would
    // appear to do nothing.
    editor::store::FileMemoClass::CommandScope scope(Doc(), "Nothing");  // left normally: no change
  }
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

}  // namespace
