// The read-outs as the program starts them: real mouse events over the channel pictures of a real
// stereo file fill the position box; the three read-out boxes' tips, lines and pop-ups; the tip
// windows; the waveform's pop-up menu and its items.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPainter>
#include <cmath>
#include <fstream>

#include "EditorStart.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/mainwindow/ReadOutBoxes.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/mainwindow/ui/PlayerPanel.h"
#include "editor/mainwindow/ui/TipWindows.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/Clipboard.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::core;
using editor::mainwindow::DisplayToggleTarget;
using editor::mainwindow::ui::ReadOutBox;

// One second at 22,050 Hz: the left channel holds -16384 throughout its second half, the right is
// silent in its first half and then a quiet tone.
void WriteStereo(const std::string& path) {
  std::vector<int16_t> samples;
  for (int i = 0; i < 22050; ++i) {
    samples.push_back(static_cast<int16_t>(i < 11025 ? std::lrint(12000 * std::sin(2 * M_PI * 220 * i / 22050.0)) : -16384));
    samples.push_back(static_cast<int16_t>(i < 11025 ? 0 : std::lrint(6000 * std::sin(2 * M_PI * i / 20.0))));
  }
  std::ofstream(path, std::ios::binary) << qvtest::RiffFile(
      {{"fmt ", qvtest::PcmFormatBytes(2, 22050, 16)}, {"data", qvtest::Pcm16Bytes(samples)}});
}

class WaveReadOuts : public qvtest::EditorStartTest {
 protected:
  WaveReadOuts() {
    saved_ = Settings();
    WriteStereo(Path("stereo.wav"));
    EXPECT_TRUE(Start({"QuilvatoneAudioEditor", Path("stereo.wav")}));
    frame = start->Frame.get();
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(1100, 640);
    QCoreApplication::processEvents();
    Editor().ForcedFormResize();
    ui.timers.FireAll();  // the waits after start-up
    CurrentMonkNo = VisibleMonkNo;
  }
  ~WaveReadOuts() override { Settings() = saved_; }
  editor::editwindow::ui::WaveEditor_Frm& Editor() { return frame->Editor(); }
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  const QString& Pos(int i) { return Editor().Display().ReadOuts.DisplayPosLbl[i]; }
  // The pixel of channel picture K whose sample is S.
  double XOf(int32_t s) { return editor::editwindow::WaveEditorModel::PixelOf(Shown(), s); }
  void Move(QWidget* w, double x, double y) { qvtest::SendMouse(w, QEvent::MouseMove, QPointF(x, y)); }
  // Places in twips inside a read-out box, as pixels of it.
  QPointF At(ReadOutBox* box, double x, double y) { return {x / box->TwipsPerPixel(), y / box->TwipsPerPixel()}; }
  void Press(ReadOutBox* box, double x, double y, Qt::MouseButton b) {
    qvtest::SendMouse(box, QEvent::MouseButtonPress, At(box, x, y), b, b);
    qvtest::SendMouse(box, QEvent::MouseButtonRelease, At(box, x, y), b, Qt::NoButton);
  }
  void MoveIn(ReadOutBox* box, double x, double y) { Move(box, At(box, x, y).x(), At(box, x, y).y()); }
  std::vector<std::string> Captions(const std::vector<platform::ui::MenuItem>& menu) {
    std::vector<std::string> out;
    for (const auto& m : menu) out.push_back(m.caption);
    return out;
  }

  editor::mainwindow::ui::MotherFrm* frame = nullptr;

 private:
  EditorSettings saved_;
};

TEST_F(WaveReadOuts, HoveringAChannelPictureFillsThePositionBoxInEachUnit) {
  Settings().DisplayYHeightDbVal = 100;
  Settings().DbHeightFactor = 100 / std::log(10.0);
  QWidget* left = Editor().Wave_Pic(1);
  const double x = XOf(16000);
  const int32_t s = editor::editwindow::WaveEditorModel::SampleAt(Shown(), x);
  ASSERT_GT(s, 11025);
  const struct {
    int option;
    const char* value;
  } units[] = {{0, "-16384"}, {1, "-50.00%"}, {2, "69.90"}};
  for (const auto& u : units) {
    Settings().DisplayYHeightOption = u.option;
    Move(left, x, 40);
    EXPECT_EQ(Pos(2).toStdString(), u.value) << u.option;
  }
  EXPECT_EQ(Pos(1).toStdString(), SecondsToTimeText(static_cast<float>(s) / 22050.0f));
  EXPECT_EQ(Pos(3).toStdString(), std::to_string(s));
  // The position box prints the labels at its two lines, after the real move.
  const auto& lines = frame->Panel().picDispPos()->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text.toStdString(), "Sample no. : " + Pos(3).toStdString() + "  Time : " + Pos(1).toStdString());
  EXPECT_EQ(lines[1].text.toStdString(), "Mouse at : " + Pos(4).toStdString() + "   Sample ht : " + Pos(2).toStdString());
  EXPECT_EQ(std::make_pair(lines[0].x, lines[0].y), std::make_pair(0.0, 50.0));
  EXPECT_EQ(std::make_pair(lines[1].x, lines[1].y), std::make_pair(0.0, 200.0));
  // A zero sample of the right channel leaves the dB read-out empty.
  Move(Editor().Wave_Pic(2), XOf(5000), 40);
  EXPECT_EQ(Pos(2), "");
  Settings().DisplayYHeightOption = 0;
  Move(left, x, 40);
  qvtest::SaveScreenshot(frame, "MotherFrm-ReadOuts");
}

TEST_F(WaveReadOuts, TheMouseLineFollowsTheSelectedChannelAndTheBottomFrameHidesIt) {
  Shown().BothChannelsSelected = false;
  Shown().SelectedChannel = 1;
  Move(Editor().Wave_Pic(2), 300, 40);
  EXPECT_EQ(Editor().MouseLineX, static_cast<int32_t>(XOf(editor::editwindow::WaveEditorModel::SampleAt(Shown(), 300))));
  EXPECT_FALSE(Editor().MouseLineShown[1]);
  EXPECT_TRUE(Editor().MouseLineShown[2]);
  MainWindow().StatusGuidsLbl = "something";
  // Over the window's own surface (the bottom frame where it shows).
  Move(&Editor(), 5, Editor().height() - 2);
  EXPECT_FALSE(Editor().MouseLineShown[1] || Editor().MouseLineShown[2]);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "");
  // Each move over a picture sends the picture tip away.
  frame->Model().TooltipTimerShow().SetEnabled(true);
  Move(Editor().Wave_Pic(1), 300, 40);
  EXPECT_FALSE(frame->Model().TooltipTimerShow().Enabled());
  EXPECT_TRUE(frame->Model().TooltipTimerHide().Enabled());
}

TEST_F(WaveReadOuts, TheSelectionAndViewTableEditsPointsAndOffersItsMenu) {
  ReadOutBox* table = frame->Panel().picSelViewTbl();
  std::vector<std::string> entered;
  for (int i = 0; i <= 2; ++i) {
    BindAction("EnterSelectionValues(" + std::to_string(i) + ")", [&entered, i] { entered.push_back("sel " + std::to_string(i)); });
    BindAction("EnterViewValues(" + std::to_string(i) + ")", [&entered, i] { entered.push_back("view " + std::to_string(i)); });
  }
  DisplayToggleTarget = 0;  // as at program start
  // A left press before any cell press edits the selection total.
  Press(table, 500, 100, Qt::LeftButton);
  EXPECT_EQ(entered, (std::vector<std::string>{"sel 0"}));
  Press(table, 1000, 100, Qt::LeftButton);
  EXPECT_EQ(DisplayToggleTarget, 1);
  EXPECT_EQ(entered.back(), "sel 1");
  Press(table, 2000, 300, Qt::LeftButton);
  EXPECT_EQ(entered.back(), "view 2");
  // A right press between two cells shows the menu and leaves the target.
  ui.menus.answers = {3};  // "Enter Value"
  Press(table, 1815, 100, Qt::RightButton);
  ASSERT_FALSE(ui.menus.shown.empty());
  EXPECT_EQ(Captions(ui.menus.shown.back()), (std::vector<std::string>{"Samples", "hh:mm:ss.ss", "-", "Enter Value"}));
  EXPECT_EQ(DisplayToggleTarget, 5);
  EXPECT_EQ(entered.back(), "view 2");
  EXPECT_EQ(entered.size(), 4u);
  // Without a current file the entry does nothing.
  CurrentMonkNo = 0;
  Press(table, 1000, 100, Qt::LeftButton);
  EXPECT_EQ(DisplayToggleTarget, 1);
  EXPECT_EQ(entered.size(), 4u);
  // A target outside 0 to 5 opens nothing.
  CurrentMonkNo = VisibleMonkNo;
  DisplayToggleTarget = 6;
  Press(table, 500, 100, Qt::LeftButton);
  EXPECT_EQ(entered.size(), 4u);

  // Moves: the cell's tip and line; outside the cells the line empties and the tip stays.
  frame->Model().Random = [] { return 0.5; };
  MoveIn(table, 2000, 300);
  EXPECT_EQ(table->toolTip(), "View To");
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "View To. Click to edit. Right click for menu.");
  MoveIn(table, 500, 300);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "");
  EXPECT_EQ(table->toolTip(), "View To");
  // A low random number offers the first table tip.
  const size_t tips = Guides->shown.size();
  frame->Model().Random = [] { return 0.005; };
  MoveIn(table, 1000, 100);
  ASSERT_EQ(Guides->shown.size(), tips + 1);
  EXPECT_EQ(Guides->shown.back().GuideLbl,
            "In the lower right corner display box you can right mouse click to change the display option.");
  for (int i = 0; i <= 2; ++i) {
    BindAction("EnterSelectionValues(" + std::to_string(i) + ")", nullptr);
    BindAction("EnterViewValues(" + std::to_string(i) + ")", nullptr);
  }
}

TEST_F(WaveReadOuts, TheFileBoxAndThePositionBoxShowTheirMenusAndLines) {
  ReadOutBox* info = frame->Panel().picFileInfo();
  ASSERT_GT(info->width() * info->TwipsPerPixel(), 1800);
  Press(info, 300, 100, Qt::LeftButton);
  ASSERT_EQ(ui.menus.shown.size(), 1u);
  EXPECT_EQ(ui.menus.shown[0][0].caption, "Mono");
  EXPECT_EQ(ui.menus.shown[0].size(), 16u);
  Press(info, 1000, 100, Qt::RightButton);
  ASSERT_EQ(ui.menus.shown.size(), 2u);
  EXPECT_EQ(Captions(ui.menus.shown[1]), std::vector<std::string>{"Change Size"});
  MoveIn(info, 1000, 100);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, " ");
  MoveIn(info, 1800, 100);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "Shows the duration of this file (hh:mm:ss). click for menu.");
  EXPECT_EQ(info->toolTip(), "Duration");

  ReadOutBox* pos = frame->Panel().picDispPos();
  Press(pos, 100, 100, Qt::RightButton);
  EXPECT_EQ(ui.menus.shown.size(), 2u);
  Settings().DisplayYHeightOption = 2;
  Press(pos, 100, 100, Qt::LeftButton);
  ASSERT_EQ(ui.menus.shown.size(), 3u);
  EXPECT_EQ(Captions(ui.menus.shown[2]), (std::vector<std::string>{"Height", "Percentage", "dB"}));
  EXPECT_FALSE(ui.menus.shown[2][0].checked);
  EXPECT_TRUE(ui.menus.shown[2][2].checked);
  EXPECT_TRUE(frame->Model().Item("HeightDisplayToggleMnu 2").Checked);
  Settings().DisplayYHeightOption = 0;
}

TEST_F(WaveReadOuts, TheTipWindowsShowOnTheirTicksWithoutTakingTheFocus) {
  auto& model = frame->Model();
  frame->move(120, 80);
  frame->show();
  QCoreApplication::processEvents();
  // The text tip of a tool picture.
  model.ToolTipText = "Play this bookmark ";
  model.ToolTipPlace = {(frame->x() + 40) * 15.0, (frame->y() + 60) * 15.0, 2100, 300};
  model.ToolPicHovered = true;
  model.BtnToolTipShowTimer().SetEnabled(true);
  static_cast<qvtest::FakeTimer&>(model.BtnToolTipShowTimer()).Fire();
  auto& text = frame->ToolTip();
  EXPECT_TRUE(text.isVisible());
  EXPECT_TRUE(text.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(text.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(text.geometry(), QRect(frame->x() + 40, frame->y() + 60, 140, 20));
  EXPECT_EQ(text.ToolTipLbl()->text(), "Play this bookmark ");
  qvtest::SaveScreenshot(&text, "ToolTipFrm");
  model.ToolPicHovered = false;
  model.BtnToolTipHideTimer().SetEnabled(true);
  static_cast<qvtest::FakeTimer&>(model.BtnToolTipHideTimer()).Fire();
  EXPECT_FALSE(text.isVisible());

  // The picture tip of an item: the test fills the picture the tab menu will.
  auto& help = frame->HelpTooltip();
  QImage picture(240, 160, QImage::Format_RGB32);
  picture.fill(QColor(34, 36, 40));
  QPainter p(&picture);
  p.drawImage(20, 20, editor::controls::skins::Menuresfrm().Picture("picScrollRightArrow"));
  p.setPen(Qt::white);
  p.drawText(QRect(0, 120, 240, 30), Qt::AlignCenter, "Zoom In");
  p.end();
  help.SetPicture(picture);
  model.TooltipX = 55;
  model.HoverTipItem();
  static_cast<qvtest::FakeTimer&>(model.TooltipTimerHide()).Fire();
  static_cast<qvtest::FakeTimer&>(model.TooltipTimerShow()).Fire();
  EXPECT_TRUE(help.isVisible());
  // Under the tab menu's item panel.
  const double top = frame->frameGeometry().y() * 15.0 + frame->MenuItemBottomTwips() + 450;
  EXPECT_GT(frame->MenuItemBottomTwips(), 0);
  EXPECT_EQ(help.geometry(), QRect(frame->frameGeometry().x() + 55, static_cast<int>(std::nearbyint(top / 15.0)), 240, 160));
  qvtest::SaveScreenshot(&help, "HelpTooltipFrm");
  for (int i = 0; i < 5; ++i) static_cast<qvtest::FakeTimer&>(model.TooltipTimerShow()).Fire();
  static_cast<qvtest::FakeTimer&>(model.TooltipTimerHide()).Fire();
  EXPECT_FALSE(help.isVisible());

  // A key on the band-level bars acts as in the editing window.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QCoreApplication::sendEvent(frame->DispFrqVolPic(), &key);
  EXPECT_EQ(Shown().SelectionStart, 1);
  EXPECT_EQ(Shown().SelectionEnd, 22050);
}

TEST_F(WaveReadOuts, ARightClickOnTheWaveformShowsThePreparedMenuAndRunsThePickedItem) {
  QWidget* left = Editor().Wave_Pic(1);
  auto rightClick = [&] {
    qvtest::SendMouse(left, QEvent::MouseButtonPress, QPointF(200, 40), Qt::RightButton, Qt::RightButton);
    qvtest::SendMouse(left, QEvent::MouseButtonRelease, QPointF(200, 40), Qt::RightButton, Qt::NoButton);
  };
  Shown().SelectionStart = Shown().SelectionEnd = 0;
  Shown().BothChannelsSelected = false;
  Shown().SelectedChannel = 2;
  Settings().GridShowOnScreen = true;
  Settings().FrqScaleVisible = false;
  platform::ui::Clipboards::Get().SetText("a,b,c,d,e,f,g");
  rightClick();
  ASSERT_EQ(ui.menus.shown.size(), 1u);
  const auto& menu = ui.menus.shown[0];
  EXPECT_EQ(Captions(menu),
            (std::vector<std::string>{"Undo", "Record", "Mouse Mode", "-", "Reset", "-", "Cut", "Copy", "Paste", "Delete",
                                      "-", "Zoom In", "Zoom Out", "Pan", "View", "-", "Show Grid", "Show Frequency Graph",
                                      "Channel Selection", "-", "Add Bookmark", "Manage Bookmark", "-", "Fade In",
                                      "Fade Out", "Make Silence", "Reverse", "Invert", "Effects"}));
  EXPECT_EQ(Captions(menu[2].children), (std::vector<std::string>{"Zoom (Mouse Select)", "Zoom in/out"}));
  EXPECT_EQ(Captions(menu[14].children),
            (std::vector<std::string>{"Zoom (mouse select) (Z)", "Zoom In/Out - at mouse click (X)", "-", "View Previous",
                                      "View 1 : 1 (F4)", "View All   (F5)", "View Selection", "View Playing",
                                      "View Bookmark"}));
  EXPECT_EQ(Captions(menu[18].children), (std::vector<std::string>{"Left", "Right", "Both"}));
  EXPECT_EQ(menu[28].children.size(), 10u);
  EXPECT_EQ(menu[28].children[9].caption, "Change Speed");
  EXPECT_TRUE(menu[8].enabled);    // seven fields
  EXPECT_FALSE(menu[20].enabled);  // no selection
  EXPECT_TRUE(menu[16].checked);
  EXPECT_FALSE(menu[17].checked);
  EXPECT_FALSE(menu[18].children[0].checked);
  EXPECT_TRUE(menu[18].children[1].checked);
  EXPECT_FALSE(menu[18].children[2].checked);

  // Empty clipboard text: Paste disabled. A selection enables Add Bookmark.
  platform::ui::Clipboards::Get().SetText("");
  Shown().SelectionStart = 1000;
  Shown().SelectionEnd = 2000;
  rightClick();
  ASSERT_EQ(ui.menus.shown.size(), 2u);
  EXPECT_FALSE(ui.menus.shown[1][8].enabled);
  EXPECT_TRUE(ui.menus.shown[1][20].enabled);

  // "Record" runs its action once.
  int records = 0;
  BindAction("Record_Mnu", [&records] { ++records; });
  ui.menus.paths = {{1}};
  rightClick();
  EXPECT_EQ(records, 1);
  // "Cut" cuts the selection out of the real document.
  Shown().BothChannelsSelected = true;
  const int32_t before = Shown().FileMemo->WavWaveINos;
  ui.menus.paths = {{6}};
  rightClick();
  EXPECT_EQ(Shown().FileMemo->WavWaveINos, before - 1001);
  // An item that needs a current file does nothing without one.
  int fades = 0;
  BindAction("Volume_FadeIn_Mnu", [&fades] { ++fades; });
  CurrentMonkNo = 0;
  ui.menus.paths = {{23}};
  rightClick();
  EXPECT_EQ(fades, 0);
  CurrentMonkNo = VisibleMonkNo;
  ui.menus.paths = {{23}};
  rightClick();
  EXPECT_EQ(fades, 1);
}

}  // namespace
