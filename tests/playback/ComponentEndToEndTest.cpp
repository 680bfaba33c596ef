// The playback component through its real process, as the editor drives it.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AudioFixtures.h"
#include "ComponentSession.h"
#include "platform/rpc/Connection.h"
#include "platform/rpc/Handshake.h"
#include "platform/rpc/ServerProcess.h"
#include "playback/interface/PlayDllInterface.h"
#include "support/TempDir.h"

using namespace qvtest;
using Events = std::vector<MsgBoxObEvent>;

namespace {

// Starts the playback component as a separate process and drives it over its socket, mostly
// through the editor's proxy and, in the last tests, with frames written by hand. The tests write
// WAV or swap files and pass block lists that name them. They then check the events that come
// back, the audio that was played, the files the process holds open and how it ends. Events gather
// in the session until Take hands them over, so a test that cares only about later ones calls Take
// first. A status event has "S2" as its message and the status text as its title, which is what
// Statuses collects.
std::vector<std::string> Statuses(const Events& events) {
  std::vector<std::string> s;
  for (const auto& e : events)
    if (e.Msg == "S2") s.push_back(e.Ttl);
  return s;
}

// Paths of the files the process holds open.
std::vector<std::string> OpenFiles(int pid) {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened, as when the process is gone, yields
  // no entries instead of throwing.
  for (const auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
    auto target = std::filesystem::read_symlink(e.path(), ec);
    // A descriptor may be closed between the listing and the reading of its link; such an entry is
    // skipped.
    if (!ec) out.push_back(target.string());
  }
  return out;
}

bool Holds(int pid, const std::string& path) {
  // Compares whole link targets, so the path must be absolute and spelled as the kernel resolves
  // it.
  for (const auto& f : OpenFiles(pid))
    if (f == path) return true;
  return false;
}

// SetUp makes only the folder. Tests start the component themselves, because some must change the
// environment first.
class ComponentEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { dir = MakeTempSubdir("component"); }

  // Starts the component with a bound driver and the editor's settings; DxObj hands back Window.
  editor::core::PlayDllClassProxy& StartDriven(int32_t expectedWindow = 1) {
    auto& dll = s.Start();
    dll.MemorySizeToUse(10000000);
    dll.AppTmpDir(dir);
    dll.LoopPlayON(false);
    // Starts at a value no test expects, so the check below shows that the component really wrote
    // to it.
    int32_t window = 5;
    dll.DxObj(window);
    EXPECT_EQ(window, expectedWindow);
    return dll;
  }
  void LoadWav(const std::string& wav, int32_t frames) {
    auto [l, r] = StereoWavLists(wav, frames);
    int32_t bits = 16, channels = 2, rate = 44100, n = frames;
    s.dll->WriteWaveMemo(bits, channels, rate, n, l, r);
  }
  bool PlayDone() { return s.Saw(StatusEvent("Play Done")); }

  ComponentSession s;
  std::string dir;
};

// The same play through each engine the component can bind: the service engine, and the two
// fallbacks forced by QV_PLAYBACK_ENGINE in the component's environment.
struct EngineChoice {
  const char* variable;  // nullptr: unset
  int32_t window;        // what DxObj hands back
};

class ComponentEngines : public ComponentEndToEnd, public ::testing::WithParamInterface<EngineChoice> {};

TEST_P(ComponentEngines, PlaysAWavReadInPlaceByteForByteAndReportsInOrder) {
  // SDL's disk driver writes the samples meant for the sound device to this file, where they can
  // be compared byte for byte.
  const std::string out = dir + "/device.raw";
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  if (GetParam().variable) ::setenv("QV_PLAYBACK_ENGINE", GetParam().variable, 1);
  // The component takes over the environment as it starts, so the variables are set before this
  // line and put back right after it, with the dummy driver for later starts.
  auto& dll = StartDriven(GetParam().window);
  ::unsetenv("QV_PLAYBACK_ENGINE");
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::unsetenv("SDL_DISKAUDIOFILE");

  const std::string wav = dir + "/take.wav";
  const int32_t frames = 22050;  // 0.5 s
  WriteStereoWav(wav, frames);
  LoadWav(wav, frames);

  // On "Playing" the handler shows a box (a nested event loop) while a 40 ms timer polls the
  // play state, until play has ended.
  int polls = 0;
  s.OnEvent = [&](std::string& msg, std::string& ttl) {
    if (msg != "S2" || ttl != "Playing") return;
    QEventLoop box;
    QTimer poll;
    poll.setInterval(40);
    // The timer calls the component while the "Playing" event is still being handled, so the proxy
    // has to allow calls from inside a handler. Capturing locals by reference works because exec
    // does not return before quit.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      ++polls;
      dll.PlayCurrentPosition();
      if (dll.PlayRunningDx7State() == 0) box.quit();
    });
    poll.start();
    box.exec();
  };
  dll.PlayAgain();
  ASSERT_TRUE(ComponentSession::RunUntil([&] { return PlayDone(); }));
  // Without a single poll the nested loop would have proved nothing.
  EXPECT_GT(polls, 0);
  // The first three come from loading, the last two from playing. "Play Done" has to arrive
  // although the handler of "Playing" was still in its nested loop.
  EXPECT_EQ(Statuses(s.Take()), (std::vector<std::string>{"Writing to Play Buffer", "Stopped",
                                                          "Done", "Playing", "Play Done"}));
  dll.Release();
  // The output file is complete only once the process has ended.
  ASSERT_TRUE(dll.WaitComponentExit(5000));

  const std::string bytes = ReadFile(out);
  // Leading silence is skipped in whole 4-byte frames. The test audio has no zero sample, so the
  // first frame that is not silent is its first one.
  size_t first = 0;
  while (first + 4 <= bytes.size() && bytes.compare(first, 4, std::string(4, '\0')) == 0) first += 4;
  ASSERT_GE(bytes.size(), first + static_cast<size_t>(frames) * 4);
  // The samples follow a 44-byte header.
  const std::string wavBytes = ReadFile(wav).substr(44);
  EXPECT_TRUE(bytes.compare(first, wavBytes.size(), wavBytes) == 0) << "samples differ";
  // After the audio the device may get only silence, so nothing was played twice.
  EXPECT_EQ(bytes.find_first_not_of('\0', first + wavBytes.size()), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Engines, ComponentEngines,
                         ::testing::Values(EngineChoice{nullptr, 1}, EngineChoice{"1", 1}, EngineChoice{"2", 2}),
                         [](const auto& info) {
                           // Gives the names Service, Forced1 and Forced2.
                           return std::string(info.param.variable ? std::string("Forced") + info.param.variable
                                                                  : std::string("Service"));
                         });

TEST_F(ComponentEndToEnd, AZeroLengthOrUnknownFormatKeepsTheEarlierAudio) {
  auto& dll = StartDriven();
  const std::string wav = dir + "/take.wav";
  WriteStereoWav(wav, 4410);
  LoadWav(wav, 4410);
  // Drops the events of the successful load, so each comparison below sees only its own call.
  s.Take();
  struct Case {
    int32_t bits, channels, rate, frames;
    MsgBoxObEvent message;
  } cases[] = {
      {16, 2, 44100, 0, {"Zero size wave found", "Play wave error"}},
      {12, 2, 44100, 10, {"Format not Known to write wave file", "Play wave error"}},
      {16, 3, 44100, 10, {"Format not Known to write wave file", "Play wave error"}},
      {16, 2, 0, 10, {"Format not Known to write wave file", "Play wave error"}},
  };
  for (auto c : cases) {
    std::vector<int32_t> l = kEmptyList, r = kEmptyList;
    dll.WriteWaveMemo(c.bits, c.channels, c.rate, c.frames, l, r);
    // No "Stopped" appears among the three events: the call is refused before the earlier audio is
    // touched, which is why PlayAgain still works below.
    EXPECT_EQ(s.Take(), (Events{StatusEvent("Writing to Play Buffer"), c.message,
                                StatusEvent("Sound Buffer Failed")}))
        << c.bits << "/" << c.channels << "/" << c.rate << "/" << c.frames;
  }
  dll.PlayAgain();
  EXPECT_EQ(s.Take(), Events{StatusEvent("Playing")});
  ASSERT_TRUE(ComponentSession::RunUntil([&] { return PlayDone(); }));
}

TEST_F(ComponentEndToEnd, ReleaseFilesLetsGoOfEveryFileItRead) {
  auto& dll = StartDriven();
  const std::string wav = dir + "/take.wav", swap = dir + "/tm1.tmp";
  const int32_t frames = 44100 * 10;  // long enough to be playing when released
  WriteStereoWav(wav, frames);
  WriteSwapFile(swap, FrameRamp(frames));
  // Left from the WAV in place, right from the swap file.
  auto l = SerializedList({{wav, frames, 4, 1, 45, 2, 16}});
  // The two sides use different block kinds, so the component has to open two files, and
  // ReleaseFiles has to close both.
  auto r = SerializedList({{swap, frames, 3, 1, 1, 0, 0}});
  int32_t bits = 16, channels = 2, rate = 44100, n = frames;
  dll.WriteWaveMemo(bits, channels, rate, n, l, r);
  dll.PlayAgain();
  const int pid = dll.ComponentPid();
  // Either file is enough, since this is one look at a moment during play.
  EXPECT_TRUE(Holds(pid, wav) || Holds(pid, swap)) << "nothing was open while playing";
  dll.ReleaseFiles();
  EXPECT_FALSE(Holds(pid, wav));
  EXPECT_FALSE(Holds(pid, swap));
  // Letting go of the files also ends the play, though most of the 10 s were still to come.
  EXPECT_EQ(dll.PlayRunningDx7State(), 0);
  // The editor rewrites the file that was playing.
  WriteFile(wav, "new contents");
  EXPECT_EQ(ReadFile(wav), "new contents");
  dll.PlayAgain();
  EXPECT_EQ(s.Take().back(), (MsgBoxObEvent{"Not ready", "Do \"Play New\" first"}));
}

TEST_F(ComponentEndToEnd, ADamagedListFailsToPlayAndReleasesTheEarlierAudio) {
  auto& dll = StartDriven();
  const std::string wav = dir + "/take.wav";
  WriteStereoWav(wav, 4410);
  LoadWav(wav, 4410);
  s.Take();
  auto l = SerializedList({{wav, 4410, 4, 1, 45, 2, 16}});
  // The second number of a list is its block count; it is 0 in kEmptyList.
  l[1] = 2;  // two blocks announced, one present
  std::vector<int32_t> r = kEmptyList;
  int32_t bits = 16, channels = 1, rate = 44100, n = 4410;
  dll.WriteWaveMemo(bits, channels, rate, n, l, r);
  const Events e = s.Take();
  // Here "Stopped" comes before the error, unlike with a refused format: the earlier audio is
  // already given up when the list turns out to be damaged. So its file is closed and PlayAgain
  // fails.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0], StatusEvent("Writing to Play Buffer"));
  EXPECT_EQ(e[1], StatusEvent("Stopped"));
  EXPECT_EQ(e[2].Ttl, "Play Wave error");
  EXPECT_FALSE(e[2].Msg.empty());
  EXPECT_EQ(e[3], StatusEvent("Failed to play"));
  EXPECT_FALSE(Holds(dll.ComponentPid(), wav));
  dll.PlayAgain();
  EXPECT_EQ(s.Take().front(), StatusEvent("Play Again - Failed"));
}

TEST_F(ComponentEndToEnd, TheStoresOwnMessagesArriveWithAnEmptyTitle) {
  auto& dll = StartDriven();
  auto l = SerializedList({{" ", 100, 7, 1, 0, 0, 0}});  // a kind no list may hold
  std::vector<int32_t> r = kEmptyList;
  int32_t bits = 16, channels = 1, rate = 44100, n = 100;
  dll.WriteWaveMemo(bits, channels, rate, n, l, r);
  // The message does not end the call; writing still finishes with "Done".
  EXPECT_TRUE(s.Saw({"Error - Block type can not be converted to Block", ""}));
  EXPECT_TRUE(s.Saw(StatusEvent("Done")));
}

TEST_F(ComponentEndToEnd, ReleasingWhilePlayingEndsTheComponentAfter300Ms) {
  auto& dll = StartDriven();
  const std::string wav = dir + "/take.wav";
  WriteStereoWav(wav, 44100 * 10);
  LoadWav(wav, 44100 * 10);
  dll.PlayAgain();
  // Makes sure the release below meets a running play and not an idle component.
  ASSERT_EQ(dll.PlayRunningDx7State(), 1);
  s.ReleaseAndExpectEnd();
}

// The editor's end of the socket, written by hand after the handshake.
class RawEditorEnd {
 public:
  explicit RawEditorEnd(const std::string& programFolder)
      : p_(platform::rpc::StartServerProcess(programFolder + "/" + playback::kPlayDllProgram, {})),
        conn_(p_.fd) {
    using namespace platform::rpc;
    // The handshake takes call number 1, so the tests number their own calls from 2.
    conn_.Send(Frame{FrameKind::Hello, 1, 0, EncodeIdentity(playback::PlayDllInterface().identity)});
    EXPECT_EQ(Read().kind, FrameKind::Hello);
  }
  platform::rpc::Frame Read() {
    platform::rpc::Frame f;
    // Reads on until a whole frame is there. If no more data comes in time or the socket closes, a
    // Release frame stands in, so the caller's check of the kind fails instead of the test
    // hanging.
    while (conn_.Next(f) != platform::rpc::FrameReader::Status::Complete)
      if (!conn_.Fill(5000)) return platform::rpc::Frame{platform::rpc::FrameKind::Release, 0, 0, {}};
    return f;
  }
  // The number of the error frame that answers Call, or -1 for any other answer.
  int ErrorOf(uint32_t id, uint16_t member, const std::string& payload) {
    using namespace platform::rpc;
    conn_.Send(Frame{FrameKind::Call, id, member, payload});
    Frame f = Read();
    // An error that answers another call counts as a wrong answer too.
    if (f.kind != FrameKind::Error || f.callId != id) return -1;
    return std::get<int32_t>(DecodeValues(f.payload, {ArgType::Long, ArgType::String})[0]);
  }
  platform::rpc::ServerProcess& Process() { return p_; }
  platform::rpc::Connection& Conn() { return conn_; }

 private:
  // Must stay ahead of conn_, which is built from its fd, because members are initialised in the
  // order of declaration.
  platform::rpc::ServerProcess p_;
  platform::rpc::Connection conn_;
};

TEST_F(ComponentEndToEnd, BadCallsGetErrorFramesAndTheComponentStaysUp) {
  using namespace platform::rpc;
  RawEditorEnd editor(s.fakes.system.programFolder);
  // WriteWaveMemo whose first array claims more elements than the message holds.
  const std::string shortArrays = EncodeValues({int32_t{16}, int32_t{1}, int32_t{44100}, int32_t{10}}) +
                                  std::string("\xFF\xFF\x00\x00", 4);
  // No member has the number 20. The two calls after it name real members but carry arguments that
  // do not fit.
  EXPECT_EQ(editor.ErrorOf(2, 20, ""), kErrUnknownMember);
  EXPECT_EQ(editor.ErrorOf(3, playback::kWriteWaveMemo, shortArrays), kErrTypeMismatch);
  EXPECT_EQ(editor.ErrorOf(4, playback::kPlayTempoFor, EncodeValues({int32_t{1}, int32_t{2}})),
            kErrTypeMismatch);
  // A good call after three bad ones shows that the process still runs and that the bad payloads
  // did not put the frame stream out of step.
  editor.Conn().Send(Frame{FrameKind::Call, 5, playback::kPlayRunningDx7State, ""});
  const Frame state = editor.Read();
  EXPECT_EQ(state.kind, FrameKind::Reply);
  EXPECT_EQ(state.callId, 5u);
}

TEST_F(ComponentEndToEnd, TheComponentEndsWhenTheEditorsEndOfTheSocketCloses) {
  RawEditorEnd editor(s.fakes.system.programFolder);
  // No Release frame is sent first; the closed socket alone has to end the component.
  editor.Conn().Close();
  int code = -1;
  ASSERT_TRUE(platform::rpc::WaitProcessExit(editor.Process().pid, 5000, &code));
  // The code started at -1, so 0 means a normal exit was reported and not a crash.
  EXPECT_EQ(code, 0);
}

}  // namespace
