/*
 * Runs the commands that open, create, save and close audio files, and checks what they leave in
 * the windows, tabs, settings and files on disk. A test first queues the answers for dialogs and
 * message boxes, then runs a command or its bound action, then compares the results. The base
 * fixture installs the file commands and a scripted new-file dialog, and the MP3 fixture adds the
 * encoder libraries and a scripted parameter dialog. The current window number, the tab strip, the
 * filter index and the installed dialogs live outside the fixtures, so they are set up or put back
 * around each test.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../core/CoreFixture.h"
#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/bookmarks/OpenSaveBookClass.h"
#include "editor/core/CommandActions.h"
#include "editor/core/DropAction.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Settings.h"
#include "editor/files/FileNewModel.h"
#include "editor/files/LoadRawModel.h"
#include "editor/files/Mp3ParamModel.h"
#include "editor/files/Mp3Writer.h"
#include "editor/files/OpenSaveClass.h"
#include "platform/help/Help.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "editor/tags/MP3ID3v2.h"
#include "editor/tags/TagFixtures.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"
#include "platform/system/File.h"

namespace {

using namespace editor::files::commands;
using editor::core::CurrentMonkNo;
using editor::core::MonkSlotCount;
using editor::core::VisibleMonkNo;
using editor::mainwindow::FileTabStrip;
using platform::ui::MsgAnswer;

// Reads in binary mode so that sizes and bytes can be compared exactly. A file that can't be
// opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds a 16-bit PCM file at 22050 Hz. The samples are interleaved, so the vector holds frames
// times channels values, which climb from 0 to 199 and start again.
std::string WavFile(int32_t frames, uint16_t channels = 1) {
  std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i % 200);
  return qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(channels, 22050, 16)},
                           {"data", qvtest::Pcm16Bytes(samples)}});
}

// The new-file dialog answered by a script.
class ScriptedFileNew : public editor::files::FileNewDialog {
 public:
  // Called with the model while the dialog is shown. Left empty, the dialog returns without
  // pressing a button.
  std::function<void(editor::files::FileNewModel&)> act;
  void ShowModal(editor::files::FileNewModel& m) override {
    if (act) act(m);
  }
};

class FileCommandsTest : public qvtest::CoreTest {
 protected:
  FileCommandsTest() {
    InstallFileCommands();
    auto n = std::make_unique<ScriptedFileNew>();
    // Kept as a plain pointer because Install takes ownership; tests set act through it while the
    // dialog is installed.
    fileNew = n.get();
    previousNew_ = editor::files::FileNewDialogs::Install(std::move(n));
    // The tab strip outlives a test, so it is reset here and again in the destructor. Otherwise
    // captions left by one test would show up in the Tabs() of the next.
    editor::mainwindow::ResetFileTabs();
    DialogFilterIndex = 1;
  }
  ~FileCommandsTest() override {
    editor::files::FileNewDialogs::Install(std::move(previousNew_));
    ReleaseFileCommands();
    editor::mainwindow::ResetFileTabs();
  }
  // Entry 0 of Captions is not a tab, so the list is taken from entry 1. The strip must hold at
  // least that entry 0, or the range would start past its end.
  std::vector<std::string> Tabs() const { return {FileTabStrip.Captions.begin() + 1, FileTabStrip.Captions.end()}; }
  // Opens Path through the open dialog.
  void Open(const std::string& path) {
    ui.dialogs.openAnswers.push_back(path);
    OpenFileCommand();
  }
  // A window opened from a WAV file of Frames samples, changed by an insert at its start.
  int32_t ChangedWindow(const std::string& name, int32_t frames) {
    const std::string path = Write(name, WavFile(frames));
    Open(path);
    const int32_t no = CurrentMonkNo;
    editor::store::BlkCarrBuffClass ins;
    ins.ReDimSize(10);
    // Inserting 10 samples makes the document 10 frames longer than the file on disk:
    // ChangedWindow("song.wav", 400) gives 410 frames in the window and 400 in the file. Tests
    // that compare saved lengths count on this.
    Slot(no).FileMemo->WaveDataInsert(1, 1, &ins, nullptr, "Insert", true);
    EXPECT_TRUE(Slot(no).FileMemo->DataChanged);
    return no;
  }

  ScriptedFileNew* fileNew;

 private:
  std::unique_ptr<editor::files::FileNewDialog> previousNew_;
};

TEST_F(FileCommandsTest, OpenTakesTheBlankWindowOnceAndRefusesAnOpenPath) {
  NewFileAtStartup();
  ASSERT_EQ(MonkSlotCount, 1);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"< New >"}));
  const std::string song = Write("song.wav", WavFile(3000));
  Open(song);
  // The count stays at 1 because the untouched "< New >" window is taken over instead of a second
  // one being added.
  EXPECT_EQ(MonkSlotCount, 1);
  EXPECT_EQ(CurrentMonkNo, 1);
  EXPECT_EQ(Slot(1).Title, "song.wav");
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"song.wav"}));
  EXPECT_EQ(ui.dialogs.opened.back().title, "Select an audio/wave file to Open");
  EXPECT_EQ(Ini("LastFiles", "1"), song);

  ui.messages.Allow();
  // The extra "/./" makes the text differ from the path already open, so a plain string comparison
  // would miss it. The message still shows the bare file name.
  Open(dir + "/./song.wav");
  EXPECT_EQ(ui.messages.shown.back().text,
            "The file \"song.wav\" is already open\r\nClose the previous one or Save that with a "
            "different name\r\nand try again");
  EXPECT_EQ(MonkSlotCount, 1);

  // Another file now takes a window of its own; so does a drop, even of the open file.
  Open(Write("two.wav", WavFile(100)));
  EXPECT_EQ(MonkSlotCount, 2);
  // Starts at 0 so that the 1 checked below can only have been set by the accepted drop.
  int32_t effect = 0;
  OpenDroppedFiles(song, effect);
  EXPECT_EQ(effect, 1);
  EXPECT_EQ(MonkSlotCount, 3);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"song.wav", "two.wav", "song.wav"}));
  // A missing file and an unsupported type both report 0 and must not leave an empty window
  // behind.
  EXPECT_EQ(editor::core::RunDropAction(Path("missing.wav")), 0);
  EXPECT_EQ(editor::core::RunDropAction(Write("notes.txt", "x")), 0);
  EXPECT_EQ(MonkSlotCount, 3);
}

TEST_F(FileCommandsTest, OpenRefusalsAndTheCdTrackLink) {
  ui.messages.Allow();
  Open(Write("notes.txt", "x"));
  EXPECT_EQ(ui.messages.shown.back().text,
            "Can not open this file type\r\n\r\nIf you know that audio data exists in this file,\r\n"
            "you can rename it to .raw type and try opening it.");
  ui.messages.Answer(MsgAnswer::Cancel);
  // Neither track file is ever written, so the extension alone, in either case, has to lead to the
  // question. Cancel opens nothing, and Ok opens the link.
  Open(Path("Track01.CDA"));
  EXPECT_TRUE(ui.system.opened.empty());
  ui.messages.Answer(MsgAnswer::Ok);
  Open(Path("Track01.cda"));
  ASSERT_EQ(ui.system.opened.size(), 1u);
  EXPECT_NE(ui.system.opened[0].find("cdripper"), std::string::npos);
  EXPECT_EQ(MonkSlotCount, 0);
}

TEST_F(FileCommandsTest, RecentEntriesOpenOrSayNotFound) {
  ui.messages.Allow();
  OpenRecentFile(1);
  EXPECT_EQ(ui.messages.shown.back().text, "File not found");
  const std::string a = Write("a.wav", WavFile(100));
  // Entry 2 is written directly while entry 1 stays empty, which shows that the number given to
  // OpenRecentFile picks the entry itself and not a position among the filled ones.
  editor::core::SetIniValue("LastFiles", "2", a);
  NewFileAtStartup();
  OpenRecentFile(2);
  EXPECT_EQ(MonkSlotCount, 1);
  EXPECT_EQ(Slot(1).Title, "a.wav");
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"a.wav"}));
  ui.messages.Allow();
  // The file is open by now, so choosing it again from the recent list must end in the same
  // refusal as the open dialog.
  editor::core::SetIniValue("LastFiles", "1", a);
  OpenRecentFile(1);
  // "and try again." is 14 characters long, so this compares the end of the already-open message.
  // A message shorter than that would make substr throw.
  EXPECT_EQ(ui.messages.shown.back().text.substr(ui.messages.shown.back().text.size() - 14),
            "and try again.");
}

// Both limits are inclusive. At 1000 Hz, 0.1 seconds give 100 samples; at 100000 Hz, 1200 seconds
// give 120000000. "1:30" is read as minutes and seconds, 90 seconds at the 11025 Hz of row 0,
// which is 992250 samples. The values just outside, 999 Hz and 0.09 seconds, are refused, as is
// text that is no number.
TEST_F(FileCommandsTest, NewFileChecksRateAndDuration) {
  struct Case {
    int32_t row;
    std::string rate, duration;
    std::string message;  // empty: made
    int32_t samples;
  } cases[] = {
      {9, "1000", "0.1", "", 100},
      {9, "100000", "1200", "", 120000000},
      {0, "", "1:30", "", 90 * 11025},
      {9, "", "5", "Sampling rate chosen is invalid\r\n(use value between 1000 to 100000)", 0},
      {9, "999", "5", "Sampling rate chosen is invalid\r\n(use value between 1000 to 100000)", 0},
      {2, "", "0.09", "Use duration between 0.1 to 1200 seconds (20 min)", 0},
      {2, "", "abc", "Use duration between 0.1 to 1200 seconds (20 min)", 0},
  };
  for (const Case& c : cases) {
    fileNew->act = [&](editor::files::FileNewModel& m) {
      // The model has to arrive with its default duration in every pass, whatever an earlier pass
      // typed.
      EXPECT_EQ(m.DurationTxt, "00:10");
      // Selecting row 9 comes before the rate is typed, so the placeholder can be checked first.
      // When c.rate is empty the placeholder stays in the field, and OK must then refuse it as a
      // sampling rate.
      m.SelectRow(c.row);
      if (c.row == 9) {
        EXPECT_EQ(m.UserSampleRateTxt, "Enter value here");
        if (!c.rate.empty()) m.UserSampleRateTxt = c.rate;
      }
      m.DurationTxt = c.duration;
      m.Stereo = false;
      m.OKBtnClick();
    };
    const int32_t before = MonkSlotCount;
    // A message is allowed only in the passes that expect one.
    if (!c.message.empty()) ui.messages.Allow();
    NewFileCommand();
    if (c.message.empty()) {
      ASSERT_EQ(MonkSlotCount, before + 1) << c.duration;
      EXPECT_EQ(Slot(CurrentMonkNo).FileMemo->WavWaveINos, c.samples) << c.duration;
      EXPECT_EQ(Slot(CurrentMonkNo).FileMemo->WavFmtChannel, 1);
    } else {
      // A refused value must not leave a half-made window behind, so the count is compared with
      // the one taken before the command.
      EXPECT_EQ(MonkSlotCount, before);
      EXPECT_EQ(ui.messages.shown.back().text, c.message);
    }
  }
  fileNew->act = [](editor::files::FileNewModel& m) { m.CancelBtnClick(); };
  const int32_t before = MonkSlotCount;
  NewFileCommand();
  EXPECT_EQ(MonkSlotCount, before);
}

TEST_F(FileCommandsTest, ClosingTheLastFileLeavesNoCurrentFile) {
  NewFileAtStartup();
  int32_t next = -1;
  CloseCurrentFile(next);
  // Windows are numbered from 1, and 0 stands for none. The current window, the visible window and
  // the selected tab must all drop to 0 together, or a later command would act on a closed window.
  EXPECT_EQ(CurrentMonkNo, 0);
  EXPECT_EQ(VisibleMonkNo, 0);
  EXPECT_EQ(FileTabStrip.TabCount, 0);
  EXPECT_EQ(FileTabStrip.Selected, 0);
}

TEST_F(FileCommandsTest, SavingAWindowOpenedFromAFileAsksNothingAndWritesItsSideFile) {
  const int32_t no = ChangedWindow("song.wav", 400);
  editor::bookmarks::AppendBookmark(Slot(no), editor::bookmarks::NewBookmarkDefaults(0, 255));
  Slot(no).BookmarksChanged = true;
  // A side file under the older extension lies beside the audio. The save has to remove it once
  // the bookmarks are written to song.QvBok.
  Write("song.bok", "legacy");
  // The mode is passed by reference. A successful save leaves it as it was, and a save that did
  // not happen sets it to -1, so a caller must set it again after a failure. In these tests 0
  // saves under the present name, 1 asks for a name and 2 saves as MP3.
  int32_t mode = 0;
  SaveFileCommand(mode, no);
  EXPECT_EQ(mode, 0);
  EXPECT_TRUE(ui.dialogs.saved.empty());
  EXPECT_FALSE(Slot(no).FileMemo->DataChanged);
  EXPECT_FALSE(Slot(no).BookmarksChanged);
  // The 44 header bytes are followed by 410 mono frames of 2 bytes, 400 from the file and 10
  // inserted, so the file has 864 bytes.
  EXPECT_EQ(ReadAll(Path("song.wav")).size(), 44u + 410 * 2);
  EXPECT_TRUE(editor::core::FileExists(Path("song.QvBok")));
  EXPECT_FALSE(editor::core::FileExists(Path("song.bok")));

  // Without bookmarks the side file goes.
  editor::bookmarks::RemoveBookmark(Slot(no), 1);
  // If the side file stayed, the next opening of song.wav would bring the removed bookmark back.
  SaveFileCommand(mode, no);
  EXPECT_FALSE(editor::core::FileExists(Path("song.QvBok")));
}

TEST_F(FileCommandsTest, SideFilesFollowTheSavedName) {
  // The extension is replaced whatever its length or case, as "song.AU" shows. "_new" has no dot,
  // and there "QvBok" takes the place of "new".
  struct Case {
    std::string audio, side;
  } cases[] = {{"take.wav", "take.QvBok"}, {"song.AU", "song.QvBok"}, {"_new", "_QvBok"}, {"take.mp3", "take.QvBok"}};
  for (const Case& c : cases) EXPECT_EQ(editor::core::BookmarkSideFileName(Path(c.audio)), Path(c.side));
  // An untitled window's bookmarks, saved by the close question, go to "_QvBok" in its folder.
  const int32_t no = NewSlot(1000);
  editor::bookmarks::AppendBookmark(Slot(no), editor::bookmarks::NewBookmarkDefaults(0, 255));
  Slot(no).BookmarksChanged = true;
  CurrentMonkNo = no;
  ui.messages.Answer(MsgAnswer::Yes);
  int32_t next = 0;
  CloseCurrentFile(next);
  EXPECT_TRUE(editor::core::FileExists(Path("_QvBok")));
}

// A known audio extension that disagrees with the filter entry is replaced, so "y.au" under entry
// 3 becomes y.mp3 and "z.Wav" under entry 4 becomes z.au. An unknown one is kept and extended, so
// "x.txt" becomes x.txt.wav. Entries 1 and 7 add .wav to a bare name.
TEST_F(FileCommandsTest, SaveAsFixesTheExtensionByTheFilterEntry) {
  struct Case {
    std::string typed;
    int filter;
    std::string written;
  } cases[] = {{"x.txt", 2, "x.txt.wav"}, {"x", 7, "x.wav"}, {"y.au", 3, "y.mp3"}, {"z.Wav", 4, "z.au"}, {"w", 1, "w.wav"}};
  ui.messages.Answer(MsgAnswer::No);  // the AU case: 16-bit linear
  for (const Case& c : cases) {
    // The input name is built from the expected output, such as "inx.wav.wav", so each pass opens
    // a file of its own and is not refused as already open.
    const int32_t no = ChangedWindow("in" + c.written + ".wav", 50);
    ui.dialogs.saveAnswers.push_back(Path(c.typed));
    ui.dialogs.saveFilters.push_back(c.filter);
    int32_t mode = 1;
    SaveFileCommand(mode, no);
    if (c.written == "y.mp3") {
      // The MP3 parameter dialog has no window here: cancelled, nothing written.
      EXPECT_EQ(mode, -1);
      EXPECT_FALSE(editor::core::FileExists(Path(c.written)));
      continue;
    }
    EXPECT_EQ(mode, 1) << c.typed;
    EXPECT_EQ(Slot(no).Title, c.written);
    EXPECT_EQ(Slot(no).FullPath, Path(c.written));
    EXPECT_TRUE(editor::core::FileExists(Path(c.written))) << c.written;
    // The chosen filter entry is remembered in a global after a successful save.
    EXPECT_EQ(DialogFilterIndex, c.filter);
  }
  EXPECT_EQ(ui.dialogs.saved[0].title, "Choose an audio file name to save");
}

// A refused replacement has two ways out: No returns to the dialog for another name, while Cancel
// ends the whole save.
TEST_F(FileCommandsTest, AnExistingFileIsReplacedOnlyOnYes) {
  const int32_t no = ChangedWindow("mine.wav", 50);
  const std::string other = Write("other.wav", "old contents");
  // No: the dialog again; then Cancel: -1 and nothing changed.
  ui.dialogs.saveAnswers.push_back(other);
  ui.messages.Answer(MsgAnswer::No);
  ui.dialogs.saveAnswers.push_back(other);
  ui.messages.Answer(MsgAnswer::Cancel);
  int32_t mode = 1;
  SaveFileCommand(mode, no);
  EXPECT_EQ(mode, -1);
  // Two dialogs were shown, the first answered before No and the second before Cancel. This proves
  // that No came back to the dialog.
  EXPECT_EQ(ui.dialogs.saved.size(), 2u);
  EXPECT_EQ(ui.messages.shown[0].text, other + " already exists.\r\nDo you want to replace it?");
  EXPECT_EQ(ReadAll(other), "old contents");
  EXPECT_EQ(Slot(no).Title, "mine.wav");
  EXPECT_TRUE(Slot(no).FileMemo->DataChanged);

  // Cancelling the dialog itself.
  mode = 1;
  // No answer is left in the queue, and an unanswered save dialog counts as cancelled.
  SaveFileCommand(mode, no);
  EXPECT_EQ(mode, -1);
  // The placeholder is refused and the dialog comes back.
  ui.dialogs.saveAnswers.push_back(Path("Type Your File Name Here.wav"));
  ui.messages.Allow();
  mode = 1;
  SaveFileCommand(mode, no);
  EXPECT_EQ(ui.messages.shown.back().text, "Please type a file name to save the file.");
  // After the refusal the dialog comes back, finds no further answer and is cancelled, which is
  // where the -1 comes from.
  EXPECT_EQ(mode, -1);
  // The window's own path asks nothing.
  ui.dialogs.saveAnswers.push_back(Path("mine.wav"));
  mode = 1;
  SaveFileCommand(mode, no);
  EXPECT_EQ(mode, 1);
  EXPECT_FALSE(Slot(no).FileMemo->DataChanged);
}

TEST_F(FileCommandsTest, AFailedWriteLeavesTheWindowUnsaved) {
  const int32_t no = ChangedWindow("big.wav", 4000);
  editor::bookmarks::AppendBookmark(Slot(no), editor::bookmarks::NewBookmarkDefaults(0, 255));
  Slot(no).BookmarksChanged = true;
  const std::string before = ReadAll(Path("big.wav"));
  // The recent list is noted before the failing save, since a name that was never written must not
  // enter it.
  const std::string recent = Ini("LastFiles", "1");
  ui.dialogs.saveAnswers.push_back(Path("copy.wav"));
  // By default, writing past the file size limit raises a signal that ends the process. With the
  // signal ignored, the write fails with an error that the save code can handle.
  platform::system::IgnoreFileSizeSignal();
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit low = saved;
  // Only the soft limit is lowered, because a process without privileges can't raise its hard
  // limit again. The copy would need 44 + 4010 * 2 = 8064 bytes, so 1000 bytes make the write fail
  // partway.
  low.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &low);
  ui.messages.Allow();
  int32_t mode = 1;
  SaveFileCommand(mode, no);
  // The limit holds for the whole process, so it is lifted before the checks and the tests that
  // follow.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(mode, -1);
  EXPECT_TRUE(Slot(no).FileMemo->DataChanged);
  EXPECT_TRUE(Slot(no).BookmarksChanged);
  EXPECT_EQ(Slot(no).Title, "big.wav");
  EXPECT_EQ(Ini("LastFiles", "1"), recent);
  // The part of the copy that was written has to be removed, and no side file may appear for audio
  // that was not saved.
  EXPECT_FALSE(editor::core::FileExists(Path("copy.wav")));
  EXPECT_FALSE(editor::core::FileExists(Path("copy.QvBok")));
  EXPECT_EQ(ReadAll(Path("big.wav")), before);
  // The failure is reported once, although the bookmarks were left unsaved too.
  ASSERT_EQ(ui.messages.shown.size(), 1u);
}

// The MP3 parameter dialog answered by a script (nothing: cancelled).
class ScriptedMp3Params : public editor::files::Mp3ParamDialog {
 public:
  std::function<void(editor::files::Mp3ParamModel&)> act;
  // Counts every showing over the whole test, so a test with several saves compares it with an
  // earlier count.
  int shown = 0;
  void ShowModal(editor::files::Mp3ParamModel& m) override {
    ++shown;
    if (act) act(m);
  }
};

// Saves through the real encoder and decoder libraries linked beside the program, with the
// parameter dialog scripted.
class Mp3SaveTest : public FileCommandsTest {
 protected:
  Mp3SaveTest() {
    // The base fixture has already run, so the program folder is set when the links are made. Both
    // libraries must be there before an MP3 file is opened or saved.
    for (const char* lib : {"madlldlib.so", "lameencshim.so"})
      std::filesystem::create_symlink(std::string(QV_BIN_DIR) + "/" + lib, ui.system.programFolder + "/" + lib);
    auto p = std::make_unique<ScriptedMp3Params>();
    params = p.get();
    previousParams_ = editor::files::Mp3ParamDialogs::Install(std::move(p));
    // Confirming is the default. A test that wants a cancelled dialog sets act to null.
    params->act = [](editor::files::Mp3ParamModel& m) { m.OkBtnClick(); };
  }
  ~Mp3SaveTest() override {
    editor::files::Mp3ParamDialogs::Install(std::move(previousParams_));
    // The hook is static and may hold a lambda that refers to local variables of a finished test,
    // so it has to be cleared before another test writes an MP3 file.
    editor::files::cMp3Writer::WriteFault = nullptr;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(dir)) v.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted to make two listings
    // comparable.
    std::sort(v.begin(), v.end());
    return v;
  }

  // Opens the MP3 file Path by a drop: 16-bit mono at 22050 Hz, Frames long plus at most the
  // encoder's padding.
  void ExpectReopens(const std::string& path, int32_t frames) {
    int32_t effect = 0;
    OpenDroppedFiles(path, effect);
    ASSERT_EQ(effect, 1);
    const auto& doc = *Slot(CurrentMonkNo).FileMemo;
    EXPECT_EQ(doc.WavFmtFreq, 22050);
    EXPECT_EQ(doc.WavFmtChannel, 1);
    EXPECT_EQ(doc.WavFmtBits, 16);
    EXPECT_GE(doc.WavWaveINos, frames);
    // The allowance is 3 * 1152 = 3456 samples, so a document of 22060 frames may come back with
    // up to 25516.
    EXPECT_LE(doc.WavWaveINos, frames + 3 * 1152);
  }

  ScriptedMp3Params* params;

 private:
  std::unique_ptr<editor::files::Mp3ParamDialog> previousParams_;
};

TEST_F(Mp3SaveTest, AnOpenedMp3FileKeepsItsVersion1TrailerThroughASaveAsMp3) {
  const std::string wav = Write("tone.wav", qvtest::SineWav(22050, 1, 16, 11025, {440}, 0.3));
  // The --add-id3v2 option makes lame write a version 2 tag at the front besides the version 1
  // trailer, so the opened file carries both kinds.
  ASSERT_TRUE(qvtest::RunLame({"--quiet", "-b", "64", "--tt", "Song", "--ta", "Band", "--tl", "Disc", "--ty", "2024",
                               "--tc", "note", "--tn", "3", "--tg", "Rock", "--add-id3v2", wav, Path("tagged.mp3")}));
  Open(Path("tagged.mp3"));
  const int32_t no = CurrentMonkNo;
  ASSERT_TRUE(Slot(no).HasMp3Tag);
  ui.dialogs.saveAnswers.push_back(Path("copy.mp3"));
  int32_t mode = 1;
  SaveFileCommand(mode, no);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(params->shown, 1);
  const std::string original = ReadAll(Path("tagged.mp3")), copy = ReadAll(Path("copy.mp3"));
  ASSERT_GT(copy.size(), 128u);
  // A version 1 tag is the last 128 bytes of the file and starts with "TAG", followed directly by
  // the title. Comparing the whole block also covers the artist, album, year, comment, track and
  // genre.
  EXPECT_EQ(copy.substr(copy.size() - 128), original.substr(original.size() - 128));
  EXPECT_EQ(copy.substr(copy.size() - 128, 7), "TAGSong");
}

// Ctrl+S on an opened MP3 file keeps its version 2 tag in front of the new audio: every frame,
// the picture too, comes back byte for byte, also when the picture is larger than the audio.
TEST_F(Mp3SaveTest, CtrlSKeepsTheOpenedFilesVersion2TagAndItsPicture) {
  using qvtest::tags::Frame;
  const std::string wav = Write("tone.wav", qvtest::SineWav(22050, 1, 16, 11025, {440}, 0.3));
  ASSERT_TRUE(qvtest::RunLame({"--quiet", "-b", "64", wav, Path("plain.mp3")}));
  const std::string audio = ReadAll(Path("plain.mp3"));
  for (const size_t pictureBytes : {size_t{300}, 3 * audio.size()}) {
    SCOPED_TRACE(pictureBytes);
    // The literal is split after \x03 because the "c" of "cover" is a hex digit and would
    // otherwise be read as part of the escape.
    std::string picture = std::string("\0image/png\0\x03" "cover\0", 17);
    // As 31 is odd, any 256 bytes in a row take on every value once, zero and 0xFF included, so a
    // copy that stops at a zero byte or alters some values would be noticed.
    for (size_t i = 0; i < pictureBytes; ++i) picture += static_cast<char>((i * 31 + 7) & 0xFF);
    // The frames use different text encodings. TPE1 is UTF-16 with a byte order mark, two bytes a
    // letter, so its payload must come back unchanged while Artist() still reads "Band". The
    // explicit lengths keep the zero bytes inside the strings.
    const std::vector<std::pair<std::string, std::string>> frames = {
        {"TIT2", std::string("\0A title", 8)},
        {"TPE1", std::string("\x01\xFF\xFE" "B\0a\0n\0d\0", 11)},
        {"COMM", std::string("\0engnote\0A comment", 18)},
        {"APIC", picture},
    };
    std::string body;
    for (const auto& [id, payload] : frames) body += Frame(id, payload);
    const std::string tag = qvtest::tags::Tag(3, body, static_cast<uint32_t>(body.size() + 64));
    const std::string path = Write("tagged.mp3", tag + audio);
    Open(path);
    const int32_t no = CurrentMonkNo;
    // The dialog is counted across both picture sizes, so each pass measures its own single
    // showing.
    const int shownBefore = params->shown;
    EXPECT_TRUE(editor::core::DispatchKey(83, 2));  // Ctrl+S
    EXPECT_EQ(params->shown, shownBefore + 1);
    EXPECT_TRUE(ui.messages.shown.empty());
    EXPECT_FALSE(Slot(no).FileMemo->DataChanged);

    const std::string saved = ReadAll(path);
    // At least 1000 bytes must follow the tag. This rules out a file holding the tag alone and
    // keeps the two byte reads below within the string.
    ASSERT_GT(saved.size(), tag.size() + 1000);
    EXPECT_EQ(saved.substr(0, tag.size()), tag);
    // The new stream follows the tag: a frame's sync bits.
    EXPECT_EQ(static_cast<uint8_t>(saved[tag.size()]), 0xFF);
    // The sync pattern of an MPEG audio frame is eleven set bits: the whole first byte and the top
    // three bits of the second, which the mask 0xE0 picks out.
    EXPECT_EQ(static_cast<uint8_t>(saved[tag.size() + 1]) & 0xE0, 0xE0);
    editor::tags::cMP3ID3v2 back;
    back.MP3File(path);
    ASSERT_EQ(back.FrameCount(), 4);
    for (const auto& [id, payload] : frames) EXPECT_EQ(back.Payload(id, 1), payload) << id;
    EXPECT_EQ(back.Title(), "A title");
    EXPECT_EQ(back.Artist(), "Band");
    EXPECT_EQ(back.Comment(), "A comment");

    // It opens again at the length it was saved with.
    int32_t next = -1;
    // The window must be closed first, because a path that is already open is refused by the open
    // dialog. The close at the end of the pass makes room for the second picture size in the same
    // way.
    CloseCurrentFile(next);
    Open(path);
    ASSERT_NE(CurrentMonkNo, 0);
    // The tone lasts half a second, 11025 samples at 22050 Hz. The comparison is exact, unlike in
    // ExpectReopens, so padding left in by the encoder or decoder would fail it.
    EXPECT_EQ(Slot(CurrentMonkNo).FileMemo->WavWaveINos, 11025);
    CloseCurrentFile(next);
  }
}

TEST_F(Mp3SaveTest, SaveAsMp3WritesBesideTheWaveFileAndTheResultReopens) {
  const int32_t no = ChangedWindow("song.wav", 22050);
  const std::string wavBytes = ReadAll(Path("song.wav"));
  ASSERT_TRUE(editor::core::RunAction("MainSaveCommand(2)"));
  // The window came from a file, so the MP3 name is derived from song.wav and no save dialog is
  // needed. The window then belongs to song.mp3, while song.wav keeps its bytes.
  EXPECT_TRUE(ui.dialogs.saved.empty());
  EXPECT_EQ(params->shown, 1);
  EXPECT_EQ(Slot(no).Title, "song.mp3");
  EXPECT_EQ(Slot(no).FullPath, Path("song.mp3"));
  EXPECT_FALSE(Slot(no).FileMemo->DataChanged);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"song.mp3"}));
  EXPECT_EQ(Ini("LastFiles", "1"), Path("song.mp3"));
  EXPECT_EQ(ReadAll(Path("song.wav")), wavBytes);
  EXPECT_EQ(Ini("Mp3", "BitRate"), "128");

  // The file is a real MP3 of the document: a drop opens it again, mono at 22050 Hz.
  ExpectReopens(Path("song.mp3"), 22060);

  // Saving the MP3 window again with parameters confirmed that fit its rate asks nothing.
  CurrentMonkNo = no;
  editor::store::BlkCarrBuffClass ins;
  ins.ReDimSize(10);
  Slot(no).FileMemo->WaveDataInsert(1, 1, &ins, nullptr, "Insert", true);
  int32_t mode = 0;
  SaveFileCommand(mode, no);
  EXPECT_EQ(mode, 0);
  // The count stays at 1 because the parameters confirmed in the first save are used again.
  EXPECT_EQ(params->shown, 1);
  EXPECT_FALSE(Slot(no).FileMemo->DataChanged);
}

TEST_F(Mp3SaveTest, ACancelledOrFailedMp3SaveLeavesTheWindowAndTheOldFileAsTheyWere) {
  const int32_t no = ChangedWindow("song.wav", 22050);
  const std::string recent = Ini("LastFiles", "1");
  const std::string old = "an older file of that name";
  Write("song.mp3", old);
  // The listing is taken after the old song.mp3 is in place, so the comparison below would also
  // notice a temporary file left behind.
  const auto before = Entries();
  struct Case {
    const char* what;
    bool cancel;
    bool fault;
  };
  for (const Case c : {Case{"cancelled", true, false}, Case{"failed write", false, true}}) {
    SCOPED_TRACE(c.what);
    if (c.cancel) params->act = nullptr;
    else params->act = [](editor::files::Mp3ParamModel& m) { m.OkBtnClick(); };
    int writes = 0;
    // Returning true makes a write fail. The second write is chosen so that some output already
    // exists when the error comes. In the cancelled case the left side is false, so nothing is
    // counted.
    editor::files::cMp3Writer::WriteFault = [&] { return c.fault && ++writes == 2; };
    if (c.fault) ui.messages.Allow();
    int32_t mode = 2;
    SaveFileCommand(mode, no);
    EXPECT_EQ(mode, -1);
    EXPECT_TRUE(Slot(no).FileMemo->DataChanged);
    EXPECT_EQ(Slot(no).Title, "song.wav");
    EXPECT_EQ(Ini("LastFiles", "1"), recent);
    // The old file must survive a failure halfway through, so its contents may not be touched
    // before the new encoding is complete.
    EXPECT_EQ(ReadAll(Path("song.mp3")), old);
    EXPECT_EQ(Entries(), before);
    if (c.fault) {
      ASSERT_FALSE(ui.messages.shown.empty());
      EXPECT_EQ(ui.messages.shown.back().text, "Failed to write buffer to file");
    }
  }
}

TEST_F(Mp3SaveTest, AClosingMp3WindowWhoseSaveWasCancelledStaysOpen) {
  const std::string wav = Write("tone.wav", qvtest::SineWav(22050, 1, 16, 11025, {440}, 0.3));
  ASSERT_TRUE(qvtest::RunLame({"--quiet", "-b", "64", wav, Path("song.mp3")}));
  const std::string before = ReadAll(Path("song.mp3"));
  Open(Path("song.mp3"));
  const int32_t no = CurrentMonkNo;
  editor::store::BlkCarrBuffClass ins;
  ins.ReDimSize(10);
  Slot(no).FileMemo->WaveDataInsert(1, 1, &ins, nullptr, "Insert", true);
  params->act = nullptr;  // the parameter dialog is cancelled
  ui.messages.Answer(MsgAnswer::Yes);  // save the changes first, under its own name
  // The name is accepted, so the only thing that stops the save is the cancelled parameter dialog.
  // The close has to take that as its own cancellation, or the edit would be lost with the window.
  ui.dialogs.saveAnswers.push_back(Path("song.mp3"));
  int32_t next = 0;
  CloseCurrentFile(next);
  EXPECT_EQ(params->shown, 1);
  EXPECT_FALSE(Slot(no).SlotFree);
  EXPECT_TRUE(Slot(no).FileMemo->DataChanged);
  EXPECT_EQ(Slot(no).Title, "song.mp3");
  EXPECT_EQ(ReadAll(Path("song.mp3")), before);
}

TEST_F(Mp3SaveTest, SaveSelectedToAnMp3NameEncodesTheRangeWithLame) {
  ui.system.passThroughPrograms = true;  // the installed lame runs
  const int32_t no = ChangedWindow("song.wav", 22050);
  // Both ends belong to the selection: 11125 - 101 + 1 = 11025 samples, the length expected when
  // part.mp3 is opened again.
  Slot(no).SelectionStart = 101;
  Slot(no).SelectionEnd = 11125;
  ui.dialogs.saveAnswers.push_back(Path("part"));
  ui.dialogs.saveFilters.push_back(3);
  SaveSelectedCommand();
  EXPECT_EQ(params->shown, 1);
  ASSERT_EQ(ui.system.started.size(), 1u);
  // A selection is encoded by starting the lame program, so one started program is expected here.
  EXPECT_EQ(ui.system.started[0].program, "/usr/bin/lame");
  // Saving a selection writes a separate file, so the window keeps its name and still counts as
  // changed.
  EXPECT_EQ(Slot(no).Title, "song.wav");
  EXPECT_TRUE(Slot(no).FileMemo->DataChanged);
  ExpectReopens(Path("part.mp3"), 11025);
}

TEST_F(Mp3SaveTest, SaveAsMp3WithTheDialogOffersOnlyMp3AndFixesTheExtension) {
  // A window never saved: the dialog is needed.
  const int32_t no = NewSlot(5000, 22050, 1);
  CurrentMonkNo = no;
  ui.dialogs.saveAnswers.push_back(Path("take.wav"));
  int32_t mode = 2;
  SaveFileCommand(mode, no);
  // The mode stays 2 after the dialog, which tells a finished MP3 save from a failed one.
  EXPECT_EQ(mode, 2);
  ASSERT_EQ(ui.dialogs.saved.size(), 1u);
  EXPECT_EQ(ui.dialogs.saved[0].filter, "Mp3 files (Mp3)|*.Mp3|All files (*.*)|*.*");
  EXPECT_EQ(ui.dialogs.saved[0].defaultExt, "mp3");
  // The typed .wav gives way to .mp3, as only MP3 can be written in this mode, and no file may
  // appear under the typed name.
  EXPECT_EQ(Slot(no).Title, "take.mp3");
  EXPECT_TRUE(editor::core::FileExists(Path("take.mp3")));
  EXPECT_FALSE(editor::core::FileExists(Path("take.wav")));
}

TEST_F(FileCommandsTest, AFloatingBookmarkFromTheSideFileMovesWithEdits) {
  // The side file of take.wav holds a floating point at 5000.
  const int32_t src = NewSlot(10000);
  editor::core::BookmarkRec b = editor::bookmarks::NewBookmarkDefaults(0, 255);
  b.PositionFrom = b.PositionTo = 5000;
  b.Floating = 1;
  editor::bookmarks::AppendBookmark(Slot(src), b);
  const std::string wav = Write("take.wav", WavFile(8000));
  ASSERT_TRUE(editor::bookmarks::OpenSaveBookClass().SaveTimeLine(Path("take.QvBok"), src));

  Open(wav);
  const int32_t no = CurrentMonkNo;
  ASSERT_EQ(Slot(no).BookmarkCount, 1);
  // Reading bookmarks in is not an edit, so the flag must stay clear.
  EXPECT_FALSE(Slot(no).BookmarksChanged);
  editor::store::BlkCarrBuffClass ins;
  ins.ReDimSize(100);
  Slot(no).FileMemo->WaveDataInsert(1000, 1, &ins, nullptr, "Insert", true);
  // The 100 samples go in at 1000, ahead of the bookmark, so it moves from 5000 to 5100. Undo has
  // to move it back along with the audio. The list counts from 1.
  EXPECT_EQ(Slot(no).BookmarkList[1].PositionFrom, 5100);
  Slot(no).FileMemo->Undo();
  EXPECT_EQ(Slot(no).BookmarkList[1].PositionFrom, 5000);
}

TEST_F(FileCommandsTest, TheNewFileAndRawFormatHelpOpenTheirPages) {
  platform::help::HelpFileSet();
  editor::files::LoadRawModel().HelpBtnClick();
  editor::files::FileNewModel().HelpBtnClick();
  // The pages are recorded in the order of the clicks, so the raw format page comes first and the
  // new-file page second.
  ASSERT_EQ(ui.system.opened.size(), 2u);
  EXPECT_NE(ui.system.opened[0].find("/help/QuilvatoneAudioEditor/911.html"), std::string::npos);
  EXPECT_NE(ui.system.opened[1].find("/help/QuilvatoneAudioEditor/910.html"), std::string::npos);
  platform::help::HelpFileClear();
}

TEST_F(FileCommandsTest, ActionsReachTheCommands) {
  // An action name can include its argument in brackets, so "FileLastFilesMnu(1)" is looked up as
  // a bound name of its own.
  for (const char* name : {"File_New_Mnu", "File_Open_Mnu", "File_Save_Mnu", "File_SaveAs_Mnu",
                           "File_Close_Mnu", "FileLastFilesMnu(1)"})
    EXPECT_TRUE(editor::core::IsActionBound(name)) << name;
  ui.dialogs.openAnswers.push_back(Write("k.wav", WavFile(10)));
  // The first number is the key code and the second the modifier keys, where 2 stands for Ctrl and
  // 3 for Ctrl with Shift.
  EXPECT_TRUE(editor::core::DispatchKey(79, 2));  // Ctrl+O
  EXPECT_EQ(Slot(CurrentMonkNo).Title, "k.wav");
  EXPECT_TRUE(editor::core::DispatchKey(115, 2));  // Ctrl+F4
  // The file was not edited, so the close needs no queued answer and leaves no current window.
  EXPECT_EQ(CurrentMonkNo, 0);
}

}  // namespace
