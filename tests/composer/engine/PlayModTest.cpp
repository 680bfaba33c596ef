// The play requests, their globals and status texts, and switching sound output on and off.
#include "composer/engine/PlayMod.h"

#include "composer/engine/PlayImage.h"
#include "platform/error/ProjectError.h"
#include "tests/composer/engine/PlayFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using Lines = std::vector<std::string>;

class PlayModTest : public PlayTest {};

// A streaming back end that cannot be made.
std::unique_ptr<PlayDx9Class> Broken() { throw qv::ProjectError("Out of memory", 7); }

// Switching off has to stop a running play as well as drop the back end, so a sound is started
// before each way of ending it: InitSoundDevice(false) first, then ReleasePlayer.
TEST_F(PlayModTest, SoundOutputOnAndOff) {
  InitSoundDevice(true);
  EXPECT_EQ(SoundDeviceState, 1);
  EXPECT_EQ(ComposerPlayer().BackEnd(), 1);
  PlayWave(Ramp(10), "Playing", false);
  ASSERT_EQ(PlayState, PlayPlaying);
  InitSoundDevice(false);
  EXPECT_EQ(SoundDeviceState, 0);
  EXPECT_EQ(PlayState, PlayStopped);
  EXPECT_EQ(ComposerPlayer().BackEnd(), 0);
  EXPECT_TRUE(ui.messages.shown.empty());

  // Dropping the player stops its play and hands its slot back; the next use makes a fresh one
  // with output off.
  InitSoundDevice(true);
  PlayWave(Ramp(10), "Playing", false);
  FakeService4::ClearCalls();
  ReleasePlayer();
  // The order matters here: the slot is stopped before it is handed back.
  EXPECT_EQ(FakeService4::Calls(), (Lines{"Service05 7", "Service03 7"}));
  EXPECT_EQ(PlayState, PlayStopped);
  EXPECT_EQ(ComposerPlayer().BackEnd(), 0);
}

TEST_F(PlayModTest, AFailureToSwitchOnShowsTheMessageWithTheErrorsDescription) {
  ComposerPlayer().MakeDx9 = &Broken;
  ui.messages.Allow();
  InitSoundDevice(true);
  // A failed start is kept apart from plain off: -1 here, 0 after InitSoundDevice(false). The play
  // requests do nothing in either state.
  EXPECT_EQ(SoundDeviceState, -1);
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  // The text is compared whole, spelling and line ends included: a fixed part, a blank line made
  // of two CR LF pairs, then the description carried by the thrown ProjectError.
  EXPECT_EQ(ui.messages.shown[0].text,
            "There is an error initializing Sound Driver\n"
            "Check whether another application is using sound driver exclusively.\n"
            "If yes, put that off and then and then run this program again.\n\n"
            "Other wise, if this problem persists you may need to reinstall DirectX9 or Sound Card's Driver"
            "\r\n\r\nOut of memory");
  EXPECT_EQ(ui.messages.shown[0].buttons, platform::ui::MsgButtons::Ok);
}

TEST_F(PlayModTest, EachRequestSetsItsGlobalsAndShowsItsText) {
  InitSoundDevice(true);
  // PlayTempo starts at 0 in the fixture, so finding 180 in it at the end proves that it was taken
  // from the open song.
  OpenSong.Tempo = 180;
  struct Row {
    std::function<void()> request;
    std::string status;
    int32_t mode, track;
    bool loop;
  };
  const WaveRec w = Ramp(50);
  // Track -1 stands for the whole song and gives "Playing All". For PlayAudioWave the second
  // argument selects both mode and text: 2 gives "Playing Recorded", 0 gives plain "Playing".
  const std::vector<Row> rows = {
      {[&] { PlaySongFrom(w, 3, 17, false); }, "Playing Track 3", 1, 3, false},
      {[&] { PlaySongFrom(w, -1, 1, true); }, "Playing All", 1, -1, true},
      {[&] { PlayAudioWave(w, 2, false); }, "Playing Recorded", 2, 0, false},
      {[&] { PlayAudioWave(w, 0, true); }, "Playing", 0, 0, true},
      {[&] { PlayWave(w, "Playing Beat", false); }, "Playing Beat", 0, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.status);
    host->calls.clear();
    // No row uses 99, so a request that forgot to set the track number would be caught, including
    // those that must set it to 0.
    PlayTrackNo = 99;
    r.request();
    EXPECT_EQ(host->calls, (Lines{"SetSoundStatus " + r.status, "StartPlayPosTimer"}));
    EXPECT_EQ(PlayMode, r.mode);
    EXPECT_EQ(PlayTrackNo, r.track);
    EXPECT_EQ(PlayLoopOn, r.loop);
    EXPECT_EQ(PlayState, r.loop ? PlayLooping : PlayPlaying);
    EXPECT_EQ(PlayLeadInFrames, 0);
  }
  // The two song requests start at slots 17 and 1. The wave requests that follow them leave 1 in
  // place.
  EXPECT_EQ(PlayStartSlot, 1);
  EXPECT_EQ(PlayTempo, 180);

  // A wave that does not start shows nothing.
  host->calls.clear();
  // A wave of zero frames is refused by the player. That ends the play still running from the last
  // row, and because nothing started, neither the status text nor the timer reaches the host.
  PlayWave(Ramp(0), "Playing", false);
  EXPECT_EQ(PlayState, PlayStopped);
  EXPECT_TRUE(host->calls.empty());
}

TEST_F(PlayModTest, TheTutorialsNarrationPlaysWithoutStatusOrTimer) {
  InitSoundDevice(true);
  TutorialPlaying = true;
  PlayWave(Ramp(10), "Playing", false);
  EXPECT_EQ(PlayState, PlayPlaying);
  // The last library call still starts slot 7 without looping, so the narration takes the same
  // route as other sounds and only the host calls are left out.
  EXPECT_EQ(FakeService4::Calls().back(), "Service09 7 0");
  EXPECT_TRUE(host->calls.empty());
}

// The lead-in is silence placed before the tune inside the image. Half a second at 44100 is 22050
// frames, and the image then holds 22050 + 100 + 2205 = 24355 frames. A quarter second at 22050 is
// 5512.5 frames and gives 5512.
TEST_F(PlayModTest, ATunePreviewPlaysAfterItsLeadIn) {
  InitSoundDevice(true);
  struct Row {
    float seconds;
    int32_t rate, lead;
  };
  for (const Row& r : {Row{0.5f, 44100, 22050}, Row{0.25f, 22050, 5512}, Row{0, 44100, 0}}) {
    SCOPED_TRACE(r.lead);
    host->calls.clear();
    const WaveRec tune = Ramp(100, r.rate);
    PlayTunePreview(tune, r.seconds, "Playing Tune", false);
    EXPECT_EQ(PlayLeadInFrames, r.lead);
    EXPECT_EQ(PlayImageFrames, r.lead + 100 + PlayTailFrames(r.rate, false));
    const auto data = FakeService4::Data();
    // Four bytes a frame because Ramp makes 16-bit stereo. The library gets the samples without
    // the 44 header bytes.
    ASSERT_EQ(data.size(), static_cast<size_t>(PlayImageFrames) * 4);
    const size_t leadBytes = static_cast<size_t>(r.lead) * 4;
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + static_cast<long>(leadBytes)),
              std::vector<uint8_t>(leadBytes, 0));
    EXPECT_EQ(data[leadBytes], 1);  // the tune's first left sample
    // A preview makes one host call more than the other requests, UpdateThisTune, and it comes
    // after the timer has started.
    EXPECT_EQ(host->calls, (Lines{"SetSoundStatus Playing Tune", "StartPlayPosTimer", "UpdateThisTune"}));
  }
  PlayWave(Ramp(10), "Playing", false);
  EXPECT_EQ(PlayLeadInFrames, 0);
}

TEST_F(PlayModTest, WithSoundOutputOffOrFailedNothingChanges) {
  // Off and failed must behave alike. Modes and tracks of 5 and 6 are values that none of the four
  // requests below would set, and the loop flag starts as the opposite of what they ask for.
  for (int32_t state : {0, -1}) {
    SCOPED_TRACE(state);
    SoundDeviceState = state;
    PlayMode = 5;
    PlayTrackNo = 6;
    PlayLoopOn = false;
    PlaySongFrom(Ramp(10), 2, 3, true);
    PlayAudioWave(Ramp(10), 2, true);
    PlayWave(Ramp(10), "x", true);
    PlayTunePreview(Ramp(10), 1, "x", true);
    EXPECT_EQ(PlayMode, 5);
    EXPECT_EQ(PlayTrackNo, 6);
    EXPECT_FALSE(PlayLoopOn);
    EXPECT_TRUE(FakeService4::Calls().empty());
    EXPECT_TRUE(host->calls.empty());
  }
}

}  // namespace
}  // namespace qvtest
