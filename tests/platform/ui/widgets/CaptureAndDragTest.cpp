// The old window system's capture rules over Qt, and dragging a frameless window by a handle.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/ui/widgets/MouseCapture.h"
#include "platform/ui/widgets/TitleDrag.h"
#include "support/QtTestApp.h"

namespace {

using qvtest::SendMouse;

// Sends synthetic mouse events to a child widget wired to CapturedMouse and checks which of them
// reach its three callbacks, with and without the capture. The capture has one holder at a time,
// shared through SetCapture, GetCapture and ReleaseCapture, so the fixture releases it after each
// test to keep a holder from leaking into the next. The last test presses, moves and releases on a
// strip with a TitleDrag and compares the position of the window around it.
class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::EnsureQtApp();
    window = std::make_unique<QWidget>();
    window->resize(200, 100);
    target = new QWidget(window.get());
    // The target covers only 50 by 50 of the 200 by 100 window, so a point such as (60, 10) is off
    // the target but still inside the window.
    target->setGeometry(0, 0, 50, 50);
    new platform::ui::CapturedMouse(target, {[this](QPointF p) { moves.push_back(p); },
                                             [this](Qt::MouseButton, QPointF) { ++presses; },
                                             [this](Qt::MouseButton, QPointF) { ++releases; }});
    window->show();
  }
  void TearDown() override { platform::ui::ReleaseCapture(); }
  std::unique_ptr<QWidget> window;
  QWidget* target = nullptr;
  std::vector<QPointF> moves;
  int presses = 0, releases = 0;
};

TEST_F(CaptureTest, WithoutTheCaptureOnlyEventsOverTheWidgetArrive) {
  // Qt delivers moves without a pressed button only to widgets that track the mouse. The fixture
  // never turns tracking on, so CapturedMouse has to.
  EXPECT_TRUE(target->hasMouseTracking());
  SendMouse(target, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
  SendMouse(target, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(target, QEvent::MouseMove, {60, 10}, Qt::NoButton, Qt::LeftButton);  // Qt's grab: dropped
  SendMouse(target, QEvent::MouseButtonRelease, {60, 10}, Qt::LeftButton, Qt::NoButton);
  // Only the move at (10, 10) counts. The release at x 60 is dropped too, because the target ends
  // at x 50.
  EXPECT_EQ(moves.size(), 1u);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 0);
}

TEST_F(CaptureTest, TheCaptureHolderSeesMovesOutsideAndLeavingAsAMoveOutside) {
  platform::ui::SetCapture(target);
  SendMouse(target, QEvent::MouseMove, {60, 10}, Qt::NoButton, Qt::NoButton);
  SendMouse(target, QEvent::MouseButtonRelease, {60, 10}, Qt::LeftButton, Qt::NoButton);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(target, &leave);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0], QPointF(60, 10));
  // A Leave event carries no position, so the holder is told of a move to (-1, -1), a point
  // outside it.
  EXPECT_EQ(moves[1], QPointF(-1, -1));
  EXPECT_EQ(releases, 1);
}

TEST_F(CaptureTest, OneWindowHoldsTheCaptureAndReleaseEndsItForAll) {
  auto* other = new QWidget(window.get());
  platform::ui::SetCapture(target);
  // Taking the capture needs no release by the earlier holder.
  platform::ui::SetCapture(other);
  EXPECT_EQ(platform::ui::GetCapture(), other);
  platform::ui::ReleaseCapture();
  EXPECT_EQ(platform::ui::GetCapture(), nullptr);
  platform::ui::SetCapture(other);
  // Destroying the holder must clear the capture, or GetCapture would return a dangling pointer.
  // Hiding it, below, clears it as well.
  delete other;
  EXPECT_EQ(platform::ui::GetCapture(), nullptr);
  platform::ui::SetCapture(target);
  target->hide();
  EXPECT_EQ(platform::ui::GetCapture(), nullptr);
}

TEST(TitleDragTest, TheGrabbedPointStaysUnderThePointer) {
  qvtest::EnsureQtApp();
  QWidget dialog(nullptr, Qt::FramelessWindowHint);
  dialog.setGeometry(100, 100, 300, 200);
  auto* strip = new QWidget(&dialog);
  strip->setGeometry(0, 0, 280, 25);
  auto* drag = new platform::ui::TitleDrag(strip);
  dialog.show();
  const QPoint start = dialog.pos();
  SendMouse(strip, QEvent::MouseButtonPress, {10.4, 10.6}, Qt::RightButton, Qt::RightButton);
  EXPECT_TRUE(drag->Dragging());
  SendMouse(strip, QEvent::MouseMove, {30, 25}, Qt::NoButton, Qt::RightButton);
  // The press at (10.4, 10.6) is rounded to (10, 11), so the move to (30, 25) shifts the window by
  // (20, 14). Cutting off the fractions would give (20, 15).
  EXPECT_EQ(dialog.pos(), start + QPoint(20, 14));
  SendMouse(strip, QEvent::MouseButtonRelease, {30, 25}, Qt::RightButton, Qt::NoButton);
  EXPECT_FALSE(drag->Dragging());
  SendMouse(strip, QEvent::MouseMove, {50, 25}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(dialog.pos(), start + QPoint(20, 14));
}

}  // namespace
