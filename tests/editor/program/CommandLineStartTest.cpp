// The file named on the command line, opened by the start-up main runs (EditorStart.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/Pointer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace editor::core;

class CommandLineStart : public qvtest::EditorStartTest {
 protected:
  void Start(std::vector<std::string> args) { running = EditorStartTest::Start(std::move(args)); }
  std::string Ini(const std::string& section, const std::string& key) {
    return GetIniValue(section, key, "<missing>");
  }
  bool running = false;
};

// A pointer that runs OnWait whenever the hourglass is set.
class PointerWithHook : public qvtest::RecordingPointer {
 public:
  std::function<void()> onWait;
  void Set(platform::ui::PointerShape s) override {
    if (s == platform::ui::PointerShape::Wait && onWait) onWait();
    RecordingPointer::Set(s);
  }
};

// A file named on the command line that fails to load (after the loader's message) leaves the
// blank first file as it was: its tab stays "< New >" and the recent files keep no entry, so
// nothing later takes the blank document for that file.
TEST_F(CommandLineStart, AFileThatFailsToLoadLeavesTheBlankFileAndTheRecentFiles) {
  fs::create_symlink(std::string(QV_BIN_DIR) + "/madlldlib.so", ui.system.programFolder + "/madlldlib.so");
  const std::string wave = qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(1, 8000, 16)},
                                             {"data", qvtest::Pcm16Bytes(std::vector<int16_t>(800, 1000))}});
  std::string noise(3000, '\0');
  uint32_t state = 99;
  for (char& c : noise) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
  qvtest::WriteFile(Path("wave.mp3"), wave);  // a WAV file renamed
  qvtest::WriteFile(Path("noise.wav"), noise);
  qvtest::WriteFile(Path("vanishing.wav"), wave);

  // The last file is there when the command line is checked and gone when the loader opens it.
  std::string vanishing;
  auto hook = std::make_unique<PointerWithHook>();
  hook->onWait = [&] {
    if (!vanishing.empty() && !Ran.empty() && Ran.back() == "OfferDirectX9Notice") fs::remove(vanishing);
  };
  auto previousPointer = platform::ui::Pointers::Install(std::move(hook));

  struct Case {
    std::string file;
    std::vector<std::string> messages;  // empty: checked as any one message
  } cases[] = {{"wave.mp3", {"Failed in decoding to intermediate wave file"}},
               {"noise.wav", {"\"RIFF\" chunk is not found in this file", "Wave file loading failed"}},
               {"vanishing.wav", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.file == "vanishing.wav") vanishing = Path(c.file);
    const std::string before = c.file == "vanishing.wav" ? "" : qvtest::ReadFile(Path(c.file));
    ui.messages.shown.clear();
    ui.messages.Allow(c.messages.empty() ? 1 : static_cast<int>(c.messages.size()));
    Start({"QuilvatoneAudioEditor", Path(c.file)});
    ASSERT_TRUE(running);
    std::vector<std::string> shown;
    for (const auto& m : ui.messages.shown) shown.push_back(m.text);
    if (c.messages.empty()) EXPECT_EQ(shown.size(), 1u) << (shown.empty() ? "" : shown[0]);
    else EXPECT_EQ(shown, c.messages);
    ASSERT_EQ(MonkSlotCount, 1);
    EXPECT_EQ(MonkSlots[1].Title, "_new");
    EXPECT_NE(MonkSlots[1].FullPath, Path(c.file));
    EXPECT_EQ(editor::mainwindow::FileTabStrip.Captions[1], "< New >");
    EXPECT_EQ(Ini("LastFiles", "1"), "<missing>");
    // Ctrl+S asks for a name (nothing answers it) and leaves the file as it was.
    EXPECT_TRUE(DispatchKey(83, 2));
    if (!before.empty()) EXPECT_EQ(qvtest::ReadFile(Path(c.file)), before);
    Finish();
  }
  EXPECT_FALSE(fs::exists(Path("vanishing.wav")));
  platform::ui::Pointers::Install(std::move(previousPointer));
}

}  // namespace
