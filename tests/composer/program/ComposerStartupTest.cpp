// The composer's start-up in this process with its real windows (offscreen): the facts and
// folders it makes, the song window with "Tolvi", its picture buttons and its close.
#include <QLabel>
#include <QLineEdit>
#include <SDL.h>
#include <filesystem>

#include "ComposerFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/Std1.h"
#include "composer/songwindow/ImageButtonFamily.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "support/Screenshot.h"

namespace {
namespace fs = std::filesystem;
using namespace composer::engine;
using composer::songwindow::ui::Hooks;
using composer::songwindow::ui::ImageButton;
using composer::songwindow::ui::StorePicture;

// These helpers look through the running window, so Button, Shows and Move on its widgets need a
// Start() that returned true first; before that Window() has no object to dereference. Ini reads
// the settings and does not need the window.
class ComposerStartup : public qvtest::ComposerTest {
 protected:
  // The fallback text lets a test tell a key that was never written from one written empty.
  std::string Ini(const std::string& section, const std::string& key) {
    return GetIniValue(section, key, "<missing>");
  }
  ImageButton* Button(const char* name) { return Window().Buttons().Button(name); }
  // The picture key each button shows, by comparing with its store's pictures.
  bool Shows(const char* name, const char* state) {
    // The picture key is the button's name followed by the state, so "BrushBtn" and "PressedOn"
    // ask for "BrushBtnPressedOn" in the MainFrm store.
    return Button(name)->Picture() == StorePicture("MainFrm", std::string(name) + state);
  }
  void Move(QWidget* w, QPointF at = {5, 5}) { qvtest::SendMouse(w, QEvent::MouseMove, at); }
};

TEST_F(ComposerStartup, AFreshStartRecordsTheFactsFillsTheUserFoldersAndOpensTolvi) {
  ASSERT_TRUE(Start());
  // These values depend on the machine and folder, so the loop asks only that each key was
  // written.
  for (const char* key : {"InstalledPath", "FreeHardDisk", "PhyMemorySz", "PhyMemoryLoad", "TotalPhyMemory"})
    EXPECT_NE(Ini("General", key), "<missing>") << key;
  EXPECT_EQ(Ini("General", "InstalledPath"), ProgramFolder);
  EXPECT_EQ(Ini("General", "DirectXInstalled"), "DirectX-9-0");
  const std::string user = home + "/Documents/Quilvatone Pimb Composer";
  EXPECT_EQ(UserFolders.Root, user);
  for (const char* folder : {"Beats", "Tunes", "Stars", "Songs"}) {
    const fs::path installed = ProgramFolder + "/Pimb/" + folder;
    // The iterator goes one level deep: a subfolder needs only to exist in the user's copy, while
    // a file's time is compared too.
    for (const auto& e : fs::directory_iterator(installed)) {
      const fs::path copy = fs::path(user) / folder / e.path().filename();
      ASSERT_TRUE(fs::exists(copy)) << copy;
      if (e.is_regular_file()) {
        // Equal times show that the copy keeps the installed file's modification time instead of
        // taking the moment of copying.
        EXPECT_EQ(fs::last_write_time(copy), fs::last_write_time(e.path())) << copy;
      }
    }
  }
  EXPECT_EQ(OpenSong.Title, "Tolvi");
  EXPECT_GE(OpenSong.TrackCount, 3);
  EXPECT_EQ(Window().windowTitle().toStdString(), "Quilvatone Pimb Composer - [Tolvi]");
  EXPECT_EQ(Window().SngTitleLbl->text(), "Tolvi");
  EXPECT_EQ(Window().StatusLbl->text(), "Ready");
  EXPECT_EQ(Window().SoundStatusLbl->text(), "Ready");
  // Loading the sample song must not count as an edit, or closing straight away would bring up the
  // save question.
  EXPECT_FALSE(SongChanged);
  EXPECT_TRUE(EmbedBeats);
  EXPECT_TRUE(ui.messages.shown.empty());
  EXPECT_TRUE(modal.empty());
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Window().isMaximized());  // WindowState's default
  // The brush latched, the other 21 buttons in their Normal pictures.
  EXPECT_TRUE(Shows("BrushBtn", "PressedOn"));
  // The family numbers its buttons from 1 up to and including Count().
  for (int i = 1; i <= Window().Buttons().Family().Count(); ++i) {
    const auto& s = Window().Buttons().Family().State(i);
    if (s.BtnName != "BrushBtn") {
      EXPECT_TRUE(Shows(s.BtnName.c_str(), "Normal")) << s.BtnName;
    }
  }
  // The window opened maximized, so it is made normal first to let the resize fix the screenshot's
  // size.
  Window().showNormal();
  Window().resize(1180, 700);
  qvtest::SaveScreenshot(&Window(), "MainFrm");
}

TEST_F(ComposerStartup, EmbedBeatsIsOffOnlyWhenSongBeatsOutsideIsOne) {
  // The setting has to be in place before Start(), which is where EmbedBeats gets its value; with
  // no such key the flag ends up true, as the fresh start shows.
  SetIniValue("General", "SongBeatsOutside", "1");
  ASSERT_TRUE(Start());
  EXPECT_FALSE(EmbedBeats);
}

TEST_F(ComposerStartup, WithoutTheSupportFileItsMessageShowsOnceAndTheWindowOpens) {
  // The fixture copied the Pimb tree into this test's program folder, so the removal leaves the
  // built tree whole for other tests.
  fs::remove(ProgramFolder + "/Pimb/Beats/G_Acoustic Guitar High.wav");
  ui.messages.Allow();
  ASSERT_TRUE(Start());
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  // Searching backwards from position 0 can match only at the very beginning, so this checks the
  // prefix and leaves the rest of the message free.
  EXPECT_EQ(ui.messages.shown[0].text.rfind("Some support files are missing\r\n", 0), 0u);
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(ComposerStartup, WithoutTheSampleSongTheNewSongStaysOpenWithoutAMessage) {
  fs::remove(ProgramFolder + "/Pimb/Songs/Tolvi.QvSng");
  ASSERT_TRUE(Start());
  EXPECT_EQ(OpenSong.Title, "Untitled");
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(ComposerStartup, TheWindowOpensWhereItsSettingsPlaceIt) {
  SetIniValue("MainWindow", "Size", "9000,6000");
  SetIniValue("MainWindow", "Position", "99999,-5");
  SetIniValue("MainWindow", "WindowState", "1");
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Window().isMaximized());
  // Sizes are stored in twips, 15 to the pixel: 9000 / 15 = 600 and 6000 / 15 = 400.
  EXPECT_EQ(Window().size(), QSize(600, 400));
  // The stored place is pulled back onto the screen: 99999 is cut to 12288, four fifths of the
  // 15360-twip width, which gives pixel 819, and -5 becomes 0.
  EXPECT_EQ(Window().pos(), QPoint(12288 / 15, 0));
}

TEST_F(ComposerStartup, PictureButtonsRiseOneAtATimeAndFallBackWithTheTimer) {
  ASSERT_TRUE(Start());
  auto& family = Window().Buttons().Family();
  Move(Button("NewBtn"));
  std::vector<std::string> before;
  // The snapshot is taken with NewBtn already raised, so the later count covers just the step from
  // one button to the next.
  for (int i = 1; i <= family.Count(); ++i) before.push_back(std::to_string(family.State(i).ShownState));
  Move(Button("OpenBtn"));
  int changed = 0;
  for (int i = 1; i <= family.Count(); ++i) changed += std::to_string(family.State(i).ShownState) != before[size_t(i - 1)];
  // Exactly two states may differ: NewBtn falling and OpenBtn rising. The vector starts at 0 while
  // the family starts at 1, hence i - 1 in the comparison.
  EXPECT_EQ(changed, 2);
  EXPECT_TRUE(Shows("NewBtn", "Normal"));
  EXPECT_TRUE(Shows("OpenBtn", "Raised"));
  EXPECT_EQ(Window().StatusLbl->text(), "Open button, use it to open an existing song");
  // Five seconds after the last raise the raised button falls back.
  auto& timer = static_cast<qvtest::FakeTimer&>(family.ButtonAllOffTimer());
  EXPECT_EQ(timer.interval, 5000);
  // The fake timer is fired by hand, so the five seconds are checked as an interval and never
  // waited for.
  EXPECT_TRUE(timer.Fire());
  EXPECT_TRUE(Shows("OpenBtn", "Normal"));
  // Holding on SaveBtn and moving over OpenBtn raises nothing.
  qvtest::SendMouse(Button("SaveBtn"), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  Move(Button("OpenBtn"));
  EXPECT_TRUE(Shows("SaveBtn", "Pressed"));
  EXPECT_TRUE(Shows("OpenBtn", "Normal"));
}

TEST_F(ComposerStartup, ChoosingTheEraserLatchesItAtTheNextPaint) {
  ASSERT_TRUE(Start());
  qvtest::ClickSkinned(Button("EraserBtn"));
  // The tool changes with the click itself, but the pictures lag behind: the eraser still shows
  // Raised until the next mouse move latches it and releases the brush.
  EXPECT_EQ(Window().GridTool, 2);
  EXPECT_TRUE(Shows("EraserBtn", "Raised"));
  Move(Button("EraserBtn"));
  EXPECT_TRUE(Shows("EraserBtn", "PressedOn"));
  EXPECT_TRUE(Shows("BrushBtn", "Normal"));
}

TEST_F(ComposerStartup, TheTutorialButtonOpensTheTutorialAndABoundHookReplacesIt) {
  ASSERT_TRUE(Start());
  // The tutorial menu shows, then the tutorial window itself (no notice).
  qvtest::ClickSkinned(Button("DemoBtn"));
  // No Runner is set here, so the fixture records the window's name and closes it at once.
  EXPECT_EQ(modal, (std::vector<std::string>{"Demo_frm"}));
  int demos = 0;
  Hooks().Demo = [&] { ++demos; };
  qvtest::ClickSkinned(Button("DemoBtn"));
  EXPECT_EQ(demos, 1);
  // The count staying at 1 shows that the bound hook ran in place of the tutorial window, not in
  // addition to it.
  EXPECT_EQ(modal.size(), 1u);
}

TEST_F(ComposerStartup, DraggingTheBrushPaintsAndATopBandClickReachesThePlayHook) {
  ASSERT_TRUE(Start());
  Window().showNormal();
  Window().resize(1180, 700);
  auto* grid = Window().TrackPic;
  std::vector<int32_t> played;
  Hooks().PlaySongFromSlot = [&](int32_t slot) { played.push_back(slot); };
  // Track 1 row: y 20..65; slots 100..110 empty.
  auto& row1 = OpenSong.Tracks[1].Slots;
  const int32_t downSlot = 100;
  for (int32_t s = downSlot; s <= downSlot + 10; ++s) row1[size_t(s)] = 0;
  // A slot is 3 pixels wide and slot 1 starts at x 0, so slot 100 starts at 99 * 3 = 297. Moving
  // 30 pixels further reaches slot 110.
  const double downX = (downSlot - 1) * 3;
  qvtest::SendMouse(grid, QEvent::MouseButtonPress, {downX, 30}, Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(grid, QEvent::MouseMove, {downX + 30, 90}, Qt::NoButton, Qt::LeftButton);  // into row 2: row 1 stays
  qvtest::SendMouse(grid, QEvent::MouseButtonRelease, {downX + 30, 90}, Qt::LeftButton, Qt::NoButton);
  // One move event spans ten slots, so the drag must fill the slots between its two points as
  // well, eleven in all. The row is fixed by the press, although the pointer ends at y 90.
  for (int32_t s = downSlot; s <= downSlot + 10; ++s) EXPECT_EQ(row1[size_t(s)], 1) << s;
  EXPECT_TRUE(SongChanged);
  EXPECT_FALSE(OpenSong.SongWaveValid);
  EXPECT_EQ(Window().TrackMouPosLbl->text().toStdString(), " " + std::to_string(downSlot + 10));
  EXPECT_TRUE(Window().TrackLocatShp->isVisible());
  // y 10 lies above the first track row, which starts at 20, and x 9 is 9 / 3 = 3 slots right of
  // the first visible one.
  qvtest::SendMouse(grid, QEvent::MouseButtonPress, {9, 10}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(played, (std::vector<int32_t>{Window().FirstVisibleSlot + 3}));
  // The grid's drawing shows the painted run.
  const QImage canvas = grid->grab().toImage();
  // The sampled point is x 301, in slot 101, and y 43, inside track 1's row of 20 to 65, so it
  // falls within the painted run.
  EXPECT_NE(canvas.pixel(int(downX) + 4, 20 + 7 + 16), QColor(65, 129, 191).rgb());
}

TEST_F(ComposerStartup, ClosingAnUnchangedSongAsksNothingAndWritesTheWindowState) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Window().close());
  EXPECT_TRUE(modal.empty());
  // The state is written with a leading space, which the comparison has to include. A maximized
  // window writes no size.
  EXPECT_EQ(Ini("MainWindow", "WindowState"), " 2");
  EXPECT_EQ(Ini("MainWindow", "Size"), "<missing>");
  EXPECT_EQ(ui.processEnd.codes, (std::vector<int>{0}));
  EXPECT_EQ(SoundDeviceState, 0);
  EXPECT_TRUE(composer::songwindow::ui::HandlersStopped());
}

// Whether the song window's close or the end of the program switches the sound off, nothing of the
// sound output is left behind: SDL's audio is let go, so a next run in this process opens the
// driver its settings name.
TEST_F(ComposerStartup, AfterPlayTheCloseAndTheProgramsEndLetGoOfTheSoundDevice) {
  // The first pass closes the window before destroying the program, the second destroys it alone.
  // Starting again in the second pass also shows that the first left the device usable.
  for (const bool closeTheWindow : {true, false}) {
    SCOPED_TRACE(closeTheWindow ? "closed" : "ended");
    ASSERT_TRUE(Start());
    ASSERT_EQ(SoundDeviceState, 1);
    qvtest::ClickSkinned(Button("PlayAllBtn"));
    ASSERT_EQ(PlayState, PlayPlaying);
    // Audio must be seen running here, or the zero expected after the end would prove nothing.
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    if (closeTheWindow) EXPECT_TRUE(Window().close());
    start.reset();
    EXPECT_EQ(SoundDeviceState, 0);
    EXPECT_EQ(PlayState, PlayStopped);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // Closing the window stops the handlers for the whole process, so they are resumed before the
    // next pass clicks a button.
    composer::songwindow::ui::ResumeHandlers();
  }
}

TEST_F(ComposerStartup, ClosingANormalWindowWritesItsPlaceAndSize) {
  SetIniValue("MainWindow", "WindowState", "0");
  SetIniValue("MainWindow", "Size", "12000,7500");
  SetIniValue("MainWindow", "Position", "1536,1152");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Window().close());
  EXPECT_EQ(Ini("MainWindow", "WindowState"), " 0");
  // 1536 / 15 is 102.4, not a whole pixel, so a place worked out again from whole pixels would
  // come back as 102 * 15 = 1530. The stored twips must survive unchanged.
  EXPECT_EQ(Ini("MainWindow", "Position"), "1536,1152");
  EXPECT_EQ(Ini("MainWindow", "Size"), "12000,7500");
}

TEST_F(ComposerStartup, TheSaveQuestionKeepsCancelsAndSaves) {
  ASSERT_TRUE(Start());
  const std::string file = UserFolders.Songs + "Tolvi.QvSng";
  // Start-up put a copy of the song here; with it gone, the file can reappear only through a save.
  fs::remove(file);
  SongChanged = true;
  std::string answer = "Cancel_Btn";
  // The lambda holds answer by reference, so changing the string later decides which button the
  // next question gets.
  Runner = [&](QDialog& d) {
    if (answer == "Cancel_Btn") qvtest::SaveScreenshot(&d, "SaveConfirmFrm-Tolvi");
    qvtest::ClickSkinned(d.findChild<ImageButton*>(answer.c_str()));
  };
  EXPECT_FALSE(Window().close());
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(SongChanged);
  // A cancelled close must stop before the window's settings are written.
  EXPECT_EQ(Ini("MainWindow", "WindowState"), "<missing>");
  EXPECT_EQ(Window().StatusLbl->text(), "");
  EXPECT_FALSE(fs::exists(file));
  answer = "YesBtn";
  EXPECT_TRUE(Window().close());
  EXPECT_TRUE(fs::exists(file));
  EXPECT_FALSE(SongChanged);
  EXPECT_EQ(modal, (std::vector<std::string>{"SaveConfirmFrm", "SaveConfirmFrm"}));
}

TEST_F(ComposerStartup, AFailedSaveOnYesIsReportedAndKeepsTheWindowAndTheChange) {
  ASSERT_TRUE(Start());
  // The file name comes from the title, so the slash points into a folder that does not exist and
  // the write fails.
  OpenSong.Title = "no/such folder";  // its song file cannot be written
  SongChanged = true;
  Runner = [&](QDialog& d) { qvtest::ClickSkinned(d.findChild<ImageButton*>("YesBtn")); };
  ui.messages.Allow();
  EXPECT_FALSE(Window().close());
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text.rfind("Error Saving file\r\n", 0), 0u);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(SongChanged);
  // With the save failed, the close is refused before the program's end is requested.
  EXPECT_TRUE(ui.processEnd.codes.empty());
}

}  // namespace

namespace {

TEST_F(ComposerStartup, ThePanelsLabelsAndButtonsExplainThemselves) {
  ASSERT_TRUE(Start());
  Move(Window().TempoLbl);
  EXPECT_EQ(Window().StatusLbl->text(), "Tempo percentage, use the tempo slider to change");
  Move(Window().ControlFramePic->findChild<QLabel*>("Label1"));
  EXPECT_EQ(Window().StatusLbl->text(), "");
  Move(Button("AboutBtn"));
  EXPECT_EQ(Window().StatusLbl->text(), "About button, use it to read about Quilvatone");
  // The order matters: DemoBtn sets no clue of its own, so the About text from the move before
  // must still be there.
  Move(Button("DemoBtn"));  // keeps the clue before it
  EXPECT_EQ(Window().StatusLbl->text(), "About button, use it to read about Quilvatone");
  Move(Window().ControlFramePic);
  EXPECT_EQ(Window().StatusLbl->text(), "");
  // Moving onto the bare panel clears the clue and also lets the raised button fall back.
  EXPECT_TRUE(Shows("DemoBtn", "Normal"));
  Move(Window().StatusFramePic);
  EXPECT_EQ(Window().StatusLbl->text(), "Move the mouse over any button to read help clue here");
}

}  // namespace

#include "platform/error/ProjectError.h"

namespace {

TEST_F(ComposerStartup, AFailingHandlerIsReportedAndNoHandlerRunsAfterTheClose) {
  ASSERT_TRUE(Start());
  int news = 0;
  Hooks().New = [&] {
    // Counting before the throw records that the handler was entered even though it fails.
    ++news;
    throw qv::ProjectError("Disk full", 61);
  };
  ui.messages.Allow();
  qvtest::ClickSkinned(Button("NewBtn"));
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>{"Disk full"}));
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Window().close());
  // The closed window object lives on until start is released, so its button can still be clicked;
  // the count staying at 1 shows that the hook was not reached.
  qvtest::ClickSkinned(Button("NewBtn"));
  EXPECT_EQ(news, 1);
}

}  // namespace
