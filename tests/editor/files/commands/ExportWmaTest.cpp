// ExportWmaCommand through the bound action and the Ctrl+Shift+W entry: the format gate, the
// proposed name, the extension rule, and a real export through Wav2WmaDll.so.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../core/CoreFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/SlotProcedures.h"
#include "editor/files/WmaModels.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/wma/WmaReader.h"
#include "platform/wma/fixtures/WmaFixtures.h"

namespace {

using namespace editor::files::commands;
using editor::core::CurrentMonkNo;
namespace fs = std::filesystem;

// Answers the profile window without a user. It counts each showing, then either cancels or picks
// row 5 and confirms. The rate, channel and bit rate checks on song.wma are made with this row, so
// a change of row has to be weighed against them.
class Row5Profile final : public editor::files::WmaProfileDialog {
 public:
  int shown = 0;
  bool ok = true;
  void ShowModal(editor::files::WmaProfileModel& m) override {
    ++shown;
    if (!ok) return m.CancelBtnClick();
    m.ListClick(5);
    m.OkBtnClick();
  }
};

class ExportWmaTest : public qvtest::CoreTest {
 protected:
  ExportWmaTest() {
    InstallFileCommands();
    // The export loads its library from the program folder, so a link there has to exist before
    // the first export. QV_BIN_DIR must be set in the environment, as its value is turned into a
    // string at once.
    fs::create_symlink(std::string(std::getenv("QV_BIN_DIR")) + "/Wav2WmaDll.so",
                       ui.system.programFolder + "/Wav2WmaDll.so");
    auto p = std::make_unique<Row5Profile>();
    // The plain pointer is taken before ownership moves into Install. It may be used only while
    // this dialog stays installed, that is, until the destructor runs.
    profile = p.get();
    previous_ = editor::files::WmaProfileDialogs::Install(std::move(p));
    DialogFilterIndex = 1;
  }
  ~ExportWmaTest() override {
    editor::files::WmaProfileDialogs::Install(std::move(previous_));
    ReleaseFileCommands();
  }
  // Opens a WAV file of a second of sine at Rate with Channels through the open dialog.
  void OpenWav(const std::string& name, int rate, int channels) {
    qvtest::WriteWav(Path(name), rate, channels, qvtest::Sines(rate, std::vector<double>(channels, 440.0), 1.0));
    ui.dialogs.openAnswers.push_back(Path(name));
    OpenFileCommand();
    ASSERT_NE(CurrentMonkNo, 0);
  }

  Row5Profile* profile;

 private:
  std::unique_ptr<editor::files::WmaProfileDialog> previous_;
};

TEST_F(ExportWmaTest, OtherFormatsAreRefusedWithTheFourLines) {
  // 11025 Hz in stereo and 48000 Hz in mono have listed rates but the wrong channel count, while
  // 24000 Hz is not listed at all.
  for (auto [rate, channels] : {std::pair{11025, 2}, std::pair{48000, 1}, std::pair{24000, 2}}) {
    OpenWav("f" + std::to_string(rate) + ".wav", rate, channels);
    ui.messages.shown.clear();
    ui.messages.Allow();
    ExportWmaCommand();
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].text,
              "Only these formats are supported for exporting to Wma, using wma8 utility\r\n"
              "44100Hz, 32000Hz, 22050Hz, 16000Hz, 8000Hz,\r\n"
              "48000Hz (stereo only) and 11025Hz (mono only)\r\n"
              "Please change the format to one of these and try again.");
    // Each save dialog shown leaves an entry in this list, even a cancelled one, so an empty list
    // proves that the format is checked before a name is asked for.
    EXPECT_TRUE(ui.dialogs.saved.empty());
  }
}

TEST_F(ExportWmaTest, CtrlShiftWExportsBesideTheWavAndKeepsTheWindow) {
  EXPECT_TRUE(editor::core::IsActionBound("File_ExportWma_Mnu"));
  EXPECT_TRUE(editor::core::DispatchKey(87, 3));  // no current file: nothing
  EXPECT_TRUE(ui.dialogs.saved.empty());
  EXPECT_EQ(profile->shown, 0);

  OpenWav("song.wav", 44100, 2);
  const int32_t no = CurrentMonkNo;
  ui.dialogs.saveAnswers.push_back(Path("song"));  // typed without an extension
  EXPECT_TRUE(editor::core::DispatchKey(87, 3));
  ASSERT_EQ(ui.dialogs.saved.size(), 1u);
  const auto& o = ui.dialogs.saved[0];
  // This is the name the dialog proposed, derived from song.wav, not the typed answer. That the
  // typed "song" gained its extension is shown by the reader opening song.wma below.
  EXPECT_EQ(o.fileName, Path("song.wma"));
  EXPECT_EQ(o.title, "Choose a Windows media file name to export to");
  EXPECT_EQ(o.filter, "Windows media audio files (Wma)|*.Wma|All files (*.*)|*.*");
  EXPECT_EQ(o.defaultExt, "wma");
  EXPECT_TRUE(o.overwritePrompt);
  EXPECT_TRUE(ui.messages.shown.empty());
  platform::wma::AudioReader r(Path("song.wma"));
  EXPECT_EQ(r.Rate(), 44100);
  EXPECT_EQ(r.Channels(), 2);
  EXPECT_EQ(r.BitRate(), 128000);
  // An export is not a save: the window keeps its title and must not take the name of the WMA
  // file.
  EXPECT_EQ(Slot(no).Title, "song.wav");
  EXPECT_FALSE(Slot(no).FileMemo->DataChanged);

  // ".WMA" in any case is kept; a cancelled dialog or profile window writes nothing.
  ui.dialogs.saveAnswers.push_back(Path("two.WMA"));
  EXPECT_TRUE(editor::core::RunAction("File_ExportWma_Mnu"));
  EXPECT_TRUE(fs::exists(Path("two.WMA")));
  EXPECT_TRUE(editor::core::RunAction("File_ExportWma_Mnu"));  // nothing scripted: cancelled
  profile->ok = false;
  // Here the save dialog is answered and only the profile window cancels, so a chosen name alone
  // must not create the file.
  ui.dialogs.saveAnswers.push_back(Path("three.wma"));
  EXPECT_TRUE(editor::core::RunAction("File_ExportWma_Mnu"));
  EXPECT_FALSE(fs::exists(Path("three.wma")));
  EXPECT_TRUE(ui.messages.shown.empty());
}

// The proposal replaces the file name's own extension; a dot in a folder's name never counts.
TEST_F(ExportWmaTest, TheProposedNameStaysInTheFilesFolder) {
  fs::create_directories(Path("dot.dir"));
  OpenWav("dot.dir/song.wav", 44100, 2);
  const int32_t no = CurrentMonkNo;
  fs::copy_file(Path("dot.dir/song.wav"), Path("dot.dir/noext"));
  fs::copy_file(Path("dot.dir/song.wav"), Path("dot.dir/two.dots.wav"));
  // Only the last extension is replaced, so two.dots.wav keeps its first dot. A name without an
  // extension gets an empty proposal.
  const std::pair<std::string, std::string> cases[] = {
      {Path("dot.dir/song.wav"), Path("dot.dir/song.wma")},
      {Path("dot.dir/two.dots.wav"), Path("dot.dir/two.dots.wma")},
      {Path("dot.dir/noext"), ""},
  };
  for (const auto& [window, proposed] : cases) {
    SCOPED_TRACE(window);
    // Only the path is switched. The audio opened from song.wav stays in the window, which is
    // enough because the proposal is derived from the path.
    Slot(no).FullPath = window;
    ui.dialogs.saved.clear();
    EXPECT_TRUE(editor::core::RunAction("File_ExportWma_Mnu"));  // cancelled: nothing scripted
    ASSERT_EQ(ui.dialogs.saved.size(), 1u);
    EXPECT_EQ(ui.dialogs.saved[0].fileName, proposed);
  }
  // Cutting the path of noext at its last dot would cut inside the folder name and give dot.wma.
  EXPECT_FALSE(fs::exists(Path("dot.wma")));
}

}  // namespace
