// The beat chooser window over a temp Beats folder: the list, its order and originals, the
// selection and its duration, moves kept only by OK, adding, renaming and deleting beats, and the
// chooser flow that opens it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <deque>
#include <filesystem>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/tuneeditors/ui/BeatWindow.h"
#include "fakes/FakeTimers.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace composer::tuneeditors;
using namespace composer::tuneeditors::ui;
namespace eng = composer::engine;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Every modal dialog the window opens goes to the dialogs script instead of blocking on a user. A
// test therefore queues its step (Then, Answer) before the click that opens the dialog, and
// afterwards reads the shown texts from notes.
class BeatWindowTest : public qvtest::EngineTest {
 protected:
  BeatWindowTest() {
    qvtest::EnsureQtApp();
    folder = eng::UserFolders.Beats;
    // BeatAdded is static and outlives each window, so a value left by an earlier test would
    // otherwise carry over.
    BeatWindow::BeatAdded = false;
    platform::ui::SetModalRunner([this](QDialog& d) { dialogs.Run(d); });
  }
  // The runner's lambda holds this fixture's pointer, so it must be gone before the fixture is.
  // Choosers() is global too and is emptied because one test fills it through
  // BindTuneEditorWindows.
  ~BeatWindowTest() override {
    platform::ui::SetModalRunner({});
    composer::songwindow::ui::Choosers() = {};
  }
  // A beat's sound (mono 8-bit 11025 Hz of Seconds) and, unless Picture is blank, its picture.
  void Beat(const std::string& sound, double seconds, const std::string& picture, QColor colour = Qt::darkGreen) {
    // The parts are joined without a separator, so folder has to end in one already.
    WriteWav(folder + sound, seconds);
    if (!picture.empty()) {
      QImage image(32, 32, QImage::Format_RGB32);
      image.fill(colour);
      ASSERT_TRUE(image.save(QString::fromStdString(folder + picture), "BMP"));
    }
  }
  // ASSERT_TRUE needs a function that returns void, and a failure leaves just this helper. The
  // sample count is cut, not rounded: 4.7 s at 11025 Hz is 51817.5, giving 51817.
  static void WriteWav(const std::string& path, double seconds, int rate = 11025) {
    eng::WaveRec w;
    w.Bits = 8;
    w.Channels = 1;
    w.Rate = rate;
    w.Count = int32_t(seconds * rate);
    w.Left.assign(size_t(w.Count) + 1, 20);
    w.Right = {0};
    ASSERT_TRUE(eng::SaveWaveFile(w, path));
  }
  // The name is set before the load because LoadBeatFiles takes the selection from CurInstrName.
  // The window is never run as a modal dialog here; the tests call its click methods directly.
  std::unique_ptr<BeatWindow> Open(const std::string& name = "") {
    auto w = std::make_unique<BeatWindow>();
    w->CurInstrName = name;
    w->OKClicked = false;
    w->LoadBeatFiles();
    return w;
  }
  void Then(std::function<void(QDialog&)> step) { dialogs.Then(std::move(step)); }
  template <typename Frm>
  static Frm& As(QDialog& d) {
    return *dynamic_cast<Frm*>(&d);
  }
  // Queues the reply for the next input box, so it must come before RenameClick. The text is
  // captured by value because the step runs after this method has returned.
  void Answer(const std::string& text) {
    Then([text](QDialog& d) {
      auto& f = As<composer::songwindow::ui::InputBoxFrm>(d);
      f.InputTxt->setText(QString::fromStdString(text));
      f.OkBtn->onClick();
    });
  }
  // A missing entry reads as a blank string.
  std::string Ini(const std::string& section, const std::string& key) {
    return eng::GetIniFileValue(section, key, "", BeatOrderFile(folder));
  }

  std::string folder;
  qvtest::DialogScript dialogs;
  // A reference into dialogs, so dialogs must be declared first; notes.clear() empties the
  // script's own list.
  Lines& notes = dialogs.notes;
};

// The four sounds cover mixed case in a pair (Drum.WAV with drum.BMP), a sound without a picture,
// an overlong sound and a beat with a stored place.
TEST_F(BeatWindowTest, TheListShowsPairsInTheirOrderAndSelectsTheNamedBeat) {
  Beat("Drum.WAV", 1, "drum.BMP");
  Beat("Bass.wav", 1, "");
  Beat("snare.wav", 4.7, "snare.bmp", Qt::red);
  Beat("tom.wav", 1, "tom.bmp", Qt::blue);
  eng::SetIniFileValue("SortOrder", "tom", "1", BeatOrderFile(folder));
  auto w = Open("SNARE");
  // tom leads through its SortOrder entry; drum and snare have none and follow by name. Bass has
  // no picture and is left out of the list.
  EXPECT_EQ(w->Model().Names(), (Lines{"tom", "drum", "snare"}));
  // The originals are counted by sound files, so Bass is among the four although the list omits
  // it.
  EXPECT_EQ(Ini("General", "ProtectedNos"), "4");
  EXPECT_EQ(Ini("Protected", "File1"), "Bass");
  // The asked name was SNARE, so the match ignores case. Places count from 1, which is why
  // BeatList[3] below is the third name.
  EXPECT_EQ(w->Model().SelectedBeat, 3);
  EXPECT_EQ(w->NmLbl->text().toStdString(), "snare");
  EXPECT_EQ(w->DurLbl->text().toStdString(), "3.0 Sec");  // 4.7 s cut to 3
  EXPECT_EQ(w->Model().BeatList[3].Wave.Count, 3 * 11025);
  EXPECT_TRUE(static_cast<qvtest::FakeTimer&>(w->BlinkSelectedTimer()).enabled);
  // A name that matches nothing selects the first beat.
  EXPECT_EQ(Open("nothing")->Model().SelectedBeat, 1);
}

TEST_F(BeatWindowTest, MovesReachTheOrderFileOnlyThroughOk) {
  for (const char* n : {"a", "b", "c"}) Beat(std::string(n) + ".wav", 0.5, std::string(n) + ".bmp");
  auto w = Open("a");
  // Taken after the load, since loading itself may write to this file; what follows must then
  // leave it byte for byte the same.
  const std::string before = qvtest::ReadFile(BeatOrderFile(folder));
  w->MoveClick(3);  // right
  EXPECT_EQ(w->Model().Names(), (Lines{"b", "a", "c"}));
  EXPECT_EQ(w->Model().SelectedBeat, 2);
  // A row holds twelve beats, so up from place 2 would aim at place -10.
  w->MoveClick(0);  // up: not allowed
  EXPECT_EQ(w->Model().SelectedBeat, 2);
  w->CancelClick();
  EXPECT_FALSE(w->OKClicked);
  EXPECT_EQ(qvtest::ReadFile(BeatOrderFile(folder)), before);
  // A new window reads the order file again, so the cancelled move is gone and c stands third
  // after a and b.
  w = Open("c");
  w->MoveClick(2);  // left
  w->OkClick();
  EXPECT_TRUE(w->OKClicked);
  EXPECT_EQ(w->CurInstrName, "c");
  // OK numbers the whole list from 1: c moved left past b gives a 1, c 2, b 3.
  EXPECT_EQ(Ini("SortOrder", "a"), "1");
  EXPECT_EQ(Ini("SortOrder", "c"), "2");
  EXPECT_EQ(Ini("SortOrder", "b"), "3");
  EXPECT_EQ(Open()->Model().Names(), (Lines{"a", "c", "b"}));
}

TEST_F(BeatWindowTest, TheGridSelectsPlaysAndOffersTheMoveMenu) {
  // At twelve to a row, 73 beats fill six rows and begin a seventh. A scroll maximum of 3 then
  // leaves four rows in view.
  for (int i = 0; i < 73; ++i) {
    // Starting at 100 keeps each number at three digits, so sorting by name gives the order of
    // creation.
    const std::string n = "b" + std::to_string(100 + i);
    Beat(n + ".wav", 0.2, n + ".bmp", QColor::fromHsv(i * 4, 200, 220));
  }
  auto w = Open();
  EXPECT_EQ(w->VScroll1->maximum(), 3);
  EXPECT_TRUE(w->VScroll1->isEnabled());
  // The menu opens inside GridPress, so its answer must be waiting before the press.
  ui.menus.answers = {1};  // Move Down
  // Cell 2 has its top left corner at 45, 5. The right press first selects that beat, then the
  // menu's move takes it one row down, from 2 to 2 + 12 = 14.
  w->GridPress(Qt::RightButton, 45 + 10, 5 + 10);  // beat 2
  EXPECT_EQ(w->Model().SelectedBeat, 14);
  EXPECT_EQ(w->Model().BeatList[14].Name, "b101");
  // Scrolling the selection away hides the highlight; the chosen picture stays.
  w->VScroll1->setValue(3);
  // The highlight is hidden by placing it left of the window, so its x position tells whether it
  // shows.
  EXPECT_LT(w->BlinkSelectImg->x(), 0);
  EXPECT_FALSE(static_cast<qvtest::FakeTimer&>(w->BlinkSelectedTimer()).enabled);
  EXPECT_EQ(w->NmLbl->text().toStdString(), "b101");
  // Scrolling to 1 puts the second row on top, which brings beat 14 back into view for the
  // screenshot.
  w->VScroll1->setValue(1);
  w->show();
  qvtest::SaveScreenshot(w.get(), "BeatWindow");
}

TEST_F(BeatWindowTest, AnEmptyFolderShowsItsNoticeAndOkGivesNoChoice) {
  auto w = Open("drum");
  EXPECT_EQ(w->NmLbl->text().toStdString(), "[none]");
  EXPECT_EQ(w->NoteLbl->text().toStdString(), "No beat file found");
  w->PlaySelectedBeat();
  // Each note is the caption, a colon and the text, with line breaks shown as " / ".
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Select a Beat first."}));
  w->OkClick();
  // OK without a selection leaves the flag false, so a caller can't take it for a choice.
  EXPECT_FALSE(w->OKClicked);
}

TEST_F(BeatWindowTest, AddingABeatOfATakenNameMakesANewNameWithA32PixelPicture) {
  Beat("drum.wav", 1, "drum.bmp");
  const std::string source = qvtest::MakeTempSubdir("mine");
  WriteWav(source + "/drum.wav", 4.5, 22050);
  QImage big(100, 80, QImage::Format_RGB32);
  big.fill(Qt::yellow);
  ASSERT_TRUE(big.save(QString::fromStdString(source + "/big.bmp"), "BMP"));
  // Answers are used up in order: AddClick asks for the sound first and the picture second.
  ui.dialogs.openAnswers = {source + "/drum.wav", source + "/big.bmp"};
  auto w = Open("drum");
  w->AddClick();
  // The file keeps the capital N of New1, while the list and the message give the name in lower
  // case.
  EXPECT_TRUE(fs::exists(folder + "New1drum.wav"));
  const QImage stored(QString::fromStdString(folder + "New1drum.bmp"));
  EXPECT_EQ(stored.size(), QSize(32, 32));
  // The last corner is yellow, so the picture covers the whole square. Fitted with its 100 by 80
  // shape kept, it would be about 26 pixels high and leave the bottom rows bare.
  EXPECT_EQ(QColor(stored.pixel(31, 31)), QColor(Qt::yellow));
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Select a .wav file to add as a new beat.",
                          " Quilvatone Pimb Composer: The duration of this file is 4.5 seconds, / This will be trimmed to 3 seconds.",
                          " Quilvatone Pimb Composer: Now select a picture (32x32) file to use for this new beat.",
                          " Quilvatone Pimb Composer: \"drum\" already exists / New beat is added as new1drum"}));
  EXPECT_EQ(w->Model().Names(), (Lines{"drum", "new1drum"}));
  EXPECT_EQ(w->Model().SelectedBeat, 2);
  // The folder of each chosen file is remembered for its own dialog, ending in a slash.
  EXPECT_EQ(eng::GetIniValue("General", "WavFileSelPath", ""), source + "/");
  EXPECT_EQ(eng::GetIniValue("General", "PictureSelectPath", ""), source + "/");
  EXPECT_EQ(ui.dialogs.opened[0].title, "Please select a .wav file to use");
  EXPECT_EQ(ui.dialogs.opened[1].filter, "Picture files(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif|All files|*.*");
  // The guidance notes show no more; a refused file adds nothing.
  notes.clear();
  // A rate the reader refuses: 48000 Hz in the header of an 11025 Hz file.
  WriteWav(source + "/odd.wav", 1);
  std::string bytes = qvtest::ReadFile(source + "/odd.wav");
  const uint32_t rate = 48000;
  // Bytes 24 to 27 of a plain WAV header hold the sample rate, low byte first. Copying rate's own
  // bytes relies on the host storing integers the same way.
  bytes.replace(24, 4, std::string(reinterpret_cast<const char*>(&rate), 4));
  qvtest::WriteFile(source + "/odd.wav", bytes);
  // One answer is enough, as the sound is refused before a picture is asked for.
  ui.dialogs.openAnswers = {source + "/odd.wav"};
  ui.messages.Allow();
  w->AddClick();
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: Failed to load wav file."}));
  EXPECT_FALSE(fs::exists(folder + "odd.wav"));
  // A cancelled dialog ends silently.
  notes.clear();
  // No answers are left in openAnswers, so the file dialog comes back as cancelled.
  w->AddClick();
  EXPECT_TRUE(notes.empty());
}

TEST_F(BeatWindowTest, RenameAndDeleteActOnTheUsersBeatsOnlyAndFollowTheSelection) {
  Beat("orig.wav", 1, "orig.bmp");
  Beat("Drum.wav", 1, "Drum.bmp");  // recorded as original too (first load)
  auto w = Open();
  // Written after the first load has recorded the originals, so mine and zed count as the user's
  // beats after the reload.
  Beat("mine.wav", 1, "mine.bmp");
  Beat("zed.wav", 1, "zed.bmp");
  w->LoadBeatFiles();
  ASSERT_EQ(w->Model().Names(), (Lines{"drum", "mine", "orig", "zed"}));
  // Originals refuse both, also with AllowEditOriginal set.
  eng::AllowEditOriginal = true;
  w->Model().SelectedBeat = 1;
  w->RenameClick();
  w->DeleteClick();
  EXPECT_EQ(notes, (Lines{" Quilvatone Pimb Composer: \"drum\" is an original Beat from Quilvatone / Renaming is not possible.",
                          " Quilvatone Pimb Composer: This an original Beat from Quilvatone / It can not be deleted."}));
  notes.clear();
  w->Model().SelectedBeat = 2;
  // Characters a file name can't hold become underscores, so my/drum? is stored as my_drum_, for
  // sound and picture alike.
  Answer("my/drum?");
  w->RenameClick();
  EXPECT_TRUE(fs::exists(folder + "my_drum_.wav"));
  EXPECT_TRUE(fs::exists(folder + "my_drum_.bmp"));
  EXPECT_FALSE(fs::exists(folder + "mine.wav"));
  // The rename reloads the list, and the selection is found again by the new name.
  EXPECT_EQ(w->Model().BeatList[size_t(w->Model().SelectedBeat)].Name, "my_drum_");
  // A name another beat's files have is refused with the error box; nothing is reloaded.
  Answer("ZED");
  ui.messages.Allow();
  w->RenameClick();
  ASSERT_EQ(ui.messages.Texts().size(), 1u);
  // rfind from position 0 can match just at the start, so a result of 0 means the text begins with
  // this line. What follows it is left open.
  EXPECT_EQ(ui.messages.Texts()[0].rfind("Error renaming beat\r\n", 0), 0u);
  EXPECT_TRUE(fs::exists(folder + "my_drum_.wav"));
  // Deleting the last beat selects the one before it; No keeps it.
  w->Model().SelectedBeat = 4;
  Then([](QDialog& d) { As<composer::songwindow::ui::MsgYesNoFrm>(d).NoBtn->onClick(); });
  w->DeleteClick();
  EXPECT_TRUE(fs::exists(folder + "zed.wav"));
  Then([](QDialog& d) { As<composer::songwindow::ui::MsgYesNoFrm>(d).YesBtn->onClick(); });
  w->DeleteClick();
  EXPECT_FALSE(fs::exists(folder + "zed.wav"));
  EXPECT_FALSE(fs::exists(folder + "zed.bmp"));
  EXPECT_EQ(w->Model().Names(), (Lines{"drum", "my_drum_", "orig"}));
  // Place 4 no longer exists among three beats, so the selection falls back to 3.
  EXPECT_EQ(w->Model().SelectedBeat, 3);
  EXPECT_EQ(notes.back(), " Confirm Delete Beat: Are you sure to delete this Beat? / Beat name: zed");
}

TEST_F(BeatWindowTest, TheChooserFlowOpensTheWindowAndReturnsTheChosenBeat) {
  Beat("drum.wav", 1, "drum.bmp");
  Beat("tom.wav", 1, "tom.bmp");
  // Registers the window with the chooser flow; without it ChooseBeat would have no beat window to
  // open.
  BindTuneEditorWindows();
  std::string name = "drum";
  // Runs while ChooseBeat is waiting on the window, so the choice must be made in here, ending
  // with OkClick.
  Then([](QDialog& d) {
    auto& w = As<BeatWindow>(d);
    EXPECT_EQ(w.Model().SelectedBeat, 1);
    w.GridPress(Qt::LeftButton, 45 + 16, 5 + 16);
    w.OkClick();
  });
  // The name goes in as the beat to select and comes back through the same reference as the chosen
  // one.
  EXPECT_TRUE(composer::songwindow::ui::ChooseBeat(name));
  EXPECT_EQ(name, "tom");
}

}  // namespace
