// The volume command through the frame on real documents over the real block store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "EffectsFixture.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/VolumeCommand.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "editor/files/OpenSaveClass.h"
#include "support/Listening.h"


namespace {

using namespace editor::effects;
using Vec = std::vector<int16_t>;

class VolumeCommandTest : public qvtest::EffectsTest {};

TEST_F(VolumeCommandTest, FixedModesChangeTheSelectionInOneNamedStep) {
  struct Case {
    int32_t mode;
    Vec in, out;
    int32_t bits;
    const char* undo;
  };
  const Case cases[] = {
      {4, {1000, 1000, 1000, 1000}, {1000, 750, 500, 250}, 16, "Fade Out"},
      {5, {1000, 1000, 1000, 1000}, {0, 250, 500, 750}, 16, "Fade In"},
      {15, {5, 5}, {3, 3}, 16, "Chg. Vol. 70%"},
      {14, {10, 10}, {9, 9}, 16, "Chg. Vol. 85%"},
      {16, {3, 5, -3}, {2, 2, -2}, 16, "Chg. Vol. 50%"},
      {11, {20000, -20000}, {32767, -32768}, 16, "Chg. Vol. 200%"},
      {11, {100, -100}, {127, -128}, 8, "Chg. Vol. 200%"},
      {21, {100, -5}, {0, 0}, 8, "Silence"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.undo);
    FileOf(c.in, {}, c.bits);
    VolumeCommand(c.mode);
    EXPECT_EQ(Read(1), c.out);
    ASSERT_EQ(Doc().UnDoListNo(), 2);  // the replace's delete and insert, one group
    EXPECT_EQ(Doc().UndoEntry(2).UndoName, c.undo);
    EXPECT_TRUE(Doc().DataChanged);
    Doc().Undo();
    EXPECT_EQ(Read(1), c.in);
  }
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(VolumeCommandTest, OnlyTheSelectedChannelAndRangeChange) {
  FileOf({100, 100, 100, 100}, {200, 200, 200, 200});
  Select(2, 3, 2);
  VolumeCommand(21);
  EXPECT_EQ(Read(1), (Vec{100, 100, 100, 100}));
  EXPECT_EQ(Read(2), (Vec{200, 0, 0, 200}));
  // One channel: the bar runs from 0 to 1 over it, then hides.
  EXPECT_FLOAT_EQ(progress.bar.progress.back().value, 1.0f);
  EXPECT_FALSE(progress.bar.visible);
}

TEST_F(VolumeCommandTest, AFadeOverThreeBlocksEqualsTheSampleRuleAndUndoesInOneStep) {
  const int32_t block = Doc(NewSlot(10)).BlockSize();
  ASSERT_EQ(block, 524288);
  const int32_t n = 2 * block + 1000;
  Vec left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    left[static_cast<size_t>(i)] = static_cast<int16_t>((int64_t{i} * 7919) % 60000 - 30000);
    right[static_cast<size_t>(i)] = static_cast<int16_t>(-(i % 20000));
  }
  FileOf(left, right);
  Select(100, n - 50);
  VolumeCommand(5);
  const int64_t sel = n - 50 - 100 + 1;
  auto expect = [&](const Vec& in, int32_t i) -> int16_t {
    if (i < 100 || i > n - 50) return in[static_cast<size_t>(i - 1)];
    const double gain = 0.0 + (1.0 - 0.0) / static_cast<double>(sel) * (i - 100);
    double v = std::nearbyint(gain * in[static_cast<size_t>(i - 1)]);
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
  };
  const Vec outL = Read(1), outR = Read(2);
  for (int32_t i = 1; i <= n; ++i) {
    ASSERT_EQ(outL[static_cast<size_t>(i - 1)], expect(left, i)) << i;
    ASSERT_EQ(outR[static_cast<size_t>(i - 1)], expect(right, i)) << i;
  }
  // Both channels: half the bar each, reported at least every block.
  EXPECT_GE(progress.bar.progress.size(), 6u);
  Doc().Undo();
  EXPECT_EQ(Read(1), left);
  EXPECT_EQ(Read(2), right);
}

TEST_F(VolumeCommandTest, TypedEntriesAreRememberedOnlyWhenAccepted) {
  FileOf(Vec(10, 1000));
  question.fake->answers = {std::string("120~10")};
  VolumeCommand(0);
  ASSERT_EQ(question.fake->asked.size(), 1u);
  EXPECT_EQ(question.fake->asked[0].caption, "Change Volume");
  EXPECT_EQ(question.fake->asked[0].prompt,
            "Enter new volume as percentage of current Volume.\r\n"
            "You can enter two values (Start and End values) using ~ to seperate, (i.e.: 120~10)");
  EXPECT_EQ(question.fake->asked[0].text, "100");
  ASSERT_TRUE(question.fake->asked[0].slider);
  EXPECT_EQ(question.fake->asked[0].slider->Max, 100);
  EXPECT_EQ(question.fake->asked[0].slider->Value, 100);
  const Vec out = Read(1);
  EXPECT_EQ(out.front(), 1200);  // 1.2 × s at the first sample
  EXPECT_EQ(out.back(), static_cast<int16_t>(std::nearbyint((1.2f + (0.1f - 1.2f) / 10.0 * 9) * 1000)));
  EXPECT_EQ(out.back(), 210);  // (0.1 + 1.1 / n) × s at the last
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Adj. Vol. Enter");
  EXPECT_EQ(LastEntries().VolumeText, "120~10");

  // Refused entries: the range message, nothing changes, the last accepted text is offered again.
  for (const char* entry : {"2001", "-1", "10~2500"}) {
    SCOPED_TRACE(entry);
    const int32_t steps = Doc().UnDoListNo();
    question.fake->answers = {std::string(entry)};
    ui.messages.Allow();
    VolumeCommand(0);
    EXPECT_EQ(question.fake->asked.back().text, "120~10");
    ASSERT_FALSE(ui.messages.shown.empty());
    EXPECT_EQ(ui.messages.shown.back().text, "Invalid Entry\nEnter values between 0 to 2000");
    EXPECT_EQ(ui.messages.shown.back().title, "Adjust Volume Failed");
    EXPECT_EQ(Doc().UnDoListNo(), steps);
    EXPECT_EQ(LastEntries().VolumeText, "120~10");
  }
  // Not numbers: the error path, a box without a title of its own.
  for (const char* entry : {"120~", "abc"}) {
    SCOPED_TRACE(entry);
    const int32_t steps = Doc().UnDoListNo();
    question.fake->answers = {std::string(entry)};
    ui.messages.Allow();
    VolumeCommand(0);
    EXPECT_EQ(ui.messages.shown.back().title, platform::ui::ProgramTitle());
    EXPECT_EQ(Doc().UnDoListNo(), steps);
    EXPECT_FALSE(progress.bar.visible);
  }
  // Empty text or Cancel: nothing, no message.
  const size_t messages = ui.messages.shown.size();
  const int32_t steps = Doc().UnDoListNo();
  question.fake->answers = {std::string(""), std::nullopt};
  VolumeCommand(0);
  VolumeCommand(0);
  EXPECT_EQ(ui.messages.shown.size(), messages);
  EXPECT_EQ(Doc().UnDoListNo(), steps);
  EXPECT_EQ(LastEntries().VolumeText, "120~10");
  // Blanks around a number are allowed; 2000 % is the top.
  question.fake->answers = {std::string(" 50 ~ 2000 ")};
  VolumeCommand(0);
  EXPECT_EQ(LastEntries().VolumeText, " 50 ~ 2000 ");
}

TEST_F(VolumeCommandTest, NoFileOrACancelledConfirmationChangesNothing) {
  editor::core::CurrentMonkNo = 0;
  VolumeCommand(4);
  EXPECT_TRUE(core.selConf->shown.empty());
  FileOf({1, 2, 3});
  Select(0, 0);
  VolumeCommand(4);  // the dialog asks how to complete the selection and is cancelled
  EXPECT_EQ(core.selConf->shown.size(), 1u);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(VolumeCommandTest, ARefusedDiskCheckChangesNothing) {
  FileOf(Vec(100, 5));
  ui.system.freeBytes = 0;
  VolumeCommand(11);  // the default disk dialog answers Cancel
  EXPECT_EQ(Read(1), Vec(100, 5));
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

TEST(LastEntryValuesTest, DefaultsArePutInPlaceWhenUnset) {
  ResetLastEntries();
  auto& v = LastEntries();
  EXPECT_EQ(v.VolumeTextOffered(), "100");
  EXPECT_EQ(v.MultiPasteCountOffered(), 5);
  v.MultiPasteCount = 7;
  EXPECT_EQ(v.MultiPasteCountOffered(), 7);
  EXPECT_EQ(v.OtherRateTextOffered(22050), "22050");
  v.SineOffered();
  EXPECT_EQ(v.SineFreq1Text + "," + v.SineFreq2Text + "," + std::to_string(v.SineUseTwo), "200,1000,1");
  EXPECT_EQ(v.SilenceLengthOffered(8000), 8000);
  EXPECT_EQ(v.RepeatTimesOffered(), 2);
  EXPECT_EQ(v.StretchStartOffered(), 150);
  EXPECT_EQ(v.SpeedEndOffered(), 120);
  EXPECT_EQ(v.MoveUpDownTextOffered(), "20");
  EXPECT_EQ(v.MoveDistance, 0);
  EXPECT_FALSE(v.RepeatOn);
  ResetLastEntries();
}

}  // namespace

namespace {

// Three seconds of a 440 Hz stereo sine faded in over its first second and out over its last,
// and the same sine under the ramp "120~10", saved to <build>/listen/ for a person to hear.
TEST_F(VolumeCommandTest, FadesAndARampAreWrittenForListening) {
  Vec sine(3 * 44100);
  for (size_t i = 0; i < sine.size(); ++i)
    sine[i] = static_cast<int16_t>(std::lround(12000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / 44100)));
  FileOf(sine, sine);
  Select(1, 44100);
  VolumeCommand(5);
  Select(2 * 44100 + 1, 3 * 44100);
  VolumeCommand(4);
  EXPECT_EQ(Read(1)[0], 0);
  EXPECT_TRUE(editor::files::OpenSaveClass().FileWriteWave(Doc(), qvtest::ListeningPath("fade-in-out")));
  FileOf(sine, sine);
  question.fake->answers = {std::string("120~10")};
  VolumeCommand(0);
  EXPECT_TRUE(editor::files::OpenSaveClass().FileWriteWave(Doc(), qvtest::ListeningPath("volume-ramp-120-10")));
}

// The disk fills while the writer thread writes the fade's swap files behind it: the fade stops
// with the store's message, the document keeps every sample and no undo step, and once there is
// room again the same fade goes through.
TEST_F(VolumeCommandTest, AFullDiskBehindTheComputationStopsTheFadeAndLeavesTheDocumentAsItWas) {
  bool full = false;
  int32_t names = 0;
  editor::store::StoreHooks hooks;
  hooks.makeTempName = [&] {
    const std::string name = instance + "/swap" + std::to_string(++names) + ".tmp";
    if (full) std::filesystem::create_symlink("/dev/full", name);  // writes fail: no space left
    return name;
  };
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, 10'000'000, hooks));
  const int32_t n = 1'600'000;  // four blocks a channel at the smallest budget
  Vec left(n), right(n);
  for (int32_t i = 0; i < n; ++i) {
    left[static_cast<size_t>(i)] = static_cast<int16_t>(i % 3001 - 1500);
    right[static_cast<size_t>(i)] = static_cast<int16_t>(i % 1234);
  }
  FileOf(left, right);
  editor::store::Store().SetMemoryBudget(0);
  full = true;
  ui.messages.Allow();
  VolumeCommand(5);
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_NE(ui.messages.shown[0].text.find("Disk full"), std::string::npos) << ui.messages.shown[0].text;
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  EXPECT_EQ(Read(1), left);
  EXPECT_EQ(Read(2), right);

  full = false;
  editor::store::Store().CollectGarbageFiles();
  VolumeCommand(5);
  EXPECT_EQ(ui.messages.shown.size(), 1u);
  ASSERT_GT(Doc().UnDoListNo(), 0);
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Fade In");
  EXPECT_EQ(Read(1)[0], 0);
  EXPECT_EQ(Read(1)[n / 2], static_cast<int16_t>(std::nearbyint(0.5 * left[n / 2])));
  editor::store::Store().SetMemoryBudget(10'000'000);
}

}  // namespace
