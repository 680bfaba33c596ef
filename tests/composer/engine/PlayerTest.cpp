// The player's back ends: the streaming one over the recording sound-output library, the
// sound-player one on the deterministic device, and a missing library.
#include <filesystem>

#include "platform/error/ProjectError.h"
#include "tests/composer/engine/PlayFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using Lines = std::vector<std::string>;

class PlayerTest : public PlayTest {
 protected:
  // Goes straight to the player with play always true, so SoundDeviceState and the host are not
  // involved. The loop argument is separate from PlayLoopOn, which a test sets itself where
  // continue or replay needs it.
  void Play(const WaveRec& w, bool loop) {
    ComposerPlayer().WriteWaveMemo(w.Bits, w.Channels, w.Rate, w.Count, w.Left, w.Right, true, loop);
  }
};

// A streaming back end that refuses the window, so the player falls back to the sound player.
class RefusingDx9 : public PlayDx9Class {
 public:
  // Answers false without calling the base class. A refusal leads to the sound player, unlike an
  // exception, which leaves the player with no back end.
  bool PutONDx9Ds(int32_t) override { return false; }
};

// DxObj takes and answers through its one argument. Zero means off and stays 0; any other value,
// such as 77 or 5, is overwritten with the outcome: 1 for streaming, 2 for the sound player, -1
// for failure.
TEST_F(PlayerTest, SwitchingOutputOnAndOff) {
  int32_t token = 0;
  ComposerPlayer().DxObj(token);
  EXPECT_EQ(token, 0);
  EXPECT_EQ(ComposerPlayer().BackEnd(), 0);
  token = 77;
  ComposerPlayer().DxObj(token);
  EXPECT_EQ(token, 1);
  EXPECT_EQ(ComposerPlayer().BackEnd(), 1);

  ComposerPlayer().MakeDx9 = [] { return std::make_unique<RefusingDx9>(); };
  token = 5;
  ComposerPlayer().DxObj(token);
  EXPECT_EQ(token, 2);
  EXPECT_EQ(ComposerPlayer().BackEnd(), 2);

  ComposerPlayer().MakeDx9 = []() -> std::unique_ptr<PlayDx9Class> { throw qv::ProjectError("Out of memory", 7); };
  token = 5;
  ComposerPlayer().DxObj(token);
  EXPECT_EQ(token, -1);
  EXPECT_EQ(ComposerPlayer().BackEnd(), 0);
  // The thrown error does not leave DxObj; its description is kept on the player for the caller to
  // show.
  EXPECT_EQ(ComposerPlayer().ErrorDescription(), "Out of memory");
}

TEST_F(PlayerTest, StreamingPlayHandsTheImageDataToOneReusedSlot) {
  SoundOn();
  const WaveRec wave = Ramp(1000);
  Play(wave, false);
  // 1000 sample frames and 2205 frames of silent tail at 4 bytes each make 12820 bytes, the image
  // without its header.
  const int32_t bytes = 4 * (1000 + 2205);
  // The first play has no slot yet and passes 0. The fake answers 7, and the calls after that use
  // 7.
  EXPECT_EQ(FakeService4::Calls(), (Lines{"Service05 0", "Service02 0 1 2 44100 16 " + std::to_string(bytes),
                                          "Service06 7 " + std::to_string(bytes) + " 0", "Service04 7 0 0 0 0",
                                          "Service09 7 0"}));
  EXPECT_EQ(FakeService4::Data(), std::vector<uint8_t>(PlayImage.begin() + 44, PlayImage.end()));
  EXPECT_EQ(PlayState, PlayPlaying);
  EXPECT_EQ(ComposerPlayer().LastReport(), "Playing");

  FakeService4::ClearCalls();
  // A different answer shows that the player offers its old slot 7 but goes on with the one it
  // gets back, 3. A looping image has no tail, hence 4000 bytes.
  FakeService4::SetSlotAnswer(3);
  Play(wave, true);
  EXPECT_EQ(FakeService4::Calls(), (Lines{"Service05 7", "Service02 7 1 2 44100 16 4000", "Service06 3 4000 0",
                                          "Service04 3 0 0 0 1", "Service09 3 1"}));
  EXPECT_EQ(PlayState, PlayLooping);
  EXPECT_EQ(ComposerPlayer().LastReport(), "Playing Loop 0");

  // A refused buffer keeps the slot; the play still counts as started (the position poll ends it).
  FakeService4::ClearCalls();
  FakeService4::SetSlotAnswer(0);
  events.clear();
  Play(wave, false);
  // After the refusal the fill and set-up calls (Service06 and Service04) are skipped, yet
  // Service09 is still made on the old slot 3.
  EXPECT_EQ(FakeService4::Calls(), (Lines{"Service05 3", "Service02 3 1 2 44100 16 " + std::to_string(bytes),
                                          "Service09 3 0"}));
  EXPECT_EQ(PlayState, PlayPlaying);
  EXPECT_EQ(ComposerPlayer().LastReport(), "Play Failed");
  ASSERT_EQ(Raised().size(), 1u);
  EXPECT_EQ(Raised()[0].first,
            "Could not Play Sound\nDriver busy or not ready\nCheck whether sound driver is ON (in options window)");
  // A negative answer counts as a refusal too: slot 3 is offered again, not 0 or -1.
  FakeService4::SetSlotAnswer(-1);
  FakeService4::ClearCalls();
  Play(wave, false);
  EXPECT_EQ(FakeService4::Calls()[1], "Service02 3 1 2 44100 16 " + std::to_string(bytes));
}

TEST_F(PlayerTest, TransportAndPositionUnderTheStreamingBackEnd) {
  PlayDllClass& player = ComposerPlayer();
  // With no back end, continuing and replaying must simply return; the replay leaves its reason in
  // the report.
  player.PlayContinue();
  player.PlayReplay();
  EXPECT_EQ(player.LastReport(), "Nothing to Replay");

  SoundOn();
  Play(Ramp(100), false);
  FakeService4::ClearCalls();
  FakeService4::SetPosition(22050, 1);
  player.UpdatePlayPosition();
  // PlayPosition counts from 1, so device frame 22050 becomes 22051. The second value given to
  // SetPosition tells whether the slot still plays.
  EXPECT_EQ(PlayPosition, 22051);
  EXPECT_EQ(PlayState, PlayPlaying);

  player.PlayPause();
  EXPECT_EQ(PlayState, PlayPaused);
  // The sound was started without looping. Continue and replay go by this global and not by how
  // the play began, so both end in PlayLooping and the last argument of Service04 is 1.
  PlayLoopOn = true;
  player.PlayContinue();
  EXPECT_EQ(PlayState, PlayLooping);
  player.PlayReplay();
  EXPECT_EQ(PlayState, PlayLooping);
  EXPECT_EQ(FakeService4::Calls(), (Lines{"Service07 7 0", "Service05 7", "Service04 7 -1 0 0 1"}));

  FakeService4::SetPosition(500, 0);
  player.UpdatePlayPosition();
  // Once the device says that it has stopped, its position of 500 is ignored and both globals fall
  // back to their resting values.
  EXPECT_EQ(PlayPosition, 0);
  EXPECT_EQ(PlayState, PlayStopped);

  // Looping switched while stopped still sets the state.
  player.SetLooping(true);
  EXPECT_EQ(PlayState, PlayLooping);
  player.SetLooping(false);
  // Clearing the loop flag sets PlayPlaying even with nothing sounding, so StopPlay is needed to
  // get back to PlayStopped.
  EXPECT_EQ(PlayState, PlayPlaying);
  player.StopPlay();
  EXPECT_EQ(PlayState, PlayStopped);
  EXPECT_EQ(player.LastReport(), "Stopped");
}

TEST_F(PlayerTest, AMissingLibraryEndsThePlayWithItsErrorAndNothingCrashes) {
  // Points the program folder at an empty directory before the first play. SoundOn still answers
  // 1, so the absence shows only when a play needs the library.
  ui.system.programFolder = MakeTempSubdir("no-sound-library");
  SoundOn();
  events.clear();
  Play(Ramp(100), false);
  const auto raised = Raised();
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_NE(raised[0].first.find("QuilvatoneService4.so"), std::string::npos);
  EXPECT_EQ(raised[0].second, "Play Wave error");
  EXPECT_EQ(ComposerPlayer().LastReport(), "Failed to play");
  // The position poll cannot reach the device either, so the play counts as ended.
  ComposerPlayer().UpdatePlayPosition();
  EXPECT_EQ(PlayPosition, 0);
  EXPECT_EQ(PlayState, PlayStopped);
  // Pausing and stopping without a library must return normally. Continuing does too, but leaves
  // its own error text in the report.
  ComposerPlayer().PlayPause();
  ComposerPlayer().StopPlay();
  ComposerPlayer().PlayContinue();
  EXPECT_EQ(ComposerPlayer().LastReport(), "Play Continue error");
}

TEST_F(PlayerTest, TheSoundPlayerPlaysItsOwnCopyOfTheImage) {
  ComposerPlayer().MakeDx9 = [] { return std::make_unique<RefusingDx9>(); };
  int32_t token = 1;
  ComposerPlayer().DxObj(token);
  ASSERT_EQ(token, 2);
  FakeService4::ClearCalls();  // the refused back end stopped as it ended

  const WaveRec wave = Ramp(300);
  Play(wave, false);
  EXPECT_EQ(ComposerPlayer().LastReport(), "Played");
  // This back end does not drive PlayState: it stays stopped while the sound is heard, and the
  // poll further down leaves PlayPosition at 42.
  EXPECT_EQ(PlayState, PlayStopped);
  // A new image does not disturb the sound that plays.
  const WaveRec other = MakeWave(8, 11025, std::vector<int16_t>(50, 100));
  // Builds an 8-bit mono image with play false and so replaces PlayImage under the running sound.
  // If the sound read from PlayImage, the ramp below would be disturbed.
  ComposerPlayer().WriteWaveMemo(8, 1, 11025, 50, other.Left, other.Right, false, false);
  // Reads 10 frames past the end of the image to show that an unlooped sound falls silent. With
  // two values a frame, the 300 ramp frames fill the first 600 values.
  const auto heard = output->Advance(300 + 2205 + 10);
  for (int32_t i = 0; i < 300; ++i) {
    ASSERT_EQ(heard[static_cast<size_t>(2 * i)], i + 1);
    ASSERT_EQ(heard[static_cast<size_t>(2 * i + 1)], -(i + 1));
  }
  EXPECT_EQ(std::vector<int16_t>(heard.begin() + 600, heard.end()), std::vector<int16_t>(2 * (2205 + 10), 0));
  PlayPosition = 42;
  ComposerPlayer().UpdatePlayPosition();
  EXPECT_EQ(PlayPosition, 42);
  EXPECT_EQ(PlayState, PlayStopped);
  EXPECT_EQ(FakeService4::Calls(), Lines{});

  // With the loop flag the sound repeats until stopped; a replay plays the image again.
  PlayLoopOn = true;
  Play(MakeWave(16, 44100, {7, 8}), true);
  // A mono sample goes to both sides. With no silent tail the two frames follow one another
  // without a gap, so five frames are 7, 8, 7, 8, 7.
  EXPECT_EQ(output->Advance(5), (std::vector<int16_t>{7, 7, 8, 8, 7, 7, 8, 8, 7, 7}));
  ComposerPlayer().StopPlay();
  EXPECT_EQ(output->Advance(2), std::vector<int16_t>(4, 0));
  ComposerPlayer().PlayReplay();
  // The replay starts again from the first sample, and the third frame being 7 shows that it loops
  // as PlayLoopOn asks.
  EXPECT_EQ(output->Advance(3), (std::vector<int16_t>{7, 7, 8, 8, 7, 7}));
}

}  // namespace
}  // namespace qvtest
