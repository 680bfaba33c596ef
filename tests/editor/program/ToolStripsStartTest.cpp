// The bookmark and selection flag strips of the editing window the start-up builds: unfolding
// over the display's squares at the window's edges and the buttons clicked as a user clicks them.
#include <gtest/gtest.h>

#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>

#include "EditorStart.h"
#include "editor/bookmarks/ToolPictures.h"
#include "editor/core/CommandActions.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/editwindow/ui/WaveToolStrips.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/mainwindow/ui/TipWindows.h"
#include "fakes/FakeTimers.h"
#include "editor/program/ui/EditorWindows.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;
using editor::editwindow::ui::ToolStrip;

class ToolStripsStart : public qvtest::EditorStartTest {
 protected:
  void Open() {
    ASSERT_TRUE(Start());
    start->Frame->resize(900, 560);
    QCoreApplication::processEvents();
    const std::string wav = Path("two.wav");
    std::vector<int16_t> frames(2 * 5000);
    for (size_t i = 0; i < frames.size(); ++i) frames[i] = static_cast<int16_t>((i * 53) % 12000 - 6000);
    qvtest::WriteFile(wav, qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(2, 8000, 16)},
                                             {"data", qvtest::Pcm16Bytes(frames)}}));
    ASSERT_TRUE(editor::program::OpenDroppedFiles(wav));
    QCoreApplication::processEvents();
  }
  MonkSlot& Shown() { return MonkSlots[static_cast<size_t>(VisibleMonkNo)]; }
  // A left click on button Index's place in Strip.
  static void ClickButton(ToolStrip* strip, int left) {
    const QPointF at(left + 15, 15);
    qvtest::SendMouse(strip, QEvent::MouseMove, at);
    qvtest::SendMouse(strip, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(strip, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
};

TEST_F(ToolStripsStart, TheBookmarkSquareUnfoldsInsideTheWindowAndItsButtonsAct) {
  Open();
  auto& w = Editor();
  auto& d = w.Display();
  MonkSlot& s = Shown();
  BookmarkRec b;
  b.Name = "flag";
  b.Type = 1;
  b.PositionFrom = b.PositionTo = 1000;
  b.Height = 30;
  s.BookmarkList = BookmarkArray(1);
  s.BookmarkList.push_back(b);
  s.BookmarkCount = 1;
  s.CurrentBookmark = 1;
  const int pictureHeight = w.Wave_Pic(1)->height();
  // The folded squares as the display places them.
  w.ShowBookmarkSquares(200, 30);
  d.SelFlagSqrPic[1] = {300, 30, 14, 14, true};
  EXPECT_FALSE(qvtest::SaveScreenshot(w.Wave_Pic(1), "ToolStripSquares").isEmpty());
  d.SelFlagSqrPic[1].Visible = false;
  w.ShowBookmarkSquares(w.width() - 20, pictureHeight - 10);
  qvtest::SendMouse(w.Wave_Pic(1), QEvent::MouseMove, QPointF(w.width() - 15, pictureHeight - 5));
  ASSERT_TRUE(w.Strips().BmToolBarPic[1]->isVisible());
  EXPECT_FALSE(w.Strips().BmToolBarPic[2]->isVisible());
  EXPECT_EQ(d.BookMrkSqrPic[1].Left + d.BookMrkSqrPic[1].Width, w.width());
  EXPECT_EQ(d.BookMrkSqrPic[1].Top + d.BookMrkSqrPic[1].Height, pictureHeight);
  EXPECT_EQ(w.Strips().BmToolBarPic[1]->size(), QSize(240, 30));
  ToolStrip* strip = w.Strips().BmToolBarPic[1];
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(45, 15));
  EXPECT_EQ(strip->HoverIndex(), 3);
  // Only the frame's timed tip shows the button's text; the strip has no tool tip of Qt's own.
  EXPECT_TRUE(strip->toolTip().isEmpty());
  QHelpEvent help(QEvent::ToolTip, QPoint(45, 15), strip->mapToGlobal(QPoint(45, 15)));
  QCoreApplication::sendEvent(strip, &help);
  EXPECT_FALSE(QToolTip::isVisible());
  auto& frame = Frame().Model();
  EXPECT_TRUE(frame.ToolPicHovered);
  EXPECT_FALSE(Frame().ToolTip().isVisible());
  EXPECT_TRUE(static_cast<qvtest::FakeTimer&>(frame.BtnToolTipShowTimer()).Fire());
  ASSERT_TRUE(Frame().ToolTip().isVisible());
  EXPECT_EQ(Frame().ToolTip().ToolTipLbl()->text(), QString("Edit Bookmark "));
  // Sized to its label, 25 pixels under the pointer.
  EXPECT_EQ(Frame().ToolTip().size(), Frame().ToolTip().ToolTipLbl()->sizeHint());
  EXPECT_EQ(Frame().ToolTip().y(), QCursor::pos().y() + 25);
  EXPECT_FALSE(qvtest::SaveScreenshot(&Frame().ToolTip(), "BookmarkStripTip").isEmpty());
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "Use this button to edit the current bookmark.");
  EXPECT_FALSE(qvtest::SaveScreenshot(strip, "BookmarkStrip").isEmpty());

  // Select (x 90) and View (x 60) through the buttons: the flag reaches to the file's end.
  ClickButton(strip, 90);
  EXPECT_EQ(s.SelectionStart, 1000);
  EXPECT_EQ(s.SelectionEnd, 5000);
  // The redraw's hover forgets the bookmark; the pointer passing its mark again makes it current.
  s.CurrentBookmark = 1;
  w.ShowBookmarkSquares(100, 20);
  w.Strips().UnfoldBookmark(1);
  ClickButton(w.Strips().BmToolBarPic[1], 60);
  EXPECT_EQ(s.ViewStart, 1000);
  EXPECT_EQ(s.ViewLength, 4001);
  // Delete (x 210): the list shortens and both squares go.
  s.CurrentBookmark = 1;
  w.ShowBookmarkSquares(100, 20);
  w.Strips().UnfoldBookmark(2);
  ClickButton(w.Strips().BmToolBarPic[2], 210);
  EXPECT_EQ(s.BookmarkCount, 0);
  EXPECT_TRUE(s.BookmarksChanged);
  EXPECT_FALSE(d.BookMrkSqrPic[1].Visible || d.BookMrkSqrPic[2].Visible);
  EXPECT_FALSE(w.Strips().BmToolBarPic[2]->isVisible());
  // A stale current bookmark: the square under the pointer only hides.
  w.ShowBookmarkSquares(100, 20);
  w.Strips().UnfoldBookmark(1);
  EXPECT_FALSE(d.BookMrkSqrPic[1].Visible);
  EXPECT_FALSE(w.Strips().BmToolBarPic[1]->isVisible());
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(ToolStripsStart, TheFlagSquareMovesInsideTheWindowAndComesBackOnTheNextWaveMove) {
  Open();
  auto& w = Editor();
  auto& d = w.Display();
  std::vector<std::string> ran;
  for (const char* action : {"EnterSelectionValues(3)", "AddBookmark(0)"})
    BindAction(action, [&ran, action] { ran.push_back(action); });
  for (size_t k = 1; k <= 2; ++k) d.SelFlagSqrPic[k] = {double(w.width() - 30), 40, 14, 14, true};
  d.SelFlagSqrPic[2].Left = w.width() - 31;
  qvtest::SendMouse(w.Wave_Pic(1), QEvent::MouseMove, QPointF(w.width() - 25, 45));
  ASSERT_TRUE(d.FlagToolBarOpen);
  EXPECT_TRUE(d.FlagSquareShifted);
  EXPECT_EQ(d.FlagSqrSavedLeft[1], w.width() - 30);
  EXPECT_EQ(d.FlagSqrSavedLeft[2], w.width() - 31);
  EXPECT_EQ(d.SelFlagSqrPic[1].Left + 180, w.width());
  ToolStrip* strip = w.Strips().FlagToolBarPic[1];
  ASSERT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->size(), QSize(180, 30));
  EXPECT_EQ(strip->IndexAt(QPointF(35, 5)), 7);
  EXPECT_EQ(w.Strips().FlagToolBarPic[2]->IndexAt(QPointF(125, 5)), 13);
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(125, 15));
  qvtest::SendMouse(strip, QEvent::MouseButtonPress, QPointF(125, 15), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(strip->PressedIndex(), 3);
  EXPECT_FALSE(qvtest::SaveScreenshot(strip, "FlagStrip").isEmpty());
  qvtest::SendMouse(strip, QEvent::MouseButtonRelease, QPointF(125, 15), Qt::LeftButton, Qt::NoButton);
  ClickButton(strip, 90);
  EXPECT_EQ(ran, (std::vector<std::string>{"EnterSelectionValues(3)", "AddBookmark(0)"}));
  // The next move over the wave folds the strip and puts both squares back.
  w.FoldFlagStrip();
  EXPECT_FALSE(d.FlagToolBarOpen || d.FlagSquareShifted);
  EXPECT_EQ(d.SelFlagSqrPic[1].Left, w.width() - 30);
  EXPECT_EQ(d.SelFlagSqrPic[2].Left, w.width() - 31);
  EXPECT_FALSE(strip->isVisible());
}

// The strips' looks are the picture manager's, drawn through the tool-picture procedures: a hover
// lights a button once, a press dims it and nothing else lights while it is held, the release gives
// its own picture back and lights it again while the pointer stays, leaving the strip restores it.
TEST_F(ToolStripsStart, TheButtonsLooksComeFromThePictureManagerThroughTheToolPictureProcedures) {
  struct Looks : ToolImgState {
    std::vector<std::string> calls;
    static void Cover(ToolPictureBox& box, uint32_t argb) {
      platform::image::Pixels p = box.OwnPicture();
      std::fill(p.argb.begin(), p.argb.end(), argb);
      box.Draw(p);
    }
    void ThisPictureHiLight(ToolPictureBox& box) override {
      calls.push_back("HiLight");
      Cover(box, 0xFFFF0000u);
    }
    void ThisPictureDimm(ToolPictureBox& box) override {
      calls.push_back("Dimm");
      Cover(box, 0xFF0000FFu);
    }
  };
  auto* looks = new Looks;
  struct Restore {
    std::unique_ptr<ToolImgClass> previous;
    ~Restore() { ToolImages::Install(std::move(previous)); }
  } restore{ToolImages::Install(std::unique_ptr<ToolImgClass>(looks))};
  Open();
  ToolStrip* strip = Editor().Strips().BmToolBarPic[1];
  auto colour = [&](int x) { return strip->grab().toImage().pixel(x, 15); };
  const QRgb own45 = colour(45), own75 = colour(75);
  ASSERT_NE(own45, 0xFFFF0000u);
  ASSERT_NE(own75, 0xFFFF0000u);
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(45, 15));
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(50, 15));
  EXPECT_EQ(looks->calls, (std::vector<std::string>{"HiLight"}));
  EXPECT_EQ(colour(45), 0xFFFF0000u);
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(75, 15));
  EXPECT_EQ(colour(45), own45);
  EXPECT_EQ(colour(75), 0xFFFF0000u);
  qvtest::SendMouse(strip, QEvent::MouseButtonPress, QPointF(75, 15), Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(editor::bookmarks::ToolPicPressed);
  EXPECT_EQ(colour(75), 0xFF0000FFu);
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(45, 15), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(colour(45), own45);
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(75, 15), Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(strip, QEvent::MouseButtonRelease, QPointF(75, 15), Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(editor::bookmarks::ToolPicPressed);
  EXPECT_EQ(looks->calls, (std::vector<std::string>{"HiLight", "HiLight", "Dimm", "HiLight"}));
  EXPECT_EQ(colour(75), 0xFFFF0000u);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(strip, &leave);
  EXPECT_EQ(colour(75), own75);
  EXPECT_EQ(strip->HoverIndex(), -1);
}

}  // namespace
