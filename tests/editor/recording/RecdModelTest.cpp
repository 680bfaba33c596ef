// The older recorder's engine: capture sizes, chunk processing and its rules, hot keys and the
// hand-over, fed chunk by chunk as a capture engine feeds it.
#include <gtest/gtest.h>

#include "RecordingFixture.h"
#include "editor/recording/OldCaptureSizes.h"
#include "editor/recording/RecdModel.h"
#include "editor/store/BlockStore.h"
#include "editor/store/FileCarrBuffClass.h"
#include "platform/system/WriteFaults.h"

namespace qvtest {
namespace {

using editor::recording::OldCaptureSizes;
using editor::recording::RecdModel;

TEST(OldCaptureSizes, ChunksAreWholeFramesAtEveryRate) {
  struct Case {
    float secs;
    int32_t rate, bits, channels, buffer, half, frames, api;
  } cases[] = {{0.2f, 44100, 16, 2, 70560, 35280, 8820, 35280},
               {0.1f, 22050, 16, 1, 8820, 4410, 2205, 4410},
               {0.1f, 11025, 16, 2, 8820, 4408, 1102, 4408},
               {0.5f, 8000, 8, 1, 8000, 4000, 4000, 4000}};
  for (const Case& c : cases) {
    const auto s = OldCaptureSizes::For(c.secs, c.rate, c.bits, c.channels);
    EXPECT_EQ(s.BufferBytes, c.buffer) << c.rate;
    EXPECT_EQ(s.HalfBytes, c.half) << c.rate;
    EXPECT_EQ(s.FramesPerHalf, c.frames) << c.rate;
    EXPECT_EQ(s.ApiBytes, c.api) << c.rate;
  }
  EXPECT_EQ(editor::recording::FromUnsigned8(0), -128);
  EXPECT_EQ(editor::recording::FromUnsigned8(128), 0);
  EXPECT_EQ(editor::recording::FromUnsigned8(255), 127);
}

TEST(OldRecorderChunks, TheLevelProbesFourFrames) {
  EXPECT_EQ(RecdModel::ChunkPeak({0, 100, -20000, 300, 50}, 4), 20000);
  EXPECT_EQ(RecdModel::ChunkPeak({0, -32768}, 1), 32768);
  EXPECT_EQ(RecdModel::ChunkPeak({0, 7, 9999, 9999}, 1), 7);
  EXPECT_EQ(RecdModel::ChunkPeak({0}, 0), 0);
}

class OldRecorder : public RecordingTest {
 protected:
  void Open(int32_t rate, int32_t at = 1) {
    Document(rate, 2, 1000, at);
    ASSERT_TRUE(recd.InitilizeForm());
    recd.CaptureState = 1;  // the engine opened
  }
  // Count chunks of Frames frames, each sample V (the right channel −V).
  void Chunks(int count, int32_t frames, int16_t v) {
    for (int i = 0; i < count; ++i) {
      recd.ChunkFrames = frames;
      recd.CapturedL.assign(static_cast<size_t>(frames) + 1, v);
      recd.CapturedR.assign(static_cast<size_t>(frames) + 1, static_cast<int16_t>(-v));
      recd.ProcessCapturedBuffer();
    }
  }
  RecdModel recd;
};

// A BuffLen setting is announced and used, raised to half a second of the take when it could not
// hold the longest chunk; 0 gives the default window quietly.
TEST_F(OldRecorder, ABuffLenShorterThanAChunkIsRaisedAfterItsAnnouncement) {
  struct Case {
    int32_t setting, rate, window;
    const char* message;
  } cases[] = {{0, 44100, 131072, nullptr},
               {200000, 44100, 200000, "BuffLen = 200000"},
               {1000, 11025, 5513, "BuffLen = 1000"},
               {1000, 44100, 22050, "BuffLen = 1000"}};
  for (const Case& c : cases) {
    Document(c.rate, 2, 1000);
    recd.BuffLen = c.setting;
    if (c.message) ui.messages.Allow();
    const size_t before = ui.messages.Texts().size();
    ASSERT_TRUE(recd.InitilizeForm());
    EXPECT_EQ(recd.CarrierWindow, c.window) << c.setting;
    EXPECT_EQ(recd.CarrierL->BuffLength(), c.window) << c.setting;
    if (c.message) {
      ASSERT_EQ(ui.messages.Texts().size(), before + 1);
      EXPECT_EQ(ui.messages.Texts().back(), c.message);
    } else {
      EXPECT_EQ(ui.messages.Texts().size(), before);
    }
  }
  // The chunks of a take then go in without "Out of limit - Error".
  recd.CaptureState = 1;
  recd.StartRecording();
  Chunks(3, 22050, 100);
  EXPECT_EQ(recd.RecordedFrames, 3 * 22050);
}

TEST_F(OldRecorder, StopAfterAppendsFiftyChunksOfTenSecondsAndStopsOnTheNext) {
  Open(44100);
  recd.StopAfterOn = true;
  recd.StopAfterSecs = 10;
  recd.StartRecording();
  Chunks(50, 8820, 1000);
  EXPECT_EQ(recd.CaptureState, 2);
  Chunks(1, 8820, 1000);
  EXPECT_EQ(recd.CaptureState, 1);
  EXPECT_EQ(recd.RecordedFrames, 441000);
  EXPECT_EQ(recd.Rec_Stat_Lbl, "Recording Done");
  EXPECT_EQ(recd.Start_Btn_Caption[0], "Restart");
}

TEST_F(OldRecorder, SilenceSwitchesOnceAStretchThenStopsOrPausesFirst) {
  Open(8000);
  recd.SwitchOn = recd.StopSilentOn = true;
  recd.SwitchSecs = recd.StopSilentSecs = 90;
  recd.StartRecording();
  Chunks(2, 4000, 10000);
  Chunks(179, 4000, 0);
  EXPECT_TRUE(recd.SplitPositions.empty());
  Chunks(1, 4000, 0);  // 90 s of silence
  EXPECT_EQ(recd.SplitPositions, std::vector<int32_t>{2 * 4000 + 179 * 4000});
  EXPECT_EQ(recd.SwitchFilesLbl, "Switched new files: 1");
  EXPECT_EQ(recd.CaptureState, 2);
  Chunks(1, 4000, 0);
  EXPECT_EQ(recd.CaptureState, 1);

  RecdModel paused;
  paused.TakeRate = 8000;
  paused.FullScale = 32767;
  paused.SwitchOn = paused.PauseSilentOn = true;
  paused.SwitchSecs = 90;
  paused.PauseSilentSecs = 60;
  paused.CaptureState = 1;
  paused.StartRecording();
  for (int i = 0; i < 400; ++i) {
    paused.ChunkFrames = 4000;
    paused.CapturedL.assign(4001, 0);
    paused.ProcessCapturedBuffer();
  }
  EXPECT_EQ(paused.CaptureState, 3);
  EXPECT_TRUE(paused.SplitPositions.empty());
}

TEST_F(OldRecorder, AScheduledStartBeginsTheTakeWithTheNextChunk) {
  Open(44100);
  recd.StartAtOn = true;
  recd.StartAtSecs = 63000;
  ui.clock.secondsSinceMidnight = 62999.5;
  Chunks(1, 4410, 500);
  EXPECT_EQ(recd.CaptureState, 1);
  ui.clock.secondsSinceMidnight = 63000.4;
  Chunks(1, 4410, 500);
  EXPECT_EQ(recd.CaptureState, 2);
  EXPECT_EQ(recd.RecordedFrames, 0);
  Chunks(1, 4410, 500);
  EXPECT_EQ(recd.RecordedFrames, 4410);
}

TEST_F(OldRecorder, HotKeysPutSilencesAndBookmarksIntoTheHandOver) {
  Open(44100, 101);
  recd.HotSilenceOn[1] = true;
  recd.HotBookmarkB = recd.HotBookmarkN = true;
  recd.StartRecording();
  Chunks(40, 4410, 700);  // 4 s
  recd.Form_KeyDown(66);
  Chunks(50, 4410, 700);  // 9 s
  recd.Form_KeyDown(78);
  EXPECT_EQ(recd.Bookmarks[0].From, 176400);
  EXPECT_EQ(recd.Bookmarks[0].To, 396900);
  Chunks(10, 4410, 700);  // 10 s
  recd.Form_KeyDown(50);  // 2 s of silence
  Chunks(20, 4410, 700);  // 12 s
  recd.Form_KeyDown(78);
  EXPECT_EQ(recd.Bookmarks[0].To, 529200 + 88200);
  Chunks(30, 4410, 700);  // 15 s
  recd.Form_KeyDown(66);
  recd.StopRecording();
  recd.Done_Btn_Click();
  EXPECT_TRUE(recd.Unloaded);
  auto& doc = Doc();
  ASSERT_EQ(doc.WavWaveINos, 1000 + 661500 + 88200);
  const auto l = Read(1);
  EXPECT_EQ(l[100], 700);                 // the take from the point
  EXPECT_EQ(l[100 + 441000 - 1], 700);
  EXPECT_EQ(l[100 + 441000], 0);          // the silence at 10 s
  EXPECT_EQ(l[100 + 441000 + 88199], 0);
  EXPECT_EQ(l[100 + 441000 + 88200], 700);
  EXPECT_EQ(Read(2)[100], -700);
  auto& slot = Slot(current);
  ASSERT_EQ(slot.BookmarkCount, 2);
  EXPECT_EQ(slot.BookmarkList[1].Type, 2);
  EXPECT_EQ(slot.BookmarkList[2].Name, "Recorded-2");
  EXPECT_EQ(slot.BookmarkList[2].PositionFrom, 101 + 749700);
  EXPECT_EQ(slot.BookmarkList[2].Floating, 1);
  EXPECT_EQ(slot.BookmarkList[2].Height, 60);
  EXPECT_EQ(slot.BookmarkList[2].Color, 16777215);
  doc.Undo();
  EXPECT_EQ(doc.WavWaveINos, 1000);
}

TEST_F(OldRecorder, TwoSwitchesGiveTheCurrentFileAndTwoNewFiles) {
  Open(8000);
  recd.SwitchOn = true;
  recd.SwitchSecs = 1;
  recd.StartRecording();
  Chunks(2, 800, 9000);
  Chunks(10, 800, 0);
  Chunks(2, 800, 9000);
  Chunks(10, 800, 0);
  Chunks(1, 800, 9000);
  recd.StopRecording();
  ASSERT_EQ(recd.SplitPositions.size(), 2u);
  const int32_t first = current;
  recd.Done_Btn_Click();
  EXPECT_EQ(editor::core::CurrentMonkNo, first + 2);
  EXPECT_EQ(Doc(first).WavWaveINos, 1000 + recd.SplitPositions[0] - 1);
  EXPECT_EQ(Doc(first + 2).WavFmtFreq, 8000);
  EXPECT_EQ(Doc(first + 2).WavWaveINos, 25 * 800 - recd.SplitPositions[1] + 1 + 1);
}

TEST_F(OldRecorder, ATakeIsQuestionedByTheUsersCloseOnly) {
  Open(44100);
  EXPECT_FALSE(recd.UserCloseRefused());
  recd.StartRecording();
  Chunks(25, 8820, 100);
  ui.messages.Allow();
  EXPECT_TRUE(recd.UserCloseRefused());
  EXPECT_EQ(ui.messages.Texts().back(),
            "You have recorded for a duration of 0:00:05.\r\n\r\nTo insert recording to file use 'Done' button,\r\nOr\r\n"
            "To ignore the recording use 'Cancel' button.");
}

// A full disk while the older recorder writes its take: the take stops at the first failed write
// with the user told, counts only the frames both files hold, and Done inserts exactly those.
class OldRecorderFullDisk : public OldRecorder {
 protected:
  static constexpr int32_t kChunk = 4410;  // frames; each chunk costs its carrier 2 + 8820 bytes
  ~OldRecorderFullDisk() override { platform::system::ClearWriteFaults(); }
  // Chunks 1..Count, chunk k all 100 k (right −100 k).
  void Numbered(int count, int first = 1) {
    for (int k = first; k < first + count; ++k) Chunks(1, kChunk, static_cast<int16_t>(100 * k));
  }
  // The left channel a take of Frames frames of numbered chunks holds.
  static std::vector<int16_t> Expected(int32_t frames, int first = 1) {
    std::vector<int16_t> v;
    for (int32_t i = 0; i < frames; ++i) v.push_back(static_cast<int16_t>(100 * (first + i / kChunk)));
    return v;
  }
  static std::vector<int16_t> Negated(std::vector<int16_t> v) {
    for (auto& x : v) x = static_cast<int16_t>(-x);
    return v;
  }
  std::string Folder() const { return editor::store::Store().InstanceFolder(); }
  std::string StoppedText() const {
    return "Recording stopped: the disk is full (" + Folder() + ").\r\nDone inserts what was recorded.";
  }
  // Done, then the document holds Frames frames of the take at 501.
  void ExpectInserted(int32_t frames, int first = 1) {
    recd.Done_Btn_Click();
    EXPECT_TRUE(recd.Unloaded);
    ASSERT_EQ(Doc().WavWaveINos, 1000 + std::max(frames, 1));
    const auto l = Read(1), r = Read(2);
    const std::vector<int16_t> gotL(l.begin() + 500, l.begin() + 500 + frames);
    const std::vector<int16_t> gotR(r.begin() + 500, r.begin() + 500 + frames);
    EXPECT_EQ(gotL, Expected(frames, first));
    EXPECT_EQ(gotR, Negated(Expected(frames, first)));
  }
};

TEST_F(OldRecorderFullDisk, TheTakeStopsAtTheFirstFailedWriteWithEveryFrameBothFilesHold) {
  // Room for the writes of chunks 1 and 2 (4 + 17644 bytes), then: none; the third chunk's left
  // write-back cut after 500 samples; the left one whole and the right one cut after 300.
  struct Case {
    int64_t roomAfterTwo;
    int32_t kept;  // frames both files hold
    int failing;   // the chunk whose write failed
  } cases[] = {{-17648, 0, 1}, {2 + 1000, kChunk, 3}, {2 + 8820 + 2 + 600, kChunk + 300, 3}};
  for (const Case& c : cases) {
    Open(44100, 501);
    recd.StartRecording();
    platform::system::FailWritesUnder(Folder(), 4 + 17644 + c.roomAfterTwo);
    ui.messages.Allow();
    const size_t before = Texts().size();
    Numbered(4);
    ASSERT_EQ(Texts().size(), before + 1) << c.kept;
    EXPECT_EQ(Texts().back(), StoppedText());
    EXPECT_EQ(recd.CaptureState, 1);
    EXPECT_EQ(recd.Rec_Stat_Lbl, "Stopped: disk full");
    EXPECT_TRUE(recd.Done_Btn_Enabled && recd.Cancel_Btn_Enabled && recd.Start_Btn_Enabled[0]);
    EXPECT_EQ(recd.RecordedFrames, c.kept);
    EXPECT_EQ(recd.ElapsedFrames, c.failing * kChunk);
    Numbered(2, 5);  // capture goes on; nothing more is written or said
    EXPECT_EQ(Texts().size(), before + 1);
    ExpectInserted(c.kept);
    recd.Unloaded = false;
    platform::system::ClearWriteFaults();
  }
}

TEST_F(OldRecorderFullDisk, AFullDiskAtDoneInsertsWhatTheFilesHoldAndSaysSo) {
  Open(44100, 501);
  recd.HotSilenceOn[0] = true;
  recd.HotSilenceSecs[0] = 0.1f;
  recd.StartRecording();
  Numbered(5);
  recd.Form_KeyDown(49);  // a silence at the take's end, 5 chunks in
  recd.StopRecording();
  // The fifth chunk is still in memory: at Done the left one is written whole, the right one
  // after 300 samples only.
  platform::system::FailWritesUnder(Folder(), 8820 + 600);
  ui.messages.Allow();
  recd.Done_Btn_Click();
  EXPECT_EQ(Texts().back(),
            "Recording cut short: the disk is full (" + Folder() + ").\r\nWhat was written is inserted.");
  recd.Unloaded = false;
  // The silence follows the frames kept.
  ASSERT_EQ(recd.SilenceInserts.size(), 1u);
  EXPECT_EQ(recd.SilenceInserts[0].Position, 4 * kChunk + 300);
  ASSERT_EQ(Doc().WavWaveINos, 1000 + 4 * kChunk + 300 + kChunk);
  const auto right = Read(2);
  EXPECT_EQ(std::vector<int16_t>(right.begin() + 500, right.begin() + 500 + 4 * kChunk + 300),
            Negated(Expected(4 * kChunk + 300)));
}

TEST_F(OldRecorderFullDisk, RoomAgainAfterAFailureGivesAWholeShorterTakeAndCancelDiscardsAFailedOne) {
  Open(44100, 501);
  recd.StartRecording();
  platform::system::FailWritesUnder(Folder(), 4 + 17644 + 1000);
  ui.messages.Allow();
  Numbered(4);
  ASSERT_EQ(recd.CaptureState, 1);
  // Cancel while the disk is still full: nothing is written, the document stays.
  recd.Cancel_Btn_Click();
  EXPECT_TRUE(recd.Unloaded);
  EXPECT_EQ(Doc().WavWaveINos, 1000);
  recd.Unloaded = false;

  // Room again: Restart records a take shorter than the failed one; only the new take goes in.
  platform::system::ClearWriteFaults();
  Open(44100, 501);
  recd.StartRecording();
  Numbered(12);
  recd.StopRecording();
  recd.StartRecording();
  Numbered(1, 20);
  recd.StopRecording();
  EXPECT_EQ(Texts().size(), 1u);
  ExpectInserted(kChunk, 20);
}

}  // namespace
}  // namespace qvtest

#include <cstdlib>

#include "editor/recording/VolumeControl.h"

namespace qvtest {
namespace {

TEST_F(OldRecorder, TheSourceButtonsStartTheVolumeProgramByArgumentList) {
  editor::core::SetIniValue("Record", "VolumeControlProgram", "/bin/true");
  editor::recording::StartVolumeControl(2);
  editor::recording::StartVolumeControl(1);
  ASSERT_EQ(ui.system.started.size(), 2u);
  EXPECT_EQ(ui.system.started[0].program, "/bin/true");
  EXPECT_EQ(ui.system.started[0].args, std::vector<std::string>{"--tab=4"});
  EXPECT_EQ(ui.system.started[1].args, std::vector<std::string>{"--tab=3"});

  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", "/usr/local/bin:/usr/bin", 1);
  editor::core::SetIniValue("Record", "VolumeControlProgram", "no-such-volume-program");
  ui.messages.Allow();
  editor::recording::StartVolumeControl(2);
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(ui.messages.Texts().back(),
            "The file no-such-volume-program is not found in /usr/local/bin and /usr/bin\r\nthat is needed to set "
            "recording sound source\r\nPlease set recording source using volume control in windows task bar.");
  EXPECT_EQ(ui.system.started.size(), 2u);
  EXPECT_EQ(editor::recording::FindProgram("true", "/nowhere:/bin"), "/bin/true");
}

}  // namespace
}  // namespace qvtest
