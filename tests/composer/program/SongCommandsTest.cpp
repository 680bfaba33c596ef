// The song window's command row, its song list, title and About windows, and the track buttons,
// in the started program.
#include <QLabel>
#include <QListWidget>
#include <deque>
#include <filesystem>
#include <fstream>

#include "ComposerFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/MailSong.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/SongList.h"
#include "composer/songwindow/ui/AboutFrm.h"
#include "composer/songwindow/ui/SongCommands.h"
#include "composer/songwindow/ui/SongDialogs.h"
#include "composer/songwindow/ui/TrackButtons.h"
#include "fakes/service7/FakeService7.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace composer::engine;
using namespace composer::songwindow::ui;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using composer::songwindow::ListSongNames;

// Five lines joined by plain newlines. SetUp puts them after the name line and a CRLF to make the
// one-entry catalogue that the fake service library reports.
std::string Format64k() { return "desc\n64000\n44100\n2\n16"; }

// A mail service that records its calls and answers Answer.
struct RecordingMail : MailService {
  struct Call {
    std::string subject, body, path;
  };
  std::vector<Call> calls;
  // The default 1 stands for a mail that was sent. The mail test sets 0 to bring out the failure
  // message.
  int32_t answer = 1;
  // The call is recorded before the answer is given, so a refused mail also leaves its file path
  // in calls. The failure test reads that path to check the message.
  int32_t Qv0Service02(int64_t, const std::string& profile, const std::string& subject, const std::string& body,
                       const std::string& path) override {
    EXPECT_EQ(profile, "");
    calls.push_back({subject, body, path});
    return answer;
  }
};

// Drives the command row through scripted dialogs. A test queues steps with Then, and a click that
// opens a modal dialog hands it to Runner, which lets the script act on it. The step must
// therefore be queued before the click, and the results can be checked right after it. Dialog
// texts gather in notes, in the order shown.
class SongCommandsTest : public qvtest::ComposerTest {
 protected:
  void SetUp() override {
    // The fake library and its catalogue are put in place before Start, so the program never runs
    // in this fixture without them.
    qvtest::InstallFakeService7(ui.system.programFolder);
    qvtest::FakeService7::SetCatalogue("Windows Media Audio 2\r\n" + Format64k());
    ASSERT_TRUE(Start());
    Window().showNormal();
    Window().resize(1180, 700);
    ErrorTrapsOn = true;
    Runner = [this](QDialog& d) { dialogs.Run(d); };
    auto mail = std::make_unique<RecordingMail>();
    // The plain pointer is taken before the move, because moving empties the unique_ptr. Mail owns
    // the recorder from then on, so this pointer may be used only while the recorder is still
    // installed.
    this->mail = mail.get();
    savedMail = Mail::Install(std::move(mail));
    songs = UserFolders.Songs;
    // Clears out the songs that came with the start, so a test sees just the files it saves
    // itself. The placeholder test needs a truly empty folder.
    for (const auto& e : fs::directory_iterator(songs)) fs::remove_all(e.path());
  }
  void TearDown() override { Mail::Install(std::move(savedMail)); }

  void Click(const char* name) { qvtest::ClickSkinned(Window().Buttons().Button(name)); }
  // Checks that the dialog that came up is the one the step expects, and names the actual one on
  // failure. It uses EXPECT because gtest's ASSERT macros return without a value and do not
  // compile in a function that returns a reference.
  template <typename Frm>
  static Frm& As(QDialog& d) {
    auto* f = dynamic_cast<Frm*>(&d);
    EXPECT_NE(f, nullptr) << d.objectName().toStdString();
    return *f;
  }
  // Script steps.
  void Then(std::function<void(QDialog&)> step) { dialogs.Then(std::move(step)); }
  // Queues the answer to the next question, so it must come before the action that asks. It may
  // also be called inside a running step, as the delete test does, when a dialog opens a further
  // one.
  void Yes() { Then([](QDialog& d) { As<MsgYesNoFrm>(d).YesBtn->onClick(); }); }
  void No() { Then([](QDialog& d) { As<MsgYesNoFrm>(d).NoBtn->onClick(); }); }
  void Ok() { Then([](QDialog& d) { d.close(); }); }
  // Changes the title of the open song and leaves it changed. After several calls the last name is
  // the current title, so a test that needs another one sets it afterwards. The path is built by
  // plain joining, which relies on songs ending in a slash.
  void SaveSongAs(const std::string& name) {
    OpenSong.Title = name;
    OpenSaveClass().Save_Song(songs + name + ".QvSng");
  }
  // The song list in save mode, driven by Step.
  void InSaveList(std::function<void(SongSelFrm&)> step) {
    // The step is queued first because the click opens the list and comes back when the list is
    // done.
    Then([step](QDialog& d) { step(As<SongSelFrm>(d)); });
    Click("SaveBtn");
  }
  // Selects as a user's click would. Qt's setCurrentRow does not emit itemClicked, so the signal
  // is sent by hand for the handlers that listen to it. For an unknown name find gives the end,
  // row equals the size, and the check reports the name.
  static void Select(SongSelFrm& f, const std::string& name) {
    const auto& n = f.SongNames();
    const int row = int(std::find(n.begin(), n.end(), name) - n.begin());
    ASSERT_LT(row, int(n.size())) << name;
    f.SngNmLst->setCurrentRow(row);
    emit f.SngNmLst->itemClicked(f.SngNmLst->item(row));
  }

  qvtest::DialogScript dialogs;
  // A reference into the script, not a copy: clearing notes clears what the script has recorded.
  Lines& notes = dialogs.notes;
  RecordingMail* mail = nullptr;
  std::unique_ptr<MailService> savedMail;
  std::string songs;
};

TEST_F(SongCommandsTest, SaveWritesTheSongUnderItsNameAndOpenTakesTheFileNameAsTitle) {
  OpenSong.Title = "Tolvi";
  // Set beforehand so that the false after saving proves that the save cleared it.
  SongChanged = true;
  InSaveList([](SongSelFrm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), " Save song");
    EXPECT_EQ(f.SongNameTxt->text().toStdString(), "Tolvi");
    f.SongNameTxt->setText("My song");
    f.OkClick();
  });
  EXPECT_TRUE(fs::exists(songs + "My song.QvSng"));
  EXPECT_EQ(OpenSong.Title, "My song");
  EXPECT_FALSE(SongChanged);
  EXPECT_EQ(Window().windowTitle().toStdString(), "Quilvatone Pimb Composer - [My song]");
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Good! / Your song \"My song\" is saved."}));
  // A copy whose stored title is another: Open shows the file's name.
  fs::copy_file(songs + "My song.QvSng", songs + "Other.QvSng");
  // The track count is kept before NewSong replaces the model, so the later comparison shows that
  // the tracks came from the file and were not left over.
  const int32_t tracks = OpenSong.TrackCount;
  NewSong();
  // Cleared so that no question about saving can come up and take the step queued for the song
  // list.
  SongChanged = false;
  Then([](QDialog& d) {
    auto& f = As<SongSelFrm>(d);
    EXPECT_EQ(f.windowTitle().toStdString(), " Open song");
    EXPECT_FALSE(f.SongNameTxt->isVisible());
    Select(f, "Other");
    qvtest::SaveScreenshot(&f, "SongSelFrm");
    f.OkClick();
  });
  Click("OpenBtn");
  EXPECT_EQ(OpenSong.Title, "Other");
  EXPECT_EQ(OpenSong.TrackCount, tracks);
  EXPECT_TRUE(Window().OpenCommandUsed);
}

TEST_F(SongCommandsTest, OpenCancelledStillStopsTheBlinkAndNewAsksFirst) {
  Then([](QDialog& d) { As<SongSelFrm>(d).CancelClick(); });
  Click("OpenBtn");
  // The flag is set although the list was cancelled and the title is still the old one, so it
  // records the use of the command and not a song being opened.
  EXPECT_TRUE(Window().OpenCommandUsed);
  EXPECT_EQ(OpenSong.Title, "Tolvi");
  // New on a changed song: Cancel keeps it, No drops it.
  SongChanged = true;
  Then([](QDialog& d) { As<SaveConfirmFrm>(d).Cancel_Btn->onClick(); });
  Click("NewBtn");
  EXPECT_EQ(OpenSong.Title, "Tolvi");
  // SongChanged is not set again here. The cancelled New must have left it true, or this second
  // question would not come up.
  Then([](QDialog& d) { As<SaveConfirmFrm>(d).NoBtn->onClick(); });
  Click("NewBtn");
  EXPECT_NE(OpenSong.Title, "Tolvi");
  EXPECT_EQ(OpenSong.TrackCount, 2);
  EXPECT_FALSE(SongChanged);
}

TEST_F(SongCommandsTest, TheListShowsItsPlaceholderAndRefusesCommandsWithoutASong) {
  Then([this](QDialog& d) {
    auto& f = As<SongSelFrm>(d);
    // The list holds one row even without songs, so a selected row 0 does not mean that a song is
    // selected. OK and Copy must both refuse it.
    EXPECT_EQ(f.SngNmLst->count(), 1);
    EXPECT_EQ(f.SngNmLst->item(0)->text().toStdString(), "No song found");
    f.SngNmLst->setCurrentRow(0);
    f.OkClick();
    f.CopyClick();
    f.CancelClick();
    EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Song not selected.",
                            " Quilvatone Pimb Composer: Select a song to copy"}));
  });
  Click("OpenBtn");
  notes.clear();
  InSaveList([](SongSelFrm& f) {
    // In save mode the placeholder is a single space instead of the text shown when opening.
    EXPECT_EQ(f.SngNmLst->item(0)->text().toStdString(), " ");
    f.RenameClick();
    f.DeleteClick();
    // Blanks count as an empty name: OK shows a message, leaves OKClicked false and writes no
    // file.
    f.SongNameTxt->setText("   ");
    f.OkClick();
    EXPECT_FALSE(f.OKClicked);
    f.CancelClick();
  });
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Select a song to rename.",
                          " Quilvatone Pimb Composer: Select a song to delete.",
                          " Quilvatone Pimb Composer: Please enter a song name."}));
  EXPECT_TRUE(ListSongNames(songs).empty());
}

TEST_F(SongCommandsTest, CopyRenameAndDeleteActOnTheFilesAtOnce) {
  // The mixed case matters for the copy's name. Song1 is taken, and song2 takes the number 2 as
  // well because case is ignored, so the first free name for a copy of Song is Song3.
  for (const char* n : {"Song", "Song1", "song2"}) SaveSongAs(n);
  OpenSong.Title = "Song";
  InSaveList([this](SongSelFrm& f) {
    Select(f, "Song");
    f.CopyClick();
    EXPECT_EQ(f.SongNames(), (Lines{"Song", "Song1", "song2", "Song3"}));
    // The selection and the name box stay on the source, not on the new copy.
    EXPECT_EQ(f.SngNmLst->currentRow(), 0);
    EXPECT_EQ(f.SongNameTxt->text().toStdString(), "Song");
    // Renaming to its own name in other case fails; a full stop becomes "_".
    Then([](QDialog& d) {
      As<InputBoxFrm>(d).InputTxt->setText("SONG");
      As<InputBoxFrm>(d).OkBtn->onClick();
    });
    f.RenameClick();
    Select(f, "Song3");
    Then([](QDialog& d) {
      As<InputBoxFrm>(d).InputTxt->setText("New.name");
      As<InputBoxFrm>(d).OkBtn->onClick();
    });
    f.RenameClick();
    // The renamed song moves from the last row to the first, since the list is sorted again
    // without regard to case, and the selection follows it to row 0.
    EXPECT_EQ(f.SongNames(), (Lines{"New_name", "Song", "Song1", "song2"}));
    EXPECT_EQ(f.SngNmLst->currentRow(), 0);
    // Delete asks; No keeps, Yes removes and selects the same place.
    Select(f, "Song1");
    // Queued while the list's own step is still running: the question opens on top of the list and
    // takes this answer.
    No();
    f.DeleteClick();
    EXPECT_EQ(f.SongNames().size(), 4u);
    Yes();
    f.DeleteClick();
    EXPECT_EQ(f.SongNames(), (Lines{"New_name", "Song", "song2"}));
    // Song1 was in row 2. Once it is gone, row 2 holds song2, and the name box shows that song.
    EXPECT_EQ(f.SongNameTxt->text().toStdString(), "song2");
    // Typed names: "." and "?" become "_" at once, "|" stays.
    f.SongNameTxt->setText("a.b?c|d");
    EXPECT_EQ(f.SongNameTxt->text().toStdString(), "a_b_c|d");
    f.CancelClick();
  });
  // The copy notice and the rename failure had no step queued, yet they are noted like the
  // answered dialogs. The delete question appears twice, once for No and once for Yes.
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: The song \"Song\" / is copied to \"Song3\"",
                          " Quilvatone Pimb Composer: Enter the new name:",
                          " Rename Failed: A song with this name already exists / SONG",
                          " Quilvatone Pimb Composer: Enter the new name:",
                          " Quilvatone Pimb Composer: Do you want to delete this song? / Song1",
                          " Quilvatone Pimb Composer: Do you want to delete this song? / Song1"}));
  EXPECT_FALSE(fs::exists(songs + "Song1.QvSng"));
  EXPECT_TRUE(fs::exists(songs + "New_name.QvSng"));
}

TEST_F(SongCommandsTest, SavingOverAnotherSongAsksButItsOwnNameInOtherCaseNever) {
  SaveSongAs("song");
  SaveSongAs("Other");
  // The title differs from the file song just in case. Saving under that name counts as saving the
  // song over itself, so the only notice is the one that it is saved.
  OpenSong.Title = "Song";
  InSaveList([](SongSelFrm& f) {
    f.SongNameTxt->setText("song");
    f.OkClick();
    EXPECT_TRUE(f.OKClicked);
    EXPECT_EQ(f.NameSelected, "song");
  });
  EXPECT_TRUE(notes.size() == 1 && notes[0].find("is saved") != std::string::npos);
  notes.clear();
  InSaveList([this](SongSelFrm& f) {
    // Matches the file Other when case is ignored. On a case-sensitive file system these would be
    // two separate files, so the question must come from comparing names and not from a plain test
    // for the path.
    f.SongNameTxt->setText("OTHER");
    No();
    f.OkClick();
    EXPECT_FALSE(f.OKClicked);
    // A refused overwrite keeps the typed name, so the user can edit it and try again.
    EXPECT_EQ(f.SongNameTxt->text().toStdString(), "OTHER");
    f.CancelClick();
  });
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: A song with this name already exists: OTHER / Do you wish to overwrite?"}));
}

TEST_F(SongCommandsTest, ExportsWriteTheMixedSongAndJudgeByTheWritersAnswer) {
  const std::string out = qvtest::MakeTempSubdir("out");
  // Tolvi is saved last and so stays the current title, which is why the save dialog later
  // proposes Tolvi.wav.
  for (const char* n : {"Birthday", "Rain", "Tolvi"}) SaveSongAs(n);
  ui.dialogs.saveAnswers.push_back(out + "/x.mp3");
  InSaveList([](SongSelFrm& f) {
    qvtest::SaveScreenshot(&f, "SongSelFrm-save");
    f.ExportClick(false);
  });
  // The ending .wav is added to the chosen name and does not replace .mp3, so x.mp3 becomes
  // x.mp3.wav. The folder is stored with its trailing slash.
  EXPECT_TRUE(fs::exists(out + "/x.mp3.wav"));
  EXPECT_EQ(LoadWaveFile(out + "/x.mp3.wav").Count, OpenSong.SongWave.Count);
  EXPECT_EQ(GetIniValue("General", "WavFileSelPath", ""), out + "/");
  EXPECT_EQ(ui.dialogs.saved.back().title, "Please select a .wav file to save");
  EXPECT_EQ(ui.dialogs.saved.back().fileName, "Tolvi.wav");
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Good! Your song is saved as audio (.wav) file / x.mp3.wav"}));
  EXPECT_EQ(ListSongNames(songs).size(), 3u);  // the song itself is not saved
  // A writer that fails over an older file: the failure message, the older file unchanged.
  notes.clear();
  qvtest::WriteFile(out + "/x.wav", "older");
  OpenSong.SongWave.Bits = 24;  // a wave the writer refuses
  // Marks the altered wave as current, so the export takes it as it is. Mixed anew, it would lose
  // the 24 bits that make the writer refuse.
  OpenSong.SongWaveValid = true;
  ui.dialogs.saveAnswers.push_back(out + "/x.wav");
  ui.messages.Allow(2);
  InSaveList([](SongSelFrm& f) { f.ExportClick(false); });
  EXPECT_EQ(qvtest::ReadFile(out + "/x.wav"), "older");
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back(), " Quilvatone Pimb Composer: Failed to save the song as audio (.wav) file.");
  // The WMA writer failing at its first block.
  notes.clear();
  // Makes the next export mix the song again, which gets rid of the altered wave before the WMA
  // case.
  OpenSong.SongWaveValid = false;
  qvtest::WriteFile(out + "/y.wma", "older");
  qvtest::FakeService7::SetWriter(1, 1, 1);
  ui.dialogs.saveAnswers.push_back(out + "/y.wma");
  InSaveList([](SongSelFrm& f) { f.ExportClick(true); });
  EXPECT_EQ(qvtest::ReadFile(out + "/y.wma"), "older");
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back(), " Quilvatone Pimb Composer: Failed to save the song as audio (.wma) file.");
  // A cancelled dialog leaves the list open.
  InSaveList([](SongSelFrm& f) {
    // No answer is queued for the save dialog, so it counts as cancelled. The list must not close
    // as if an export had been made.
    f.ExportClick(false);
    EXPECT_FALSE(f.isHidden() && f.OKClicked);
    f.CancelClick();
  });
}

// The export dialogs open in the folder of the last export; before the first export, and once that
// folder is gone, in the user's Songs folder. A cancelled dialog stores nothing.
TEST_F(SongCommandsTest, ExportDialogsOpenInTheLastExportFolderElseInTheSongsFolder) {
  const std::string kept = qvtest::MakeTempSubdir("kept exports") + "/";
  const std::string gone = qvtest::MakeTempSubdir("gone exports") + "/";
  // The folder was created and is now removed, which leaves a well-formed path that no longer
  // exists.
  fs::remove(gone);
  SaveSongAs("Tolvi");
  struct Case {
    std::string stored, opened;
  };
  // Each stored folder is tried for both formats, six exports in all. An empty or vanished folder
  // gives the Songs folder, an existing one gives itself.
  const Case cases[] = {{"", songs}, {kept, kept}, {gone, songs}};
  for (const Case& c : cases)
    for (const bool wma : {false, true}) {
      SCOPED_TRACE(c.stored + (wma ? " wma" : " wav"));
      SetIniValue("General", "WavFileSelPath", c.stored);
      InSaveList([wma](SongSelFrm& f) {
        f.ExportClick(wma);
        f.CancelClick();
      });
      ASSERT_FALSE(ui.dialogs.saved.empty());
      EXPECT_EQ(ui.dialogs.saved.back().initialDir, c.opened);
      // The fallback does not correct the setting: the path of the vanished folder is still stored
      // after the cancelled dialog.
      EXPECT_EQ(GetIniValue("General", "WavFileSelPath", ""), c.stored);
    }
  EXPECT_TRUE(notes.empty());
}

TEST_F(SongCommandsTest, MailSendsTheWmaWithSubjectAndBodyAndReportsAFailure) {
  OpenSong.Title = "Rain";
  OpenSong.CreatedBy = "Me";
  Click("EmailBtn");
  ASSERT_EQ(mail->calls.size(), 1u);
  EXPECT_EQ(mail->calls[0].subject, "Song i composed myself - Rain");
  // The title and the composer's name are woven into the text, with CRLF line ends. The same text
  // must later pass unharmed through a shell script's arguments.
  EXPECT_EQ(mail->calls[0].body,
            "Hi \r\n\r\nListen to this song \"Rain\" I composed with Quilvatone Pimb Composer\r\n"
            "https://www.quilvatone.com\r\n\r\nTalk to you later\r\nMe");
  const std::string path = mail->calls[0].path;
  EXPECT_EQ(path.substr(path.size() - 4), ".wma");
  EXPECT_TRUE(fs::exists(path));
  EXPECT_TRUE(notes.empty());
  mail->answer = 0;
  Click("EmailBtn");
  ASSERT_EQ(mail->calls.size(), 2u);
  // The message names the file of the second call, since the exported WMA is kept for the user
  // when mailing fails.
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Failed to send email. Song is saved to file: / " +
                          mail->calls[1].path}));
  // A WMA writer that fails: nothing is mailed.
  qvtest::FakeService7::SetWriter(1, 1, 1);
  ui.messages.Allow(1);
  Click("EmailBtn");
  EXPECT_EQ(mail->calls.size(), 2u);
}

TEST_F(SongCommandsTest, WithoutTheMailLibraryTheCommandReportsItAndRunsOn) {
  // With no service installed the command turns to the library in the program folder. This test
  // has not copied it there, so a message must name the library and the window must stay open.
  Mail::Install(nullptr);
  ui.messages.Allow();
  Click("EmailBtn");
  ASSERT_EQ(ui.messages.Texts().size(), 1u);
  EXPECT_NE(ui.messages.Texts()[0].find("QuilvatoneService0"), std::string::npos);
  EXPECT_TRUE(Window().isVisible());
}

// Through the real mail service library: QuilvatoneService0.so beside the program hands the WMA
// file to the desktop's mail launcher, here a stand-in first on PATH that records its arguments.
TEST_F(SongCommandsTest, EmailHandsTheSongToTheMailProgramThroughTheServiceLibrary) {
  // Takes the recorder out, so the command has to use the real library copied on the next line.
  Mail::Install(nullptr);
  fs::copy_file(std::string(QV_BIN_DIR) + "/QuilvatoneService0.so", ui.system.programFolder + "/QuilvatoneService0.so");
  const std::string bin = qvtest::MakeTempSubdir("mail-launcher");
  const std::string log = bin + "/args";
  // The script writes one argument per line. The temporary stream is closed at the end of the
  // statement, so the script is complete before anything runs it.
  std::ofstream(bin + "/xdg-email") << "#!/bin/sh\nexec >/dev/null 2>&1\n"
                                    << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << log << "'\n";
  // A file made by a stream has no execute permission, and the launcher could not be started
  // without it.
  fs::permissions(bin + "/xdg-email", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
  OpenSong.Title = "Rain";
  Click("EmailBtn");
  ::setenv("PATH", oldPath.c_str(), 1);
  std::ifstream in(log);
  Lines args;
  for (std::string line; std::getline(in, line);) args.push_back(line);
  // The body contains line breaks, so its one argument fills several lines of the log. The count
  // is therefore a lower bound, and the attachment is looked up from the end.
  ASSERT_GE(args.size(), 6u);
  EXPECT_EQ(args[0], "--subject");
  EXPECT_EQ(args[1], "Song i composed myself - Rain");
  EXPECT_EQ(args[2], "--body");
  const std::string attachment = args.back();
  EXPECT_EQ(args[args.size() - 2], "--attach");
  EXPECT_EQ(attachment.substr(attachment.size() - 4), ".wma");
  EXPECT_TRUE(fs::exists(attachment));
  EXPECT_TRUE(notes.empty());
}

TEST_F(SongCommandsTest, MailThroughTheServiceLibraryHandsTheSongToXdgEmail) {
  // The real library in the program folder and a recording xdg-email first on PATH.
  fs::copy_file(std::string(QV_BIN_DIR) + "/QuilvatoneService0.so", ui.system.programFolder + "/QuilvatoneService0.so");
  Mail::Install(nullptr);
  const std::string bin = qvtest::MakeTempSubdir("mailer"), log = bin + "/args";
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // Writes the launcher anew with the given exit code. Arguments end in a NUL byte here, which
  // cannot occur inside an argument, so the body's line breaks do not split it.
  auto mailer = [&](int exitCode) {
    std::ofstream(bin + "/xdg-email") << "#!/bin/sh\nexec >/dev/null 2>&1\n"
                                      << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << log << "'\nexit "
                                      << exitCode << "\n";
    fs::permissions(bin + "/xdg-email", fs::perms::owner_all);
  };
  ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
  mailer(0);
  OpenSong.Title = "Rain";
  OpenSong.CreatedBy = "Me";
  Click("EmailBtn");
  std::vector<std::string> args;
  std::string arg;
  // A NUL closes the current argument; exchange stores it and leaves arg empty for the next. Three
  // options with their values make exactly six.
  for (char c : qvtest::ReadFile(log)) {
    if (c) arg += c;
    else args.push_back(std::exchange(arg, ""));
  }
  ASSERT_EQ(args.size(), 6u);
  EXPECT_EQ(args[0], "--subject");
  EXPECT_EQ(args[1], "Song i composed myself - Rain");
  EXPECT_EQ(args[3].substr(0, 36), "Hi \r\n\r\nListen to this song \"Rain\" I ");
  EXPECT_EQ(args[3].substr(args[3].size() - 4), "\r\nMe");
  EXPECT_EQ(args[5].substr(args[5].size() - 4), ".wma");
  EXPECT_TRUE(fs::exists(args[5]));
  EXPECT_TRUE(notes.empty());
  // A launcher that ends with a status other than 0 must come back through the library as a failed
  // mail.
  mailer(3);
  Click("EmailBtn");
  ::setenv("PATH", oldPath.c_str(), 1);
  ASSERT_EQ(notes.size(), 1u);
  // rfind from position 0 tests for a prefix. The rest is the path of the exported file, which the
  // test does not know.
  EXPECT_EQ(notes[0].rfind(" Quilvatone Pimb Composer: Failed to send email. Song is saved to file: / ", 0), 0u);
}

TEST_F(SongCommandsTest, TheTitleDialogFiltersRefusesAnotherSongAndTakesACaseChange) {
  SaveSongAs("Other");
  OpenSong.Title = "Tolvi";
  OpenSong.CreatedBy = "Ann";
  SongChanged = false;
  // Unchanged: nothing changes.
  Then([](QDialog& d) {
    auto& f = As<SongTitleFrm>(d);
    EXPECT_EQ(f.windowTitle().toStdString(), " Change Song Title");
    qvtest::SaveScreenshot(&f, "SongTitleFrm");
    f.OkClick();
  });
  Click("SongTitleChgBtn");
  EXPECT_FALSE(SongChanged);
  Then([](QDialog& d) {
    auto& f = As<SongTitleFrm>(d);
    // The title box turns the bar into an underscore too, unlike the name box of the song list,
    // which keeps it.
    f.NameTxt->setText("a|b.c");
    EXPECT_EQ(f.NameTxt->text().toStdString(), "a_b_c");
    // The file Other exists and case is ignored, so this title is refused and the dialog stays
    // open for the next tries.
    f.NameTxt->setText("other");
    f.OkClick();
    EXPECT_FALSE(f.OKClicked);
    f.NameTxt->setText("  ");
    f.OkClick();
    // Differs from the current title just in case. It is accepted, and it still counts as a change
    // of the song. The composer's name may be empty, unlike the title.
    f.NameTxt->setText("TOLVI");
    f.CreatedTxt->setText("");
    f.OkClick();
    EXPECT_TRUE(f.OKClicked);
  });
  Click("SongTitleChgBtn");
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: A song with this name already exists. / Please type another name.",
                          " Quilvatone Pimb Composer: Please enter the Song Title."}));
  EXPECT_EQ(OpenSong.Title, "TOLVI");
  EXPECT_EQ(OpenSong.CreatedBy, "");
  EXPECT_TRUE(SongChanged);
  EXPECT_EQ(Window().SngTitleLbl->text().toStdString(), "TOLVI");
  // The title label opens it too; Cancel changes nothing.
  Then([](QDialog& d) { As<SongTitleFrm>(d).CancelClick(); });
  // A release of the left button is enough; no press is sent first.
  qvtest::SendMouse(Window().SngTitleLbl, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton);
  EXPECT_EQ(modal.back(), "SongTitleFrm");
  EXPECT_EQ(OpenSong.Title, "TOLVI");
}

TEST_F(SongCommandsTest, TheTuneNameDialogRefusesOnlyABlankName) {
  // The dialog is built directly here, without a command, so no step is queued and its methods are
  // called in the open.
  TuneNameFrm f(&Window());
  EXPECT_EQ(f.windowTitle().toStdString(), " Enter Tune Name and your name");
  f.NameTxt->setText("Drum|s");
  EXPECT_EQ(f.NameTxt->text().toStdString(), "Drum_s");
  f.CreatedTxt->setText("Me");
  f.show();
  qvtest::SaveScreenshot(&f, "TuneNameFrm");
  f.NameTxt->setText(" ");
  f.OkClick();
  EXPECT_FALSE(f.OKClicked);
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Please enter a Tune name."}));
  f.NameTxt->setText("Drums");
  f.CreatedTxt->setText("");
  f.OkClick();
  EXPECT_TRUE(f.OKClicked);
}

TEST_F(SongCommandsTest, AboutShowsTheVersionAndItsLinksAndChangesNothing) {
  SongChanged = false;
  // The settings file is compared as a whole before and after, so that any key written by the
  // About window would show up.
  const std::string ini = qvtest::ReadFile(ComposerIni());
  Then([](QDialog& d) {
    auto& f = As<About_Frm>(d);
    EXPECT_EQ(f.open_lbl->text().toStdString(), "(Dec 2010)");
    EXPECT_EQ(f.windowTitle().toStdString(), " About Quilvatone Pimb Composer");
    qvtest::SaveScreenshot(&f, "Composer-About_Frm");
    f.LinkClick(3);
    f.LinkClick(0);
    f.OK->onClick();
  });
  Click("AboutBtn");
  ASSERT_EQ(ui.system.opened.size(), 2u);
  EXPECT_EQ(ui.system.opened[0], "mailto:support@quilvatone.com?subject=Quilvatone%20Pimb%20Composer%20Question");
  EXPECT_EQ(ui.system.opened[1], "https://www.quilvatone.com");
  Then([](QDialog& d) { As<About_Frm>(d).Cancel_Btn->onClick(); });
  Click("AboutBtn");
  EXPECT_EQ(modal, (Lines{"About_Frm", "About_Frm"}));
  EXPECT_FALSE(SongChanged);
  EXPECT_EQ(qvtest::ReadFile(ComposerIni()), ini);
}

TEST_F(SongCommandsTest, TheTutorialMenuKeepsItsChoiceAndTheTimersAfterwards) {
  // The first menu is answered with 2 and the second is dismissed with -1. The dismissal must
  // leave MenuTag at 2.
  ui.menus.answers = {2, -1};
  // Switched off first, so finding it on at the end proves that the command switched it on.
  Window().TuneNotFilledTimer().SetEnabled(false);
  Click("DemoBtn");
  ASSERT_EQ(ui.menus.shown.size(), 1u);
  EXPECT_EQ(ui.menus.shown[0][3].caption, "Record Song");
  auto* commands = Window().findChild<SongCommands*>();
  ASSERT_NE(commands, nullptr);
  EXPECT_EQ(commands->MenuTag, 2);
  Click("DemoBtn");
  EXPECT_EQ(commands->MenuTag, 2);
  EXPECT_TRUE(Window().TuneNotFilledTimer().Enabled());
  EXPECT_FALSE(Window().TrackTitlePlayTimer().Enabled());
  EXPECT_FALSE(Window().PlayPosTimer().Enabled());
}

TEST_F(SongCommandsTest, TheTitlePictureDragsANormalWindowOnly) {
  QWidget* title = Window().MainTitlePic;
  const QPoint at = Window().pos();
  qvtest::SendMouse(title, QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(title, QEvent::MouseMove, {80, 30}, Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(title, QEvent::MouseButtonRelease, {80, 30}, Qt::LeftButton);
  // The window moves by the distance from the press to the move: 80 - 50 = 30 across and 30 - 10 =
  // 20 down. The later move has no button down and changes nothing.
  EXPECT_EQ(Window().pos(), at + QPoint(30, 20));
  qvtest::SendMouse(title, QEvent::MouseMove, {120, 30});
  EXPECT_EQ(Window().pos(), at + QPoint(30, 20));
}

// ---- Track buttons ----

class TrackButtonsTest : public SongCommandsTest {
 protected:
  TrackButtons& Tracks() { return *Window().findChild<TrackButtons*>(); }
  // Writes a mono 8-bit 11025 Hz WAV file of Seconds.
  std::string Wav(const std::string& name, double seconds) {
    WaveRec w;
    w.Bits = 8;
    w.Channels = 1;
    w.Rate = 11025;
    // Count is the index of the last sample, so the data holds Count + 1 samples. For 119 seconds
    // that is a Count of 1311975 and 1311976 samples. The right side has a lone zero because the
    // file is mono.
    w.Count = int32_t(seconds * 11025);
    w.Left.assign(size_t(w.Count) + 1, 10);
    w.Right = {0};
    const std::string path = qvtest::MakeTempSubdir("wav") + "/" + name;
    EXPECT_TRUE(SaveWaveFile(w, path));
    return path;
  }
};

TEST_F(TrackButtonsTest, DeletingATrackAsksAndTheOnlyTrackIsResetWithoutAsking) {
  NewSong();
  // Tracks are numbered from 1 and element 0 is not a track, so three tracks need four elements.
  // ResetTrack then puts the new third one in order.
  OpenSong.Tracks.resize(4);
  OpenSong.TrackCount = 3;
  ResetTrack(3);
  OpenSong.Tracks[3].Tune.Name = "Third";
  // The buttons act on the hovered track, so setting this field replaces moving the mouse.
  Tracks().HoveredTrack = 2;
  No();
  Tracks().DeleteClick();
  EXPECT_EQ(OpenSong.TrackCount, 3);
  EXPECT_EQ(notes, (Lines{" Confirm Delete Track: Are you sure to delete this Track? / Track No: 2"}));
  SongChanged = false;
  Yes();
  Tracks().DeleteClick();
  EXPECT_EQ(OpenSong.TrackCount, 2);
  // The tracks behind the deleted one move up: the former track 3 is now track 2, recognised by
  // its name.
  EXPECT_EQ(OpenSong.Tracks[2].Tune.Name, "Third");
  EXPECT_TRUE(SongChanged);
  OpenSong.Tracks.resize(2);
  OpenSong.TrackCount = 1;
  // A painted slot as a mark: back at 0 it shows that the only track was reset, while the count
  // stays 1.
  OpenSong.Tracks[1].Slots[5] = 1;
  SongChanged = false;
  notes.clear();
  Tracks().HoveredTrack = 1;
  Tracks().DeleteClick();
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(OpenSong.TrackCount, 1);
  EXPECT_EQ(OpenSong.Tracks[1].Slots[5], 0);
  EXPECT_TRUE(SongChanged);
}

TEST_F(TrackButtonsTest, AddingATuneTrackWhoseTuneWindowIsCancelledKeepsTheCountButMarksTheSong) {
  const int32_t count = OpenSong.TrackCount;
  SongChanged = false;
  Click("TrackAddBtn");
  EXPECT_EQ(OpenSong.TrackCount, count);
  // The song is marked as changed and its mixed wave dropped even though no track was added.
  EXPECT_TRUE(SongChanged);
  EXPECT_FALSE(OpenSong.SongWaveValid);
}

TEST_F(TrackButtonsTest, AWavFileOfTwoMinutesOrLessBecomesAnAudioTrack) {
  const int32_t count = OpenSong.TrackCount;
  // The file answer and the step are both queued before the click, because the click runs through
  // the question and the file dialog before it returns.
  auto chooseWav = [this](const std::string& path) {
    ui.dialogs.openAnswers.push_back(path);
    Then([](QDialog& d) { As<Msg3BtnFrm>(d).ChooseWavFileBtn->onClick(); });
    Click("TrackAddRecBtn");
  };
  chooseWav(Wav("long.wav", 120.5));
  EXPECT_EQ(OpenSong.TrackCount, count);
  EXPECT_EQ(notes, (Lines{" Add Audio Track: Choose Audio Type to add:",
                          " Load wav file failed.: This file is too long. / Use less then 2 minutes audio."}));
  EXPECT_EQ(ui.dialogs.opened.back().title, "Please select a wav file to open");
  chooseWav(Wav("short.wav", 119));
  ASSERT_EQ(OpenSong.TrackCount, count + 1);
  EXPECT_EQ(OpenSong.Tracks[size_t(count + 1)].Kind, AudioTrack);
  EXPECT_EQ(OpenSong.Tracks[size_t(count + 1)].AudioWave.Count, 119 * 11025);
  // Cancelling the question or the file dialog adds nothing.
  Then([](QDialog& d) { As<Msg3BtnFrm>(d).CancelBtn->onClick(); });
  Click("TrackAddRecBtn");
  // No file answer is queued this time, so the file dialog counts as cancelled.
  Then([](QDialog& d) { As<Msg3BtnFrm>(d).ChooseWavFileBtn->onClick(); });
  Click("TrackAddRecBtn");
  EXPECT_EQ(OpenSong.TrackCount, count + 1);
}

TEST_F(TrackButtonsTest, HoverButtonsFollowTheMouseAndARestingTuneReplaysOncePerLength) {
  auto& t = Tracks();
  Window().FirstVisibleTrack = 1;
  Window().DrawTracksAll();
  ASSERT_EQ(OpenSong.Tracks[1].Kind, TuneTrack);
  // With track 1 as the first visible track its row starts at 20. The tune button sits at line - 1
  // = 26. Which button shows depends on both coordinates: at x 75 the delete button shows 20 below
  // the row's top but not 30 below.
  const int rowTop = 20, line = rowTop + 7;
  t.TitleMove(30, rowTop + 10);
  EXPECT_EQ(t.HoveredTrack, 1);
  EXPECT_TRUE(Window().TrackTuneBtn->isVisible());
  EXPECT_EQ(Window().TrackTuneBtn->y(), line - 1);
  t.TitleMove(60, rowTop + 10);
  EXPECT_FALSE(Window().TrackTuneBtn->isVisible());
  t.TitleMove(110, rowTop + 10);
  EXPECT_TRUE(Window().Buttons().Button("TrackPlayBtn")->isVisible());
  t.TitleMove(75, rowTop + 20);
  EXPECT_TRUE(Window().Buttons().Button("TrackDeleteBtn")->isVisible());
  t.TitleMove(75, rowTop + 30);
  EXPECT_FALSE(Window().Buttons().Button("TrackDeleteBtn")->isVisible());
  // Resting on the tune button of a 16-step tune at tempo 320: every 4 seconds.
  t.TitleMove(30, rowTop + 10);
  OpenSong.Tempo = 320;
  OpenSong.Tracks[1].Tune.StepCount = 16;
  PlayTrackNo = 0;
  t.TuneMove();
  // The fixture's timers are fakes that run when Fire is called, so the test checks the interval
  // without waiting.
  auto& timer = static_cast<qvtest::FakeTimer&>(Window().TrackTitlePlayTimer());
  EXPECT_TRUE(timer.enabled);
  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(timer.interval, 4000);
  EXPECT_EQ(Window().SoundStatusLbl->text().toStdString(), "Playing Star");
  // While a grid play is on, nothing plays; with nothing hovered the timer polls.
  PlayTrackNo = -1;
  // An interval that the handler would not choose itself. Still 1 after firing, it shows that the
  // handler left the timer alone during a grid play.
  timer.interval = 1;
  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(timer.interval, 1);
  PlayTrackNo = 0;
  Window().HideTrackHoverButtons();
  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(timer.interval, 200);
}

TEST_F(TrackButtonsTest, ThePlayButtonNeedsStepsAndPaint) {
  auto& t = Tracks();
  t.HoveredTrack = 1;
  auto& track = OpenSong.Tracks[1];
  // The checks are met one after the other. With all steps off the first message comes; one step
  // on and all slots empty then brings the second.
  for (auto& s : track.Tune.Steps) s.On = 0;
  t.PlayClick();
  std::fill(track.Slots.begin(), track.Slots.end(), 0);
  track.Tune.Steps[1].On = 1;
  t.PlayClick();
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Please select a tune or edit it. / Use the first button on the left.",
                          " Quilvatone Pimb Composer: This track is not painted. / Use the Brush button and paint on the track."}));
  for (int s = 10; s <= 20; ++s) track.Slots[size_t(s)] = 1;
  track.TrackWaveValid = false;
  t.PlayClick();
  EXPECT_EQ(PlayTrackNo, 1);
  // Playing starts at the first painted slot, here 10, and not at the start of the song.
  EXPECT_EQ(PlayStartSlot, 10);
}

}  // namespace
