// The frame and its editing window as the program starts them, with real mouse and drop events
// over real WAV files on the real store.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cmath>
#include <fstream>

#include "EditorStart.h"
#include "editor/program/ui/EditorWindows.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/core/base/Progress.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/effects/EffectCommands.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/mainwindow/PlayPosition.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/mainwindow/ui/PlayerPanel.h"
#include <QFontMetricsF>
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::core;
using editor::mainwindow::ui::MotherFrm;

void Put16(std::string& s, uint16_t v) { s.append({static_cast<char>(v & 255), static_cast<char>(v >> 8)}); }
void Put32(std::string& s, uint32_t v) {
  Put16(s, static_cast<uint16_t>(v & 0xFFFF));
  Put16(s, static_cast<uint16_t>(v >> 16));
}

// A 16-bit WAV of Frames frames: a small tune, a different voice per channel.
void WriteWav(const std::string& path, int channels, int rate, int frames) {
  static const double notes[] = {220, 277.2, 329.6, 440, 329.6, 277.2, 246.9, 220};
  std::string data;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double local = std::fmod(t, 0.5);
    for (int c = 1; c <= channels; ++c) {
      const double env = std::exp(-local * (c == 1 ? 5.0 : 8.0)) * std::min(1.0, local * 200);
      const double f = notes[static_cast<int>(t / 0.5) % 8] * (c == 2 ? 1.5 : 1.0);
      const double v = 0.55 * std::sin(2 * M_PI * f * t) + 0.25 * std::sin(4 * M_PI * f * t + c);
      Put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(env * v * 30000))));
    }
  }
  std::string out = "RIFF";
  Put32(out, static_cast<uint32_t>(36 + data.size()));
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, static_cast<uint32_t>(data.size()));
  std::ofstream(path, std::ios::binary) << out << data;
}

class EditorWindows : public qvtest::EditorStartTest {
 protected:
  void Start(const std::vector<std::string>& args) {
    ASSERT_TRUE(EditorStartTest::Start(args));
    frame = start->Frame.get();
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(1000, 640);
    QCoreApplication::processEvents();
    frame->Editor().ForcedFormResize();
    Dll().Take();
  }
  // The plays the playback component was asked to start since the last look.
  std::vector<std::string> PlayStarts() {
    std::vector<std::string> starts;
    for (const auto& call : Dll().Take())
      if (call.Member == "PlayAgain" || call.Member == "PlayAgainRev" || call.Member == "PlayAtPos" ||
          call.Member == "PlayAtPosRev")
        starts.push_back(call.Member);
    return starts;
  }
  editor::editwindow::ui::WaveEditor_Frm& Editor() { return frame->Editor(); }
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  QWidget* Picture(int k) { return Editor().Wave_Pic(k); }
  // A real press, a move after the wait and a release over channel picture K.
  void Drag(int k, double from, double to, double y = 60) {
    QWidget* w = Picture(k);
    qvtest::SendMouse(w, QEvent::MouseButtonPress, QPointF(from, y), Qt::LeftButton, Qt::LeftButton);
    ui.timers.FireAll();
    qvtest::SendMouse(w, QEvent::MouseMove, QPointF(to, y), Qt::NoButton, Qt::LeftButton);
    qvtest::SendMouse(w, QEvent::MouseButtonRelease, QPointF(to, y), Qt::LeftButton, Qt::NoButton);
  }
  void Click(int k, double x, Qt::MouseButton b = Qt::LeftButton) {
    QWidget* w = Picture(k);
    qvtest::SendMouse(w, QEvent::MouseButtonPress, QPointF(x, 60), b, b);
    qvtest::SendMouse(w, QEvent::MouseButtonRelease, QPointF(x, 60), b, Qt::NoButton);
    ui.timers.FireAll();
  }
  bool Drop(QWidget* target, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // As a drag arrives: the window takes the drag first, then the drop.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent e(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
    return e.isAccepted() && e.dropAction() == Qt::CopyAction;
  }
  static int CountColour(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  }
  MotherFrm* frame = nullptr;
};

TEST_F(EditorWindows, StartsWithABlankFile) {
  const ProgressBarClass* before = AppProgressBar();
  Start({"QuilvatoneAudioEditor"});
  ASSERT_EQ(VisibleMonkNo, 1);
  EXPECT_EQ(Shown().Title, "_new");
  EXPECT_EQ(frame->windowTitle(), "New - Quilvatone Audio Editor");
  EXPECT_TRUE(Picture(1)->isVisible());
  // The shared progress bar draws into the frame's bottom panel from now on.
  EXPECT_NE(AppProgressBar(), before);
  EXPECT_FALSE(qvtest::SaveScreenshot(frame, "main-window-blank").isEmpty());
}

TEST_F(EditorWindows, ClosingAsksAboutUnsavedAudioAndACancelKeepsTheWindowAndTheFile) {
  WriteWav(Path("song.wav"), 1, 8000, 8000);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  frame->show();
  Shown().FileMemo->DataChanged = true;
  ui.messages.Answer(platform::ui::MsgAnswer::Cancel);
  EXPECT_FALSE(frame->close());
  ASSERT_EQ(ui.messages.Texts().size(), 1u);
  EXPECT_NE(ui.messages.Texts()[0].find("is changed"), std::string::npos) << ui.messages.Texts()[0];
  EXPECT_TRUE(frame->isVisible());
  EXPECT_FALSE(Shown().SlotFree);
  ui.messages.Answer(platform::ui::MsgAnswer::No);
  EXPECT_TRUE(frame->close());
}

TEST_F(EditorWindows, ACommandLinePathThatIsNoFileLeavesTheBlankFile) {
  Start({"QuilvatoneAudioEditor", Path("missing.wav")});
  EXPECT_EQ(Shown().Title, "_new");
  Start({"QuilvatoneAudioEditor", dir});
  EXPECT_EQ(Shown().Title, "_new");
}

TEST_F(EditorWindows, ShowsAStereoFileAndSelectsWithTheMouse) {
  WriteWav(Path("song.wav"), 2, 22050, 22050 * 4);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  ASSERT_EQ(Shown().Title, "song.wav");
  EXPECT_EQ(frame->windowTitle(), "song.wav - Quilvatone Audio Editor");
  EXPECT_TRUE(Picture(2)->isVisible());
  const auto& d = Editor().Display();
  EXPECT_GT(CountColour(d.Wave_Pic[1].Image, qRgb(170, 170, 170)), 100);
  EXPECT_GT(CountColour(d.Wave_Pic[2].Image, qRgb(170, 170, 170)), 100);
  // The ruler lies between the two channel pictures.
  EXPECT_GE(Editor().ScalePic()->y(), Picture(1)->geometry().bottom());
  EXPECT_LE(Editor().ScalePic()->geometry().bottom(), Picture(2)->y());

  Drag(1, 200, 420);
  const double pps = Shown().PixelsPerSample;
  EXPECT_EQ(Shown().SelectionStart, static_cast<int32_t>(std::lrint(200 / pps + 1)));
  EXPECT_EQ(Shown().SelectionEnd, static_cast<int32_t>(std::lrint(420 / pps + 1)));
  EXPECT_EQ(frame->Model().FormatRate, "22050Hz");
  EXPECT_EQ(frame->Model().FormatBits, "16bits");

  Shown().RulerPlayStart = 22050 * 3;
  Shown().RulerPlayEnd = 22050 * 3 + 8000;
  Editor().ForcedFormResize();
  EXPECT_FALSE(qvtest::SaveScreenshot(frame, "main-window").isEmpty());
  EXPECT_FALSE(qvtest::SaveScreenshot(&Editor(), "WaveEditor_Frm").isEmpty());

  // A double click selects the whole file.
  QWidget* w = Picture(2);
  qvtest::SendMouse(w, QEvent::MouseButtonPress, QPointF(50, 60), Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(w, QEvent::MouseButtonRelease, QPointF(50, 60), Qt::LeftButton, Qt::NoButton);
  qvtest::SendMouse(w, QEvent::MouseButtonDblClick, QPointF(50, 60), Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(w, QEvent::MouseButtonRelease, QPointF(50, 60), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Shown().SelectionStart, 1);
  EXPECT_EQ(Shown().SelectionEnd, 22050 * 4);
}

TEST_F(EditorWindows, ZoomsInAtAClickAndPansByDragging) {
  WriteWav(Path("song.wav"), 2, 22050, 22050 * 4);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  Shown().SelectionStart = 30000;
  Shown().SelectionEnd = 40000;
  Shown().MouseMode = 6;
  const int32_t whole = Shown().ViewLength;
  Click(1, 500);
  Click(1, 500);
  EXPECT_EQ(Shown().ViewLength, std::lrint(std::lrint(whole * 0.6) * 0.6));
  EXPECT_FALSE(qvtest::SaveScreenshot(frame, "main-window-zoomed").isEmpty());
  Shown().MouseMode = 8;
  const int32_t start = Shown().ViewStart;
  Drag(1, 500, 300);
  EXPECT_GT(Shown().ViewStart, start);
  EXPECT_EQ(Shown().MouseMode, 8);
}

TEST_F(EditorWindows, ADroppedWavOpensIntoANewSlotOthersOpenNothing) {
  Start({"QuilvatoneAudioEditor"});
  WriteWav(Path("dropped.wav"), 1, 11025, 11025);
  std::ofstream(Path("notes.txt")) << "text";
  EXPECT_FALSE(Drop(frame, Path("missing.wav")));
  EXPECT_FALSE(Drop(frame, Path("notes.txt")));
  EXPECT_FALSE(Drop(&Editor(), dir));
  EXPECT_EQ(VisibleMonkNo, 1);
  EXPECT_TRUE(Drop(frame, Path("dropped.wav")));
  EXPECT_EQ(VisibleMonkNo, 2);
  EXPECT_EQ(Shown().Title, "dropped.wav");
  EXPECT_EQ(Shown().FileMemo->WavFmtChannel, 1);
  EXPECT_FALSE(Picture(2)->isVisible());
}

TEST_F(EditorWindows, OneWheelNotchOverTheEditingWindowZoomsOnceAroundThePointer) {
  WriteWav(Path("song.wav"), 1, 22050, 22050 * 4);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  MonkSlot& s = Shown();
  ASSERT_EQ(s.ViewLength, 22050 * 4);
  QWidget* pic = Picture(1);
  const double x = pic->width() / 4.0;
  const int32_t underMouse = static_cast<int32_t>(std::nearbyint(x / s.PixelsPerSample + s.ViewStart));
  auto wheel = [&](int delta) {
    QWheelEvent e(QPointF(x, 40), pic->mapToGlobal(QPointF(x, 40)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pic, &e);
  };
  wheel(120);
  EXPECT_EQ(s.ViewLength, static_cast<int32_t>(std::nearbyint(22050 * 4 * 0.6)));
  // The sample under the pointer keeps its place: its distance from the view's start shrinks
  // with the view.
  EXPECT_GT(underMouse, 1);
  EXPECT_NEAR(underMouse - s.ViewStart, 0.6 * (underMouse - 1), 1);
  wheel(240);  // two notches at once page and zoom nothing
  EXPECT_EQ(s.ViewLength, static_cast<int32_t>(std::nearbyint(22050 * 4 * 0.6)));
  wheel(-120);
  EXPECT_EQ(s.ViewLength, 22050 * 4);
}

// Counts the wheel events a widget receives.
class WheelCount : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    count += e->type() == QEvent::Wheel;
    return false;
  }
};

// A notch as the window system delivers it: spontaneous at a child of the editing window, which
// leaves it unused, so Qt hands it on to the editing window and the frame. It zooms once.
TEST_F(EditorWindows, ANotchTheChildLeavesUnusedZoomsOnceWhileQtHandsItToTheParents) {
  WriteWav(Path("song.wav"), 1, 22050, 22050 * 30);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  MonkSlot& s = Shown();
  ASSERT_EQ(s.ViewLength, 22050 * 30);
  WheelCount atFrame;
  frame->installEventFilter(&atFrame);
  auto notch = [&](QWidget* w, int delta) {
    QWheelEvent e(QPointF(30, 20), w->mapToGlobal(QPointF(30, 20)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e);  // as the window system's events arrive (sendEvent would make it a synthetic one)
  };
  notch(Picture(1), 120);
  EXPECT_EQ(atFrame.count, 1);  // handed up all the way
  EXPECT_EQ(s.ViewLength, static_cast<int32_t>(std::nearbyint(22050 * 30 * 0.6)));
  notch(Picture(1), 0);
  EXPECT_EQ(s.ViewLength, static_cast<int32_t>(std::nearbyint(22050 * 30 * 0.6)));
  notch(Editor().ScalePic(), -120);
  EXPECT_EQ(s.ViewLength, 22050 * 30);
  frame->removeEventFilter(&atFrame);
}

}  // namespace

namespace {

TEST_F(EditorWindows, MenusAndToolButtonsFollowTheShownFile) {
  WriteWav(Path("mono.wav"), 1, 11025, 11025);
  Start({"QuilvatoneAudioEditor", Path("mono.wav")});
  auto& m = frame->Model();
  m.Item("Edit_SelectChannel_Mnu 1").Checked = true;
  Editor().MainMenuSetForSelSingleOrBothChan();
  for (const char* b : {"SelBoth", "SelSingle1", "SelSingle2"}) EXPECT_FALSE(m.Tool(b).Enabled) << b;
  EXPECT_TRUE(m.Tool("SelBoth").Down);
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(m.Item("Edit_SelectChannel_Mnu " + std::to_string(i)).Enabled);
  EXPECT_TRUE(m.Item("Edit_SelectChannel_Mnu 1").Checked);  // checks unchanged
  EXPECT_EQ(m.FormatRate, "11025Hz");

  WriteWav(Path("stereo.wav"), 2, 22050, 22050);
  ASSERT_TRUE(editor::program::OpenDroppedFiles(Path("stereo.wav")));
  m.MainSelChannelCommand(2);
  EXPECT_TRUE(m.Tool("SelSingle2").Down);
  EXPECT_EQ(m.Tool("SelSingle2").Picture, "SelRightDn");
  EXPECT_FALSE(m.Item("Edit_SelectChannel_Mnu 0").Checked);
  EXPECT_FALSE(m.Item("Edit_SelectChannel_Mnu 1").Checked);
  EXPECT_TRUE(m.Item("Edit_SelectChannel_Mnu 2").Checked);

  // Without a play range on the ruler the commands that need one are off.
  Editor().MainMenuSetAllForThisWindow();
  for (const char* item : {"Play Replay", "Play Replay Reverse", "Play Pause", "Play Stop", "Play U - Turn"})
    EXPECT_FALSE(m.Item(item).Enabled) << item;
  for (int i : {4, 0, 5, 6, 9})
    EXPECT_EQ(MainWindow().picPlayCtrl[static_cast<size_t>(i)], PlayCtrlPicture(i, true));
  // A new tab rests every button; the first hover that ends brings the always-ready ones back.
  EXPECT_EQ(MainWindow().picPlayCtrl[1], PlayCtrlPicture(1, true));
  frame->Transport().MouseMove(2);
  frame->Transport().DrawPlayerNormCtrl();
  EXPECT_EQ(MainWindow().picPlayCtrl[1], PlayCtrlPicture(1));
}

}  // namespace

namespace {

TEST_F(EditorWindows, TheEditingWindowLaysItsPicturesOutForItsSize) {
  WriteWav(Path("song.wav"), 2, 22050, 22050);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  Editor().resize(200, 400);
  Editor().ForcedFormResize();
  const auto& d = Editor().Display();
  EXPECT_EQ(d.Wave_Pic[1].Width(), 250);
  EXPECT_EQ(d.ScalePic.Width(), 254);
  EXPECT_EQ(d.ScalePic.Height(), 21);
  EXPECT_EQ(d.HScrollFramTop, 381);
  EXPECT_EQ(Editor().ScalePic()->width(), 254);
}

}  // namespace

namespace {

// The channel pictures' pointers of the mouse modes, side by side on the pictures' background.
TEST_F(EditorWindows, ThePointerPicturesOfTheMouseModes) {
  const char* names[] = {"ZoomStartMouseImg", "ZoomEndMouseImg", "ZoomInMouseImg", "PanMouseImg",
                         "PanMouseDrag",      "DrawMouseImg",    "SelStartMouseImg", "SelEndMouseImg"};
  QImage sheet(8 * 44 + 8, 48, QImage::Format_RGB32);
  sheet.fill(qRgb(52, 52, 52));
  QPainter p(&sheet);
  int x = 8;
  for (const char* name : names) {
    const QCursor c = editor::controls::skins::StoreNamed("WaveEditor_Frm").Pointer(name);
    EXPECT_EQ(c.pixmap().size(), QSize(32, 32)) << name;
    p.drawPixmap(x, 8, c.pixmap());
    x += 44;
  }
  p.end();
  EXPECT_FALSE(qvtest::SaveScreenshot(sheet, "editing-window-pointers").isEmpty());
}

}  // namespace

namespace {

TEST_F(EditorWindows, TheFrequencyStripTimerCompletesInSixTicksUnlessAPressIsHeld) {
  WriteWav(Path("song.wav"), 2, 22050, 22050);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  auto& d = Editor().Display();
  d.FreqSliceDone.assign(101, false);
  d.FreqDispTimer->SetEnabled(true);
  Editor().Model().MouseIsDown = true;
  Editor().FreqDispTick();
  EXPECT_FALSE(d.FreqSliceDone[0]);
  Editor().Model().MouseIsDown = false;
  for (int i = 0; i < 5; ++i) Editor().FreqDispTick();
  EXPECT_TRUE(d.FreqSliceDone[80]);
  EXPECT_TRUE(d.FreqDispTimer->Enabled());
  Editor().FreqDispTick();
  EXPECT_FALSE(d.FreqDispTimer->Enabled());
}

}  // namespace

namespace {

TEST_F(EditorWindows, KeysReachTheFramesCommandsAndEscEndsAModeThenTheSelection) {
  WriteWav(Path("song.wav"), 2, 22050, 22050);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QCoreApplication::sendEvent(&Editor(), &e);
  };
  key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Shown().SelectionStart, 1);
  EXPECT_EQ(Shown().SelectionEnd, 22050);
  key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(Shown().BothChannelsSelected);
  EXPECT_EQ(Shown().SelectedChannel, 2);
  key(Qt::Key_X);
  EXPECT_EQ(Shown().MouseMode, 6);
  key(Qt::Key_Escape);
  EXPECT_EQ(Shown().MouseMode, 0);
  EXPECT_EQ(Shown().SelectionEnd, 22050);
  key(Qt::Key_Escape);
  EXPECT_EQ(Shown().SelectionStart, 0);
  // The frame passes keys on to the editing window.
  QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier);
  QCoreApplication::sendEvent(frame, &z);
  EXPECT_EQ(Shown().MouseMode, 4);
}

}  // namespace

namespace {

// Keys as the desktop delivers them: a key-down with its text, then its release; to the editing
// window or to the frame, which hands them on unchanged.
TEST_F(EditorWindows, TypedKeysPlayMarkBookmarksAndRunBoundCommandsWhereverTheFocusIs) {
  WriteWav(Path("song.wav"), 2, 22050, 22050);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  std::vector<std::string> ran;
  BindAction("File_ExportWma_Mnu", [&] { ran.push_back("File_ExportWma_Mnu"); });
  BindKey(87, 3, "File_ExportWma_Mnu");
  auto type = [&](QObject* to, int k, Qt::KeyboardModifiers m, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, k, m, text);
    QCoreApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, k, m, text);
    QCoreApplication::sendEvent(to, &up);
  };
  type(frame, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ran, std::vector<std::string>{"File_ExportWma_Mnu"});
  EXPECT_FALSE(Editor().Keys().IsCtrlPressed);
  // A key on a player button or a fine-scroll strip acts once, as in the editing window.
  type(frame->PlayCtrl(3), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  type(frame->Panel().FineScroll(1), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ran.size(), 3u);
  EXPECT_FALSE(Editor().Keys().IsCtrlPressed);

  PlayStarts();
  type(&Editor(), Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_EQ(PlayStarts(), std::vector<std::string>{"PlayAgain"});
  EXPECT_TRUE(MainWindow().IsPlayStart);

  // While it plays, \ typed on the frame drops a point at the play position.
  Dll().RunningState = 1;
  Dll().Position = 700;
  type(frame, Qt::Key_Backslash, Qt::NoModifier, "\\");
  ASSERT_EQ(Shown().BookmarkCount, 1);
  EXPECT_EQ(Shown().BookmarkList[1].PositionFrom, PlayContext.PlayStart + 700);
  EXPECT_TRUE(Shown().BookmarksChanged);
  type(frame, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(Shown().BookmarkCount, 0);

  // Stopped, the hot keys only say when they work.
  Dll().RunningState = 0;
  ui.messages.Allow();
  type(&Editor(), Qt::Key_Minus, Qt::NoModifier, "-");
  EXPECT_EQ(ui.messages.Texts().size(), 1u);
  EXPECT_EQ(Shown().BookmarkCount, 0);
}

}  // namespace

namespace {

// The player panel's buttons under real mouse events: a hover lights the button and sets its tip,
// a click plays through the transport.
TEST_F(EditorWindows, PlayerButtonsPlayOnAClickAndLightUpUnderThePointer) {
  WriteWav(Path("song.wav"), 2, 22050, 22050);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  auto& panel = frame->Panel();
  const auto centre = [](QWidget* w) { return QPointF(w->width() / 2.0, w->height() / 2.0); };
  PlayStarts();
  QWidget* play = frame->PlayCtrl(1);
  qvtest::SendMouse(play, QEvent::MouseButtonPress, centre(play), Qt::LeftButton, Qt::LeftButton);
  // Held down, the button shows its pressed picture.
  EXPECT_EQ(panel.PlayCtrl(1)->Showing(), "picPlayCtrlD 1");
  qvtest::SendMouse(play, QEvent::MouseButtonRelease, centre(play), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(PlayStarts(), std::vector<std::string>{"PlayAgain"});
  const std::string resting = MainWindow().picPlayCtrl[1].rfind("picPlayCtrlDis", 0) == 0 ? "picPlayCtrl 1"
                                                                                         : MainWindow().picPlayCtrl[1];
  EXPECT_EQ(panel.PlayCtrl(1)->Showing(), resting);
  // A button that acts rests in its normal picture even where the state names the disabled one;
  // one that would not act keeps the disabled picture.
  for (const auto& [index, shown] : {std::pair{1, "picPlayCtrl 1"}, {2, "picPlayCtrl 2"}, {3, "picPlayCtrl 3"},
                                     {7, "picPlayCtrl 7"}, {4, "picPlayCtrlDis 4"}, {6, "picPlayCtrlDis 6"}}) {
    const std::string before = MainWindow().picPlayCtrl[static_cast<size_t>(index)];
    MainWindow().picPlayCtrl[static_cast<size_t>(index)] = "picPlayCtrlDis " + std::to_string(index);
    panel.PlayCtrl(index)->Redraw();
    EXPECT_EQ(panel.PlayCtrl(index)->Showing(), shown);
    MainWindow().picPlayCtrl[static_cast<size_t>(index)] = before;
    panel.PlayCtrl(index)->Redraw();
  }
  QWidget* all = frame->PlayCtrl(3);
  qvtest::SendMouse(all, QEvent::MouseMove, centre(all), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(MainWindow().picPlayCtrl[3], "picPlayCtrlO 3");
  EXPECT_EQ(panel.PlayCtrl(3)->Showing(), "picPlayCtrlO 3");
  EXPECT_EQ(all->toolTip(), "Play All");
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "Use this button to play all.");
  // The button draws the store's picture, not a stand-in.
  const QImage shown = panel.PlayCtrl(3)->Snapshot();
  const QImage& hover = editor::controls::skins::Menuresfrm().Picture("picPlayCtrlO 3");
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), hover.convertToFormat(QImage::Format_RGB32));
  // A move onto the panel's background rests it and clears the help line.
  qvtest::SendMouse(frame->PicBottomPanel(), QEvent::MouseMove, QPointF(4, 60), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(MainWindow().picPlayCtrl[3], PlayCtrlPicture(3));
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "");
  // A right press then a click plays nothing.
  PlayStarts();
  qvtest::SendMouse(all, QEvent::MouseButtonPress, centre(all), Qt::RightButton, Qt::RightButton);
  qvtest::SendMouse(all, QEvent::MouseButtonRelease, centre(all), Qt::RightButton, Qt::NoButton);
  EXPECT_TRUE(PlayStarts().empty());
}

// The panel at the window's minimum width, paused, and just below the width that shows the band
// levels; the widgets stand where the layout puts them.
TEST_F(EditorWindows, TheBottomPanelLaysOutAtTwoWidths) {
  WriteWav(Path("song.wav"), 2, 22050, 22050);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  frame->SetTwipsPerPixel(15);
  auto& panel = frame->Panel();
  // A play started and paused: every button rests enabled, 5 shows the way on.
  MainWindow().IsPlayStart = true;
  MainWindow().picPlayCtrl = PlayCtrlPictures();
  MainWindow().picPlayCtrl[5] = kPauseContinuePicture;
  MainWindow().PlayPosLbl = "0:00:00.250";
  MainWindow().PlayStatusLbl = "Paused";
  frame->resize(1085, 640);
  QCoreApplication::processEvents();
  frame->ArrangeBottomPanel(16275);
  const auto& l = panel.Layout();
  EXPECT_TRUE(l.DispFrqVolPic.Visible);
  EXPECT_TRUE(panel.DispFrqVolPic()->isVisibleTo(&panel));
  for (int i = 0; i < 10; ++i) {
    QWidget* b = frame->PlayCtrl(i);
    EXPECT_EQ(b->x(), std::lround(l.picPlayCtrl[static_cast<size_t>(i)].Left / 15.0)) << i;
    EXPECT_EQ(b->y(), std::lround(l.picPlayCtrl[static_cast<size_t>(i)].Top / 15.0)) << i;
  }
  EXPECT_EQ(panel.PlayCtrl(5)->Showing(), "picPauseContinue");
  EXPECT_EQ(panel.FineScroll(0)->x(), std::lround(15395 / 15.0));
  EXPECT_EQ(panel.FineScroll(1)->x(), 1);
  EXPECT_EQ(panel.picSelViewTbl()->pos(), QPoint(562, 78));
  EXPECT_EQ(panel.PlayPosLbl()->text(), "0:00:00.250");
  // The percentages' widths are the real font's.
  const QFontMetricsF m(panel.SpeedDispLbl(1)->font());
  EXPECT_NEAR(l.SpeedDispLbl[1].Width, m.horizontalAdvance(panel.SpeedDispLbl(1)->text()) * 15, 0.01);
  EXPECT_EQ(panel.picFileInfo()->Lines().size(), 2u);
  qvtest::SaveScreenshot(frame->PicBottomPanel(), "PicBottomPanel-16275");
  qvtest::SaveScreenshot(frame, "MotherFrm-PlayerPanel");

  frame->resize(1069, 640);
  QCoreApplication::processEvents();
  frame->ArrangeBottomPanel(16034);
  EXPECT_FALSE(panel.Layout().DispFrqVolPic.Visible);
  EXPECT_FALSE(panel.DispFrqVolPic()->isVisibleTo(&panel));
  // The frame keeps its minimum width: the picture shows the 16034 twips the panel was laid out for.
  QWidget* bottom = frame->PicBottomPanel();
  qvtest::SaveScreenshot(bottom->grab(QRect(0, 0, 1069, bottom->height())).toImage(), "PicBottomPanel-16034");
}

}  // namespace

namespace {

TEST_F(EditorWindows, APressOnTheStripBesideTheGripPagesTheView) {
  WriteWav(Path("song.wav"), 2, 22050, 22050);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  Shown().ViewStart = 1;
  Shown().ViewLength = 2000;
  Shown().ViewFitsFile = false;
  editor::display::WaveDisplay().RedrawWaveWindow();
  Editor().SyncPictures();
  QWidget* strip = Editor().HScrollPic();
  ASSERT_TRUE(strip->isVisible());
  qvtest::SendMouse(strip, QEvent::MouseButtonPress, QPointF(strip->width() - 3, 5), Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(strip, QEvent::MouseButtonRelease, QPointF(strip->width() - 3, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Shown().ViewStart, 2001);
  EXPECT_EQ(Shown().ViewLength, 2000);
}

}  // namespace

namespace {

// Pen drawing through its menu items: the draw menus, tool buttons and pen flag follow, a stroke is
// one undo step, and "Draw Done" brings the selecting state back.
TEST_F(EditorWindows, DrawModeSwitchesTheMenusAndAStrokeIsOneUndoStep) {
  WriteWav(Path("one-second.wav"), 1, 11025, 11025);
  Start({"QuilvatoneAudioEditor", Path("one-second.wav")});
  editor::effects::BindEffectCommands();
  auto& m = frame->Model();
  auto expectDrawing = [&](bool on) {
    EXPECT_EQ(m.Item("Draw_Mnu 1").Enabled, !on);
    EXPECT_EQ(m.Item("Draw_Mnu 2").Enabled, on);
    EXPECT_EQ(m.Tool("Draw with Pencil").Enabled, !on);
    EXPECT_EQ(m.Tool("Draw Done").Enabled, on);
    EXPECT_EQ(m.IsDrawStart, on);
    EXPECT_EQ(MainWindow().IsDrawStart, on);
  };
  expectDrawing(false);
  ASSERT_EQ(Shown().ViewLength, 11025);

  ASSERT_TRUE(RunAction("Draw_Mnu(1)"));
  EXPECT_TRUE(ui.messages.shown.empty());
  EXPECT_EQ(Shown().MouseSubMode, 7);
  expectDrawing(true);
  // The pen pointer comes with the next move over a channel picture.
  qvtest::SendMouse(Picture(1), QEvent::MouseMove, QPointF(100, 40), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Editor().Model().Pointer(), editor::editwindow::PointerKind::Pen);
  auto& doc = *Shown().FileMemo;
  const int32_t steps = doc.UnDoListNo();
  Drag(1, 100, 400, 20);
  ASSERT_GT(doc.UnDoListNo(), steps);
  EXPECT_EQ(doc.UndoEntry(doc.UnDoListNo()).UndoName, "Draw - with mouse");
  EXPECT_TRUE(doc.DataChanged);
  Editor().ForcedFormResize();
  EXPECT_FALSE(qvtest::SaveScreenshot(frame, "main-window-drawing").isEmpty());

  ASSERT_TRUE(RunAction("Draw_Mnu(2)"));
  EXPECT_EQ(Shown().MouseSubMode, 0);
  expectDrawing(false);
  ClearActions();
}

// A view of more than a second asks first; Yes shows the file one sample per pixel and drawing starts.
TEST_F(EditorWindows, DrawModeOnAWideViewAsksAndYesShowsTheFileOneToOne) {
  WriteWav(Path("three-seconds.wav"), 2, 11025, 3 * 11025);
  Start({"QuilvatoneAudioEditor", Path("three-seconds.wav")});
  editor::effects::BindEffectCommands();
  ASSERT_EQ(Shown().ViewLength, 3 * 11025);
  ui.messages.Answer(platform::ui::MsgAnswer::Yes);
  ASSERT_TRUE(RunAction("Draw_Mnu(1)"));
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Draw with mouse");
  EXPECT_EQ(Shown().ViewLength, Editor().Display().Wave_Pic[1].Width());
  EXPECT_LE(Shown().ViewLength, 11025);
  EXPECT_EQ(Shown().MouseSubMode, 7);
  EXPECT_TRUE(frame->Model().IsDrawStart);
  ClearActions();
}

}  // namespace

namespace {

// While a file plays, each play-cursor tick shows the band levels at the cursor in the bottom
// panel's bars (at most one drawing per tick of their wait timer).
TEST_F(EditorWindows, TheBandLevelBarsFollowThePlayCursor) {
  WriteWav(Path("song.wav"), 2, 22050, 22050 * 4);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  auto& d = editor::display::WaveDisplay();
  d.BandLevelsBusy = false;
  d.DispFrqVolPic.Clear();  // earlier windows of this process drew into the one display
  QWidget* bars = frame->DispFrqVolPic();
  ASSERT_NE(bars, nullptr);
  EXPECT_TRUE(bars->isVisibleTo(frame->PicBottomPanel()));
  EXPECT_EQ(CountColour(bars->grab().toImage(), qRgb(255, 121, 0)), 0);

  PlayingMonkNo = VisibleMonkNo;
  PlayContext.PlayStart = 1;
  PlayContext.PlayEnd = Shown().FileMemo->WavWaveINos;
  PlayContext.PlayRate = 22050;
  PlayContext.PlayChannelCode = 0;
  Dll().RunningState = 1;
  Dll().Position = 22050 * 3 / 2 + 300;  // just after a note starts
  editor::mainwindow::PlayPosTick();
  EXPECT_TRUE(d.BandLevelsBusy);
  const int orange = CountColour(bars->grab().toImage(), qRgb(255, 121, 0));
  EXPECT_GT(orange, 40);
  frame->RefreshPanel();
  EXPECT_FALSE(qvtest::SaveScreenshot(bars, "DispFrqVolPic").isEmpty());
  EXPECT_FALSE(qvtest::SaveScreenshot(frame, "MotherFrm-BandLevels").isEmpty());

  // Within the wait the bars stay; after its tick the next position draws.
  Dll().Position = 3 * 22050;
  editor::mainwindow::PlayPosTick();
  EXPECT_EQ(CountColour(bars->grab().toImage(), qRgb(255, 121, 0)), orange);
  d.DispDynEqGrpWaitTimer->OnTick();
  EXPECT_FALSE(d.BandLevelsBusy);

  // The pointer over the bars explains them.
  qvtest::SendMouse(bars, QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(bars->toolTip(), "Frequency graph for current mouse cursor");
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "Graphical audio volume of different bands at mouse position.");
}

}  // namespace

namespace {

// The strip's arrows and the panel's fine-scroll strips under real presses: a shift at once,
// the held repeat on the editing window's timer, and its end at the release or when the pointer
// is dragged off with the button still down.
TEST_F(EditorWindows, ArrowsAndFineScrollStripsShiftTheViewAndRepeatWhileHeld) {
  WriteWav(Path("song.wav"), 2, 22050, 22050);
  Start({"QuilvatoneAudioEditor", Path("song.wav")});
  auto view = [this](int32_t start) {
    Shown().ViewStart = start;
    Shown().ViewLength = 2000;
    Shown().ViewFitsFile = false;
    editor::display::WaveDisplay().RedrawWaveWindow();
    Editor().SyncPictures();
  };
  view(1001);
  auto& scroll = Editor().Scroll();
  auto& timer = static_cast<qvtest::FakeTimer&>(*scroll.ScrollingTimer);
  QWidget* strip = Editor().HScrollPic();
  QWidget* right = Editor().ArrowImg(0);
  QWidget* left = Editor().ArrowImg(1);
  ASSERT_TRUE(right->isVisible());
  ASSERT_TRUE(left->isVisible());
  // The arrows close the strip at either end.
  EXPECT_EQ(left->geometry().right() + 1, strip->x());
  EXPECT_EQ(strip->geometry().right() + 1, right->x());
  EXPECT_EQ(right->y(), strip->y());

  const QPointF in(9, 9);
  qvtest::SendMouse(right, QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Shown().ViewStart, 1201);
  EXPECT_TRUE(timer.enabled);
  EXPECT_EQ(timer.interval, 600);
  ASSERT_TRUE(timer.Fire());
  EXPECT_EQ(Shown().ViewStart, 1401);
  EXPECT_EQ(timer.interval, 300);
  qvtest::SendMouse(right, QEvent::MouseMove, in, Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(scroll.IsRightArrowOver);
  EXPECT_EQ(&Editor().ArrowImg(0)->Picture(), &editor::controls::skins::Menuresfrm().Picture("picScrollRightArrowO"));
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "Click on arrows to shift view or click on vertical lines for fine adjustment.");
  // Dragged off with the button down: the repeat ends, the shifts made so far stay.
  qvtest::SendMouse(right, QEvent::MouseMove, QPointF(-5, 9), Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(timer.enabled);
  qvtest::SendMouse(right, QEvent::MouseButtonRelease, QPointF(-5, 9), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Shown().ViewStart, 1401);
  // The pointer over the strip rests the lit arrow.
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(3, 5), Qt::NoButton, Qt::NoButton);
  EXPECT_FALSE(scroll.IsRightArrowOver);
  EXPECT_EQ(&Editor().ArrowImg(0)->Picture(), &editor::controls::skins::Menuresfrm().Picture("picScrollRightArrow"));
  qvtest::SendMouse(left, QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(left, QEvent::MouseButtonRelease, in, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Shown().ViewStart, 1201);
  EXPECT_FALSE(timer.enabled);

  // The fine-scroll strips: 10 pixels in from the right strip's inner end moves forward 41
  // samples, the left strip's outer end back 1; then the held repeat runs as for an arrow.
  auto& panel = frame->Panel();
  QWidget* forward = panel.FineScroll(0);
  QWidget* backward = panel.FineScroll(1);
  struct Press {
    QWidget* strip;
    double x;
    int32_t expected;
  };
  for (const Press& p : {Press{forward, 10, 1201 + 41}, {forward, 51.5, 1201 + 1}, {backward, 0, 1201 - 1}}) {
    view(1201);
    qvtest::SendMouse(p.strip, QEvent::MouseButtonPress, QPointF(p.x, 8), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Shown().ViewStart, p.expected) << p.x;
    EXPECT_TRUE(timer.enabled);
    EXPECT_EQ(timer.interval, 600);
    qvtest::SendMouse(p.strip, QEvent::MouseButtonRelease, QPointF(p.x, 8), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(timer.enabled);
  }
  qvtest::SendMouse(forward, QEvent::MouseMove, QPointF(10, 8), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(forward->toolTip(), "Fine Scroll. Shifts the 41 samples");
  EXPECT_EQ(MainWindow().StatusGuidsLbl,
            "Click on vertical lines to shift view for fine adjustment. Smaller line will move smaller amount. (41)");
  // Held and dragged off the strip: the repeat stops.
  qvtest::SendMouse(backward, QEvent::MouseButtonPress, QPointF(20, 8), Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(timer.Fire());
  qvtest::SendMouse(backward, QEvent::MouseMove, QPointF(20, -3), Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(timer.enabled);
  qvtest::SendMouse(backward, QEvent::MouseButtonRelease, QPointF(20, -3), Qt::LeftButton, Qt::NoButton);
  // From a lit arrow onto the panel: both arrows rest at once and the help line clears.
  qvtest::SendMouse(left, QEvent::MouseMove, in, Qt::NoButton, Qt::NoButton);
  EXPECT_TRUE(scroll.IsLeftArrowOver);
  qvtest::SendMouse(frame->PicBottomPanel(), QEvent::MouseMove, QPointF(300, 100), Qt::NoButton, Qt::NoButton);
  EXPECT_FALSE(scroll.IsLeftArrowOver);
  EXPECT_EQ(&Editor().ArrowImg(1)->Picture(), &editor::controls::skins::Menuresfrm().Picture("picScrollLeftArrow"));
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "");
  qvtest::SaveScreenshot(frame, "MotherFrm-ScrollArrows");
}

// With no file shown, the arrows and the fine-scroll strips change nothing.
TEST_F(EditorWindows, ArrowsAndFineScrollStripsDoNothingWithoutAShownFile) {
  Start({"QuilvatoneAudioEditor"});
  const int32_t shown = VisibleMonkNo;
  VisibleMonkNo = 0;
  const auto before = Slot(0).ViewStart;
  qvtest::SendMouse(frame->Panel().FineScroll(0), QEvent::MouseButtonPress, QPointF(10, 8), Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(frame->Panel().FineScroll(0), QEvent::MouseButtonRelease, QPointF(10, 8), Qt::LeftButton, Qt::NoButton);
  qvtest::SendMouse(Editor().ArrowImg(0), QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(Editor().ArrowImg(0), QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Slot(0).ViewStart, before);
  EXPECT_FALSE(Editor().Scroll().ScrollingTimer->Enabled());
  VisibleMonkNo = shown;
}

}  // namespace
