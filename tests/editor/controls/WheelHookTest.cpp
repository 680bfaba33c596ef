// The wheel hook on real windows with a recording zoom action: one zoom per notch, then the
// scroll code, and the event goes on to the window.
#include <gtest/gtest.h>

#include <QWheelEvent>
#include <vector>

#include "editor/controls/ui/WheelHook.h"
#include "support/QtTestApp.h"

namespace {

using namespace editor::controls::ui;

// A window that counts the wheel events it receives.
class WheelWindow : public QWidget {
 public:
  using QWidget::QWidget;
  int wheels = 0;

 protected:
  // Counts the event and then ignores it, so Qt goes on to offer it to the parent widget.
  void wheelEvent(QWheelEvent* e) override {
    ++wheels;
    e->ignore();
  }
};

void Wheel(QWidget* w, QPoint angle) {
  // The pixel delta passed below stays empty, so the angle alone carries the movement.
  const QPointF pos(5, 5);
  QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w, &e);
}

class WheelHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::EnsureQtApp();
    BindWheelZoom([this](QWidget* w, int mode, QPointF) { log.push_back({w, mode, -1}); });
  }
  // The bound action captures this fixture, so it must be unbound before the fixture goes away.
  void TearDown() override { BindWheelZoom({}); }
  // A zoom entry has its mode, 1 or 2, and scroll -1; a scroll entry has zoom 0 and its code.
  struct Entry {
    QWidget* window;
    int zoom;
    int scroll;
  };
  void Handle(QWidget* w) {
    SetWheelScrollHandler(w, [this, w](int code) { log.push_back({w, 0, code}); });
  }
  std::vector<Entry> log;
};

TEST_F(WheelHookTest, NotchesZoomOnceThenScroll) {
  WheelWindow frame;
  frame.resize(200, 100);
  frame.show();
  EXPECT_TRUE(HookWindowWheel(&frame));
  EXPECT_TRUE(HookWindowWheel(&frame)) << "a second hook changes nothing";
  EXPECT_TRUE(frame.property("OldWndProc").isValid());
  Handle(&frame);
  struct Case {
    int delta;
    int zoom;  // 0: none
    int code;
  };
  for (const Case c : {Case{120, 1, 0}, Case{-120, 2, 1}, Case{240, 0, 2}, Case{30, 0, 2}, Case{0, 0, 3}}) {
    log.clear();
    const int before = frame.wheels;
    Wheel(&frame, {0, c.delta});
    std::vector<int> seen;
    // Adding 10 keeps zoom modes apart from scroll codes: a delta of 120 must give 11 and then 0,
    // and 30 just 2.
    for (const Entry& e : log) seen.push_back(e.zoom ? 10 + e.zoom : e.scroll);
    const std::vector<int> expected = c.zoom ? std::vector<int>{10 + c.zoom, c.code} : std::vector<int>{c.code};
    EXPECT_EQ(seen, expected) << c.delta;
    EXPECT_EQ(frame.wheels, before + 1) << "the event reaches the window";
  }
  log.clear();
  // The vertical part is 0 as in the last case above, which gave code 3, yet a sideways turn must
  // log nothing.
  Wheel(&frame, {120, 0});  // sideways only
  EXPECT_TRUE(log.empty());
}

TEST_F(WheelHookTest, TheInnermostHookedWindowTakesTheNotch) {
  WheelWindow frame;
  frame.resize(300, 200);
  auto* editor = new WheelWindow(&frame);
  editor->setGeometry(10, 10, 200, 150);
  auto* inner = new WheelWindow(editor);
  inner->setGeometry(5, 5, 50, 50);
  frame.show();
  HookWindowWheel(&frame);
  HookWindowWheel(editor);
  // The event goes to the unhooked inner window. The editor around it takes the notch, and the
  // hooked frame must not zoom a second time.
  Wheel(inner, {0, 120});
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].window, editor);
  EXPECT_EQ(log[0].zoom, 1);
}

TEST_F(WheelHookTest, DestroyedWindowsLeaveNoHook) {
  // Later counts are compared with this one, so hooks that already exist do not matter.
  const int before = HookedWheelWindows();
  {
    QWidget w;
    HookWindowWheel(&w);
    EXPECT_EQ(HookedWheelWindows(), before + 1);
  }
  EXPECT_EQ(HookedWheelWindows(), before);
  QWidget kept;
  HookWindowWheel(&kept);
  UnhookWindowWheel(&kept);
  EXPECT_FALSE(kept.property("OldWndProc").isValid());
  EXPECT_FALSE(IsWheelHooked(&kept));
}

}  // namespace
