// The playback holder and the transport dispatcher over a scripted component.
#include <gtest/gtest.h>

#include "TransportFixture.h"
#include "editor/core/Neighbours.h"
#include "editor/core/Transport.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/SlotProcedures.h"
#include "fakes/FakePlayDll.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/Timers.h"

namespace {

using namespace editor::core;
using platform::rpc::Value;
using qvtest::FakePlayDll;
using Strings = std::vector<std::string>;

// Fixture that puts a scripted FakePlayDll behind a real DsPlayClass, so what PlayCommand does can
// be read from the calls the fake records. A test sets up a slot or PlayContext, empties the
// record, sends a command, then compares calls, PlayContext and window state.
class DispatcherTest : public qvtest::TransportTest {
 protected:
  DispatcherTest() {
    auto fake = std::make_unique<FakePlayDll>();
    // The raw pointer is taken before the holder takes ownership. It stays valid only while this
    // holder lives, so a test that replaces PlaybackHolder must not use dll afterwards.
    dll = fake.get();
    Hold(std::make_unique<DsPlayClass>(std::move(fake)));
    // Discards the three settings calls the holder's constructor makes, so each test starts with
    // an empty record.
    dll->Take();
    // Set directly instead of through SoundDriverInit; at 0 PlayCommand would only show the "Play
    // failed" box.
    SoundDriverState = 1;
  }
  // The members called, less the two tempo writes every request begins with.
  Strings Called() {
    // Take empties the record, so a second Called sees only newer calls, and LastMemo has to be
    // read before Called.
    Strings out;
    for (const auto& c : dll->Take())
      if (c.Member != "PlayTempoFor" && c.Member != "PlayTempoRev") out.push_back(c.Member);
    return out;
  }
  // The arguments of the last WriteWaveMemo.
  std::vector<Value> LastMemo() const {
    // Searches from the newest call back, because one test may send several memos. With none
    // recorded the result is empty, so check its size before indexing where a send is in doubt.
    for (auto it = dll->Calls.rbegin(); it != dll->Calls.rend(); ++it)
      if (it->Member == "WriteWaveMemo") return it->Args;
    return {};
  }
  // std::get throws when the argument holds another type, so a member called with the wrong kind
  // of value fails the test instead of being converted.
  static int32_t Int(const Value& v) { return std::get<int32_t>(v); }
  static std::vector<int32_t> List(const Value& v) { return std::get<std::vector<int32_t>>(v); }
  FakePlayDll* dll = nullptr;
};

TEST_F(DispatcherTest, ConstructionGivesTheComponentTheEditorsSettingsInOrder) {
  // Must come before the construction below, since the constructor is what passes the loop setting
  // on.
  Settings().LoopOn = true;
  auto fake = std::make_unique<FakePlayDll>();
  FakePlayDll* f = fake.get();
  DsPlayClass holder(std::move(fake));
  ASSERT_EQ(f->Calls.size(), 3u);
  EXPECT_EQ(f->Calls[0], (qvtest::PlayDllCall{"MemorySizeToUse", {Value{MemoryBudget}}}));
  EXPECT_EQ(f->Calls[1], (qvtest::PlayDllCall{"AppTmpDir", {Value{InstanceTempFolder}}}));
  EXPECT_EQ(f->Calls[2], (qvtest::PlayDllCall{"LoopPlayON", {Value{true}}}));
}

// Each row gets a fresh holder and fake. The state ends as whatever DxObj leaves in its argument,
// or 0 when the call itself fails; switching on with an answer of 0 or below also shows the box.
TEST_F(DispatcherTest, SoundDriverInitKeepsWhatTheComponentAnswersAndSaysWhenItFails) {
  struct Case {
    int16_t flag;
    int32_t answer;  // what DxObj leaves in its argument
    bool lost;
    int32_t state;
    std::string title;  // "" none shown; "<program>" the program's title
  } cases[] = {
      {-1, 1, false, 1, ""},
      {-1, 2, false, 2, ""},
      {-1, 0, false, 0, "<program>"},
      {-1, -1, false, -1, "<program>"},
      {-1, 1, true, 0, "The remote server machine does not exist or is unavailable"},
      {0, 0, false, 0, ""},
  };
  for (const auto& c : cases) {
    auto fake = std::make_unique<FakePlayDll>();
    FakePlayDll* f = fake.get();
    PlaybackHolder = std::make_unique<DsPlayClass>(std::move(fake));
    std::vector<int32_t> passed;
    // The argument works both ways: the handler notes the value passed in, then overwrites it with
    // the row's answer, which SoundDriverInit reads back.
    f->On("DxObj", [&](std::vector<Value>& a) {
      passed.push_back(std::get<int32_t>(a[0]));
      std::get<int32_t>(a[0]) = c.answer;
    });
    // The lost row also carries answer 1, so its expected state 0 shows that the failure decides
    // and not the scripted answer.
    if (c.lost) f->Lose();
    // No row ends in 7, so a state left unwritten would show.
    SoundDriverState = 7;
    ui.messages.shown.clear();
    if (!c.title.empty()) ui.messages.Allow();
    SoundDriverInit(c.flag);
    EXPECT_EQ(SoundDriverState, c.state) << c.flag << "/" << c.answer;
    if (c.title.empty()) {
      EXPECT_TRUE(ui.messages.shown.empty());
    } else {
      ASSERT_EQ(ui.messages.shown.size(), 1u);
      EXPECT_EQ(ui.messages.shown[0].text, "There is an error initializing Sound Driver");
      EXPECT_EQ(ui.messages.shown[0].title,
                c.title == "<program>" ? platform::ui::ProgramTitle() : c.title);
    }
    if (!c.lost) {
      // The flag is translated on the way: -1 reaches DxObj as 1, and 0 as 0.
      EXPECT_EQ(passed, std::vector<int32_t>{c.flag == -1 ? 1 : 0});
    }
  }
  SoundDriverState = 7;
  SoundDriverInit(1);  // neither True nor False
  EXPECT_EQ(SoundDriverState, 7);
}

// Only the exact event name "S2" writes the read-out; the match is case-sensitive, so "s2" goes to
// a box. There the event name is the text and the second argument the title, with the program's
// title standing in when that argument is empty.
TEST_F(DispatcherTest, StatusReportsGoToTheReadOutAndOtherEventsToABox) {
  dll->RaiseMessage("S2", "Done");
  EXPECT_EQ(MainWindow().PlayStatusLbl, "Done");
  EXPECT_TRUE(ui.messages.shown.empty());
  ui.messages.Allow(2);
  dll->RaiseMessage("s2", "x");
  dll->RaiseMessage("Not ready", "");
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(ui.messages.shown[0].text, "s2");
  EXPECT_EQ(ui.messages.shown[0].title, "x");
  EXPECT_EQ(ui.messages.shown[1].title, platform::ui::ProgramTitle());
  EXPECT_EQ(MainWindow().PlayStatusLbl, "Done");
}

// The sound check comes before anything is sent: all sixteen modes show the box, and the raw
// record stays empty, tempo writes included. With sound on but current slot 0, the command ends
// silently.
TEST_F(DispatcherTest, WithoutSoundOutputEveryModeSaysSoAndWithoutAFileNothingHappens) {
  Document(1000);
  SoundDriverState = 0;
  for (int32_t mode = 1; mode <= 16; ++mode) {
    ui.messages.Allow();
    PlayCommand(mode, 0);
  }
  ASSERT_EQ(ui.messages.shown.size(), 16u);
  for (const auto& m : ui.messages.shown) {
    EXPECT_EQ(m.text, "Put ON the Sound driver in Options box (Tools-Options menu) to play");
    EXPECT_EQ(m.title, "Play failed");
  }
  EXPECT_TRUE(dll->Calls.empty());
  CurrentMonkNo = 0;
  SoundDriverState = 1;
  PlayCommand(15, 0);
  EXPECT_TRUE(dll->Calls.empty());
}

// Five milliseconds at 44100 Hz are 220.5 samples, so 220 is refused and 221 plays. Selection ends
// are inclusive: 101 to 320 is 220 samples. A refused range still stops the current play and
// refreshes the state.
TEST_F(DispatcherTest, ARangeBelowFiveMillisecondsStopsAndIsNotSent) {
  const int32_t no = Document(1000);
  for (int32_t length : {220, 221}) {
    Slot(no).SelectionStart = 101;
    Slot(no).SelectionEnd = 100 + length;
    Slot(no).BothChannelsSelected = true;
    if (length == 220) ui.messages.Allow();
    PlayCommand(1, 0);
    if (length == 220) {
      EXPECT_EQ(Called(), (Strings{"StopPlay", "PlayRunningDx7State"}));
      ASSERT_EQ(ui.messages.Texts(), Strings{"Too small to play"});
      EXPECT_EQ(ui.messages.shown[0].title, platform::ui::ProgramTitle());
      continue;
    }
    EXPECT_EQ(Called(), (Strings{"WriteWaveMemo", "PlayAgain", "PlayRunningDx7State"}));
  }
}

// Both tempos are multiplied by GearFactor before sending: 1.5 × 2 = 3.0 and 0.5 × 2 = 1.0. The
// range 1001 to 1221 counts both ends, giving the 221 samples in the memo.
TEST_F(DispatcherTest, APlaySendsTheFormatAndFileBackedListsOfTheRange) {
  Settings().TempoFor = 1.5f;
  Settings().TempoRev = 0.5f;
  GearFactor = 2.0f;
  const std::vector<int16_t> ramp = [] {
    std::vector<int16_t> v(44100);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int16_t>(i % 30000);
    return v;
  }();
  for (int32_t channels : {2, 1}) {
    const int32_t no = Document(44100, channels, ramp);
    Slot(no).SelectionStart = 1001;
    Slot(no).SelectionEnd = 1221;
    Slot(no).BothChannelsSelected = true;
    PlayCommand(1, 0);
    ASSERT_GE(dll->Calls.size(), 2u);
    EXPECT_EQ(dll->Calls[0], (qvtest::PlayDllCall{"PlayTempoFor", {Value{3.0f}}}));
    EXPECT_EQ(dll->Calls[1], (qvtest::PlayDllCall{"PlayTempoRev", {Value{1.0f}}}));
    const auto memo = LastMemo();
    ASSERT_EQ(memo.size(), 6u);
    EXPECT_EQ(Int(memo[0]), 16);
    EXPECT_EQ(Int(memo[1]), channels);
    EXPECT_EQ(Int(memo[2]), 44100);
    EXPECT_EQ(Int(memo[3]), 221);
    const auto l = List(memo[4]), r = List(memo[5]);
    ASSERT_FALSE(qvtest::ListKinds(l).empty());
    // The document's samples began as resident blocks, in no file. Kinds 3 to 5 here show that the
    // play put them into a form the component can read for itself.
    for (auto lst : {l, r})
      for (int32_t kind : qvtest::ListKinds(lst)) EXPECT_TRUE(kind >= 3 && kind <= 5) << kind;
    if (channels == 1) {
      // A one-channel play still sends six arguments; the second list is then the single number 0
      // and no right buffer exists.
      EXPECT_EQ(r, std::vector<int32_t>{0});
      EXPECT_EQ(PlayBufferR, nullptr);
    } else {
      EXPECT_FALSE(qvtest::ListKinds(r).empty());
    }
    EXPECT_EQ(PlayContext.PlayStart, 1001);
    EXPECT_EQ(PlayContext.PlayEnd, 1221);
    EXPECT_EQ(PlayContext.PlayChannels, channels);
    EXPECT_EQ(PlayContext.PlayDirection, 1);
    EXPECT_EQ(PlayingMonkNo, no);
    EXPECT_EQ(Slot(no).RulerPlayStart, 1001);
    EXPECT_EQ(Slot(no).RulerPlayEnd, 1221);
    // Samples count from 1 and the buffer starts at the range, so its sample 1 is document sample
    // 1001, which is ramp[1000].
    EXPECT_EQ(PlayBufferL->WaveLR(1), ramp[1000]);
    EXPECT_EQ(core.editor->scrollMarker, -2);
    dll->Take();
  }
}

// Modes 1 and 10 use the selection, 15 the whole file, 16 the view, and 11 to 14 the ruler range
// with the channel code of the previous play. An empty range grows in the play direction: 5000 to
// 5000 becomes 5000 to N forwards and 1 to 5000 in reverse. The view row gives 2000 + 1000 = 3000
// as its inclusive end.
TEST_F(DispatcherTest, EachModeChoosesItsRangeChannelAndCall) {
  constexpr int32_t N = 44100;
  struct Case {
    int32_t mode, arg;
    int32_t selStart, selEnd, selectedChannel;  // 0: both channels
    int32_t viewStart, viewLength, rulerStart, rulerEnd, priorCode;
    int32_t wantStart, wantEnd, wantCode, wantChannels, wantDirection;
    std::string call;
  } cases[] = {
      {1, 0, 5000, 5000, 0, 1, 100, 0, 0, 0, 5000, N, 0, 2, 1, "PlayAgain"},
      {10, 0, 5000, 5000, 0, 1, 100, 0, 0, 0, 1, 5000, 0, 2, -1, "PlayAgainRev"},
      {1, 0, 0, 0, 0, 1, 100, 0, 0, 0, 1, N, 0, 2, 1, "PlayAgain"},
      {1, 0, 100, 9000, 2, 1, 100, 0, 0, 0, 100, 9000, 2, 1, 1, "PlayAgain"},
      {15, 0, 100, 9000, 2, 1, 100, 0, 0, 0, 1, N, 0, 2, 1, "PlayAgain"},
      {16, 0, 100, 9000, 1, 2000, 1000, 0, 0, 0, 2000, 3000, 0, 2, 1, "PlayAgain"},
      {11, 0, 0, 0, 0, 1, 100, 300, 700, 2, 300, 700, 2, 1, 1, "PlayAgain"},
      {12, 0, 0, 0, 0, 1, 100, 300, 300, 0, 1, 300, 0, 2, -1, "PlayAgainRev"},
      {13, 40, 0, 0, 0, 1, 100, 300, 300, 1, 300, N, 1, 1, 1, "PlayAtPos"},
      {14, 40, 0, 0, 0, 1, 100, 300, 700, 0, 300, 700, 0, 2, -1, "PlayAtPosRev"},
  };
  for (const auto& c : cases) {
    const int32_t no = Document(N);
    auto& s = Slot(no);
    s.SelectionStart = c.selStart;
    s.SelectionEnd = c.selEnd;
    s.BothChannelsSelected = c.selectedChannel == 0;
    // With both channels selected this still says 1, so a dispatcher that ignored
    // BothChannelsSelected would give code 1 instead of 0.
    s.SelectedChannel = static_cast<int16_t>(c.selectedChannel == 0 ? 1 : c.selectedChannel);
    s.ViewStart = c.viewStart;
    s.ViewLength = c.viewLength;
    s.RulerPlayStart = c.rulerStart;
    s.RulerPlayEnd = c.rulerEnd;
    PlayContext.PlayChannelCode = c.priorCode;
    dll->Take();
    int32_t atPos = -1;
    // Only the PlayAtPos calls carry an argument, so atPos stays -1 for the others.
    dll->On(c.call, [&](std::vector<Value>& a) {
      if (!a.empty()) atPos = std::get<int32_t>(a[0]);
    });
    PlayCommand(c.mode, c.arg);
    const std::string what = "mode " + std::to_string(c.mode);
    EXPECT_EQ(Called(), (Strings{"WriteWaveMemo", c.call, "PlayRunningDx7State"})) << what;
    EXPECT_EQ(PlayContext.PlayStart, c.wantStart) << what;
    EXPECT_EQ(PlayContext.PlayEnd, c.wantEnd) << what;
    EXPECT_EQ(PlayContext.PlayChannelCode, c.wantCode) << what;
    EXPECT_EQ(PlayContext.PlayChannels, c.wantChannels) << what;
    EXPECT_EQ(PlayContext.PlayDirection, c.wantDirection) << what;
    if (c.mode == 13 || c.mode == 14) {
      EXPECT_EQ(atPos, c.arg) << what;
    }
    // A replay leaves the stored range as it was even when it plays a wider one: ruler 300 to 300
    // plays 1 to 300 in mode 12 but stays 300.
    if (c.mode >= 11 && c.mode <= 14) {
      EXPECT_EQ(s.RulerPlayStart, c.rulerStart) << "the ruler range is not written";
    } else {
      // A reverse play from a caret keeps the caret as the ruler start: 5000, although the play
      // itself starts at 1.
      EXPECT_EQ(Slot(no).RulerPlayStart, c.mode == 10 && c.selStart == c.selEnd ? c.selStart : c.wantStart)
          << what;
    }
    // The handler refers to this pass's atPos, so it must be removed before that variable goes out
    // of scope.
    dll->On(c.call, nullptr);
  }
}

// A single channel travels in the left buffer whichever side it came from, so the right channel's
// -22 is found in PlayBufferL. The replay takes the channel from PlayContext and not from the
// selection.
TEST_F(DispatcherTest, ARightOnlyPlayPutsTheRightChannelInTheFirstBuffer) {
  std::vector<int16_t> left(44100, 11), right(44100, -22);
  const int32_t no = Document(44100, 2, left, right);
  Slot(no).SelectionStart = 1;
  Slot(no).SelectionEnd = 4410;
  Slot(no).BothChannelsSelected = false;
  Slot(no).SelectedChannel = 2;
  PlayCommand(1, 0);
  EXPECT_EQ(PlayBufferL->WaveLR(1), -22);
  EXPECT_EQ(PlayBufferR, nullptr);
  PlayCommand(11, 0);  // the ruler replay keeps the right channel
  EXPECT_EQ(PlayContext.PlayChannelCode, 2);
  EXPECT_EQ(PlayBufferL->WaveLR(4410), -22);
  EXPECT_EQ(List(LastMemo()[5]), std::vector<int32_t>{0});
}

// Mode 7 plays the PlayRequest fields. Limits are clipped to 1 to N, and a request with equal ends
// grows as a caret does. N to N + 5 shrinks to one sample by clipping and is dropped, not grown,
// as is a reversed range.
TEST_F(DispatcherTest, ARequestedRangeIsClippedAndAnEmptyOneDoesNothing) {
  constexpr int32_t N = 10000;
  struct Case {
    int32_t start, end, direction;
    bool plays;
    int32_t wantStart, wantEnd;
  } cases[] = {
      {-50, 20000, 1, true, 1, N},
      {500, 500, 1, true, 500, N},
      {500, 500, -1, true, 1, 500},
      {N, N + 5, 1, false, 0, 0},
      {9000, 200, 1, false, 0, 0},
  };
  for (const auto& c : cases) {
    const int32_t no = Document(N);
    // Clears what the previous row left, so the ruler and channel results come from this request
    // alone.
    PlayContext = {};
    PlayContext.PlayRequestStart = c.start;
    PlayContext.PlayRequestEnd = c.end;
    PlayContext.PlayRequestDirection = c.direction;
    dll->Take();
    PlayCommand(7, 0);
    // The direction is taken over even when the range turns out to be empty.
    EXPECT_EQ(PlayContext.PlayDirection, c.direction);
    if (!c.plays) {
      EXPECT_TRUE(Called().empty()) << c.start << ".." << c.end;
      continue;
    }
    EXPECT_EQ(Called(), (Strings{"WriteWaveMemo", c.direction == -1 ? "PlayAgainRev" : "PlayAgain",
                                 "PlayRunningDx7State"}));
    EXPECT_EQ(Slot(no).RulerPlayStart, c.wantStart);
    EXPECT_EQ(Slot(no).RulerPlayEnd, c.wantEnd);
    EXPECT_EQ(PlayContext.PlayChannelCode, 0);
  }
}

// Pause asks for the state first: 1 and 2 pause and update the position, 3 continues, 0 does
// nothing more. A turn flips the sign of PlayDirection; with state and direction both 0 nothing is
// sent.
TEST_F(DispatcherTest, StopPauseUTurnAndDropCallTheComponentByItsState) {
  Document(44100);
  struct Case {
    int32_t mode, state, direction;
    Strings calls;
    int32_t directionAfter;
  } cases[] = {
      {2, 1, 1, {"StopPlay"}, 1},
      {3, 1, 1, {"PlayRunningDx7State", "PlayPause", "UpdatePlayPosition"}, 1},
      {3, 2, 1, {"PlayRunningDx7State", "PlayPause", "UpdatePlayPosition"}, 1},
      {3, 3, 1, {"PlayRunningDx7State", "PlayContinue"}, 1},
      {3, 0, 1, {"PlayRunningDx7State"}, 1},
      {4, 1, 1, {"PlayUTurn"}, -1},
      {4, 1, -1, {"PlayUTurn"}, 1},
      {4, 0, 0, {}, 0},
      {8, 0, 1, {}, 1},
      {9, 1, 1, {}, 1},
  };
  for (const auto& c : cases) {
    dll->RunningState = c.state;
    PlayContext.PlayDirection = c.direction;
    dll->Take();
    PlayCommand(c.mode, 0);
    Strings want = c.calls;
    // Each of these modes ends with the state refresh, which adds one more state query.
    want.push_back("PlayRunningDx7State");
    EXPECT_EQ(Called(), want) << "mode " << c.mode << " state " << c.state;
    EXPECT_EQ(PlayContext.PlayDirection, c.directionAfter);
  }
  // A play first fills the buffers, so that mode 6 has something to drop.
  PlayCommand(15, 0);
  ASSERT_NE(PlayBufferL, nullptr);
  PlayCommand(6, 0);
  EXPECT_EQ(PlayBufferL, nullptr);
  EXPECT_EQ(PlayBufferR, nullptr);
}

// Mode 8 sends no command of its own, which leaves only the refresh to observe. State 0 disables
// the button and leaves the timer off; 3 shows the continue picture; 1 and 2 look alike.
TEST_F(DispatcherTest, TheStateRefreshSetsThePauseButtonAndTheTimer) {
  Document(44100);
  struct Case {
    int32_t state;
    bool enabled, timer;
    std::string picture, panel;
  } cases[] = {
      {1, true, true, "Play Pause", "picPlayCtrl 5"},
      {3, true, true, "Play Continue", "picPauseContinue"},
      {2, true, true, "Play Pause", "picPlayCtrl 5"},
      {0, false, false, "Play Pause", "picPlayCtrlDis 5"},
  };
  for (const auto& c : cases) {
    // Without this a timer started by an earlier row could satisfy the check for a later one.
    ResetPlayPosTimer();
    dll->RunningState = c.state;
    PlayCommand(8, 0);
    EXPECT_EQ(tools.fake->State("Play Pause").Enabled, c.enabled) << c.state;
    EXPECT_EQ(tools.fake->State("Play Pause").Picture, c.picture) << c.state;
    EXPECT_EQ(MainWindow().picPlayCtrl[5], c.panel) << c.state;
    EXPECT_EQ(PlayPosTimer().Enabled(), c.timer) << c.state;
  }
}

TEST_F(DispatcherTest, ASendEnablesTheReplayButtonsOnceTheShownFileHasARulerRange) {
  const int32_t no = Document(44100);
  MainWindow().picPlayCtrl[4] = "picPlayCtrlDis 4";
  dll->RunningState = 1;
  PlayCommand(15, 0);
  // The Pause button is enabled twice: once with the other buttons by the send, then by the
  // refresh, which also sets its picture because the state is 1.
  EXPECT_EQ(tools.fake->calls,
            (Strings{"Enable(Play Replay)", "Enable(Play Replay Reverse)", "Enable(Play Pause)",
                     "Enable(Play Stop)", "Enable(Play U - Turn)", "Enable(Play Pause)",
                     "Picture(Play Pause,Play Pause)"}));
  EXPECT_EQ(MainWindow().picPlayCtrl[4], "picPlayCtrl 4");
  EXPECT_TRUE(MainWindow().IsPlayStart);
  EXPECT_EQ(Slot(no).RulerPlayStart, 1);
}

// Mode 5 takes format, length and samples from PlayContext and the play buffers, not from the
// current slot: the memo says 8000 and 500 although the document has 1000 samples.
TEST_F(DispatcherTest, APreviewPlaysWhatItPutInThePlayBuffers) {
  Document(1000);
  PlayBufferL = qvtest::ResidentCarrier(std::vector<int16_t>(500, 7));
  std::vector<int32_t> ids;
  PlayBufferL->BuffBlocksGet(ids);
  // The block list starts with a 0 entry, so the real block is at index 1. It is written to swap
  // here so that it appears in the sent list as kind 3.
  editor::store::Store().BlockWriteToSwap(ids[1]);
  PlayContext.PlayBits = 16;
  PlayContext.PlayChannels = 1;
  PlayContext.PlayRate = 8000;
  PlayContext.PlayLength = 500;
  MainWindow().IsPlayStart = false;
  PlayCommand(5, 0);
  // Read before Called on the next line empties the record.
  const auto memo = LastMemo();
  EXPECT_EQ(Called(), (Strings{"WriteWaveMemo", "PlayAgain", "PlayRunningDx7State"}));
  ASSERT_EQ(memo.size(), 6u);
  EXPECT_EQ(Int(memo[2]), 8000);
  EXPECT_EQ(Int(memo[3]), 500);
  EXPECT_EQ(qvtest::ListKinds(List(memo[4])), std::vector<int32_t>{3});
  // Unlike a play of the document, a preview does not set IsPlayStart.
  EXPECT_FALSE(MainWindow().IsPlayStart);
}

// With true the holder first looks for audio read in place and, finding none, touches neither
// component nor button. With false it releases without looking, then enables the Pause button
// again.
TEST_F(DispatcherTest, ReleasingFilesLooksForAudioReadInPlace) {
  Document(44100);
  PlayCommand(15, 0);  // swap files and silence only
  dll->Take();
  tools.fake->calls.clear();
  PlaybackHolder->ReleasePlayingFiles(true);
  EXPECT_TRUE(dll->Calls.empty());
  EXPECT_TRUE(tools.fake->calls.empty());
  PlaybackHolder->ReleasePlayingFiles(false);
  EXPECT_EQ(Called(), Strings{"ReleaseFiles"});
  EXPECT_EQ(tools.fake->calls, Strings{"Enable(Play Pause)"});
}

// The look covers only as many buffers as PlayContext.PlayChannels says. With 1 only the silent
// left buffer counts, so nothing is released; with 2 the right buffer, still reading take.wav,
// causes a release.
TEST_F(DispatcherTest, AfterAPlayReadInPlaceOnlyTheChannelsPlayedAreLookedAt) {
  const std::vector<int16_t> frames(2 * 4410, 100);
  Write("take.wav", qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(2, 44100, 16)},
                                      {"data", qvtest::Pcm16Bytes(frames)}}));
  const int32_t no = NewSlot(1000);
  OpenFileIntoSlot(dir, "take.wav", no);
  CurrentMonkNo = VisibleMonkNo = no;
  PlayCommand(15, 0);
  // Kind 4 is what blocks of the opened WAV are listed as, so the component reads that file
  // directly.
  EXPECT_EQ(qvtest::ListKinds(List(LastMemo()[4])), std::vector<int32_t>{4});
  // A one-channel play of silence after it: the right buffer, still read in place, is not looked at.
  PlayContext.PlayChannels = 1;
  PlayBufferL = std::make_unique<editor::store::BlkCarrBuffClass>();
  PlayBufferL->BuffBlocksPutFresh({0, editor::store::Store().BlockNew(4410, editor::store::BlockKind::Silence)});
  dll->Take();
  PlaybackHolder->ReleasePlayingFiles(true);
  EXPECT_TRUE(dll->Calls.empty());
  PlayContext.PlayChannels = 2;
  PlaybackHolder->ReleasePlayingFiles(true);
  EXPECT_EQ(Called(), Strings{"ReleaseFiles"});
}

TEST_F(DispatcherTest, TheTransportHookReachesTheDispatcherAndTheComponent) {
  BindTransportHook();
  Document(44100);
  dll->Position = 1234;
  dll->RunningState = 2;
  EXPECT_EQ(Transport().PlayCurrentPosition(), 1234);
  EXPECT_EQ(Transport().PlayRunningDx7State(), 2);
  // Drops the two queries made above, so Called shows only what the command causes.
  dll->Take();
  Transport().PlayCommand(2, 0);
  EXPECT_EQ(Called(), (Strings{"StopPlay", "PlayRunningDx7State"}));
  // The hook is not part of the fixture, whose destructor does not undo it, so the test removes it
  // itself before later tests run.
  TransportHooks::Install(nullptr);
}

}  // namespace
