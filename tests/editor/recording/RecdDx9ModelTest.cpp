// The recording window's set-up, poll, rules, hot keys, transport and closing, over the scripted
// capture service.
#include <gtest/gtest.h>

#include "RecordingFixture.h"

namespace qvtest {
namespace {

using editor::recording::Rgb;

// Ties the requested buffer size to the half length and checks that split points count in those
// halves. With the default setting, 0.4 s of 16-bit stereo at 44100 Hz is 70560 bytes; half of
// that is 35280 bytes, or 8820 frames of 4 bytes.
TEST_F(RecordingTest, TheBufferAndSplitPointsFollowTheServicesCutOfItsBuffer) {
  Document(44100, 2, 44100, 1001);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Called("Service02(2,44100,16,70560)"));
  EXPECT_EQ(model.FramesPerHalf, 8820);

  // At 11025 Hz a tenth of a second is 8820 bytes, which the service cuts to 1102 frames a half.
  editor::core::SetIniValue("Record", "CapBuffSize", "1");
  // The switch rule must be stored before Load, because the new model takes its rules from the
  // settings.
  editor::core::SetIniValue("Record", "SwitchIfSilentfor", "1");
  editor::core::SetIniValue("Record", "SwitchTime", "1");
  editor::recording::RecdDx9Model other;
  Document(11025, 2, 100);
  other.Load();
  ASSERT_TRUE(other.InitilizeForm() && other.InitilizeDriver());
  EXPECT_TRUE(Called("Service02(2,11025,16,8820)"));
  EXPECT_EQ(other.FramesPerHalf, 1102);
  other.StartRecording();
  // Ten halves of a nominal 0.1 s meet the 1 s switch time, although 10 * 1102 = 11020 frames fall
  // just short of the 11025 in a full second. The split point is that real frame count, so it
  // stays in step with what the service delivered.
  for (int i = 0; i < 10; ++i) {
    capture.fake->Half(0, 0, other.FramesPerHalf);
    other.PollCapture();
  }
  EXPECT_EQ(other.SplitPoints, std::vector<int32_t>{11020});
  EXPECT_EQ(other.SwitchFilesLbl, "Switched new files: 1");
  EXPECT_TRUE(other.SwitchFilesLblVisible);
}

TEST_F(RecordingTest, TheFormatAndInsertLabelsNameTheChosenChannelsAndPoint) {
  struct Case {
    int32_t channels, selected;
    const char* format;
  } cases[] = {{2, 0, "(Stereo, 44100 Hz,  16 Bits)"},
               {2, 2, "(Mono, 44100 Hz,  16 Bits)"},
               {1, 0, "(Mono, 44100 Hz,  16 Bits)"}};
  // A new model is loaded for each case so that no label carries over. Selecting one channel of a
  // stereo document must read as Mono, just like a document with one channel. Sample 1001 lies
  // about 0.02 s in, hence 0:00:00.
  for (const Case& c : cases) {
    Document(44100, c.channels, 44100, 1001);
    Select(1001, 1001, c.selected);
    editor::recording::RecdDx9Model m;
    m.Load();
    ASSERT_TRUE(m.InitilizeForm());
    EXPECT_EQ(m.Fmt_Lbl, c.format);
    EXPECT_EQ(m.InsertLbl, "Sample:1001 (0:00:00)");
  }
}

TEST_F(RecordingTest, ThePollRedrawsOncePerHalfOrStateAndShowsEachStatesLook) {
  Document(44100, 2, 1000);
  ASSERT_TRUE(Open());
  Poll();  // the first poll sees state 1: a change from the load, with nothing to show
  EXPECT_EQ(model.Rec_Stat_Lbl.Text, "Ready");
  // The counters are taken after the first poll has absorbed the change of state. Two more polls
  // with no new half and no new state must leave both as they were.
  const int before = changes, draws = levelDraws;
  Poll();
  Poll();
  EXPECT_EQ(changes, before);
  EXPECT_EQ(levelDraws, draws);

  model.picRecord_Click();
  EXPECT_TRUE(model.RecordLocked && model.DoneLocked && model.CancelLocked);
  EXPECT_FALSE(model.PauseLocked || model.StopLocked);
  // The channels differ on purpose: the level must follow the louder one, 16384, and not the 100
  // on the right or an average.
  Halves(1, 16384, 100);
  EXPECT_EQ(model.Rec_Stat_Lbl, (editor::recording::LabelText{"Now Recording...", Rgb(221, 0, 0)}));
  EXPECT_FLOAT_EQ(model.LastLevel, 16384.0f / 32767.0f);
  EXPECT_EQ(model.Start_Btn[1].Caption, "Pause");
  EXPECT_FALSE(model.Done_Btn.Enabled || model.Cancel_Btn.Enabled || model.MoreOpnsBtn.Enabled);

  model.picPause_Click();
  Halves(1);
  EXPECT_EQ(model.Rec_Stat_Lbl, (editor::recording::LabelText{"Recording Paused", Rgb(204, 204, 204)}));
  EXPECT_EQ(model.Start_Btn[1].Caption, "Continue");
  EXPECT_TRUE(model.PauseShowsContinue);
  EXPECT_EQ(model.Dur_Lbl[0], "0:00:00 [P]");

  model.picStop_Click();
  // The pause mark leaves the duration as soon as Stop is clicked, before another half arrives.
  EXPECT_EQ(model.Dur_Lbl[0], "0:00:00");
  Halves(1);
  EXPECT_EQ(model.Rec_Stat_Lbl, (editor::recording::LabelText{"Recording Done", Rgb(0, 168, 0)}));
  EXPECT_EQ(model.Start_Btn[0].Caption, "Restart");
  EXPECT_TRUE(model.Done_Btn.Enabled && model.Cancel_Btn.Enabled);
  EXPECT_FALSE(model.RecordLocked || model.DoneLocked || model.CancelLocked);
  EXPECT_TRUE(model.PauseLocked && model.StopLocked);
  ASSERT_FALSE(core.guides->shown.empty());
  EXPECT_EQ(core.guides->shown.back().ImageTag, "Recording Done");
}

// CapBuffSize 5 gives halves of 0.5 s, so 179 of them are 89.5 s and the 180th reaches the 90 s
// that both rules wait for. One half carries out one rule: the switch takes the 180th and the
// pause has to wait for the next.
TEST_F(RecordingTest, WithEqualSilenceTimesTheSwitchComesFirstThenThePause) {
  editor::core::SetIniValue("Record", "CapBuffSize", "5");
  for (const char* key : {"SwitchIfSilentfor", "PauseIfSilentfor"}) editor::core::SetIniValue("Record", key, "1");
  Document(8000, 2, 10);
  ASSERT_TRUE(Open());
  model.StartRecording();
  Halves(179, 0, 0);
  EXPECT_TRUE(model.SplitPoints.empty());
  Halves(1);  // 90 s of silence
  EXPECT_EQ(model.SwitchFilesLbl, "Switched new files: 1");
  EXPECT_EQ(capture.fake->state, 2);
  Halves(1);  // the same stretch goes on: the pause rule follows
  EXPECT_EQ(capture.fake->state, 3);
  // The silence is still the same stretch, so the half that pauses must not add a second split.
  EXPECT_EQ(model.SplitPoints.size(), 1u);
}

TEST_F(RecordingTest, OneLoudHalfResetsTheSilenceAndContinuesAPausedTake) {
  editor::core::SetIniValue("Record", "PauseIfSilentfor", "1");
  editor::core::SetIniValue("Record", "PauseTime", "1");
  editor::core::SetIniValue("Record", "ContinWhenNotSilen", "1");
  Document(44100, 2, 10);
  ASSERT_TRUE(Open());
  // 0.1 * 32767 is 3276.7, rounded up to 3277. The loud halves below, 5000 and 4000, lie above it.
  EXPECT_EQ(capture.fake->threshold, 3277);  // 0.1 of full scale as the service's own trigger
  model.StartRecording();
  Halves(4);
  // Without this reset the silence would reach 1 s during the next four halves and the take would
  // pause too early.
  Halves(1, 5000, 0);  // loud: the stretch starts again
  Halves(4);
  EXPECT_EQ(capture.fake->state, 2);
  Halves(1);  // 5 silent halves of 0.2 s
  EXPECT_EQ(capture.fake->state, 3);
  // Sound on the right channel alone is enough to continue the take.
  Halves(1, 0, 4000);
  EXPECT_EQ(capture.fake->state, 2);
  EXPECT_FLOAT_EQ(model.SilentSeconds, 0);
}

TEST_F(RecordingTest, TimedAndScheduledRulesStartAndStopTakes) {
  editor::core::SetIniValue("Record", "StartRecordAt", "1");
  editor::core::SetIniValue("Record", "StopAfterRecfor", "1");
  editor::core::SetIniValue("Record", "RecordTime", "1");
  Document(44100, 2, 10);
  ASSERT_TRUE(Open());
  // 63000 is 17:30:00 in seconds since midnight. Half a second before it the take must not start,
  // so the time may not be rounded up.
  ui.clock.secondsSinceMidnight = 62999.5;
  Halves(1);
  EXPECT_EQ(capture.fake->state, 1);
  ui.clock.secondsSinceMidnight = 63000.4;
  Halves(1);
  EXPECT_EQ(capture.fake->state, 2);
  Halves(5, 20000, 20000);  // 1 s recorded: the timed stop
  EXPECT_EQ(capture.fake->state, 1);
  // Seven halves arrived but five were written: the half that triggers the start is not part of
  // the take.
  EXPECT_EQ(capture.fake->written, 5);
}

// At 10000 Hz a 0.1 s half is 1000 frames, which keeps the positions easy to follow. InsSilen
// holds the on flags of hot keys 1 to 5 and InsSilenVal their lengths in seconds.
TEST_F(RecordingTest, HotKeysActWhileATakeRunsAndBookmarkKeysOnlyWhenOn) {
  editor::core::SetIniValue("Record", "CapBuffSize", "1");
  editor::core::SetIniValue("Record", "InsSilen", "1,0,1,0,0");
  editor::core::SetIniValue("Record", "InsSilenVal", "2,2,0,4,10");
  Document(10000, 2, 10);
  ASSERT_TRUE(Open());
  model.Form_KeyDown(49);  // no take yet
  model.StartRecording();
  Halves(1);
  model.Form_KeyDown(49);
  model.Form_KeyDown(50);   // hot key 2 is off
  model.Form_KeyDown(99);   // key 3 on the pad: on, but its length reads 0.1 (the least)
  model.Form_KeyDown(66);   // "B" is off
  ASSERT_EQ(model.SilenceInserts.size(), 2u);
  EXPECT_EQ(model.SilenceInserts[0].Position, 1000);
  EXPECT_FLOAT_EQ(model.SilenceInserts[1].Seconds, 0.1f);
  // Key 1 adds 2 s, or 20000 samples, and key 3 adds 0.1 s, or 1000. The presses before the take
  // and on key 2 add nothing.
  EXPECT_EQ(model.InsertedSilenceSamples, 21000);
  EXPECT_TRUE(model.HotBookmarks.empty());

  model.Options.HotBkMrkB = true;
  Halves(2);
  model.Form_KeyDown(66);
  model.Form_KeyDown(66);
  model.Form_KeyDown(78);  // "N" is off
  Halves(1);
  model.Options.HotBkMrkN = true;
  model.Form_KeyDown(78);
  ASSERT_EQ(model.HotBookmarks.size(), 2u);
  // Bookmarks count the inserted silence too: three halves give 3000 frames, plus 21000 makes
  // 24000. Each "B" opens a bookmark of its own, even at the same position.
  EXPECT_EQ(model.HotBookmarks[0].From, 24000);
  EXPECT_EQ(model.HotBookmarks[0].To, 24000);
  // "N" moves the end of the latest bookmark to the current position, 4000 + 21000, and leaves the
  // earlier one alone.
  EXPECT_EQ(model.HotBookmarks[1].To, 25000);
}

TEST_F(RecordingTest, FailedSetUpsAndStartsSayWhy) {
  Document(44100, 2, 10);
  capture.fake->answer02 = 0;
  ui.messages.Allow(3);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Texts().back(), "Failed to create DirectX Sound Capture Buffer");
  EXPECT_TRUE(model.PollStopped);

  editor::recording::RecdDx9Model missing;
  capture.fake->missing = true;
  missing.Load();
  // The form sets up even without the service library; the driver step is the one that fails, with
  // the loader's own text on a second line.
  ASSERT_TRUE(missing.InitilizeForm());
  EXPECT_FALSE(missing.InitilizeDriver());
  EXPECT_EQ(Texts().back(),
            "Failed to create DirectX Sound Capture Buffer\r\nQuilvatoneService3.so: cannot open shared object file");

  capture.fake->missing = false;
  capture.fake->answer02 = 1;
  capture.fake->answer09 = 0;
  editor::recording::RecdDx9Model refused;
  refused.Load();
  ASSERT_TRUE(refused.InitilizeForm() && refused.InitilizeDriver());
  refused.picRecord_Click();
  EXPECT_EQ(Texts().back(), "Recording Failed");
  // A refused start must put the locks back, so that Record can be tried again and Stop stays
  // locked.
  EXPECT_FALSE(refused.RecordLocked);
  EXPECT_TRUE(refused.StopLocked);
}

TEST_F(RecordingTest, APendingTakeIsQuestionedByTheCloseCommandAndTheCloseBoxButNotByDoneOrCancel) {
  Document(44100, 2, 10);
  ASSERT_TRUE(Open());
  model.picRecord_Click();
  // 25 halves of 0.2 s make the 5 s quoted in the question.
  Halves(25, 1000, 1000);
  model.picStop_Click();
  Halves(1);
  const std::string question =
      "You have recorded for a duration of 0:00:05.\r\n\r\nTo insert recording to file use 'Done' button,\r\nOr\r\nTo "
      "ignore the recording use 'Cancel' button.";
  ui.messages.Allow(2);
  // True means the close is refused. The argument tells who is closing: 0 is the user here, while
  // 2 in the next test is the end of the session.
  EXPECT_TRUE(model.QueryUnload(0));
  EXPECT_EQ(Texts().back(), question);
  model.picClose_Click();
  EXPECT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts().back(), question);
  EXPECT_FALSE(model.Unloaded);
  EXPECT_TRUE(shows.empty());  // never hidden
  EXPECT_FALSE(model.PollStopped);
  EXPECT_EQ(model.CloseBoxUsed, 0);

  model.picCancel_Click();
  EXPECT_TRUE(model.Unloaded);
  // Still two messages, so Cancel asked nothing. The window is then hidden once, the main window
  // comes back once and the document keeps its 10 samples.
  EXPECT_EQ(Texts().size(), 2u);
  EXPECT_EQ(shows, std::vector<bool>{false});
  EXPECT_EQ(mainWindowReturns, 1);
  EXPECT_EQ(recorders.fake->log.back(), "LeaveRecordMode");
  EXPECT_EQ(capture.fake->calls.back(), "Service03");
  EXPECT_EQ(Doc().WavWaveINos, 10);
}

TEST_F(RecordingTest, TheSessionsEndReleasesCaptureAndWritesSettingsOnly) {
  Document(44100, 2, 10);
  ASSERT_TRUE(Open());
  model.picRecord_Click();
  Halves(3);
  // The take is still running, yet the close is let through. Unlike Cancel, this path neither
  // returns to the main window nor logs anything with the recorders.
  EXPECT_FALSE(model.QueryUnload(2));
  EXPECT_EQ(capture.fake->calls.back(), "Service03");
  EXPECT_EQ(Ini("Record", "CapBuffSize"), "2");
  EXPECT_EQ(mainWindowReturns, 0);
  EXPECT_TRUE(recorders.fake->log.empty());
}

}  // namespace
}  // namespace qvtest
