// The list box, combo box, file list view and tab strip as widgets with real font metrics
// (Liberation Sans at 96 DPI) and real Qt events, with a screenshot of each look.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <cmath>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/FileListView.h"
#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/Tab.h"
#include "platform/ui/widgets/MouseCapture.h"
#include "DarkHost.h"
#include "support/Contrast.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::controls;
using namespace editor::controls::ui;
using qvtest::SendMouse;

// Moves report no button of their own; buttons kept down go in held.
void Move(QWidget* w, QPointF p, Qt::MouseButtons held = Qt::NoButton) {
  SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, held);
}
void Click(QWidget* w, QPointF p) {
  SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}
// The first move over a control only takes the mouse capture, the second one sets the hovered row,
// so both are needed.
void Hover(QWidget* w, QPointF p) {
  Move(w, p);
  Move(w, p);
}

// Gives each test a Qt application and a fresh dark window. Controls are created with new and
// owned by that window through their parent.
class ListWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::EnsureQtApp();
    window = qvtest::DarkHostWindow({360, 300});
  }
  // The capture is global and a hover leaves it held, so it is released while the widgets still
  // exist and cannot reach into the next test.
  void TearDown() override { platform::ui::ReleaseCapture(); }
  void Shot(QWidget* w, const char* name) { EXPECT_FALSE(qvtest::SaveScreenshot(w, name).isEmpty()) << name; }
  std::unique_ptr<QWidget> window;
};

TEST_F(ListWidgetsTest, ListBoxRowsHoverAndSelection) {
  auto* l = new ListBox(window.get());
  l->setGeometry(10, 10, 220, 160);
  window->show();
  const double h = l->Logic().RowHeight();
  EXPECT_NEAR(h, 251.25, 0.5) << "Arial 11.25 bold";
  const char* names[] = {"Line In", "Microphone", "CD Audio", "Stereo Mix", "Aux"};
  l->Clear();
  for (const char* n : names) l->Add(n);
  l->SelectIndex = 1;
  l->Update();
  QSignalSpy clicks(l, &ListBox::MouseClick);
  // The row height is rounded to whole twips before the 15-twip gap is added: 251.25 becomes 251,
  // the pitch 266.
  const double pitch = std::nearbyint(h) + 15;
  const double tpp = l->List()->TwipsPerPixel();
  // The middle of a row in pixels. At 15 twips a pixel, row 3 is at (90 + 3.5 * 266) / 15, about
  // 68.
  auto rowY = [&](int row) { return (90 + (row + 0.5) * pitch) / tpp; };
  Hover(l->List(), {40, rowY(3)});
  EXPECT_EQ(l->mouseIndex, 3);
  Shot(window.get(), "ListBox");
  SendMouse(l->List(), QEvent::MouseButtonPress, {40, rowY(2)}, Qt::LeftButton, Qt::LeftButton);
  // Selection and signal come with the press, before any release.
  EXPECT_EQ(l->SelectIndex, 2);
  EXPECT_EQ(clicks.count(), 1);
  SendMouse(l->List(), QEvent::MouseButtonRelease, {40, rowY(2)}, Qt::LeftButton, Qt::NoButton);
  // The release has to give the capture back, or later mouse events would still go to the list.
  EXPECT_EQ(platform::ui::GetCapture(), nullptr);
}

TEST_F(ListWidgetsTest, ListBoxScrollsWithItsStrip) {
  auto* l = new ListBox(window.get());
  l->setGeometry(10, 10, 220, 160);
  // The font fields count only with isFontChange set.
  l->isFontChange = true;
  l->fontNameU = "Arial";
  l->fontSizeU = 9;
  l->IsFontBold = false;
  window->show();
  EXPECT_NEAR(l->Logic().RowHeight(), 201.1, 0.5) << "Arial 9";
  // 30 rows of about 216 twips need some 6480, while the 160-pixel control offers at most 2400, so
  // the strip must appear.
  for (int i = 0; i < 30; ++i) l->Add(QString("Bookmark %1").arg(i + 1));
  l->SelectIndex = 4;
  l->Update();
  ASSERT_TRUE(l->Logic().ScrollVisible());
  EXPECT_TRUE(l->Strip()->isVisible());
  // Four pixels above the strip's lower end, on the down arrow. Each click there moves the thumb
  // 100 twips.
  const QPointF down(8, l->Strip()->height() - 4);
  for (int i = 0; i < 3; ++i) Click(l->Strip(), down);
  EXPECT_EQ(l->Logic().Bar().ThumbTop, 300);
  Shot(window.get(), "ListBox-scroll");
}

TEST_F(ListWidgetsTest, ComboBoxOpensOverItsSiblingsAndChooses) {
  auto* c = new ComboBox(window.get());
  c->setGeometry(10, 10, 160, 20);
  auto* below = new ListBox(window.get());
  below->setGeometry(10, 40, 220, 120);
  window->show();
  for (const char* n : {"No Offset", "Offset 1 byte", "Offset 2 bytes", "Offset 3 bytes"}) c->Add(n);
  c->SelectedIndex = 1;
  c->updateCombo();
  Shot(window.get(), "ComboBox");
  QSignalSpy chosen(c, &ComboBox::ItemChosen);
  Click(c->Box(), {40, 10});
  ASSERT_TRUE(c->Logic().ListVisible());
  // The logic rounds the list height to whole twips and the widget then rounds it to whole pixels,
  // hence the nested rounding; the closed box adds its 20 pixels.
  EXPECT_EQ(c->height(), 20 + static_cast<int>(std::nearbyint(std::nearbyint(4 * c->Logic().RowHeight()) / 15)));
  // Opening enlarges the combo itself, from y = 10 down across the list box at y = 40. Raising a
  // widget moves it to the end of its parent's children, which is the top of the stack.
  EXPECT_EQ(window->children().last(), c) << "raised above its siblings";
  const double row = c->Logic().RowHeight() / 15;
  Hover(c->List(), {30, row * 2.5});
  EXPECT_EQ(c->mouseIndex, 2);
  Shot(window.get(), "ComboBox-open");
  Click(c->List(), {30, row * 2.5});
  EXPECT_EQ(chosen.count(), 1);
  EXPECT_EQ(c->SelectedIndex, 2);
  // Choosing closes the list, and the control shrinks back to the box alone.
  EXPECT_EQ(c->height(), 20);
}

// Disabled, the combo box dims like a disabled text box: its face and text come closer to the
// dialog's grey.
TEST_F(ListWidgetsTest, ADisabledComboBoxLooksDisabled) {
  auto* on = new ComboBox(window.get());
  on->setGeometry(10, 10, 160, 20);
  auto* off = new ComboBox(window.get());
  off->setGeometry(10, 40, 160, 20);
  window->show();
  for (ComboBox* c : {on, off}) {
    c->Add("Rock");
    c->SelectedIndex = 0;
    c->updateCombo();
  }
  // Disabling a widget disables its children too, so the inner Box is affected along with the
  // combo.
  off->setEnabled(false);
  Shot(window.get(), "ComboBox-disabled");
  const QImage shot = window->grab().toImage();
  const QColor grey(65, 65, 65);
  // The margins cut off the frame and, on the right, the 24 pixels with the arrow, so that the
  // text decides the peak contrast.
  const double onText = qvtest::PeakContrast(shot, on->geometry().adjusted(2, 2, -24, -2), grey);
  const double offText = qvtest::PeakContrast(shot, off->geometry().adjusted(2, 2, -24, -2), grey);
  EXPECT_LT(offText, onText);
  // The centre pixel lies to the right of the short text and so shows the face itself.
  EXPECT_LT(qvtest::ContrastRatio(shot.pixelColor(off->geometry().center()), grey),
            qvtest::ContrastRatio(shot.pixelColor(on->geometry().center()), grey));
  // A click straight on the disabled box (its face or its arrow) opens no list and chooses
  // nothing; the same click opens the enabled one.
  int chosen = 0;
  QObject::connect(off, &ComboBox::ItemChosen, [&chosen] { ++chosen; });
  qvtest::ClickSkinned(off->Box());
  // Five pixels from the right edge, on the arrow.
  qvtest::SendMouse(off->Box(), QEvent::MouseButtonPress, QPointF(off->Box()->width() - 5, 10), Qt::LeftButton,
                    Qt::LeftButton);
  qvtest::SendMouse(off->Box(), QEvent::MouseButtonRelease, QPointF(off->Box()->width() - 5, 10), Qt::LeftButton,
                    Qt::NoButton);
  EXPECT_FALSE(off->List()->isVisible());
  // The widget and the logic each keep a visible state, so both are checked.
  EXPECT_FALSE(off->Logic().ListVisible());
  EXPECT_EQ(chosen, 0);
  qvtest::ClickSkinned(on->Box());
  EXPECT_TRUE(on->Logic().ListVisible());
  on->HideList();
  // The dimmed look alone leaves the box working.
  on->SetDimmedLook(true);
  qvtest::ClickSkinned(on->Box());
  EXPECT_TRUE(on->Logic().ListVisible());
  on->HideList();
}

TEST_F(ListWidgetsTest, FixedHeightComboScrolls) {
  auto* c = new ComboBox(window.get());
  c->setGeometry(10, 10, 160, 20);
  c->IsFixedHeight = true;
  c->HeightFix = 1400;
  window->show();
  for (int i = 0; i < 20; ++i) c->Add(QString("Preset %1").arg(i + 1));
  c->updateCombo();
  Click(c->Box(), {40, 10});
  ASSERT_TRUE(c->Logic().ScrollVisible());
  // Integer division: 1400 / 15 gives 93, so the open control is 113 pixels high.
  EXPECT_EQ(c->height(), 20 + 1400 / 15);
  Click(c->Strip(), {8, c->Strip()->height() - 4.0});
  EXPECT_EQ(c->Logic().Bar().ThumbTop, 100);
  Hover(c->List(), {30, 40});
  Shot(window.get(), "ComboBox-fixed");
}

TEST_F(ListWidgetsTest, FileListViewSelectsWithCtrlFromItsOwnKeys) {
  auto* f = new FileListView(window.get());
  f->setGeometry(10, 10, 300, 200);
  window->show();
  f->Clear();
  for (const char* n : {"intro.wav", "take 1.wav", "take 2.wav", "voice over.mp3", "outro.wav"}) f->Add(n);
  f->Update();
  QSignalSpy presses(f, &FileListView::ItemMouseDown);
  const double row = f->Logic().RowHeight() / 15;
  // The margin is 90 twips, or 6 pixels, and rows follow without a gap, unlike in the list box.
  auto rowY = [&](int r) { return (90 / 15.0) + (r + 0.5) * row; };
  SendMouse(f->List(), QEvent::MouseButtonPress, {50, rowY(1)}, Qt::LeftButton, Qt::LeftButton);
  // Sent directly to the list, so the test does not depend on keyboard focus. The Ctrl state comes
  // from this key event and lasts for the following presses.
  QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  QCoreApplication::sendEvent(f->List(), &ctrl);
  SendMouse(f->List(), QEvent::MouseButtonPress, {50, rowY(3)}, Qt::LeftButton, Qt::LeftButton);
  int16_t count = 0;
  auto sel = f->GetSelectedIndex(count);
  // The count tells how many entries of the returned array are valid; they stand in the order of
  // the presses.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(sel[0], 1);
  EXPECT_EQ(sel[1], 3);
  EXPECT_EQ(presses.count(), 2);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
  QCoreApplication::sendEvent(f->List(), &up);
  EXPECT_FALSE(f->Logic().CtrlDown()) << "any key-up in the list ends the Ctrl state";
  Shot(window.get(), "FileListView");
}

TEST_F(ListWidgetsTest, FileListViewCheckBoxesAndBars) {
  auto* f = new FileListView(window.get());
  f->setGeometry(10, 10, 300, 200);
  f->IsCheckBox = true;
  window->show();
  f->Clear();
  for (int i = 0; i < 8; ++i) f->Add(QString("Bookmark %1").arg(i + 1));
  // The second argument is the number of rows in the first.
  f->SetSelectedIndex({0, 2, 5}, 3);
  f->Update();
  EXPECT_FALSE(f->Logic().ScrollVisible());
  Shot(window.get(), "FileListView-check");

  auto* g = new FileListView(window.get());
  g->setGeometry(10, 10, 300, 200);
  // The window is already on screen, and a child created after that stays hidden until it is shown
  // itself.
  g->show();
  g->Clear();
  // Both %1 marks in the path are replaced by one arg call. The long names bring up the horizontal
  // bar, the 40 rows the vertical one.
  for (int i = 0; i < 40; ++i)
    g->Add(QString("/home/user/Music/recordings/2026/session %1/a long take name %1.wav").arg(i + 1));
  g->SetSelectedIndex({3}, 1);
  g->Update();
  ASSERT_TRUE(g->Logic().ScrollVisible());
  ASSERT_TRUE(g->Logic().HScrollVisible());
  for (int i = 0; i < 3; ++i) Click(g->VStrip(), {9, g->VStrip()->height() - 4.0});
  Click(g->HStrip(), {g->HStrip()->width() - 4.0, 9});
  EXPECT_EQ(g->Logic().VBar().ThumbTop, 300);
  EXPECT_EQ(g->Logic().HBar().ThumbTop, 100);
  EXPECT_GE(g->Logic().HBar().ThumbSize, 400);
  Shot(window.get(), "FileListView-bars");
  // A new size lays the control out again: the bars stay over the list.
  g->resize(310, 210);
  // Later children are painted above earlier ones, so a higher index means the strip is over the
  // list.
  const auto order = g->children();
  EXPECT_GT(order.indexOf(g->VStrip()), order.indexOf(g->List()));
  EXPECT_GT(order.indexOf(g->HStrip()), order.indexOf(g->List()));
  EXPECT_TRUE(g->VStrip()->isVisible());
}

TEST_F(ListWidgetsTest, TabStripSizesItselfAndHovers) {
  window->resize(440, 60);
  auto* t = new Tab(window.get());
  t->move(10, 10);
  window->show();
  for (const char* c : {"Play Sound", "User Guide", "Display"}) t->Add(c);
  t->Update();
  // The tab strip sets its own width from its captions; the test only moves it. The 440-pixel
  // window leaves 10 pixels on either side.
  EXPECT_EQ(t->width(), 420);
  QSignalSpy changed(t, &Tab::SelectionChanged);
  // x = 20, 160 and 300 fall into tabs 0, 1 and 2.
  Hover(t, {300, 12});
  EXPECT_EQ(t->Logic().HoverIndex(), 2);
  Shot(window.get(), "Tab");
  SendMouse(t, QEvent::MouseButtonPress, {20, 12}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(changed.count(), 0) << "the selected tab";
  SendMouse(t, QEvent::MouseButtonPress, {160, 12}, Qt::LeftButton, Qt::LeftButton);
  // The press alone switches the tab; no release is sent.
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(t->SelectedIndex, 1);
}

}  // namespace
