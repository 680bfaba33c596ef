// The quick-view panel over the frame the start-up builds: pictures of hover, press and pan mode,
// the commands its clicks run and the picture tip its hover restarts.
#include <gtest/gtest.h>

#include <cmath>

#include "EditorStart.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/mainwindow/ui/QuickViewPanel.h"
#include "editor/tabmenu/ui/TabMenuView.h"
#include "editor/program/ui/EditorWindows.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;
using editor::mainwindow::ui::QuickViewPanel;

class QuickViewStart : public qvtest::EditorStartTest {
 protected:
  void Open() {
    ASSERT_TRUE(Start());
    const std::string wav = Path("q.wav");
    qvtest::WriteFile(wav, qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(1, 8000, 16)},
                                             {"data", qvtest::Pcm16Bytes(std::vector<int16_t>(8000, 300))}}));
    ASSERT_TRUE(editor::program::OpenDroppedFiles(wav));
    panel = std::make_unique<QuickViewPanel>(Frame().Model());
    panel->Model().ShowMenuItemHelpPicture = [this](int group, int index) {
      tips.push_back(std::to_string(group) + ":" + std::to_string(index));
    };
    views.clear();
    Frame().Model().ViewCommand = [this](int32_t code) { views.push_back(code); };
    panel->show();
  }
  void Move(int i, double x = 5) { qvtest::SendMouse(panel->Item(i), QEvent::MouseMove, QPointF(x, 5)); }
  void Press(int i, Qt::MouseButton b = Qt::LeftButton) {
    qvtest::SendMouse(panel->Item(i), QEvent::MouseButtonPress, QPointF(5, 5), b, b);
  }
  void Release(int i, Qt::MouseButton b = Qt::LeftButton) {
    qvtest::SendMouse(panel->Item(i), QEvent::MouseButtonRelease, QPointF(5, 5), b, Qt::NoButton);
  }
  std::string Pic(int i) { return panel->Model().Picture(i); }
  MonkSlot& Current() { return MonkSlots[static_cast<size_t>(CurrentMonkNo)]; }

  std::unique_ptr<QuickViewPanel> panel;
  std::vector<std::string> tips;
  std::vector<int32_t> views;
};

TEST_F(QuickViewStart, ButtonsShowTheirLooksAndRunTheirCommands) {
  Open();
  // The frame's own panel sits in the tab menu's item panel at the right of its items.
  QuickViewPanel* placed = Frame().QuickView();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->parentWidget(), Frame().TabMenu().picMenuItem());
  EXPECT_EQ(placed->x(), 12675 / 15);
  EXPECT_TRUE(placed->isVisibleTo(Frame().TabMenu().picMenuItem()));
  EXPECT_EQ(panel->size(), QSize(181, 129));
  EXPECT_EQ(Frame().Model().RightMenuHoverItem, -1);
  // A right click changes no picture and runs nothing.
  Press(1, Qt::RightButton);
  Release(1, Qt::RightButton);
  EXPECT_EQ(Pic(1), "picRightMenuItem 1");
  EXPECT_TRUE(views.empty());
  // In, then straight to Out: Out hovered and In normal in one move, the tip restarted for Out.
  Move(1);
  EXPECT_EQ(Pic(1), "picRightMenuItemO 1");
  Move(1, 9);  // within one button: no new tip
  Move(2);
  EXPECT_EQ(Pic(2), "picRightMenuItemO 2");
  EXPECT_EQ(Pic(1), "picRightMenuItem 1");
  EXPECT_EQ(tips, (std::vector<std::string>{"50:1", "50:2"}));
  EXPECT_EQ(Frame().Model().TooltipX, static_cast<int16_t>(std::nearbyint((1800 + 75) / 15.0)));
  EXPECT_TRUE(Frame().Model().TooltipTimerShow().Enabled());
  EXPECT_FALSE(qvtest::SaveScreenshot(panel.get(), "QuickView").isEmpty());
  Press(2);
  EXPECT_EQ(Pic(2), "picRightMenuItemD 2");
  Release(2);
  EXPECT_EQ(views, std::vector<int32_t>{2});
  // The panel's background: the hover goes and no tip comes.
  qvtest::SendMouse(panel.get(), QEvent::MouseMove, QPointF(2, 2));
  EXPECT_EQ(Frame().Model().RightMenuHoverItem, -1);
  EXPECT_EQ(Pic(2), "picRightMenuItem 2");
  EXPECT_FALSE(Frame().Model().TooltipTimerShow().Enabled());

  // Pan: pressed in pan mode shows the mouse picture; the click turns pan off.
  Current().MouseMode = 8;
  EXPECT_EQ(Pic(5), "picMouse");
  Press(5);
  EXPECT_EQ(Pic(5), "picMouseDown");
  Release(5);
  EXPECT_EQ(Current().MouseMode, 0);
  EXPECT_EQ(Pic(5), "picRightMenuItem 5");
  // Previous without a current file does nothing.
  const int32_t current = CurrentMonkNo;
  CurrentMonkNo = 0;
  Press(0);
  Release(0);
  CurrentMonkNo = current;
  EXPECT_FALSE(Frame().Model().RightMenuPressArmed);
}

}  // namespace
