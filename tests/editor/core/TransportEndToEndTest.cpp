// The playback holder and the transport dispatcher through the real playback component.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "TransportFixture.h"
#include "editor/core/PlayDllClassProxy.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/Transport.h"
#include "editor/store/BlockStore.h"
#include "platform/system/File.h"
#include "platform/ui/Timers.h"
#include "playback/engine/PlayLists.h"
#include "support/QtApp.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;
using Strings = std::vector<std::string>;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Holds(int pid, const std::string& path) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
    auto target = std::filesystem::read_symlink(e.path(), ec);
    if (!ec && target.string() == path) return true;
  }
  return false;
}

// Interleaved 16-bit frames whose values name their frame and channel.
std::vector<int16_t> Frames(int32_t n) {
  std::vector<int16_t> v(static_cast<size_t>(n) * 2);
  for (int32_t f = 0; f < n; ++f) {
    v[static_cast<size_t>(f) * 2] = static_cast<int16_t>(1 + f % 20000);
    v[static_cast<size_t>(f) * 2 + 1] = static_cast<int16_t>(-1 - f % 20000);
  }
  return v;
}

// Bytes the disk driver wrote: leading silence skipped, then Expected, then only zeros.
void ExpectPlayed(const std::string& out, const std::string& expected) {
  const std::string bytes = ReadAll(out);
  size_t first = 0;
  while (first + 4 <= bytes.size() && bytes.compare(first, 4, std::string(4, '\0')) == 0) first += 4;
  ASSERT_GE(bytes.size(), first + expected.size());
  EXPECT_TRUE(bytes.compare(first, expected.size(), expected) == 0) << "samples differ";
  EXPECT_EQ(bytes.find_first_not_of('\0', first + expected.size()), std::string::npos);
}

class TransportEndToEnd : public qvtest::TransportTest {
 protected:
  TransportEndToEnd() {
    qvtest::QtApp();
    if (const char* bin = std::getenv("QV_BIN_DIR")) ui.system.programFolder = bin;
    MainWindow().OnChange = [this] {
      if (statuses.empty() || statuses.back() != MainWindow().PlayStatusLbl)
        if (!MainWindow().PlayStatusLbl.empty()) statuses.push_back(MainWindow().PlayStatusLbl);
    };
  }
  ~TransportEndToEnd() override { MainWindow().OnChange = nullptr; }

  // Starts the component (on SDL's disk driver writing Out, when given) with its output on.
  void Start(const std::string& out = "") { ASSERT_TRUE(HoldRealComponent(out)); }
  PlayDllClassProxy& Proxy() { return static_cast<PlayDllClassProxy&>(*PlaybackHolder->Dll); }
  static bool RunUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < until)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
  }
  // Writes Frames as the stereo WAV Wav of this folder and opens it into a new current slot.
  int32_t OpenTake(const std::string& wav, const std::vector<int16_t>& frames) {
    qvtest::WriteWav(wav, 2, 16, 44100, frames);
    const int32_t no = NewSlot(1000);
    OpenFileIntoSlot(dir, std::filesystem::path(wav).filename().string(), no);
    CurrentMonkNo = VisibleMonkNo = no;
    return no;
  }
  void PlaysTheOldSamplesAfterASaveOver(bool linkable);
  bool Saw(const std::string& status) const {
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
  }

  Strings statuses;
};

TEST_F(TransportEndToEnd, AWholeUntitledDocumentPlaysItsSamplesInOrder) {
  const std::string out = instance + "/device.raw";
  Start(out);
  const std::vector<int16_t> frames = Frames(44100);
  std::vector<int16_t> left(44100), right(44100);
  for (size_t f = 0; f < 44100; ++f) {
    left[f] = frames[f * 2];
    right[f] = frames[f * 2 + 1];
  }
  Document(44100, 2, left, right);
  // The state refresh right after PlayAgain.
  PlayCommand(15, 0);
  EXPECT_EQ(tools.fake->State("Play Pause"), (ToolImgState::Button{true, "Play Pause"}));
  EXPECT_TRUE(PlayPosTimer().Enabled());
  ASSERT_TRUE(RunUntil([&] { return Saw("Play Done"); }));
  EXPECT_EQ(statuses, (Strings{"Writing to Play Buffer", "Stopped", "Done", "Playing", "Play Done"}));
  // Every block the component read was written to a swap file of the instance folder.
  bool swap = false;
  for (const auto& e : std::filesystem::directory_iterator(instance))
    if (e.path().extension() == ".tmp") swap = true;
  EXPECT_TRUE(swap);
  auto& proxy = Proxy();
  proxy.Release();
  ASSERT_TRUE(proxy.WaitComponentExit(5000));
  ExpectPlayed(out, std::string(reinterpret_cast<const char*>(frames.data()), frames.size() * 2));
}

TEST_F(TransportEndToEnd, ASelectionOfAWavReadInPlacePlaysExactlyThoseFrames) {
  const std::string out = instance + "/device.raw";
  Start(out);
  const std::string wav = Path("take.wav");
  const std::vector<int16_t> frames = Frames(44100);
  const int32_t no = OpenTake(wav, frames);
  Slot(no).SelectionStart = 11026;
  Slot(no).SelectionEnd = 33075;
  Slot(no).BothChannelsSelected = true;
  PlayCommand(1, 0);
  EXPECT_EQ(PlayContext.PlayLength, 22050);
  ASSERT_TRUE(RunUntil([&] { return Saw("Play Done"); }));

  // Before the file is written the component lets go of it.
  const int pid = Proxy().ComponentPid();
  EXPECT_TRUE(Holds(pid, wav));
  tools.fake->ChangePictureToDisabledByName("Play Pause");
  PlaybackHolder->ReleasePlayingFiles(true);
  EXPECT_FALSE(Holds(pid, wav));
  EXPECT_TRUE(tools.fake->State("Play Pause").Enabled);

  auto& proxy = Proxy();
  proxy.Release();
  ASSERT_TRUE(proxy.WaitComponentExit(5000));
  const auto* bytes = reinterpret_cast<const char*>(frames.data());
  ExpectPlayed(out, std::string(bytes + 11025 * 4, 22050 * 4));
}

// After the opened file is replaced as a save over it replaces it, the component plays the
// document's old samples, read in place through the old file's second name in the instance
// folder or, where no such name can be made (Linkable false), through the name of the
// descriptor the editor keeps open.
void TransportEndToEnd::PlaysTheOldSamplesAfterASaveOver(bool linkable) {
  const std::string out = instance + "/device.raw";
  Start(out);
  const std::string wav = Path("take.wav");
  const std::vector<int16_t> frames = Frames(44100);
  auto& store = editor::store::Store();
  int links = 0;
  store.Hooks().linkFile = [&](const std::string& existing, const std::string& name) {
    ++links;
    return linkable && platform::system::LinkFile(existing, name);
  };
  OpenTake(wav, frames);
  PlaybackHolder->ReleasePlayingFiles(true);
  store.DetachSourceFileByName(wav);
  EXPECT_EQ(links, 1);
  std::string second;
  for (int32_t i = 1; i <= store.SourceFileCount(); ++i)
    if (store.SourceFile(i).References != 0) {
      second = store.SourceFile(i).Path;
      EXPECT_EQ(store.SourceFileKeptOpen(i), !linkable);
    }
  if (linkable)
    ASSERT_TRUE(store.InsideInstanceFolder(second)) << second;
  else
    ASSERT_EQ(second.rfind("/proc/" + std::to_string(::getpid()) + "/fd/", 0), 0u) << second;
  EXPECT_EQ(store.SwapFileCount(), 0);
  const std::vector<int16_t> other(frames.size(), 5);
  qvtest::WriteWav(Path("other.wav"), 2, 16, 44100, other);
  ASSERT_EQ(::rename(Path("other.wav").c_str(), wav.c_str()), 0);

  PlayCommand(15, 0);
  ASSERT_TRUE(RunUntil([&] { return Saw("Play Done"); }));
  auto& proxy = Proxy();
  EXPECT_FALSE(Holds(proxy.ComponentPid(), wav));
  // The component holds the old file itself: by its second name, or as the replaced file.
  EXPECT_TRUE(Holds(proxy.ComponentPid(), linkable ? second : wav + " (deleted)"));
  proxy.Release();
  ASSERT_TRUE(proxy.WaitComponentExit(5000));
  ExpectPlayed(out, std::string(reinterpret_cast<const char*>(frames.data()), frames.size() * 2));
}

TEST_F(TransportEndToEnd, AfterASaveOverTheOpenedFileItsOldSamplesPlay) { PlaysTheOldSamplesAfterASaveOver(true); }

TEST_F(TransportEndToEnd, AfterASaveOverTheOpenedFileItsOldSamplesPlayThroughTheKeptDescriptor) {
  PlaysTheOldSamplesAfterASaveOver(false);
}

TEST_F(TransportEndToEnd, PauseContinueUTurnAndDropFollowTheComponentsState) {
  Start();
  Document(441000);  // ten seconds of silence
  PlayCommand(15, 0);
  ASSERT_TRUE(RunUntil([&] { return Saw("Playing"); }));
  PlayCommand(3, 0);
  EXPECT_EQ(PlaybackHolder->Dll->PlayRunningDx7State(), 3);
  EXPECT_EQ(tools.fake->State("Play Pause").Picture, "Play Continue");
  EXPECT_EQ(MainWindow().picPlayCtrl[5], "picPauseContinue");
  PlayCommand(3, 0);
  EXPECT_EQ(PlaybackHolder->Dll->PlayRunningDx7State(), 1);
  EXPECT_EQ(tools.fake->State("Play Pause").Picture, "Play Pause");
  PlayCommand(4, 0);
  EXPECT_EQ(PlayContext.PlayDirection, -1);
  // Swap files and silence only: nothing to let go of.
  tools.fake->calls.clear();
  PlaybackHolder->ReleasePlayingFiles(true);
  EXPECT_TRUE(tools.fake->calls.empty());
  EXPECT_NE(PlaybackHolder->Dll->PlayRunningDx7State(), 0);
  PlayCommand(6, 0);
  EXPECT_EQ(PlaybackHolder->Dll->PlayRunningDx7State(), 0);
  EXPECT_EQ(PlayBufferL, nullptr);
  EXPECT_EQ(PlayBufferR, nullptr);
  EXPECT_FALSE(tools.fake->State("Play Pause").Enabled);
}

TEST_F(TransportEndToEnd, OutputOnAComponentThatIsGoneFailsWithItsError) {
  Start();
  const int pid = Proxy().ComponentPid();
  ::kill(pid, SIGKILL);
  ASSERT_TRUE(Proxy().WaitComponentExit(5000));
  ui.messages.Allow();
  SoundDriverInit(-1);
  EXPECT_EQ(SoundDriverState, 0);
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "There is an error initializing Sound Driver");
  try {
    PlaybackHolder->Dll->StopPlay();
    ADD_FAILURE() << "a call on a component that is gone must fail";
  } catch (const PlayDllError& e) {
    EXPECT_EQ(e.Number(), 462);
    EXPECT_EQ(ui.messages.shown[0].title, e.Description());
  }
  ui.messages.Allow();
  SoundDriverInit(0);
  EXPECT_EQ(SoundDriverState, 0);
}

}  // namespace
