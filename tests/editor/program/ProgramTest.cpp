// Starts the real editor program (offscreen) from a copy of the program folder and ends it the way
// the desktop does, checking its folders and settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "platform/ini/Ini.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"
#include "platform/system/System.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// A program folder of the editor with the playback component, its output library and the MP3
// libraries beside it.
void CopyProgram(const std::string& prog, bool withComponent = true) {
  const std::string bin = QV_BIN_DIR;
  for (const char* name : {"QuilvatoneAudioEditor", "QuilvatoneAudioEditorDll", "QuilvatoneService2.so",
                           "madlldlib.so", "lameencshim.so"})
    if (withComponent || std::string(name) != "QuilvatoneAudioEditorDll") fs::copy_file(bin + "/" + name, prog + "/" + name);
}

// Process ids whose parent is Pid, with the program file each runs.
std::vector<std::pair<int, std::string>> Children(int pid) {
  std::vector<std::pair<int, std::string>> out;
  std::error_code ec;
  for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(it->path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state;
    int ppid = 0;
    rest >> state >> ppid;
    if (ppid != pid) continue;
    std::error_code e2;
    out.emplace_back(std::stoi(name), fs::read_symlink(it->path() / "exe", e2).string());
  }
  return out;
}

bool Alive(int pid) { return ::kill(pid, 0) == 0; }

// The instance folder an editor makes under Base, waited for (up to 10 s); empty when none came.
fs::path WaitForInstanceFolder(const fs::path& base) {
  for (int i = 0; i < 500; ++i) {
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().filename().string().rfind("qv", 0) == 0) return it->path();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {};
}

// A program folder copied from the build, and the editor started from it offscreen with Tmp as
// its system temp folder.
struct StartedEditor {
  std::string prog = qvtest::MakeTempSubdir("prog");
  std::string tmp = qvtest::MakeTempSubdir("tmp");
  std::unique_ptr<platform::system::System> sys = platform::system::MakeRealSystem();
  std::optional<int> pid;
  // What the editor wrote to stderr (its notices among it).
  std::string errors = tmp + "/stderr.txt";
  // FirstRun: no colour scheme is stored, so the first run's chooser waits before the frame.
  explicit StartedEditor(const std::vector<std::string>& args = {}, bool withComponent = true,
                         bool firstRun = false) {
    CopyProgram(prog, withComponent);
    // Not a first run: the colour scheme is stored, so no chooser waits before the frame.
    if (!firstRun) platform::ini::WriteKey(prog + "/QuilvatoneAudioEditor.ini", "Color", "WaveFormDrawStyle", "3");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The shell only sends stderr to a file and then becomes the editor (same process id).
    std::vector<std::string> shellArgs = {"-c", "exec \"$0\" \"$@\" 2>\"" + errors + "\"",
                                          prog + "/QuilvatoneAudioEditor"};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    pid = sys->StartProgram("/bin/sh", shellArgs);
  }
  StartedEditor(const StartedEditor&) = delete;
  StartedEditor& operator=(const StartedEditor&) = delete;
  // An editor a failed check left running is ended, so no test leaves a program behind.
  ~StartedEditor() {
    if (pid && Alive(*pid)) {
      ::kill(*pid, SIGKILL);
      sys->WaitProgram(*pid, 10000);
    }
  }
  std::string Errors() const {
    std::ifstream in(errors);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Waits (up to 10 s) until stderr holds Text.
  bool WaitForError(const std::string& text) const {
    for (int i = 0; i < 500; ++i) {
      if (Errors().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
};

TEST(EditorProgram, StartsMakesItsInstanceFolderAndRemovesItAtExit) {
  StartedEditor editor;
  auto& [prog, tmp, sys, pid, errors_] = editor;
  ASSERT_TRUE(pid);
  const fs::path base = fs::path(tmp) / "RiRaMay2011";
  const fs::path instance = WaitForInstanceFolder(base);
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  ASSERT_FALSE(instance.empty()) << "no instance folder was made";
  // Give the window a moment to show before asking the program to end.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(*pid, SIGTERM);
  auto r = sys->WaitProgram(*pid, 10000);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(fs::exists(instance));
  EXPECT_TRUE(fs::is_directory(base));
  EXPECT_TRUE(fs::is_directory(prog + "/Work"));
  const std::string ini = prog + "/QuilvatoneAudioEditor.ini";
  EXPECT_EQ(platform::ini::GetString(ini, "General", "InstalledPath", ""), prog);
  EXPECT_NE(platform::ini::GetString(ini, "General", "PhyMemorySz", ""), "");
  // The stand-in DirectX is 9; with the component's first engine the notice's key is not touched.
  EXPECT_EQ(platform::ini::GetString(ini, "General", "DirectXInstalled", ""), "DirectX-9-0");
  EXPECT_EQ(platform::ini::GetString(ini, "General", "Dx9Msg", "<missing>"), "<missing>");
  // The exit's settings.
  EXPECT_EQ(platform::ini::GetString(ini, "Setting", "TempoFor", ""), "1.000");
}

// An editor killed outright leaves its instance folder; the next editor to start removes it, and
// leaves a folder whose lock a running editor holds.
TEST(EditorProgram, StartUpRemovesTheInstanceFolderOfAnEditorThatWasKilled) {
  const std::string prog = qvtest::MakeTempSubdir("prog");
  CopyProgram(prog);
  const std::string tmp = qvtest::MakeTempSubdir("tmp");
  ::setenv("TMPDIR", tmp.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  auto sys = platform::system::MakeRealSystem();
  const fs::path base = fs::path(tmp) / "RiRaMay2011";

  auto waitForFolder = [&](const std::set<fs::path>& known) {
    for (int i = 0; i < 500; ++i) {
      std::error_code ec;
      for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind("qv", 0) == 0 && !known.count(it->path()) &&
            fs::exists(it->path() / "instance.lock"))
          return it->path();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fs::path();
  };
  auto first = sys->StartProgram(prog + "/QuilvatoneAudioEditor", {});
  ASSERT_TRUE(first);
  const fs::path killed = waitForFolder({});
  ASSERT_FALSE(killed.empty());
  qvtest::WriteFile((killed / "tm1.tmp").string(), "a swap file");
  ::kill(*first, SIGKILL);
  sys->WaitProgram(*first, 10000);
  ASSERT_TRUE(fs::exists(killed / "tm1.tmp"));

  auto second = sys->StartProgram(prog + "/QuilvatoneAudioEditor", {});
  ASSERT_TRUE(second);
  for (int i = 0; i < 500 && fs::exists(killed / "tm1.tmp"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const fs::path running = waitForFolder({});  // it may take the freed name again
  auto third = sys->StartProgram(prog + "/QuilvatoneAudioEditor", {});
  ASSERT_TRUE(third);
  const fs::path another = waitForFolder({running});
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  EXPECT_FALSE(running.empty());
  EXPECT_FALSE(another.empty());
  EXPECT_FALSE(fs::exists(killed / "tm1.tmp"));
  EXPECT_TRUE(fs::exists(running));  // the second editor still runs while the third starts
  for (int pid : {*second, *third}) {
    ::kill(pid, SIGTERM);
    EXPECT_TRUE(sys->WaitProgram(pid, 10000).exited);
  }
}

}  // namespace

namespace {

// The editor starts the playback component from its program folder as its own child; a
// terminate signal ends the editor the ordinary way, and the component with it.
TEST(EditorProgram, RunsThePlaybackComponentAsItsChildAndEndsItAtExit) {
  StartedEditor editor;
  auto& [prog, tmp, sys, pid, errors_] = editor;
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  ASSERT_TRUE(pid);
  int component = 0;
  for (int i = 0; i < 500 && component == 0; ++i) {
    for (const auto& [child, exe] : Children(*pid))
      if (exe == prog + "/QuilvatoneAudioEditorDll") component = child;
    if (component == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_NE(component, 0) << "the component is not running as the editor's child";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(*pid, SIGTERM);
  auto r = sys->WaitProgram(*pid, 10000);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 1);
  // The component, reparented once the editor is gone, ends about 300 ms after its release.
  for (int i = 0; i < 250 && Alive(component); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(Alive(component));
}

}  // namespace

namespace {

// A 16-bit stereo WAV of one second of a rising tone.
std::string ToneWav() {
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  std::string data;
  for (int i = 0; i < 8000; ++i) {
    const auto v = static_cast<uint16_t>(static_cast<int16_t>((i % 80) * 400 - 16000));
    data += le(v, 2) + le(v, 2);
  }
  return "RIFF" + le(static_cast<uint32_t>(36 + data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) +
         le(8000, 4) + le(32000, 4) + le(4, 2) + le(16, 2) + "data" + le(static_cast<uint32_t>(data.size()), 4) + data;
}

// Started with a file, the editor shows it; a terminate signal closes the frame, which saves its
// placement, and the editor removes its instance folder.
TEST(EditorProgram, OpensTheFileOnItsCommandLineAndSavesThePlacementAtExit) {
  const std::string song = qvtest::MakeTempSubdir("song") + "/song.wav";
  qvtest::WriteFile(song, ToneWav());
  StartedEditor editor({song});
  auto& [prog, tmp, sys, pid, errors_] = editor;
  ASSERT_TRUE(pid);
  const fs::path base = fs::path(tmp) / "RiRaMay2011";
  const fs::path instance = WaitForInstanceFolder(base);
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  ASSERT_FALSE(instance.empty());
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::kill(*pid, SIGTERM);
  auto r = sys->WaitProgram(*pid, 10000);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(fs::exists(instance));
  const std::string ini = prog + "/QuilvatoneAudioEditor.ini";
  const std::string placement = platform::ini::GetString(ini, "MainWindow", "Window Size", "");
  EXPECT_EQ(std::count(placement.begin(), placement.end(), ','), 4) << placement;
}

TEST(EditorProgram, OpensAnMp3FileNamedOnItsCommandLine) {
  const std::string folder = qvtest::MakeTempSubdir("song");
  const std::string wav = folder + "/tone.wav", song = folder + "/song.mp3";
  qvtest::WriteFile(wav, qvtest::SineWav(22050, 1, 16, 22050, {440}, 0.3));
  ASSERT_TRUE(qvtest::RunLame({"--quiet", "-b", "64", wav, song}));
  StartedEditor editor({song});
  auto& [prog, tmp, sys, pid, errors_] = editor;
  ASSERT_TRUE(pid);
  const fs::path instance = WaitForInstanceFolder(fs::path(tmp) / "RiRaMay2011");
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  ASSERT_FALSE(instance.empty());
  // The decoder's intermediate WAV stays in the instance folder while the document reads it;
  // the opened file heads the recent list.
  const std::string ini = prog + "/QuilvatoneAudioEditor.ini";
  bool decoded = false, listed = false;
  for (int i = 0; i < 500 && !(decoded && listed); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::error_code ec;
    for (fs::directory_iterator it(instance, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.rfind("tm", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".wav" &&
          fs::file_size(it->path(), ec) > 44)
        decoded = true;
    }
    listed = platform::ini::GetString(ini, "LastFiles", "1", "") == song;
  }
  ::kill(*pid, SIGTERM);
  auto r = sys->WaitProgram(*pid, 10000);
  ASSERT_TRUE(r.exited);
  EXPECT_TRUE(decoded);
  EXPECT_TRUE(listed);
  EXPECT_FALSE(fs::exists(instance));
}

}  // namespace

namespace {

// A quoted path with a blank in it opens into slot 1 and heads the recent files.
TEST(EditorProgram, OpensAQuotedCommandLinePathWithABlank) {
  const std::string folder = qvtest::MakeTempSubdir("song") + "/a b";
  fs::create_directories(folder);
  const std::string song = folder + "/song.wav";
  qvtest::WriteFile(song, ToneWav());
  StartedEditor editor({"\"" + song + "\""});
  ASSERT_TRUE(editor.pid);
  const std::string ini = editor.prog + "/QuilvatoneAudioEditor.ini";
  bool listed = false;
  for (int i = 0; i < 500 && !listed; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    listed = platform::ini::GetString(ini, "LastFiles", "1", "") == song;
  }
  ::kill(*editor.pid, SIGTERM);
  auto r = editor.sys->WaitProgram(*editor.pid, 10000);
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  EXPECT_TRUE(listed);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(editor.Errors().find("not a wave file"), std::string::npos) << editor.Errors();
}

// A command line naming a text file: the notice, and the editor runs on with its blank file.
TEST(EditorProgram, ACommandLineThatNamesNoAudioFileSaysSo) {
  const std::string text = qvtest::MakeTempSubdir("notes") + "/notes.txt";
  qvtest::WriteFile(text, "not audio");
  StartedEditor editor({text});
  ASSERT_TRUE(editor.pid);
  const bool said = editor.WaitForError("Command line string is not a wave file name to open / " + text);
  EXPECT_TRUE(Alive(*editor.pid));
  ::kill(*editor.pid, SIGTERM);
  auto r = editor.sys->WaitProgram(*editor.pid, 10000);
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  EXPECT_TRUE(said) << editor.Errors();
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(platform::ini::GetString(editor.prog + "/QuilvatoneAudioEditor.ini", "LastFiles", "1", ""), "");
}

// A terminate signal that arrives during start-up is not lost. Here it comes while the main window
// exists and start-up waits in a modal message box (the loader's message on a command-line file
// that is no wave file): the box goes, start-up runs to its end, and the editor then ends as
// closing it would, with exit code 1 and no instance folder left.
TEST(EditorProgram, ASignalDuringStartUpEndsTheEditorOnceStartUpIsOver) {
  const std::string noise = qvtest::MakeTempSubdir("noise") + "/noise.wav";
  std::string bytes(3000, '\0');
  uint32_t state = 99;
  for (char& c : bytes) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
  qvtest::WriteFile(noise, bytes);
  StartedEditor editor({noise});
  ASSERT_TRUE(editor.pid);
  const fs::path instance = WaitForInstanceFolder(fs::path(editor.tmp) / "RiRaMay2011");
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  ASSERT_FALSE(instance.empty());
  // The message waits for its OK, so the editor is still starting when the signal comes.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(Alive(*editor.pid));
  ::kill(*editor.pid, SIGTERM);
  auto r = editor.sys->WaitProgram(*editor.pid, 10000);
  ASSERT_TRUE(r.exited) << editor.Errors();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(fs::exists(instance));
  // The editor ended through its close sequence: the window's place was stored.
  EXPECT_NE(platform::ini::GetString(editor.prog + "/QuilvatoneAudioEditor.ini", "MainWindow", "Window Size", ""), "");
}

// The same while a start-up window waits before the main window exists (the first run's colour
// scheme chooser; the command line names a file that does not exist): nothing is open to close,
// so the editor ends at once with code 1, its instance folder removed, and no main window came.
TEST(EditorProgram, ASignalWhileAStartUpMessageWaitsEndsTheEditor) {
  StartedEditor editor({"missing.wav"}, true, true);
  ASSERT_TRUE(editor.pid);
  const fs::path instance = WaitForInstanceFolder(fs::path(editor.tmp) / "RiRaMay2011");
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  ASSERT_FALSE(instance.empty());
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(Alive(*editor.pid));
  ::kill(*editor.pid, SIGTERM);
  auto r = editor.sys->WaitProgram(*editor.pid, 10000);
  ASSERT_TRUE(r.exited) << editor.Errors();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(fs::exists(instance));
  EXPECT_EQ(editor.Errors().find("Command line string"), std::string::npos) << editor.Errors();
  EXPECT_EQ(platform::ini::GetString(editor.prog + "/QuilvatoneAudioEditor.ini", "MainWindow", "Window Size", ""), "");
}

// Without the playback component: one message, no main window, and no instance folder left.
TEST(EditorProgram, WithoutThePlaybackComponentItSaysSoOnceAndLeavesNoInstanceFolder) {
  StartedEditor editor({}, false);
  ASSERT_TRUE(editor.pid);
  const fs::path base = fs::path(editor.tmp) / "RiRaMay2011";
  const bool said = editor.WaitForError("Quilvatone Audio Editor: ");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::vector<std::string> left;
  std::error_code ec;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
    left.push_back(it->path().filename().string());
  const bool waiting = Alive(*editor.pid);  // the message waits for its OK
  ::kill(*editor.pid, SIGTERM);
  auto r = editor.sys->WaitProgram(*editor.pid, 10000);
  ::setenv("TMPDIR", qvtest::ProcessTempDir().c_str(), 1);
  EXPECT_TRUE(said) << editor.Errors();
  EXPECT_TRUE(waiting);
  EXPECT_TRUE(left.empty()) << left.front();
  const std::string errors = editor.Errors();
  size_t notices = 0;
  for (size_t at = errors.find("Quilvatone Audio Editor: "); at != std::string::npos;
       at = errors.find("Quilvatone Audio Editor: ", at + 1))
    ++notices;
  EXPECT_EQ(notices, 1u) << errors;
  // The notice names the missing program and the folder it was looked for in.
  EXPECT_NE(errors.find("QuilvatoneAudioEditorDll was looked for in " + editor.prog), std::string::npos) << errors;
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(platform::ini::GetString(editor.prog + "/QuilvatoneAudioEditor.ini", "MainWindow", "Window Size", ""), "");
}

}  // namespace
