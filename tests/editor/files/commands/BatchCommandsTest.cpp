// The batch commands over the real store, loaders, writers and save command, with every dialog
// answered through its presenter.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../core/CoreFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Settings.h"
#include "editor/editwindow/ChosFldrModel.h"
#include "editor/effectdialogs/EntStrchModel.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/files/LoadRawModel.h"
#include "editor/files/Mp3ParamModel.h"
#include "editor/files/commands/BatchCommands.h"
#include "editor/files/commands/BatchModels.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "fakes/ScriptedPresenter.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/help/Help.h"
#include "platform/ui/Messages.h"
#include "support/Listening.h"

namespace {

using namespace editor::files::commands;
using editor::core::CurrentMonkNo;
using editor::core::MonkSlotCount;
using Samples = std::vector<int16_t>;

// Reads in binary so that bytes compare exactly. A file that can not be opened gives an empty
// string, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Interleaved 16-bit samples as a WAV file at Rate.
std::string Wav(const Samples& interleaved, uint16_t channels = 2, uint32_t rate = 44100) {
  return qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(channels, rate, 16)}, {"data", qvtest::Pcm16Bytes(interleaved)}});
}

// A stereo ramp of Frames frames: left i × 7, right −i × 5 (wrapping in 16 bits).
Samples Ramp(int32_t frames, int32_t seed = 0) {
  // The seed shifts the ramp, so files made with different seeds differ from the first frame on:
  // seed 9 starts with 63 and −45, seed 0 with 0 and 0.
  Samples s;
  for (int32_t i = 0; i < frames; ++i) {
    s.push_back(static_cast<int16_t>((i + seed) * 7));
    s.push_back(static_cast<int16_t>(-(i + seed) * 5));
  }
  return s;
}

// The count includes the entries "." and ".." and the descriptor opendir itself holds, so only the
// difference between two calls means anything.
int OpenDescriptors() {
  int n = 0;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (::readdir(d)) ++n;
    ::closedir(d);
  }
  return n;
}


// Slots are numbered from 1 up to and including MonkSlotCount, so entry 0 of the array is not
// looked at.
int SlotsInUse() {
  int n = 0;
  for (int32_t i = 1; i <= MonkSlotCount; ++i)
    if (!editor::core::MonkSlots[static_cast<size_t>(i)].SlotFree) ++n;
  return n;
}

// Binds the file commands and starts with fresh file tabs, and undoes both afterwards. The list
// and conversion dialogs are answered from queued steps, so a test queues its answers in the order
// of the showings before it runs the command.
class BatchTest : public qvtest::CoreTest {
 protected:
  BatchTest() {
    InstallFileCommands();
    editor::mainwindow::ResetFileTabs();
  }
  ~BatchTest() override {
    ReleaseFileCommands();
    editor::mainwindow::ResetFileTabs();
  }

  // The list dialog adds Paths, chooses the naming (suffix "" overwrites) and continues.
  void AnswerList(std::vector<std::string> paths, const std::string& suffix) {
    // The step runs later, when the command opens its dialog, so paths and suffix are captured by
    // value.
    list.fake->steps.push_back([paths, suffix](BatchFileListModel& m) {
      m.AddPaths(paths);
      m.ChooseOutName(suffix.empty() ? 0 : 1);
      if (!suffix.empty()) m.SetSufixTxt(suffix);
      m.Continue();
    });
  }
  // The conversion dialog chooses Row; an AU target keeps 16-bit samples for every file.
  void AnswerConv(int32_t row, int auFiles = 0) {
    // The question comes while the files are written, after the dialog has closed, so the answers
    // are queued ahead. auFiles must match the number of files that reach the AU writer.
    for (int i = 0; i < auFiles; ++i) ui.messages.Answer(platform::ui::MsgAnswer::No);
    conv.fake->steps.push_back([row](BatchConvModel& m) {
      m.SelectRow(row);
      m.Ok();
    });
  }
  // The samples of an audio file through its loader (interleaved for stereo), the window closed.
  Samples Load(const std::string& path, int32_t* rate = nullptr, int32_t* channels = nullptr) {
    // A slot number of 0 means that nothing was opened; the caller then gets an empty result
    // besides the failed expectation.
    int32_t no = 0;
    EXPECT_TRUE(OpenFileForBatch(path, no)) << path;
    if (no == 0) return {};
    auto& doc = *Slot(no).FileMemo;
    if (rate) *rate = doc.WavFmtFreq;
    if (channels) *channels = doc.WavFmtChannel;
    Samples out;
    // WaveL and WaveR count samples from 1, and WavWaveINos is the last valid number.
    for (int32_t i = 1; i <= doc.WavWaveINos; ++i) {
      out.push_back(doc.WaveL(i));
      if (doc.WavFmtChannel == 2) out.push_back(doc.WaveR(i));
    }
    int32_t answered = 0;
    // The box is taken out of the slot before the call that closes the window. The samples were
    // copied into out earlier, because doc refers to what the slot holds.
    auto box = Slot(no).WavBox;
    box->QueryCanUnload(0, answered);
    return out;
  }

  qvtest::ScriptedPresenter<BatchFileListModel> list;
  qvtest::ScriptedPresenter<BatchConvModel> conv;
};

TEST_F(BatchTest, ConversionWritesEachTargetBesideOrOverItsInput) {
  const Samples ramp = Ramp(300);
  struct Case {
    int32_t row;
    const char* suffix;
    const char* result;
  };
  // Row 0 writes WAV, 2 AU and 3 bare samples. With an empty suffix the new extension alone gives
  // another name, so song.wav must stay unchanged even when overwriting was chosen.
  for (const Case c : {Case{2, "_New", "song_New.au"}, Case{2, "", "song.au"}, Case{3, "", "song.snd"},
                       Case{0, "_x", "song_x.wav"}}) {
    SCOPED_TRACE(c.result);
    const std::string song = Write("song.wav", Wav(ramp));
    const std::string before = ReadAll(song);
    AnswerList({song}, c.suffix);
    AnswerConv(c.row, c.row == 2 ? 1 : 0);
    BatchConvertFileType();
    ASSERT_TRUE(editor::core::FileExists(Path(c.result)));
    EXPECT_EQ(ReadAll(song), before);
    if (c.row == 3) {
      EXPECT_EQ(ReadAll(Path(c.result)), qvtest::Pcm16Bytes(ramp));  // samples without a header
    } else {
      EXPECT_EQ(Load(Path(c.result)), ramp);
    }
    EXPECT_EQ(SlotsInUse(), 0);
    std::filesystem::remove(Path(c.result));
  }
}

// Here the result has the input's own name. The files differ in length and seed, so samples saved
// to the wrong file or left over from a longer one would show.
TEST_F(BatchTest, WavOverTheOriginalsRewritesEachInputWithItsOwnSamples) {
  const std::string a = Write("a.wav", Wav(Ramp(200, 1))), b = Write("b.wav", Wav(Ramp(150, 9)));
  AnswerList({a, b}, "");
  AnswerConv(0);
  BatchConvertFileType();
  EXPECT_EQ(Load(a), Ramp(200, 1));
  EXPECT_EQ(Load(b), Ramp(150, 9));
}

TEST_F(BatchTest, Mp3TargetAsksItsParametersForEveryFileAndTheResultOpens) {
  // The test has a program folder of its own, so the MP3 libraries are linked into it before the
  // encoder looks for them.
  for (const char* lib : {"madlldlib.so", "lameencshim.so"})
    std::filesystem::create_symlink(std::string(QV_BIN_DIR) + "/" + lib, ui.system.programFolder + "/" + lib);
  struct Params : editor::files::Mp3ParamDialog {
    int shown = 0;
    void ShowModal(editor::files::Mp3ParamModel& m) override {
      ++shown;
      m.OkBtnClick();
    }
  };
  auto owned = std::make_unique<Params>();
  // The registry takes ownership of the dialog in the next line; this pointer is kept to read the
  // count and is valid until the previous dialog is installed again.
  Params* params = owned.get();
  auto previous = editor::files::Mp3ParamDialogs::Install(std::move(owned));
  Samples tone;
  for (int32_t i = 0; i < 22050; ++i) {
    // A square wave of ±8000 that changes sign every 50 samples, so one period is 100 samples, or
    // 441 Hz at 44100 Hz. The 22050 frames last half a second.
    const auto v = static_cast<int16_t>(8000 * ((i / 50) % 2 ? 1 : -1));
    tone.push_back(v);
    tone.push_back(v);
  }
  const std::string one = Write("song.wav", Wav(tone)), two = Write("take.wav", Wav(tone));
  AnswerList({one, two}, "_New");
  AnswerConv(1);
  BatchConvertFileType();
  // Two files, two showings: the parameters are asked for each file and not once for the batch.
  EXPECT_EQ(params->shown, 2);
  int32_t rate = 0, channels = 0;
  EXPECT_FALSE(Load(Path("song_New.mp3"), &rate, &channels).empty());
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(channels, 2);
  EXPECT_TRUE(editor::core::FileExists(Path("take_New.mp3")));

  // MP3 files are inputs too: back to WAV, at the length the decoder gives.
  AnswerList({Path("song_New.mp3")}, "_back");
  AnswerConv(0);
  BatchConvertFileType();
  const Samples back = Load(Path("song_New_back.wav"), &rate, &channels);
  EXPECT_EQ(rate, 44100);
  // Decoding may add samples to the half second but must not lose any, so only the lower bound is
  // checked; size is halved because the samples are stereo.
  EXPECT_GE(back.size() / 2, 22050u);
  editor::files::Mp3ParamDialogs::Install(std::move(previous));
}

TEST_F(BatchTest, HeaderlessSndFilesAskTheirFormatForEachFile) {
  struct Format : editor::files::RawFormatDialog {
    int shown = 0;
    void ShowModal(editor::files::LoadRawModel& m) override {
      ++shown;
      m.freqOption = 2;  // 44,100 Hz, stereo, 16 bits
      m.stereo = true;
      m.sixteenBits = true;
      m.offset = 0;
      m.OKBtnClick();
    }
  };
  auto owned = std::make_unique<Format>();
  Format* format = owned.get();
  auto previous = editor::files::RawFormatDialogs::Install(std::move(owned));
  // The files hold samples only, so nothing in them tells the format and the loader has to ask.
  // Different lengths and seeds show that each result comes from its own input.
  const std::string one = Write("one.snd", qvtest::Pcm16Bytes(Ramp(100, 1)));
  const std::string two = Write("two.snd", qvtest::Pcm16Bytes(Ramp(60, 2)));
  AnswerList({one, two}, "_w");
  AnswerConv(0);
  BatchConvertFileType();
  EXPECT_EQ(format->shown, 2);
  EXPECT_EQ(Load(Path("one_w.wav")), Ramp(100, 1));
  EXPECT_EQ(Load(Path("two_w.wav")), Ramp(60, 2));
  // The presenter is put back by hand, since the fixture restores only what it installed itself.
  editor::files::RawFormatDialogs::Install(std::move(previous));
}

TEST_F(BatchTest, RenamesFollowTheTitlesLastDot) {
  struct Case {
    const char* title;
    const char* extension;
    const char* suffix;
    const char* result;
  };
  // Only the text after the last dot is replaced, so a.b.wav becomes a.b.mp3. A title without a
  // dot gets the extension or suffix at its end, and an empty extension or suffix changes nothing.
  for (const Case c : {Case{"take", "mp3", "", "take.mp3"}, Case{"a.b.wav", "mp3", "", "a.b.mp3"},
                       Case{"a.b.wav", "", "_x", "a.b_x.wav"}, Case{"take", "", "_x", "take_x"},
                       Case{"song.wav", "mp3", "_New", "song_New.mp3"}, Case{"song.wav", "", "", "song.wav"}}) {
    const int32_t no = NewSlot(10);
    Slot(no).Title = c.title;
    Slot(no).FullPath = dir + "/" + c.title;
    // The extension is changed first and the suffix then goes in front of it: song.wav becomes
    // song.mp3 and then song_New.mp3. Title and FullPath must stay in step.
    SetFileNameExtension(no, c.extension);
    AddFileNameSuffix(no, c.suffix);
    EXPECT_EQ(Slot(no).Title, c.result);
    EXPECT_EQ(Slot(no).FullPath, dir + "/" + c.result);
  }
}

TEST_F(BatchTest, TheCaptionNamesTheFileInWorkAndTheStartUpWindowGoesFirst) {
  NewFileAtStartup();
  ASSERT_EQ(SlotsInUse(), 1);
  std::vector<std::string> captions;
  // OnChange may fire several times with the same caption, so a repeat is dropped and the list
  // holds only the real changes.
  editor::core::MainWindow().OnChange = [&] {
    if (captions.empty() || captions.back() != editor::core::MainWindow().Caption)
      captions.push_back(editor::core::MainWindow().Caption);
  };
  // Starts at −1 so that a list dialog that was never shown can not pass for one that found no
  // slot in use.
  int inUseWhenListed = -1;
  list.fake->steps.push_back([&](BatchFileListModel& m) {
    inUseWhenListed = SlotsInUse();
    EXPECT_EQ(m.Caption, "Batch process file list - [Convert File Type]");
    m.AddPaths({Write("1.wav", Wav(Ramp(10))), Write("2.wav", Wav(Ramp(10))), Write("3.wav", Wav(Ramp(10)))});
    m.Continue();
  });
  AnswerConv(2, 3);
  BatchConvertFileType();
  EXPECT_EQ(inUseWhenListed, 0);
  const std::string t = platform::ui::ProgramTitle();
  // Each file is numbered from 1 against the total, and the plain program title comes back after
  // the last one.
  EXPECT_EQ(captions, (std::vector<std::string>{t + " <Batch Processing file 1/3>", t + " <Batch Processing file 2/3>",
                                                t + " <Batch Processing file 3/3>", t}));
  EXPECT_EQ(SlotsInUse(), 0);
  EXPECT_FALSE(progress.bar.visible);
  // The lambda refers to locals of this test, so it has to be detached before they go out of
  // scope.
  editor::core::MainWindow().OnChange = nullptr;
}

TEST_F(BatchTest, ConvDialogShowsTheSourceTypesAndKeepsItsRowAfterACancel) {
  // Extensions are compared without regard to case, so wav and WAV are one type; different types
  // give "Various".
  EXPECT_EQ(BatchConvModel::SourceTypes({"/x/a.wav", "/x/b.WAV"}), "wav");
  EXPECT_EQ(BatchConvModel::SourceTypes({"/x/a.wav", "/x/b.au"}), "Various");
  struct Case {
    const char* stored;
    int32_t row;
  };
  // The stored text is read as a number and rounded: 0.6 gives row 1. A number past the last row
  // and text that is no number both fall back to row 0.
  for (const Case c : {Case{"5", 0}, Case{"2", 2}, Case{"0.6", 1}, Case{"x", 0}}) {
    editor::core::SetIniValue("Batch", "ConvFileType", c.stored);
    BatchConvModel m;
    m.Load();
    EXPECT_EQ(m.FileTypCmb, c.row) << c.stored;
  }
  // A cancelled conversion keeps the dialog's row for the next batch; an OK stores it.
  editor::core::SetIniValue("Batch", "ConvFileType", "3");
  const std::string song = Write("song.wav", Wav(Ramp(10)));
  std::vector<int32_t> rows;
  for (int i = 0; i < 2; ++i) AnswerList({song}, "_New");
  // The first dialog moves from the stored row 3 to row 1 and cancels. The second must open on row
  // 1, which can come only from the remembered row, as the setting was not written.
  conv.fake->steps.push_back([&](BatchConvModel& m) {
    rows.push_back(m.FileTypCmb);
    m.SelectRow(1);
    m.Cancel();
  });
  conv.fake->steps.push_back([&](BatchConvModel& m) {
    rows.push_back(m.FileTypCmb);
    EXPECT_EQ(m.FileTypFromLbl, "wav");
    m.SelectRow(2);
    m.Ok();
  });
  BatchConvertFileType();
  EXPECT_FALSE(editor::core::FileExists(Path("song_New.mp3")));
  // Only the second batch gets as far as writing an AU file, so one answer is enough.
  ui.messages.Answer(platform::ui::MsgAnswer::No);
  BatchConvertFileType();
  EXPECT_EQ(rows, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(Ini("Batch", "ConvFileType"), "2");
  EXPECT_TRUE(editor::core::FileExists(Path("song_New.au")));
}

TEST_F(BatchTest, TheListDialogRemembersItsNamingAfterContinueAndCancelAlike) {
  editor::core::SetIniValue("Batch", "SufixText", "a/b");
  editor::core::SetIniValue("Batch", "UseSufix", "1");
  BatchFileListModel m;
  m.Load();
  // Characters that can not stand in a file name are taken out: a/b becomes ab. When nothing
  // remains, as with the three characters below, the suffix falls back to _New. SetSufixTxt
  // returns true if it had to change the text.
  EXPECT_EQ(m.SufixTxt, "ab");
  EXPECT_EQ(m.OutNameOpn, 1);
  EXPECT_EQ(m.StartFolder, dir);
  EXPECT_TRUE(m.SetSufixTxt("*?:"));
  EXPECT_EQ(m.SufixTxt, "_New");
  EXPECT_FALSE(m.SetSufixTxt("_v2"));

  for (const bool go : {true, false}) {
    list.fake->steps.push_back([go](BatchFileListModel& l) {
      l.AddPaths({"/tmp/x.wav"});
      l.ChooseOutName(go ? 0 : 1);
      // The suffix is stored even when overwriting was chosen. In that case the command still
      // receives an empty suffix, which is how it knows to keep the names.
      l.SetSufixTxt(go ? "_one" : "_two");
      // Both branches of the conditional must have type void, hence the cast on the result of
      // Continue.
      go ? (void)l.Continue() : l.Cancel();
    });
    std::vector<std::string> files;
    int32_t count = 0;
    std::string suffix;
    EXPECT_EQ(BatchGetFileList("Equalize", files, count, suffix), go);
    EXPECT_EQ(Ini("Batch", "SufixText"), go ? "_one" : "_two");
    EXPECT_EQ(Ini("Batch", "UseSufix"), go ? "0" : "1");
    if (go) {
      EXPECT_EQ(count, 1);
      EXPECT_EQ(suffix, "");
    }
  }
}

TEST_F(BatchTest, TheListAddsAbsolutePathsOnceRemovesAndRefusesToContinueEmpty) {
  BatchFileListModel m;
  m.Load();
  ui.dialogs.openFilesAnswers.push_back(std::vector<std::string>{Path("b.wav"), Path("A.wav"), Path("a.wav")});
  m.AddFiles();
  ASSERT_EQ(ui.dialogs.openedFiles.size(), 1u);
  EXPECT_EQ(ui.dialogs.openedFiles[0].title, "Select multiple audio files to open for batch processing");
  EXPECT_EQ(ui.dialogs.openedFiles[0].initialDir, dir);
  // The path with "/./" is brought to its plain form first and recognised as b.wav, which is
  // already listed. A.wav and a.wav both stay, because the paths are compared with regard to case.
  m.AddPaths({dir + "/./b.wav", Path("c.wav")});
  EXPECT_EQ(m.FileListLstView, (std::vector<std::string>{Path("b.wav"), Path("A.wav"), Path("a.wav"), Path("c.wav")}));
  // GetThisFileName counts from 1 and returns an empty string past the end, whereas Remove below
  // takes positions from 0.
  EXPECT_EQ(m.GetThisFileName(2), Path("A.wav"));
  EXPECT_EQ(m.GetThisFileName(5), "");
  // Both positions refer to the list as it stood before the call: b.wav and a.wav go. Removing 0
  // first and then counting again would take c.wav instead.
  m.Remove({0, 2});
  EXPECT_EQ(m.FileListLstView, (std::vector<std::string>{Path("A.wav"), Path("c.wav")}));
  m.RemoveAll();
  ui.messages.Allow();
  EXPECT_FALSE(m.Continue());
  EXPECT_FALSE(m.Hidden);
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>{"No file selected for batch processing!"}));

  // Add Folder: the chooser starts in the start folder, or where it was left when that is gone.
  std::filesystem::create_directory(Path("sub"));
  Write("sub/one.wav", "x");
  Write("sub/notes.txt", "x");
  qvtest::ScriptedPresenter<editor::editwindow::ChosFldrModel> chooser;
  chooser.fake->steps.push_back([](editor::editwindow::ChosFldrModel& c) { c.Ok(); });
  m.StartFolder = Path("sub");
  m.AddFolder();
  m.StartFolder = Path("gone");
  m.AddFolder();
  ASSERT_EQ(chooser.fake->shown.size(), 2u);
  EXPECT_EQ(chooser.fake->shown[0].Caption, " Choose a folder that contains audio files (*.wav)");
  EXPECT_EQ(chooser.fake->shown[0].FolderLst, Path("sub"));
  EXPECT_EQ(chooser.fake->shown[1].FolderLst, Path("sub"));
  // The folder was added twice, but its WAV file is listed once and the text file is left out.
  EXPECT_EQ(m.FileListLstView, (std::vector<std::string>{Path("sub/one.wav")}));

  platform::help::HelpFileSet();
  m.HelpBtnClick();
  BatchConvModel().HelpBtnClick();
  ASSERT_EQ(ui.system.opened.size(), 2u);
  EXPECT_NE(ui.system.opened[0].find("/help/QuilvatoneAudioEditor/920.html"), std::string::npos);
  EXPECT_NE(ui.system.opened[1].find("/help/QuilvatoneAudioEditor/921.html"), std::string::npos);
  platform::help::HelpFileClear();
}

TEST_F(BatchTest, StretchSavesTheResampledChannelsAndRefusesBadValues) {
  const std::string half = Write("half.wav", Wav({0, 100, 200, 300, 400, 500}, 1));
  const std::string twice = Write("twice.wav", Wav({0, 100, 200, 300, 400, 500}, 1));
  qvtest::ScriptedPresenter<editor::effectdialogs::EntStrchModel> ask;
  auto answer = [&](const char* start, const char* end) {
    ask.fake->steps.push_back([start, end](editor::effectdialogs::EntStrchModel& m) {
      m.SetUseTwo(end != nullptr);
      m.SetStart(start);
      if (end) m.EnterValTxt[2] = end;
      m.Ok();
    });
  };
  AnswerList({half}, "");
  // Refused entries keep the question open, so one batch uses up four steps: 9.5 is too small,
  // 1001 too large, and 100 to 100 would change nothing. Only 50 is accepted.
  for (const char* bad : {"9.5", "1001"}) answer(bad, nullptr);
  answer("100", "100");
  answer("50", nullptr);
  ui.messages.Allow(3);
  BatchStretchShrink();
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>(3, "Invalid Entry")));
  ASSERT_EQ(ask.fake->shown.size(), 4u);
  EXPECT_EQ(ask.fake->shown[0].Caption, "Enter Percentage to Stretch/Shrink");
  EXPECT_EQ(ask.fake->shown[0].EnterValTxt[1], "150");
  EXPECT_EQ(ask.fake->shown[0].HelpContextID, 590);
  // At 50 % every second sample is taken: 0, 200, 400. The file keeps its six samples, and the
  // rest is silence.
  EXPECT_EQ(Load(half), (Samples{0, 200, 400, 0, 0, 0}));

  AnswerList({twice}, "");
  answer("200", nullptr);
  BatchStretchShrink();
  // At 200 % six samples become (6 − 1) × 2 + 1 = 11. The originals stand at the even positions,
  // with interpolated values between them; near the ends these are 42 and 458, not the plain
  // midpoints 50 and 450.
  EXPECT_EQ(Load(twice), (Samples{0, 42, 100, 150, 200, 250, 300, 350, 400, 458, 500}));
}

TEST_F(BatchTest, EqualizerAndBandPassBatchesSaveTheFilteredAudio) {
  const Samples in = {0, 1000, 0, 1000, 0, 1000, 0, 1000};
  // The input is a steady 500 with a swing of 500 around it. Without the lower of the two bands
  // the steady part goes and the swing of about ±501 remains. Both dialogs are set to drop that
  // band, so they share one result.
  const Samples expected = {-501, 501, -501, 501, -501, 501, -501, 0};
  qvtest::ScriptedPresenter<editor::equalizer::EqualizerModel> eq;
  qvtest::ScriptedPresenter<editor::equalizer::BandPassModel> pass;
  eq.fake->steps.push_back([](editor::equalizer::EqualizerModel& m) {
    EXPECT_TRUE(m.IsBatchProcess);
    EXPECT_TRUE(m.PreviewButtonHidden);
    m.Gains = {-50, 7};
    m.Ok();
  });
  pass.fake->steps.push_back([](editor::equalizer::BandPassModel& m) {
    EXPECT_TRUE(m.IsBatchProcess);
    m.Passed = {false, true};
    m.Ok();
  });
  const std::string a = Write("a.wav", Wav(in, 1)), b = Write("b.wav", Wav(in, 1));
  AnswerList({a}, "_eq");
  BatchEqualize(0);
  AnswerList({b}, "_bp");
  BatchEqualize(1);
  EXPECT_EQ(Load(Path("a_eq.wav")), expected);
  EXPECT_EQ(Load(Path("b_bp.wav")), expected);

  // A cancelled equalizer processes nothing.
  AnswerList({a}, "_none");
  // The only equalizer step was used by the first batch, so this time nothing presses Ok.
  BatchEqualize(0);
  EXPECT_FALSE(editor::core::FileExists(Path("a_none.wav")));
}

TEST_F(BatchTest, FilesThatCanNotBeOpenedOrWouldReplaceAListedFileAreSkipped) {
  // The first 20 bytes end with the header of the format chunk, so the file looks like a WAV but
  // has no format to read.
  const std::string cut = Write("cut.wav", Wav(Ramp(100)).substr(0, 20));
  const std::string snd = Write("take.snd", qvtest::Pcm16Bytes(Ramp(100)));
  const std::string raw = Write("take.raw", qvtest::Pcm16Bytes(Ramp(100)));
  const std::string before = ReadAll(cut);
  const auto entries = [&] {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(dir)) v.push_back(e.path().filename().string());
    // The order of a directory listing is not defined, so the names are sorted before two listings
    // are compared.
    std::sort(v.begin(), v.end());
    return v;
  };
  const auto listed = entries();
  AnswerList({cut, snd, raw, Path("missing.wav")}, "_New");
  AnswerConv(0);
  ui.messages.Allow(2);  // the WAV loader's own report of the damaged file
  BatchConvertFileType();
  EXPECT_EQ(entries(), listed);
  EXPECT_EQ(ReadAll(cut), before);
  EXPECT_EQ(SlotsInUse(), 0);

  // [a.au, a.wav] to WAV over the originals: a.au's result would be a.wav, so a.au is skipped and
  // a.wav keeps its own audio, whichever comes first.
  const std::string other = Write("other.wav", Wav(Ramp(50, 99)));
  // The AU input is made by the batch itself: other.wav is converted and the result renamed. Its
  // seed of 99 sets it apart from a.wav, so a.wav replaced by the AU audio would be noticed.
  AnswerList({other}, "");
  AnswerConv(2, 1);
  BatchConvertFileType();
  std::filesystem::rename(Path("other.au"), Path("a.au"));
  const std::string au = Path("a.au"), wav = Path("a.wav");
  for (const auto& order : {std::vector<std::string>{au, wav}, std::vector<std::string>{wav, au}}) {
    // a.wav is written anew for each order, so the second round does not depend on what the first
    // one left.
    Write("a.wav", Wav(Ramp(50, 3)));
    AnswerList(order, "");
    AnswerConv(0);
    BatchConvertFileType();
    EXPECT_EQ(Load(wav), Ramp(50, 3));
  }
}

TEST_F(BatchTest, ABatchReturnsEveryDescriptorAndBlockItUsed) {
  std::vector<std::string> files;
  for (int i = 0; i < 5; ++i) files.push_back(Write("f" + std::to_string(i) + ".wav", Wav(Ramp(5000, i))));
  // Both counts are taken after the inputs are written and before the batch starts, so only what
  // the batch itself keeps open can make a difference.
  const int descriptors = OpenDescriptors();
  const int32_t blocks = editor::store::Store().BlocksInUse();
  qvtest::ScriptedPresenter<editor::effectdialogs::EntStrchModel> ask;
  // One step serves all five files: the percentage is asked once per batch.
  ask.fake->steps.push_back([](editor::effectdialogs::EntStrchModel& m) { m.Ok(); });
  AnswerList(files, "_s");
  BatchStretchShrink();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(editor::core::FileExists(Path("f" + std::to_string(i) + "_s.wav")));
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_EQ(editor::store::Store().BlocksInUse(), blocks);
}

TEST_F(BatchTest, AStretchThatFailsLeavesItsWindowOpenUnsavedAndTheLoopGoesOn) {
  // The store's swap files can not be made: the long file's stretch needs one, the short one not.
  editor::store::StoreHooks hooks;
  // The hook stands in for a full disk by throwing whenever the store asks for a swap file name.
  hooks.makeTempName = []() -> std::string { throw std::runtime_error("no room for a swap file"); };
  auto previous = editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, 200'000, hooks));
  const std::string big = Write("big.wav", Wav(Ramp(400'000)));
  const std::string small = Write("small.wav", Wav(Ramp(10)));
  qvtest::ScriptedPresenter<editor::effectdialogs::EntStrchModel> ask;
  ask.fake->steps.push_back([](editor::effectdialogs::EntStrchModel& m) { m.Ok(); });
  AnswerList({big, small}, "_s");
  BatchStretchShrink();
  EXPECT_FALSE(editor::core::FileExists(Path("big_s.wav")));
  EXPECT_TRUE(editor::core::FileExists(Path("small_s.wav")));
  // Only the failed file still has a window; small.wav was processed after it and closed. The
  // check is an ASSERT because the next lines use the current slot.
  ASSERT_EQ(SlotsInUse(), 1);
  EXPECT_EQ(Slot(CurrentMonkNo).Title, "big.wav");
  // The failed stretch must leave the document as it was loaded, not marked as changed.
  EXPECT_FALSE(Slot(CurrentMonkNo).FileMemo->DataChanged);
  EXPECT_EQ(editor::core::MainWindow().Caption, platform::ui::ProgramTitle());
  // The window of big.wav still uses the test's store, so the slots are emptied first. Installing
  // the previous store then discards this one.
  editor::core::ResetMonkSlots();
  editor::store::InstallStore(std::move(previous));
}

// Batches over copies of the chord, each first result kept with its input for a listener.
TEST_F(BatchTest, ListeningEqualizerAndStretchBatchesOverTheChord) {
  qvtest::ScriptedPresenter<editor::equalizer::EqualizerModel> eq;
  eq.fake->steps.push_back([](editor::equalizer::EqualizerModel& m) {
    m.Gains = {50, 38, 25, 12, 0, -12, -25, -38};
    m.Ok();
  });
  qvtest::ScriptedPresenter<editor::effectdialogs::EntStrchModel> ask;
  ask.fake->steps.push_back([](editor::effectdialogs::EntStrchModel& m) { m.Ok(); });  // 150 %
  struct Run {
    const char* name;
    std::function<void()> command;
    int32_t frames;
  };
  // Stretching scales the gaps between frames, not the frames, hence (n − 1) × 3 / 2 + 1: 5 frames
  // would give 7. Equalizing keeps the length.
  for (const Run& run : {Run{"batch-equalize-8-bands", [] { BatchEqualize(0); }, qvtest::kChordFrames},
                         Run{"batch-stretch-150", [] { BatchStretchShrink(); }, (qvtest::kChordFrames - 1) * 3 / 2 + 1}}) {
    SCOPED_TRACE(run.name);
    const std::string input = qvtest::ListeningPath(std::string(run.name) + "-in");
    ASSERT_TRUE(qvtest::WriteChordWav(input));
    std::vector<std::string> copies;
    // Results are written beside their inputs, so the batch works on copies in the test folder and
    // the listening folder receives only the input and one result.
    for (const char* copy : {"chord1.wav", "chord2.wav"}) {
      std::filesystem::copy_file(input, Path(copy), std::filesystem::copy_options::overwrite_existing);
      copies.push_back(Path(copy));
    }
    AnswerList(copies, "_out");
    run.command();
    for (const char* result : {"chord1_out.wav", "chord2_out.wav"}) {
      int32_t rate = 0, channels = 0;
      const Samples out = Load(Path(result), &rate, &channels);
      EXPECT_EQ(rate, 44100);
      EXPECT_EQ(channels, 2);
      // Load returns left and right interleaved, so the size is twice the frame count.
      EXPECT_EQ(static_cast<int32_t>(out.size()), 2 * run.frames);
    }
    std::filesystem::copy_file(Path("chord1_out.wav"), qvtest::ListeningPath(run.name),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(BatchTest, TheFourCommandsAreBoundActions) {
  // The fixture's constructor has already bound the commands. The equalizer command is bound once
  // per argument, 0 for the equalizer and 1 for the band-pass window, so each counts as an action
  // of its own.
  for (const char* item : {"BatchConvertFileType", "BatchStretchShrink", "BatchEqualize 0", "BatchEqualize 1"})
    EXPECT_TRUE(editor::core::IsActionBound(item)) << item;
}

}  // namespace
