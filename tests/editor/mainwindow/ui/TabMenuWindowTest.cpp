// The tab menu in the frame as the program starts it: real mouse events on its caption row and
// item panel, the pictures it paints, its picture tips on their ticks, and the commands its items
// run through the bound actions.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/mainwindow/ui/TipWindows.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/tabmenu/ui/TabMenuView.h"
#include <QPainter>
#include "fakes/FakeTimers.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::core;
using editor::tabmenu::ui::TabMenuCanvas;

void WriteStereo(const std::string& path) {
  std::vector<int16_t> samples;
  for (int i = 0; i < 22050; ++i) {
    samples.push_back(static_cast<int16_t>(std::lrint(9000 * std::sin(2 * M_PI * 330 * i / 22050.0))));
    samples.push_back(static_cast<int16_t>(std::lrint(7000 * std::sin(2 * M_PI * 440 * i / 22050.0))));
  }
  std::ofstream(path, std::ios::binary) << qvtest::RiffFile(
      {{"fmt ", qvtest::PcmFormatBytes(2, 22050, 16)}, {"data", qvtest::Pcm16Bytes(samples)}});
}

class TabMenuWindow : public qvtest::EditorStartTest {
 protected:
  TabMenuWindow() {
    saved_ = Settings();
    WriteStereo(Path("tune.wav"));
    EXPECT_TRUE(Start({"QuilvatoneAudioEditor", Path("tune.wav")}));
    frame = start->Frame.get();
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(1100, 700);
    QCoreApplication::processEvents();
    ui.timers.FireAll();
  }
  ~TabMenuWindow() override { Settings() = saved_; }
  editor::tabmenu::ui::TabMenuView& Menu() { return frame->TabMenu(); }
  const editor::tabmenu::MenuItemRec& Item(int g, int i) {
    return Menu().Model().TabMenu[static_cast<size_t>(g)].Items[static_cast<size_t>(i)];
  }
  QPointF Centre(int g, int i) {
    const auto& it = Item(g, i);
    return {(it.Left + it.Width / 2.0) / 15.0, (it.Top + it.Height / 2.0) / 15.0};
  }
  void Caption(int g) {
    const auto& c = Menu().Model().TabMenu[static_cast<size_t>(g)];
    qvtest::SendMouse(Menu().picMenu(), QEvent::MouseButtonPress, QPointF((c.Left + 20) / 15.0, 10), Qt::LeftButton,
                      Qt::LeftButton);
    qvtest::SendMouse(Menu().picMenu(), QEvent::MouseButtonRelease, QPointF((c.Left + 20) / 15.0, 10), Qt::LeftButton,
                      Qt::NoButton);
  }
  void Press(int g, int i) {
    qvtest::SendMouse(Menu().picMenuItem(), QEvent::MouseMove, Centre(g, i));
    qvtest::SendMouse(Menu().picMenuItem(), QEvent::MouseButtonPress, Centre(g, i), Qt::LeftButton, Qt::LeftButton);
  }
  void Release(int g, int i) {
    qvtest::SendMouse(Menu().picMenuItem(), QEvent::MouseButtonRelease, Centre(g, i), Qt::LeftButton, Qt::NoButton);
  }
  void Click(int g, int i) {
    Press(g, i);
    Release(g, i);
  }

  editor::mainwindow::ui::MotherFrm* frame = nullptr;

 private:
  EditorSettings saved_;
};

TEST_F(TabMenuWindow, StartsOnHomeAndACaptionPressSelectsItsGroup) {
  ASSERT_TRUE(Menu().isVisibleTo(frame));
  EXPECT_EQ(frame->Model().SelMenu, 0);
  EXPECT_EQ(frame->Model().SelMenuItem, -1);
  EXPECT_EQ(Menu().picMenu()->height(), 26);
  // The Home picture of "New" stands at its place in the panel.
  const QImage panel = Menu().picMenuItem()->Image();
  const QImage& newPicture = editor::controls::skins::Menuresfrm().Picture("picFile 0");
  EXPECT_EQ(panel.pixel(160 / 15 + 10, 200 / 15 + 10), newPicture.pixel(10, 10));
  // The caption row: "Home" in black over its tab picture.
  const auto& home = Menu().Model().TabMenu[0];
  const int tabX = static_cast<int>(std::nearbyint((home.Left + home.TextWidth / 2.0 - 660) / 15.0));
  EXPECT_EQ(Menu().picMenu()->Image().pixel(tabX + 2, 20),
            editor::controls::skins::StoreNamed("MotherFrm").Picture("picSelMenu").pixel(2, 18));
  qvtest::SaveScreenshot(frame, "MotherFrm-TabMenu-Home");
  // A resize keeps every coordinate.
  const auto before = Menu().Model().TabMenu;
  frame->resize(1300, 700);
  QCoreApplication::processEvents();
  EXPECT_EQ(Menu().Model().TabMenu[4].Left, before[4].Left);
  Caption(1);
  EXPECT_EQ(frame->Model().SelMenu, 1);
  // The right button selects nothing.
  const auto& view = Menu().Model().TabMenu[3];
  qvtest::SendMouse(Menu().picMenu(), QEvent::MouseButtonPress, QPointF((view.Left + 20) / 15.0, 10), Qt::RightButton,
                    Qt::RightButton);
  EXPECT_EQ(frame->Model().SelMenu, 1);
}

TEST_F(TabMenuWindow, MovingOverAnItemLightsItWritesItsLineAndShowsItsTip) {
  Caption(7);
  qvtest::SendMouse(Menu().picMenuItem(), QEvent::MouseMove, Centre(7, 2));
  EXPECT_EQ(frame->Model().SelMenuItem, 2);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, Item(7, 2).Description);
  auto& show = static_cast<qvtest::FakeTimer&>(frame->Model().TooltipTimerShow());
  auto& hide = static_cast<qvtest::FakeTimer&>(frame->Model().TooltipTimerHide());
  EXPECT_TRUE(show.enabled);
  hide.Fire();
  show.Fire();
  auto& tip = frame->HelpTooltip();
  EXPECT_TRUE(tip.isVisible());
  EXPECT_EQ(tip.size(), QSize(240, 160));
  EXPECT_EQ(frame->Model().TooltipX, static_cast<int16_t>(std::nearbyint(Centre(7, 2).x())));
  qvtest::SaveScreenshot(&tip, "HelpTooltipFrm-Echo");
  // The frame with its tip laid over it where the tip shows.
  QImage shot = frame->grab().toImage();
  {
    QPainter p(&shot);
    p.drawImage(tip.geometry().topLeft() - frame->geometry().topLeft(), tip.grab().toImage());
  }
  qvtest::SaveScreenshot(shot, "MotherFrm-TabMenu-Tip");
  // Off the items: the line empties and the tip goes at the hide tick.
  qvtest::SendMouse(Menu().picMenuItem(), QEvent::MouseMove, QPointF(2, 2));
  EXPECT_EQ(frame->Model().SelMenuItem, -1);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "");
  hide.Fire();
  EXPECT_FALSE(tip.isVisible());
}

TEST_F(TabMenuWindow, AClickRunsItsCommandAndTheItemEndsInItsHoverLook) {
  // The Edit group with an item held down.
  Caption(1);
  Press(1, 3);
  const QImage pressed = Menu().picMenuItem()->Image();
  const QImage& down = editor::controls::skins::Menuresfrm().Picture("picEditD 3");
  EXPECT_EQ(pressed.pixel(Item(1, 3).Left / 15 + 5, Item(1, 3).Top / 15 + 5), down.pixel(5, 5));
  qvtest::SaveScreenshot(frame, "MotherFrm-TabMenu-EditPressed");
  Release(1, 3);
  // Select All, then Cut from the menu: the real document loses the selection.
  Caption(2);
  Click(2, 6);
  EXPECT_EQ(Slot(CurrentMonkNo).SelectionStart, 1);
  EXPECT_EQ(Slot(CurrentMonkNo).SelectionEnd, 22050);
  const QImage over = Menu().picMenuItem()->Image();
  EXPECT_EQ(over.pixel(Item(2, 6).Left / 15 + 5, Item(2, 6).Top / 15 + 5),
            editor::controls::skins::Menuresfrm().Picture("picSelectionO 6").pixel(5, 5));
  // "Right Channel": the channel and its pictures.
  Click(2, 12);
  EXPECT_FALSE(Slot(CurrentMonkNo).BothChannelsSelected);
  EXPECT_EQ(Slot(CurrentMonkNo).SelectedChannel, 2);
  // A press on the waveform's left picture makes the left channel the selected one and the
  // Select group shows it.
  QWidget* left = frame->Editor().Wave_Pic(1);
  qvtest::SendMouse(left, QEvent::MouseButtonPress, QPointF(50, 40), Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(left, QEvent::MouseButtonRelease, QPointF(50, 40), Qt::LeftButton, Qt::NoButton);
  ui.timers.FireAll();
  const QImage channels = Menu().picMenuItem()->Image();
  EXPECT_EQ(channels.pixel(Item(2, 12).Left / 15 + 5, Item(2, 12).Top / 15 + 5),
            editor::controls::skins::Menuresfrm().Picture("picRightChnlDis").pixel(5, 5));
  // Grid On/Off twice: the setting and its menu check come back.
  Caption(3);
  const bool grid = Settings().GridShowOnScreen;
  Click(3, 5);
  EXPECT_NE(Settings().GridShowOnScreen, grid);
  Click(3, 5);
  EXPECT_EQ(Settings().GridShowOnScreen, grid);
  EXPECT_EQ(frame->Model().Item("View_ShowGrid_Mnu").Checked, grid);
}

TEST_F(TabMenuWindow, EveryGroupShowsEachItemsPictureAtItsPlace) {
  // Home shows from the start (its screenshot is taken above); the others one after another.
  for (int g = 1; g < 11; ++g) {
    Caption(g);
    QCoreApplication::processEvents();
    const QImage panel = Menu().picMenuItem()->Image();
    const auto& group = Menu().Model().TabMenu[static_cast<size_t>(g)];
    for (int k = 0; k < group.ItemCount; ++k) {
      bool state = false;  // items that show a state picture of their own
      for (const auto& s : editor::controls::TabMenuStatePictures()) state = state || (s.group == g && s.item == k);
      if (state) continue;
      const auto& it = Item(g, k);
      const QImage& picture =
          editor::controls::skins::Menuresfrm().Picture(editor::controls::Element(editor::controls::GroupPictures(g), k));
      ASSERT_FALSE(picture.isNull()) << group.Caption << " " << k;
      const int x = picture.width() / 2, y = picture.height() / 3;
      const int left = static_cast<int>(std::lround(it.Left / 15.0)), top = static_cast<int>(std::lround(it.Top / 15.0));
      EXPECT_EQ(panel.pixel(left + x, top + y), picture.pixel(x, y)) << group.Caption << " " << k;
    }
    qvtest::SaveScreenshot(frame, "MotherFrm-TabMenu-" + group.Caption);
  }
}

TEST_F(TabMenuWindow, SaveSelectedOpensTheSaveDialogAndEveryRowsActionIsBound) {
  Slot(CurrentMonkNo).SelectionStart = 100;
  Slot(CurrentMonkNo).SelectionEnd = 5000;
  Slot(CurrentMonkNo).BothChannelsSelected = true;
  Click(0, 5);
  ASSERT_EQ(ui.dialogs.saved.size(), 1u);
  EXPECT_EQ(ui.dialogs.saved[0].title, "Select file name to to save selected");

  std::vector<std::string> unbound;
  for (const std::string& a : editor::tabmenu::TabMenuActions())
    if (!IsActionBound(a)) unbound.push_back(a);
  EXPECT_EQ(unbound, std::vector<std::string>{});
}

}  // namespace
