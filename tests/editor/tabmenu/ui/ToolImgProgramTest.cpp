// The program as main starts it: the tool buttons are painted by the painting manager, the landed
// callers switch pictures in the bar pictures, and the bottom panel's labels explain themselves on
// the status line.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <typeinfo>

#include "EditorStart.h"
#include "editor/controls/SkinCatalog.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/mainwindow/ui/PlayerPanel.h"
#include "editor/tabmenu/ui/ToolImgPainter.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::core;

// Starts the whole editor and checks that the painting manager is the one in use, and that
// controls away from the tool bars reach the bar pictures and the status line. Expected pictures
// come from the store of the size held in the settings, actual ones from the frame's bar pictures
// at the place the layout gives. Each test starts the program, sends mouse events to real widgets
// and ends with Finish.
class ToolImgProgram : public qvtest::EditorStartTest {
 protected:
  QImage Shown(const std::string& name) {
    auto& bars = Frame().Model().Bars;
    int32_t g = 0, k = 0;
    bars.Registry.GetGrpNoAndBtnIndexByName(name, g, k);
    const auto& b = bars.Registry.Button(g, k);
    const int32_t bar = bars.Registry.Group(g).Bar;
    const auto& row = bars.HitRows[static_cast<size_t>(bar)][static_cast<size_t>(b.Row - 1)];
    return Frame().ToolBarPics().Picture(bar).copy(row.Spans[static_cast<size_t>(b.Span - 1)].Left, row.Top,
                                                   ToolImg().ButtonPicWidth, ToolImg().ButtonPicHeight);
  }
  static QImage Switch(const std::string& key) {
    return editor::controls::skins::StoreNamed(editor::controls::ToolButtonStoreName(Settings().ToolButtonsUseSize))
        .Picture(editor::controls::ToolListRowName("SwitchImageList", key))
        .convertToFormat(QImage::Format_RGB32);
  }
  static std::string Line() { return MainWindow().StatusGuidsLbl; }
};

TEST_F(ToolImgProgram, TheStartUpPaintsTheButtonsAndTheLoopButtonSwitchesItsToolPicture) {
  // Has to be in the settings before Start, so that the loop button comes up with its off picture
  // and the first click turns it on.
  SetIniValue("Setting", "LoopOn", "0");
  ASSERT_TRUE(Start());
  const auto& installed = ToolImg();
  // Through a reference to a polymorphic object typeid gives the run-time type, which tells the
  // painter from its base class.
  EXPECT_EQ(typeid(installed), typeid(editor::tabmenu::ui::ToolImgPainter));
  EXPECT_EQ(Shown("Play Loop"), Switch("Play Loop Off"));
  QWidget* loop = Frame().PlayCtrl(8);
  // The click lands on the play control, not on the tool bar; the setting and the bar's picture
  // must both follow it.
  qvtest::ClickSkinned(loop);
  EXPECT_TRUE(Settings().LoopOn);
  EXPECT_EQ(Shown("Play Loop"), Switch("Play Loop On"));
  qvtest::ClickSkinned(loop);
  EXPECT_FALSE(Settings().LoopOn);
  EXPECT_EQ(Shown("Play Loop"), Switch("Play Loop Off"));
  // A button disabled by name shows the grey look in the bar.
  const QImage stop = Shown("Play Stop");
  ToolImg().ChangePictureToDisabledByName("Play Stop");
  EXPECT_NE(Shown("Play Stop"), stop);
  // The grey look leaves equal channels as they are, so the bare corner keeps its tile colour and
  // the difference lies in the glyph.
  EXPECT_EQ(QColor(Shown("Play Stop").pixel(0, 0)), Settings().ToolButtonsUseSize == 1 ? QColor(149, 149, 149)
                                                                                       : QColor(158, 158, 158));
  ToolImg().ChangePictureToEnabledByName("Play Stop");
  EXPECT_EQ(Shown("Play Stop"), stop);
  EXPECT_FALSE(qvtest::SaveScreenshot(Frame().ToolBarsPicture(), "ToolBars-program").isEmpty());
  Finish();
}

TEST_F(ToolImgProgram, TheStatusLinePlayPositionAndPlayStatusExplainThemselves) {
  ASSERT_TRUE(Start());
  auto& panel = Frame().Panel();
  Frame().show();
  // Lets the pending show and layout events run before mouse events are sent to the labels.
  QCoreApplication::processEvents();
  QLabel* guide = panel.Items().StatusGuidsLbl;
  QLabel* position = panel.PlayPosLbl();
  QLabel* status = panel.PlayStatusLbl();
  const QPointF mid(2, 2);
  qvtest::SendMouse(guide, QEvent::MouseMove, mid);
  EXPECT_EQ(Line(), "Move the mouse over any button or control to see its description/help here.");
  // The label on screen has to follow the text held in the main window state.
  EXPECT_EQ(guide->text().toStdString(), Line());
  qvtest::SendMouse(position, QEvent::MouseMove, mid);
  EXPECT_EQ(Line(), "Current playing position is shown there.");
  // The play status explains itself on a click, not on hover.
  qvtest::SendMouse(status, QEvent::MouseMove, mid);
  EXPECT_NE(Line(), "Play status");
  qvtest::ClickSkinned(status);
  EXPECT_EQ(Line(), "Play status");
  // Before the main window is ready, nothing is shown.
  MainWindowReady = false;
  qvtest::SendMouse(position, QEvent::MouseMove, mid);
  EXPECT_EQ(Line(), "Play status");
  MainWindowReady = true;
  Finish();
}

}  // namespace
