// The two time boxes as widgets: keys from real key events (keypad digits too), clicks on the
// face and the spin picture, focus through either of their windows, and their looks.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <cmath>
#include <QLineEdit>
#include <QSignalSpy>

#include "editor/controls/ui/TimeBoxes.h"
#include "platform/ui/widgets/MouseCapture.h"
#include "DarkHost.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::controls;
using namespace editor::controls::ui;
using qvtest::SendMouse;

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mods);
  QCoreApplication::sendEvent(w, &e);
}

class TimeBoxWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::EnsureQtApp();
    window = qvtest::DarkHostWindow({140, 44});
  }
  void TearDown() override { platform::ui::ReleaseCapture(); }
  void Shot(const char* name) { EXPECT_FALSE(qvtest::SaveScreenshot(window.get(), name).isEmpty()) << name; }
  std::unique_ptr<QWidget> window;
};

TEST_F(TimeBoxWidgetsTest, ClockKeysClicksAndSpin) {
  auto* t = new TimerTextBox(window.get());
  t->setGeometry(10, 10, 97, 20);  // 1455 × 300 twips, as the scheduling dialogs place it
  window->show();
  QSignalSpy changed(t, &TimeBoxWidget::ValueChanged);
  t->setTime(13 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(t->Logic().FieldWidth(), 304);
  Shot("TimerTextBox");
  const double w = t->Logic().FieldWidth() / 15.0;
  SendMouse(t->Face(), QEvent::MouseButtonPress, {w / 2, 10}, Qt::LeftButton, Qt::LeftButton);
  Key(t->Face(), Qt::Key_1, Qt::KeypadModifier);
  Key(t->Face(), Qt::Key_2);
  EXPECT_EQ(t->Hr, 12);
  Key(t->Face(), Qt::Key_Right);
  Key(t->Face(), Qt::Key_3);
  EXPECT_EQ(t->min, 53);
  Shot("TimerTextBox-focus");
  // The spin picture: hover, then press its upper arrow.
  SendMouse(t->Spin(), QEvent::MouseMove, {8, 4});
  SendMouse(t->Spin(), QEvent::MouseMove, {8, 4});
  EXPECT_EQ(t->Logic().ArrowLook(), 3);
  SendMouse(t->Spin(), QEvent::MouseButtonPress, {8, 4}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(t->min, 54);
  Shot("TimerTextBox-pressed");
  SendMouse(t->Spin(), QEvent::MouseButtonRelease, {8, 4}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(t->Logic().ArrowLook(), 1);
  EXPECT_FALSE(t->Logic().IsTracking());
  const int before = changed.count();
  Key(t->Face(), Qt::Key_F5);  // not handled: no event
  EXPECT_EQ(changed.count(), before);
}

TEST_F(TimeBoxWidgetsTest, DurationLooksAndFocusRaisesOneEventPerChange) {
  auto* d = new DurationTextBox(window.get());
  d->move(10, 10);
  auto* other = new QLineEdit(window.get());
  other->setGeometry(110, 10, 20, 20);
  other->setStyleSheet("QLineEdit { background: rgb(97, 97, 97); color: rgb(204, 204, 204); border: none; }");
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  QCoreApplication::processEvents();
  ASSERT_TRUE(window->isActiveWindow());
  d->setTime(46800);
  EXPECT_EQ(d->Hr, 13);
  EXPECT_EQ(d->size(), QSize(74, 24));
  Shot("DurationTextBox");
  other->setFocus();
  QSignalSpy changed(d, &TimeBoxWidget::ValueChanged);
  d->Face()->setFocus();
  EXPECT_EQ(changed.count(), 1);
  d->Spin()->setFocus();  // from one of its windows to the other: still the same control
  EXPECT_EQ(changed.count(), 1);
  Key(d->Spin(), Qt::Key_Up);  // the spin picture's keys go to the same handler
  EXPECT_EQ(d->Hr, 12);
  Shot("DurationTextBox-focus");
  const int before = changed.count();
  other->setFocus();
  EXPECT_EQ(changed.count(), before + 1);
  EXPECT_EQ(d->GetTime(), 12 * 3600);
}

// The last field's "AM"/"PM" keeps clear of the spin arrows, at the size the scheduling dialogs
// give the clock and at its designed size; the logic's fields stay as they are.
TEST_F(TimeBoxWidgetsTest, TheMeridianKeepsClearOfTheSpinArrows) {
  for (const QSize size : {QSize(97, 20), QSize(90, 24)}) {
    for (const float time : {13.f * 3600 + 5 * 60 + 9, 9.f * 3600}) {
      auto* t = new TimerTextBox(window.get());
      t->setGeometry(10, 10, size.width(), size.height());
      window->show();
      t->setTime(time);
      EXPECT_EQ(t->Logic().FieldWidth(), static_cast<int>(std::lround((size.width() - 16) * 15 / 4.0)));
      const QImage face = t->Face()->grab().toImage();
      int lastInk = -1;  // the rightmost column of text (the light grey print) on the face
      for (int x = 0; x < face.width(); ++x)
        for (int y = 0; y < face.height(); ++y)
          if (qGray(face.pixel(x, y)) > 150) lastInk = x;
      ASSERT_GT(lastInk, face.width() / 2) << size.width();
      EXPECT_GE(face.width() - 1 - lastInk, 3) << size.width() << " " << time;
      delete t;
    }
  }
}

}  // namespace
