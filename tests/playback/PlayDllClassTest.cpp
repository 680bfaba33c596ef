// PlayDllClass in the test's own process, over fake engines and the shared play state.
#include <gtest/gtest.h>

#include "AudioFixtures.h"
#include "editor/store/BlockStore.h"
#include "fakes/FakePlaybackEngine.h"
#include "support/TempDir.h"
#include "playback/PlayDllClass.h"
#include "playback/engine/SharedPlayState.h"

using playback::EngineFactories;
using playback::PlayDllClass;
using playback::Shared;
using qvtest::FakePlaybackEngine;
using Script = FakePlaybackEngine::Script;

namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

// Runs PlayDllClass over fake engines that log into one shared list, so a test can check the order
// of calls across engines as well as the calls themselves. Play state is global to the process, so
// it is reset before and after each test.
class PlayDllClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    playback::ResetSharedPlayState();
    store = std::make_unique<qvtest::ComponentStore>();
  }
  void TearDown() override {
    // The reset comes before the store goes, because the shared carriers must not outlive the
    // store they draw on.
    playback::ResetSharedPlayState();
    store.reset();
  }

  // A class whose service engine is a fake with Script (prefix "dx9"); the other two engines
  // are fakes that accept ("dx7", "api").
  std::unique_ptr<PlayDllClass> Make(FakePlaybackEngine::Script dx9 = {},
                                     FakePlaybackEngine::Script dx7 = {}) {
    // The fakes write through this pointer into the fixture, which outlives the classes made
    // inside a test body.
    dx9.calls = dx7.calls = &calls;
    dx9.name = "dx9";
    dx7.name = "dx7";
    FakePlaybackEngine::Script api;
    api.calls = &calls;
    api.name = "api";
    EngineFactories f{FakePlaybackEngine::Factory(dx9), FakePlaybackEngine::Factory(dx7),
                      FakePlaybackEngine::Factory(api)};
    auto c = std::make_unique<PlayDllClass>(f);
    // Events from here on are appended to the fixture's list; Take hands them over and empties it,
    // so each check sees just what came since the last one.
    c->MsgBoxOb = [this](std::string& m, std::string& t) { events.emplace_back(m, t); };
    return c;
  }
  static std::pair<std::string, std::string> Status(const std::string& t) { return {"S2", t}; }
  Events Take() { return std::exchange(events, {}); }

  std::unique_ptr<qvtest::ComponentStore> store;
  std::vector<std::string> calls;
  Events events;
};

// A refusal moves DxObj on to the next engine, in the order 3, 1, 2. The argument carries the
// window in and the result out: 1 for either DirectSound engine, 2 for waveOut. A zero or negative
// handle comes back unchanged and binds nothing, even when the engines would accept.
TEST_F(PlayDllClassTest, DxObjBindsTheFirstEngineThatAcceptsTheWindow) {
  struct Case {
    const char* what;
    bool dx9Accepts, dx7Accepts;
    int32_t window, back, bound;
  } cases[] = {
      {"service engine", true, true, 5, 1, 3},
      {"DirectX 7 engine", false, true, 5, 1, 1},
      {"waveOut engine", false, false, 5, 2, 2},
      {"no window", true, true, 0, 0, 0},
      {"negative handle", true, true, -3, -3, 0},
  };
  for (const auto& c : cases) {
    auto dll = Make(c.dx9Accepts ? Script() : Script::Refusing(),
                    c.dx7Accepts ? Script() : Script::Refusing());
    // DxObj overwrites its argument, so each row works on a copy and the expected value stays
    // intact.
    int32_t w = c.window;
    dll->DxObj(w);
    EXPECT_EQ(w, c.back) << c.what;
    EXPECT_EQ(dll->BoundEngine(), c.bound) << c.what;
  }
}

TEST_F(PlayDllClassTest, DxObjReleasesTheBoundEngineFirstAndRelaysItsEvents) {
  auto dll = Make(Script::Refusing());
  int32_t w = 7;
  dll->DxObj(w);  // dx9 refused and released, dx7 bound
  EXPECT_EQ(calls, (std::vector<std::string>{"dx9 AcceptWindow 7", "dx9 released",
                                             "dx7 AcceptWindow 7"}));
  // Set by hand so that the return to 0 below can only come from the second DxObj.
  Shared().PlayState = 1;
  calls.clear();
  // The first call left its result, 1, in w; a window of 0 releases the bound engine without
  // trying another.
  w = 0;
  dll->DxObj(w);
  EXPECT_EQ(calls, (std::vector<std::string>{"dx7 released"}));
  EXPECT_EQ(Shared().PlayState, 0);
  EXPECT_EQ(dll->BoundEngine(), 0);
}

// An exception while making an engine does not leave DxObj: it becomes -1 in the window argument,
// which differs from 1 and 2 for a bound engine and from 0 for no window.
TEST_F(PlayDllClassTest, AFailingEngineFactoryLeavesNoEngineAndGivesMinusOne) {
  EngineFactories f;
  f.StreamDx9 = []() -> std::unique_ptr<playback::PlaybackEngine> {
    throw qv::ProjectError("cannot make", 5);
  };
  PlayDllClass dll(f);
  int32_t w = 9;
  dll.DxObj(w);
  EXPECT_EQ(w, -1);
  EXPECT_EQ(dll.BoundEngine(), 0);
}

// The limits are 100 / rate and 100000 / rate. At 8000 Hz that is 0.0125 to 12.5, so 0.001 is
// raised to 0.0125 and 100 is lowered to 12.5. With a rate of 0 there is no range to compute and
// the factor is stored as given.
TEST_F(PlayDllClassTest, TempoFactorsAreClampedToTheRatesPlayableRange) {
  struct Case {
    int32_t rate;
    float given, stored;
  } cases[] = {
      {44100, 0.001f, 0.0022675737f}, {44100, 3.0f, 2.2675736f}, {44100, 1.0f, 1.0f},
      {8000, 0.001f, 0.0125f},        {8000, 100.0f, 12.5f},     {8000, 0.0125f, 0.0125f},
      {0, 0.001f, 0.001f},            {0, 50.0f, 50.0f},
  };
  auto dll = Make();
  for (const auto& c : cases) {
    Shared().PlayRate = c.rate;
    dll->PlayTempoFor(c.given);
    dll->PlayTempoRev(c.given);
    EXPECT_EQ(Shared().TempoForward, c.stored) << c.rate << " Hz, " << c.given;
    EXPECT_EQ(Shared().TempoReverse, c.stored) << c.rate << " Hz, " << c.given;
  }
}

// The same refusal is reported differently by engine: the class adds no text of its own when the
// service engine refuses PlayAgain, but says "Play Failed" for the DirectX 7 engine. Position and
// direction are stored even though the play that needed them failed.
TEST_F(PlayDllClassTest, RefusalsOfTheBoundEngineBecomeStatusTexts) {
  auto dll = Make(Script::Failing(), Script::Failing());
  Shared().PlayLength = 100;
  int32_t w = 1;
  dll->DxObj(w);  // the service engine reports its own failure of PlayMe
  Take();
  dll->PlayAgain();
  EXPECT_EQ(Take(), Events{});
  int32_t pos = 40;
  dll->PlayAtPosRev(pos);
  EXPECT_EQ(Take(), Events{Status("Play at.. failed")});
  EXPECT_EQ(Shared().PlayPosition, 40);
  EXPECT_EQ(Shared().PlayDirection, -1);
  dll->PlayUTurn();
  EXPECT_EQ(Take(), Events{Status("U-Turn Failed")});

  auto dx7 = Make(Script::Refusing(), Script::Failing());
  dx7->DxObj(w);
  Take();
  dx7->PlayAgainRev();
  EXPECT_EQ(Take(), Events{Status("Play Failed")});
  // Reverse play counts its read position from the end, so 1 stands for the last frame.
  EXPECT_EQ(Shared().ChunkReadPosition, 1);
}

// Each row makes one engine method throw and calls the class method that reaches it. Stop,
// continue and pause turn the error into an event, a position update swallows it without one, and
// a U-turn lets it through to the caller.
TEST_F(PlayDllClassTest, TrappedErrorsOfTheEngineAreReportedAndUntrappedOnesGoToTheCaller) {
  struct Case {
    std::string member;
    std::function<void(PlayDllClass&)> call;
    Events events;
  } trapped[] = {
      {"StopPlay", [](PlayDllClass& d) { d.StopPlay(); }, {{"Stop Play error", "Stop Play error"}}},
      {"PlayContinue", [](PlayDllClass& d) { d.PlayContinue(); }, {Status("Play Continue error")}},
      {"PlayPause", [](PlayDllClass& d) { d.PlayPause(); }, {Status("Play Pause error")}},
      {"UpdatePlayPosition", [](PlayDllClass& d) { d.UpdatePlayPosition(); }, {}},
  };
  for (const auto& c : trapped) {
    auto dll = Make(Script::Throwing(c.member));
    Shared().PlayLength = 100;
    // A nonzero start makes the fall back to 0 after a failed position update visible.
    Shared().PlayPosition = 55;
    int32_t w = 1;
    dll->DxObj(w);
    Take();
    EXPECT_NO_THROW(c.call(*dll)) << c.member;
    EXPECT_EQ(Take(), c.events) << c.member;
    if (c.member == "UpdatePlayPosition") {
      EXPECT_EQ(Shared().PlayPosition, 0);
    }
  }
  auto dll = Make(Script::Throwing("UpdatePlayPosition"));
  int32_t w = 1;
  dll->DxObj(w);
  Shared().PlayPosition = 12;
  // The failed update zeroes the stored 12 before it is returned, so the caller gets 0 and no
  // exception.
  EXPECT_EQ(dll->PlayCurrentPosition(), 0);
  auto uturn = Make(Script::Throwing("UTurn"));
  uturn->DxObj(w);
  EXPECT_THROW(uturn->PlayUTurn(), qv::ProjectError);
}

// With waveOut bound, the shared position is returned as it stands and no engine is called; with
// the service engine bound, UpdatePlayPosition runs first.
TEST_F(PlayDllClassTest, PlayCurrentPositionAsksOnlyTheDirectSoundEngines) {
  auto dll = Make(Script::Refusing(), Script::Refusing());  // the waveOut engine keeps it itself
  int32_t w = 1;
  dll->DxObj(w);
  Shared().PlayPosition = 321;
  calls.clear();
  EXPECT_EQ(dll->PlayCurrentPosition(), 321);
  EXPECT_TRUE(calls.empty());
  auto dx9 = Make();
  // w now holds 2, the waveOut result, which is still positive and so serves as a window handle.
  dx9->DxObj(w);
  calls.clear();
  EXPECT_EQ(dx9->PlayCurrentPosition(), 321);
  EXPECT_EQ(calls, (std::vector<std::string>{"dx9 UpdatePlayPosition"}));
}

TEST_F(PlayDllClassTest, TerminateClosesTheOutputAndReleasesTheFiles) {
  auto dll = Make();
  int32_t w = 1;
  dll->DxObj(w);
  Shared().PlayLength = 10;
  Take();
  dll->Terminate();
  EXPECT_EQ(dll->BoundEngine(), 0);
  EXPECT_EQ(Shared().PlayLength, 0);
  EXPECT_EQ(Take(), Events{Status("Driver is Off")});  // ReleaseFiles' StopPlay, no engine left
}

// The three blocks cover frames 1 to 100, 101 to 150 and 151 to 250, which add up to the 250
// frames passed in. Frame and byte positions in the lists count from 1.
TEST_F(PlayDllClassTest, WriteWaveMemoRebuildsTheListsOverTheNamedFilesInPlace) {
  const std::string dir = qvtest::MakeTempSubdir("intake");
  const std::string swap = dir + "/tm1.tmp";
  qvtest::WriteSwapFile(swap, qvtest::FrameRamp(300));
  auto dll = Make();
  int32_t w = 1;
  dll->DxObj(w);
  Take();
  // One swap file named by two blocks, and silence between them.
  auto l = qvtest::SerializedList({{swap, 100, 3, 1, 1, 0, 0},
                             {" ", 50, 5, 101, 0, 0, 0},
                             {swap, 100, 3, 151, 201, 0, 0}});
  std::vector<int32_t> r{1, 5};  // damaged, but a mono call never reads it
  int32_t bits = 16, channels = 1, rate = 22050, frames = 250;
  dll->WriteWaveMemo(bits, channels, rate, frames, l, r);
  EXPECT_EQ(Take(), (Events{Status("Writing to Play Buffer"), Status("Done")}));
  // The sound buffer is the last thing asked of the engine.
  EXPECT_EQ(calls.back(), "dx9 CreateSoundBuffer");

  auto& store = editor::store::Store();
  int32_t entries = 0;
  for (int32_t i = 1; i <= store.SwapFileCount(); ++i) {
    // Entries without references may remain in the table, so only those still in use are counted.
    if (store.SwapFile(i).References == 0) continue;
    ++entries;
    EXPECT_EQ(store.SwapFile(i).Path, swap);
    // Both blocks name the same path, so they share one entry that counts two uses.
    EXPECT_EQ(store.SwapFile(i).References, 2);
  }
  EXPECT_EQ(entries, 1);
  auto& m = Shared();
  EXPECT_EQ(m.PlayLength, 250);
  EXPECT_EQ(m.PlayRate, 22050);
  EXPECT_EQ(m.PlayChannels, 1);
  // One element longer than the audio, because reading starts at index 1; the filler of -7 shows
  // that index 0 is left alone.
  std::vector<int16_t> got(251, -7);
  m.PlayCarrierL->QuickBuffGet(1, got);
  EXPECT_EQ(got[1], 1);      // the first sample of the swap file
  EXPECT_EQ(got[100], 100);
  EXPECT_EQ(got[101], 0);    // silence
  EXPECT_EQ(got[151], 101);  // the second block starts at byte 201, the file's 101st sample
  EXPECT_EQ(got[0], -7);

  dll->ReleaseFiles();
  for (int32_t i = 1; i <= store.SwapFileCount(); ++i) EXPECT_EQ(store.SwapFile(i).References, 0);
  EXPECT_EQ(store.OpenFileCount(), 0);
  EXPECT_EQ(m.PlayLength, 0);
}

// A missing driver does not stop the intake: the length is still stored and "Done" still follows.
// A bound engine that cannot make its buffer ends the sequence at "Sound Buffer Failed", with no
// "Done".
TEST_F(PlayDllClassTest, WriteWaveMemoWithoutADriverOrBufferSaysSo) {
  std::vector<int32_t> l = qvtest::kEmptyList, r = qvtest::kEmptyList;
  int32_t bits = 8, channels = 2, rate = 8000, frames = 10;
  auto none = Make();
  none->WriteWaveMemo(bits, channels, rate, frames, l, r);
  EXPECT_EQ(Take(), (Events{Status("Writing to Play Buffer"), Status("Driver is Off"),
                            Status("Driver is Off"), Status("Done")}));
  EXPECT_EQ(Shared().PlayLength, 10);

  auto failing = Make(Script::Failing());
  int32_t w = 1;
  failing->DxObj(w);
  Take();
  failing->WriteWaveMemo(bits, channels, rate, frames, l, r);
  EXPECT_EQ(Take(), (Events{Status("Writing to Play Buffer"), Status("Sound Buffer Failed")}));
}

}  // namespace
