// The file tab strip's mouse on the real main window: the hit test and close boxes, switching,
// dragging, the file-tab menu with its close, move and recent-file items, the tool tips and the
// arrows' repeat on the timer service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/DropAction.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/CommandMenus.h"
#include "editor/mainwindow/FileTabMouse.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/ui/FileTabsView.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/Menus.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "support/QtTestApp.h"
#include "support/TempDir.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::core;
using editor::mainwindow::FileTabMouse;
using editor::mainwindow::FileTabStrip;
using editor::mainwindow::ui::FileTabsView;

std::string Wav(int frames) {
  std::vector<int16_t> s(static_cast<size_t>(frames));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i % 100) * 300);
  return qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(1, 22050, 16)}, {"data", qvtest::Pcm16Bytes(s)}});
}

class FileTabStripTest : public qvtest::EditorStartTest {
 protected:
  // The editor started on "one.wav" with "two.wav" and "three.wav" dropped after it.
  void StartWithThree() {
    qvtest::WriteFile(Path("one.wav"), Wav(2000));
    ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("one.wav")}));
    frame = start->Frame.get();
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(1100, 480);
    for (const char* name : {"two.wav", "three.wav"}) {
      qvtest::WriteFile(Path(name), Wav(1000));
      ASSERT_EQ(RunDropAction(Path(name)), 1) << name;
    }
    QCoreApplication::processEvents();
    strip = &frame->FileTabs();
    ASSERT_EQ(FileTabStrip.TabCount, 3);
  }
  // Twips of the strip as its pixels.
  static QPointF At(double x, double y = 200) { return {x / 15.0, y / 15.0}; }
  void Press(double x, Qt::MouseButton b = Qt::LeftButton, double y = 200) {
    qvtest::SendMouse(strip, QEvent::MouseButtonPress, At(x, y), b, b);
  }
  void Release(double x, Qt::MouseButton b = Qt::LeftButton) {
    qvtest::SendMouse(strip, QEvent::MouseButtonRelease, At(x), b, Qt::NoButton);
  }
  void Click(double x, Qt::MouseButton b = Qt::LeftButton, double y = 200) {
    Press(x, b, y);
    Release(x, b);
  }
  void Move(double x, double y = 200) { qvtest::SendMouse(strip, QEvent::MouseMove, At(x, y)); }
  std::string Title(int tab) { return Slot(FileTabStrip.Slots[static_cast<size_t>(tab)]).Title; }

  editor::mainwindow::ui::MotherFrm* frame = nullptr;
  FileTabsView* strip = nullptr;
};

TEST_F(FileTabStripTest, HitTestAndCloseBoxesFollowTheTabGeometry) {
  StartWithThree();
  struct Hit {
    double offset, x;
    int32_t tab;
  } hits[] = {{0, 4300, 3}, {0, 4199, 2}, {0, 4200, 3}, {-3000, 100, 2}, {-3000, 1199, 2}, {-3000, 1200, 3}};
  for (const Hit& h : hits) {
    FileTabStrip.ScrollOffset = h.offset;
    EXPECT_EQ(FileTabMouse::TabAt(h.x), h.tab) << h.offset << " " << h.x;
  }
  FileTabStrip.ScrollOffset = 0;
  struct Box {
    int32_t selected;
    double x, y;
    bool inside;
  } boxes[] = {{2, 3836, 200, true},  {2, 3835, 200, false}, {2, 4029, 200, true}, {2, 4030, 200, false},
               {2, 3900, 96, true},   {2, 3900, 95, false},  {2, 3900, 289, true}, {2, 3900, 290, false},
               {1, 3905, 200, false}, {1, 3906, 200, true},  {1, 4099, 200, true}, {1, 4100, 200, false}};
  for (const Box& b : boxes) {
    FileTabStrip.Selected = b.selected;
    EXPECT_EQ(FileTabMouse::InCloseBox(2, b.x, b.y), b.inside) << b.selected << " " << b.x << " " << b.y;
  }
}

TEST_F(FileTabStripTest, DraggingATabPastTheEndMovesItThereSelected) {
  StartWithThree();
  const std::string first = Title(1);
  Press(1000);
  EXPECT_EQ(FileTabStrip.Selected, 1);
  EXPECT_TRUE(strip->picFileTabDrag()->isVisible());
  EXPECT_EQ(strip->picFileTabDrag()->x(), 0);
  qvtest::SendMouse(strip, QEvent::MouseMove, At(5000), Qt::NoButton, Qt::LeftButton);
  // The marker stands at the left edge of the tab under the pointer, less half its width.
  EXPECT_EQ(strip->picFileTabDrag()->x(), (4200 - 45) / 15);
  EXPECT_EQ(strip->picFileTabDrag()->width() * 15, 90);
  EXPECT_EQ(strip->picFileTabDrag()->height() * 15, 180);
  qvtest::SaveScreenshot(strip, "FileTabs-drag");
  Release(9000);  // beyond the last tab
  EXPECT_FALSE(strip->picFileTabDrag()->isVisible());
  EXPECT_EQ(Title(3), first);
  EXPECT_EQ(FileTabStrip.Selected, 3);

  // A click without movement selects and leaves the tab in place.
  Click(3000);
  EXPECT_EQ(FileTabStrip.Selected, 2);
  EXPECT_EQ(Title(3), first);
  // A press right of the last tab does nothing; its move clears the tip.
  Move(1000);
  EXPECT_FALSE(strip->toolTip().isEmpty());
  Click(7000);
  EXPECT_EQ(FileTabStrip.Selected, 2);
  Move(7000);
  EXPECT_TRUE(strip->toolTip().isEmpty());
}

TEST_F(FileTabStripTest, ToolTipsNameTheCloseBoxNewFilesAndPaths) {
  StartWithThree();
  Slot(FileTabStrip.Slots[3]).Title = "_new";
  Move(1000);
  EXPECT_EQ(strip->toolTip().toStdString(), Path("one.wav"));
  Move(4200 - 100 - 50, 200);  // tab 2's close box (not selected)
  EXPECT_EQ(strip->toolTip().toStdString(), "Close");
  Move(2 * 2100 + 500);
  EXPECT_EQ(strip->toolTip().toStdString(), "New file");
}

TEST_F(FileTabStripTest, SwitchingTabsWithSoundOffSaysSoOncePerSwitch) {
  StartWithThree();
  const int32_t saved = SoundDriverState;
  SoundDriverState = 0;
  ui.messages.Allow(2);
  Click(1000);
  EXPECT_EQ(CurrentMonkNo, FileTabStrip.Slots[1]);
  Click(1000);  // the current file's tab: nothing
  Click(3000);
  SoundDriverState = saved;
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(ui.messages.shown[0].text, "Put ON the Sound driver in Options box (Tools-Options menu) to play");
  EXPECT_EQ(ui.messages.shown[0].title, "Play failed");
}

TEST_F(FileTabStripTest, TheTabMenuMovesClosesAndReopensRecentFiles) {
  StartWithThree();
  // The menu a right click shows, with the recent files under "Open Last File".
  ui.menus.paths = {{}};
  Click(1000, Qt::RightButton);
  ASSERT_EQ(ui.menus.shown.size(), 1u);
  std::vector<std::string> captions;
  for (const auto& m : ui.menus.shown[0]) captions.push_back(m.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"New", "Open Last File", "-", "Save", "Save As", "-", "Close",
                                                "Save and Close", "Close but not Save", "-", "Move Forward",
                                                "Move Backward"}));
  ASSERT_FALSE(ui.menus.shown[0][1].children.empty());
  EXPECT_TRUE(ui.menus.shown[0][1].enabled);

  // Move Forward on the last tab and Move Backward on the first change nothing.
  const std::vector<int32_t> order = FileTabStrip.Slots;
  ui.menus.paths = {{10}};
  Click(5000, Qt::RightButton);
  EXPECT_EQ(FileTabStrip.Slots, order);
  EXPECT_EQ(FileTabStrip.Selected, 3);
  ui.menus.paths = {{11}};
  Click(1000, Qt::RightButton);
  EXPECT_EQ(FileTabStrip.Slots, order);
  // Move Forward on the first: it changes place with the second, the selection stays put.
  ui.menus.paths = {{10}};
  Click(1000, Qt::RightButton);
  EXPECT_EQ(FileTabStrip.Slots[2], order[1]);
  EXPECT_EQ(FileTabStrip.Slots[1], order[2]);
  EXPECT_EQ(FileTabStrip.Selected, 3);

  // "Close but not Save" on a changed file: no question, file and tab gone.
  const int32_t changed = FileTabStrip.Slots[3];
  ASSERT_EQ(Slot(changed).Title, "three.wav");
  Slot(changed).FileMemo->DataChanged = true;
  Slot(changed).BookmarksChanged = true;
  const size_t modals = ModalShown.size();
  ui.menus.paths = {{8}};
  Click(5000, Qt::RightButton);
  EXPECT_EQ(ModalShown.size(), modals);
  EXPECT_TRUE(Slot(changed).SlotFree);
  EXPECT_EQ(FileTabStrip.TabCount, 2);

  // "Save and Close" with the save dialog cancelled keeps the file and its tab.
  const int32_t kept = FileTabStrip.Slots[1];
  Slot(kept).FileMemo->DataChanged = true;
  ui.menus.paths = {{7}};
  Click(1000, Qt::RightButton);
  EXPECT_EQ(ui.dialogs.saved.size(), 1u);
  EXPECT_FALSE(Slot(kept).SlotFree);
  EXPECT_EQ(FileTabStrip.TabCount, 2);

  // The newest recent file comes back from "Open Last File" item 1.
  const std::string newest = MainWindow().LastFileItems.front().Caption;
  ui.menus.paths = {{1, 0}};
  Click(1000, Qt::RightButton);
  EXPECT_EQ(FileTabStrip.TabCount, 3);
  EXPECT_EQ(Slot(CurrentMonkNo).Title, "three.wav");
  EXPECT_NE(newest.find("three.wav"), std::string::npos) << newest;
}

TEST_F(FileTabStripTest, AnEmptyRecentListShowsOpenLastFileDisabled) {
  StartWithThree();
  MainWindow().LastFileItems.clear();
  ui.menus.paths = {{1}};
  Click(1000, Qt::RightButton);
  ASSERT_EQ(ui.menus.shown.size(), 1u);
  EXPECT_EQ(ui.menus.shown[0][1].caption, "Open Last File");
  EXPECT_FALSE(ui.menus.shown[0][1].enabled);
  EXPECT_EQ(FileTabStrip.TabCount, 3);
}

TEST_F(FileTabStripTest, AHeldArrowScrollsAfterASecondThenEveryTenthOfASecond) {
  StartWithThree();
  strip->setFixedWidth(300);  // narrower than three tabs: both arrows show at the right end
  QCoreApplication::processEvents();
  ASSERT_TRUE(FileTabStrip.ArrowsShown);
  FileTabStrip.Selected = 1;
  FileTabStrip.ScrollOffset = 0;
  editor::mainwindow::DrawFileTabs();
  const double limit = FileTabStrip.AvailableWidth - 3.0 * 2100;
  platform::ui::Timer& timer = strip->Mouse().ScrollTimer();
  auto* fake = dynamic_cast<qvtest::FakeTimer*>(&timer);
  ASSERT_NE(fake, nullptr);
  const double arrow = editor::mainwindow::FileTabWindows::Get().ArrowWidth();
  const double rightArrow = strip->width() * 15.0 - arrow / 2, leftArrow = rightArrow - arrow;

  // A tick at the idle interval does nothing.
  strip->Mouse().ScrollDirection = 2;
  fake->SetInterval(300);
  fake->SetEnabled(true);
  fake->Fire();
  EXPECT_EQ(FileTabStrip.ScrollOffset, 0);
  fake->SetEnabled(false);

  // Released within the first second: nothing.
  Press(rightArrow);
  EXPECT_EQ(fake->Interval(), 1000);
  EXPECT_TRUE(FileTabStrip.RightHeld);
  Release(rightArrow);
  EXPECT_FALSE(fake->Enabled());
  EXPECT_FALSE(FileTabStrip.RightHeld);
  EXPECT_EQ(FileTabStrip.ScrollOffset, 0);

  // Held 1.55 s: ticks at 1.0, 1.1, … 1.5 s, six steps of 350 twips, never past the limit.
  Press(rightArrow);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(fake->Fire());
  EXPECT_EQ(fake->Interval(), 100);
  EXPECT_EQ(FileTabStrip.ScrollOffset, std::max(limit, -6.0 * 350));
  for (int i = 0; i < 40; ++i) fake->Fire();
  EXPECT_EQ(FileTabStrip.ScrollOffset, limit);
  Release(rightArrow);
  // The left arrow goes back 450 at a time, never past the start.
  Press(leftArrow);
  ASSERT_TRUE(fake->Fire());
  EXPECT_EQ(FileTabStrip.ScrollOffset, limit + 450);
  for (int i = 0; i < 40; ++i) fake->Fire();
  Release(leftArrow);
  EXPECT_EQ(FileTabStrip.ScrollOffset, 0);
}

// The Format pop-up shown by the real pop-up service over the real frame, in the menu grey.
TEST_F(FileTabStripTest, TheFormatPopupShowsInTheFrame) {
  StartWithThree();
  frame->show();
  QCoreApplication::processEvents();
  auto previous = platform::ui::PopupMenus::Install(platform::ui::MakeWidgetPopupMenus());
  QImage shot;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    QImage back = frame->grab().toImage();
    QPainter p(&back);
    p.drawPixmap(frame->width() / 3, 60, menu->grab());
    p.end();
    shot = back;
    menu->close();
  });
  RunAction("Format_Mnu");
  platform::ui::PopupMenus::Install(std::move(previous));
  ASSERT_FALSE(shot.isNull());
  qvtest::SaveScreenshot(shot, "MotherFrm-FormatPopup");
}

}  // namespace

namespace {

// The Format pop-up's items on a real file, and what a recording leaves of them.
TEST_F(FileTabStripTest, FormatItemsConvertTheFileAndARecordingDisablesThem) {
  StartWithThree();
  MonkSlot& s = Slot(CurrentMonkNo);
  ASSERT_EQ(s.FileMemo->WavFmtBits, 16);
  ui.menus.answers = {3};  // "8 Bit"
  ui.messages.Answer(platform::ui::MsgAnswer::Yes);  // "Do you wish to Change Bit format?"
  ASSERT_TRUE(RunAction("Format_Mnu"));
  EXPECT_EQ(Slot(CurrentMonkNo).FileMemo->WavFmtBits, 8);
  ui.menus.shown.clear();

  frame->Model().EnterRecordMode();
  ui.menus.paths = {{}, {}};
  RunAction("Format_Mnu");
  RunAction("Pop_ChangeSizeMother_Mnu");
  ASSERT_EQ(ui.menus.shown.size(), 2u);
  for (const auto& item : ui.menus.shown[0])
    if (item.caption != "-") EXPECT_FALSE(item.enabled) << item.caption;
  EXPECT_FALSE(ui.menus.shown[1][0].enabled);
  frame->Model().LeaveRecordMode();
}

TEST_F(FileTabStripTest, AChangeVolumePercentageNeedsACurrentFile) {
  StartWithThree();
  int called = 0;
  BindAction("Volume_Change_Mnu(15)", [&] { ++called; });
  const int32_t current = CurrentMonkNo;
  CurrentMonkNo = 0;
  ui.menus.answers = {6};  // "70%"
  RunAction("Volume_ChangeMother_Mnu");
  EXPECT_EQ(called, 0);
  CurrentMonkNo = current;
  ui.menus.answers = {6};
  RunAction("Volume_ChangeMother_Mnu");
  EXPECT_EQ(called, 1);
}

}  // namespace

namespace {

// The waveform pop-up's "Pan" puts the current file in pan mode; a drag then moves the view.
TEST_F(FileTabStripTest, PanFromTheWavePopupLetsADragMoveTheView) {
  StartWithThree();
  frame->Editor().ForcedFormResize();
  MonkSlot& s = Slot(CurrentMonkNo);
  RunAction("ViewCommand(1)");
  RunAction("ViewCommand(1)");
  ASSERT_LT(s.ViewLength, s.FileMemo->WavWaveINos);
  const int32_t start = s.ViewStart;
  CurrentMonkNo = 0;
  RunAction("MainWavPan");  // no file: nothing
  CurrentMonkNo = VisibleMonkNo;
  EXPECT_EQ(s.MouseMode, 0);
  RunAction("MainWavPan");
  EXPECT_EQ(s.MouseMode, 8);
  QWidget* wave = frame->Editor().Wave_Pic(1);
  qvtest::SendMouse(wave, QEvent::MouseButtonPress, QPointF(200, 30), Qt::LeftButton, Qt::LeftButton);
  ui.timers.FireAll();  // the wait after a press
  qvtest::SendMouse(wave, QEvent::MouseMove, QPointF(150, 30), Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(wave, QEvent::MouseMove, QPointF(100, 30), Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(wave, QEvent::MouseButtonRelease, QPointF(100, 30), Qt::LeftButton, Qt::NoButton);
  EXPECT_NE(s.ViewStart, start);
}

}  // namespace
