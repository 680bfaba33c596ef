// The skinned widgets driven with real Qt events on the offscreen platform: the capture rules
// translated from Qt's, keys, focus, painting from the store and the bottom panel's bar.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include "support/Contrast.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/controls/ui/NumericUpDown.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/controls/ui/Slider.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "fakes/FakeClock.h"
#include "platform/ui/widgets/MouseCapture.h"

namespace {

using namespace editor::controls;
using namespace editor::controls::ui;
using namespace editor::controls::skins;

using qvtest::SendMouse;
// A move has no button of its own, so the buttons kept down are passed apart; a drag passes the
// left one in Held.
void Move(QWidget* w, QPointF pos, Qt::MouseButtons held = Qt::NoButton) {
  SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}
void Press(QWidget* w, QPointF pos, Qt::MouseButton b = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseButtonPress, pos, b, b);
}
// Qt reports the buttons still down after the event, so a release carries none while a press
// carries its own.
void Release(QWidget* w, QPointF pos, Qt::MouseButton b = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}

class ControlWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::EnsureQtApp();
    window = std::make_unique<QWidget>();
    window->resize(600, 200);
  }
  // The capture is shared by the whole program. It is let go here, while the window and its
  // children still exist, so the next test doesn't start with a widget that is gone.
  void TearDown() override { platform::ui::ReleaseCapture(); }
  std::unique_ptr<QWidget> window;
};

// Positions are in the button's own pixels: it is 85 wide, so x = 120 and 130 lie outside. The
// widgets made with new belong to the window, which deletes them.
TEST_F(ControlWidgetsTest, AButtonLeftWhileHeldRaisesNoClickWhenReleasedOutside) {
  auto* b = new userButton(window.get());
  b->setGeometry(10, 10, 85, 25);
  b->Update("OK");
  window->show();
  QSignalSpy clicks(b, &userButton::Click), hovers(b, &userButton::MouseHover);
  Move(b, {20, 10});
  // The first move over the button only takes the capture; the hover is raised by the second.
  // Tests that need the hover look therefore move twice.
  EXPECT_EQ(platform::ui::GetCapture(), b);
  EXPECT_EQ(hovers.count(), 0);
  Move(b, {21, 10});
  EXPECT_EQ(hovers.count(), 1);
  Press(b, {21, 10});
  // Qt goes on delivering to the pressed button: the move outside ends the tracking, and the
  // release outside belongs to whatever lies under the pointer.
  Move(b, {120, 10}, Qt::LeftButton);
  EXPECT_EQ(platform::ui::GetCapture(), nullptr);
  Move(b, {130, 10}, Qt::LeftButton);
  Release(b, {130, 10});
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(b->Logic().PaintState(), PushButtonLogic::kNormal);
  // Pressing and releasing over it clicks once.
  Move(b, {20, 10});
  Press(b, {20, 10});
  Release(b, {20, 10});
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlWidgetsTest, EachReleaseOfADoubleClickClicks) {
  auto* b = new userButton(window.get());
  window->show();
  QSignalSpy clicks(b, &userButton::Click);
  Press(b, {5, 5});
  Release(b, {5, 5});
  // Qt sends the second press of a double click as this event in place of a plain press, so the
  // button has to take it as a press for the second release to click.
  SendMouse(b, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  Release(b, {5, 5});
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ControlWidgetsTest, LeavingAHoveredButtonCountsAsAMoveOutside) {
  auto* b = new userButton(window.get());
  b->setGeometry(10, 10, 85, 25);
  window->show();
  Move(b, {20, 10});
  Move(b, {20, 10});
  EXPECT_EQ(b->Logic().PaintState(), PushButtonLogic::kHover);
  // A leave event carries no position. The button must still end its tracking and give up the
  // capture, as it does on a move outside.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(b, &leave);
  EXPECT_EQ(b->Logic().PaintState(), PushButtonLogic::kNormal);
  EXPECT_FALSE(b->Logic().IsTracking());
  EXPECT_EQ(platform::ui::GetCapture(), nullptr);
}

TEST_F(ControlWidgetsTest, EnterAndReturnClickAButtonAndSpaceDoesNot) {
  auto* b = new userButton(window.get());
  window->show();
  QSignalSpy clicks(b, &userButton::Click);
  Key(b, Qt::Key_Return);
  Key(b, Qt::Key_Enter);
  Key(b, Qt::Key_Space);
  // Three keys were sent and two of them count; Space, which clicks a plain Qt button, does
  // nothing here.
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ControlWidgetsTest, AButtonSliceDrawnScaledToA25PixelFaceCovers3By25Pixels) {
  const QColor marker(255, 0, 255);
  SurfacePainter surface(window.get(), 15);
  // A background colour the picture doesn't have marks each pixel the drawing left alone.
  surface.SetBackground(marker);
  surface.Resize(QSize(10, 30));
  // The sizes are in twips, 15 to a pixel: 45 is 3 pixels and 375 is 25. The surface is larger
  // than that, so drawing too far would show as well.
  surface.Draw(ResourceFrmEntry("picButtonCenter"), {0, 0, 45, 375});
  const QImage shown = surface.Snapshot();
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(shown.pixelColor(x, y) != marker, x < 3 && y < 25) << x << "," << y;
}

TEST_F(ControlWidgetsTest, AFaceShowsItsCentrePictureAndCapsAtNaturalHeight) {
  auto* b = new userButton(window.get());
  // At 26 pixels the face is as high as its pictures, so the slices can be compared pixel for
  // pixel without scaling. The right cap starts at 85 - 3 = 82.
  b->setGeometry(0, 0, 85, 26);
  b->Update("");
  window->show();
  const QImage face = b->Snapshot();
  EXPECT_EQ(face.copy(42, 0, 3, 26), ResourceFrm().Picture("picButtonCenter"));
  EXPECT_EQ(face.copy(0, 0, 3, 26), ResourceFrm().Picture("picButtonLeft"));
  EXPECT_EQ(face.copy(82, 0, 3, 26), ResourceFrm().Picture("picButtonRight"));
}

TEST_F(ControlWidgetsTest, ACloseBoxClickLeavesItsHoverPicture) {
  auto* c = new WinClosebtn(window.get());
  c->move(500, 5);
  window->show();
  QSignalSpy clicks(c, &WinClosebtn::Click);
  // The right button is used on purpose: the close box clicks for it too. Afterwards the pointer
  // is still over the box, so the hover picture stays.
  Press(c, {5, 5}, Qt::RightButton);
  Release(c, {5, 5}, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(c->Snapshot().copy(0, 0, 27, 20), ResourceFrm().Picture("picCloseUp"));
}

TEST_F(ControlWidgetsTest, AnImageButtonShowsItsIconOnePixelIn) {
  auto* b = new UserImgButton(window.get());
  b->setGeometry(0, 0, 90, 26);
  b->Update("Add", "picAddFile");
  window->show();
  EXPECT_EQ(b->Snapshot().copy(1, 1, 35, 24), ResourceFrm().Picture("picAddFile"));
}

TEST_F(ControlWidgetsTest, ACheckBoxPressTogglesAndPaintsThePressedMark) {
  auto* c = new CheckBox(window.get());
  c->setGeometry(10, 50, 120, 17);
  c->Update("Loop");
  window->show();
  QSignalSpy toggled(c, &CheckBox::Toggled);
  // The box toggles on the press alone; no release is sent before the checks.
  Press(c, {5, 8});
  EXPECT_TRUE(c->checked);
  EXPECT_EQ(toggled.count(), 1);
  // The 13-pixel mark sits in the middle of the 17-pixel height, (17 - 13) / 2 = 2 from the top.
  // The picture of this name is the one shown while a checked box is held down.
  EXPECT_EQ(c->Snapshot().copy(0, 2, 13, 13), ResourceFrm().Picture("picUnCheckDown"));
  c->Enabled = false;
  c->show();
  EXPECT_EQ(c->Logic().PaintState(), 7);
}

TEST_F(ControlWidgetsTest, SliderPressOnTheThumbSetsTheValueAndItsPointer) {
  auto* s = new Slider(window.get());
  s->setGeometry(10, 100, 150, 30);
  s->Value = 50;
  s->UpdateValue();
  window->show();
  // The slider keeps its own height of 17, whatever setGeometry asked for.
  EXPECT_EQ(s->height(), 17);
  QSignalSpy changed(s, &Slider::ValueChanged);
  Move(s, {75, 8});
  Press(s, {75, 8});
  // The press takes the value from the pointer, so even one on the thumb moves it a little, here
  // from 50, and raises one change.
  EXPECT_NEAR(s->Value, 50.3597, 1e-4);
  EXPECT_EQ(changed.count(), 1);
  // The two pointers are told apart by their hot spots: (10, 13) while the thumb is held and (7,
  // 7) after the release.
  EXPECT_EQ(s->cursor().hotSpot(), QPoint(10, 13));
  Release(s, {75, 8});
  EXPECT_EQ(s->cursor().hotSpot(), QPoint(7, 7));
}

TEST_F(ControlWidgetsTest, NumericUpDownClampsWhenShownAndTakesEnteredNumbers) {
  auto* n = new NumericUpDown(window.get());
  n->move(300, 50);
  // Setting the field doesn't clamp it; showing the control does, from 250 to 100. The spy is made
  // before the window is shown because that raises the first change.
  n->val = 250;
  QSignalSpy changed(n, &NumericUpDown::ValueChanged);
  window->show();
  EXPECT_EQ(n->val, 100);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(n->size(), QSize(75, 22));
  n->TextBox()->setText("3.5");
  Key(n->TextBox(), Qt::Key_Return);
  // 3.5 is rounded to the whole number 4, and the box is rewritten to match.
  EXPECT_EQ(n->val, 4);
  EXPECT_EQ(n->TextBox()->text(), "4");
  EXPECT_EQ(changed.count(), 2);
  // The arrow steps on the press, and with the middle button too: 4 becomes 5. Its picture is the
  // last 23 pixels of the control, from 75 - 23 = 52.
  Press(n->Arrow(NumericUpDownLogic::kRight), {5, 5}, Qt::MiddleButton);
  EXPECT_EQ(n->val, 5);
  EXPECT_EQ(n->Snapshot().copy(52, 0, 23, 22), ResourceFrm().Picture("picNumRightDown"));
}

TEST_F(ControlWidgetsTest, TheProgressBarDrawsIntoTheBottomPanelItems) {
  // The installed clock is owned by Clocks from the next line on; this pointer only serves to move
  // the time, and must not be used after the old clock is put back at the end.
  auto* clock = new qvtest::FakeClock;
  auto savedClock = platform::ui::Clocks::Install(std::unique_ptr<platform::ui::Clock>(clock));
  BottomPanelItems items = MakeBottomPanelItems(window.get());
  items.ProgBarPic->move(60, 150);
  window->show();
  ASSERT_EQ(items.ProgBarPic->width(), 449);
  ASSERT_EQ(items.ProgBarPic->height(), 17);
  StatusProgressBar& bar = ui::CreateAppProgressBar(items);
  EXPECT_EQ(editor::core::AppProgressBar(), &bar);
  // The guide text and the bar with its label take turns: when one is shown, the other is hidden,
  // both at the start and after each MakeVisible.
  EXPECT_TRUE(items.ProgBarPic->isHidden());
  EXPECT_TRUE(items.ProgressLbl->isHidden());
  EXPECT_FALSE(items.StatusGuidsLbl->isHidden());
  bar.MakeVisible(true);
  EXPECT_TRUE(bar.MakeVisible());
  EXPECT_TRUE(items.StatusGuidsLbl->isHidden());
  bar.CurrentProgress(0.3f);
  EXPECT_EQ(items.ProgressLbl->text(), "Progress:");
  // The bar's painting is tied to a time interval. Moving the clock on by exactly that much lets
  // the second update repaint, and the caption gains its star.
  clock->Advance(StatusProgressBar::kPaintIntervalMs);
  bar.CurrentProgress(1);
  EXPECT_EQ(items.ProgressLbl->text(), "Progress: * ");
  const QImage shown = items.ProgBarPic->Snapshot();
  const QImage& rightCap = Menuresfrm().Picture("picProgressRight");
  // At full progress the right cap ends at the bar's inner width: 449 - 3 = 446.
  EXPECT_EQ(shown.copy(446, 0, 3, 17), rightCap);
  EXPECT_EQ(shown.copy(0, 0, 3, 17), Menuresfrm().Picture("picProgressLeft"));
  EXPECT_EQ(shown.copy(201, 0, 3, 17), Menuresfrm().Picture("picProgressMiddle"));
  bar.MakeVisible(false);
  EXPECT_FALSE(items.StatusGuidsLbl->isHidden());
  // The app-wide bar is taken away before the test's window and panel items are gone.
  editor::core::SetAppProgressBar(nullptr);
  platform::ui::Clocks::Install(std::move(savedClock));
}

}  // namespace

namespace {

// A check box and an option button, enabled (unchecked) and disabled, on the dialogs' grey.
TEST(DisabledLook, MarksAndCaptionsStayReadableAndDimmerThanEnabled) {
  // This test has no fixture, so it makes sure of the Qt application itself before the first
  // widget.
  qvtest::EnsureQtApp();
  QWidget window;
  window.resize(170, 80);
  auto* onCheck = new CheckBox(&window);
  auto* offCheck = new CheckBox(&window);
  auto* onOption = new OptionBtn(&window);
  auto* offOption = new OptionBtn(&window);
  int top = 2;
  // Rows 17 pixels high with 2 between them: the tops are 2, 21, 40 and 59, and the last row ends
  // at 76 of the window's 80.
  for (TwoStateWidget* w : std::initializer_list<TwoStateWidget*>{onCheck, offCheck, onOption, offOption}) {
    w->setGeometry(4, top, 160, 17);
    top += 19;
    w->Update(w == onCheck || w == offCheck ? "Loop" : "Mono");
  }
  offCheck->Enabled = false;
  offOption->Enabled = false;
  offCheck->show();
  offOption->show();
  window.show();
  // The whole window is grabbed rather than one widget, so each caption is measured on the
  // background it is really seen against.
  const QImage shot = window.grab().toImage();
  EXPECT_FALSE(qvtest::SaveScreenshot(shot, "TwoState-disabled").isEmpty());
  // The left 16 pixels are cut off to keep the 13-pixel mark out, so that only the caption counts.
  auto caption = [&](QWidget* w) { return qvtest::PeakContrast(shot, w->geometry().adjusted(16, 0, 0, 0), QColor(65, 65, 65)); };
  for (QWidget* off : {static_cast<QWidget*>(offCheck), static_cast<QWidget*>(offOption)})
    EXPECT_GE(caption(off), 4.5);
  // Being readable isn't enough: a disabled caption must also stand out less than the enabled one
  // of the same kind and text.
  EXPECT_LT(caption(offCheck), caption(onCheck));
  EXPECT_LT(caption(offOption), caption(onOption));

  // The generated disabled marks: the mark against its field and against the grey behind it.
  struct Mark {
    const char* name;
    // A pixel inside the mark's field; its colour is read from the picture and is what the mark is
    // measured against.
    QPoint field;
  };
  for (const Mark m : {Mark{"picCheckDis", {2, 3}}, Mark{"picOptionDis", {2, 5}}}) {
    const QImage mark = ResourceFrm().Picture(m.name).convertToFormat(QImage::Format_RGB32);
    // Puts the picture's name into a failure message, as both marks go through the same checks.
    SCOPED_TRACE(m.name);
    EXPECT_GE(qvtest::PeakContrast(mark, mark.rect(), mark.pixelColor(m.field)), 3.0);
    EXPECT_GE(qvtest::PeakContrast(mark, mark.rect(), QColor(65, 65, 65)), 3.0);
  }
}

}  // namespace
