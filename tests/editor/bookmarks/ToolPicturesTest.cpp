// The bookmark strips' tool pictures under the painting picture manager: hover, press, leave and
// the text tip's place on the frame's tip timers.
#include <gtest/gtest.h>

#include <memory>

#include "../core/CoreFixture.h"
#include "editor/bookmarks/ToolPictures.h"
#include "editor/mainwindow/TooltipTimers.h"
#include "editor/tabmenu/ui/ToolImgPainter.h"

namespace {

using namespace editor::bookmarks;

// A 2 × 1 picture of RGB(160, 160, 160) with the drawing over it.
struct Picture : BookmarkToolPicture {
  std::string tip;
  bool captured = false, covered = false;
  platform::image::Pixels drawing;
  platform::image::Pixels OwnPicture() const override { return {2, 1, {0xFFA0A0A0u, 0xFFA0A0A0u}}; }
  void Draw(const platform::image::Pixels& d) override {
    drawing = d;
    covered = true;
  }
  void ClearDrawing() override { covered = false; }
  double Width() const override { return 2; }
  double Height() const override { return 1; }
  std::string ToolTipText() const override { return tip; }
  void SetCapture(bool on) override { captured = on; }
};

class ToolPics : public qvtest::CoreTest {
 protected:
  ToolPics() { previous_ = editor::core::ToolImages::Install(std::make_unique<editor::tabmenu::ui::ToolImgPainter>()); }
  ~ToolPics() override {
    editor::core::ToolImages::Install(std::move(previous_));
    ToolPicPressed = false;
  }
  editor::mainwindow::TooltipTimers tips;
  ToolTipScreen screen{100, 200, 1920, 1080, 15, 15, 900, 300};

 private:
  std::unique_ptr<editor::core::ToolImgClass> previous_;
};

TEST_F(ToolPics, HoverBrightensPressDarkensAndTheTipWaitsBelowThePointer) {
  Picture a, b;
  a.tip = "Add bookmark";
  ToolPicMouseMove(a, 0, 0, 1, 0, screen, tips);
  ASSERT_TRUE(a.covered);
  EXPECT_TRUE(a.captured);
  EXPECT_EQ(a.drawing.argb[0], 0xFFB8C0B8u);  // (184, 192, 184)
  EXPECT_TRUE(tips.ToolPicHovered);
  EXPECT_EQ(tips.ToolTipText, "Add bookmark ");
  EXPECT_EQ(tips.ToolTipPlace, (std::array<double, 4>{1500, 3375, 900, 300}));
  EXPECT_TRUE(tips.BtnToolTipShowTimer().Enabled());
  EXPECT_TRUE(tips.BtnToolTipAutoHideTimer().Enabled());
  // Moves inside change nothing; a press darkens it and later moves wait for the release.
  ToolPicMouseMove(a, 0, 0, 2, 1, screen, tips);
  ToolPicMouseDown(a, 0);
  EXPECT_EQ(a.drawing.argb[1], 0xFF808880u);  // (128, 136, 128)
  ToolPicMouseMove(a, 0, 0, 50, 50, screen, tips);
  EXPECT_TRUE(a.covered);
  ToolPicMouseUp(a, 0, tips);
  EXPECT_FALSE(a.covered);
  EXPECT_FALSE(tips.ToolPicHovered);
  EXPECT_FALSE(ToolPicPressed);

  // Straight onto a neighbour: the first is restored and lets the mouse go, then the neighbour
  // lights up on the next move.
  ToolPicMouseMove(a, 0, 0, 1, 0, screen, tips);
  ToolPicMouseMove(a, 0, 0, 3, 0, screen, tips);
  EXPECT_FALSE(a.covered);
  EXPECT_FALSE(a.captured);
  EXPECT_TRUE(tips.BtnToolTipHideTimer().Enabled());
  ToolPicMouseMove(b, 1, 0, 0, 0, screen, tips);
  EXPECT_TRUE(b.covered);

  // Near the screen's right and bottom edges the tip stays on the screen.
  ToolPicMouseUp(b, 1, tips);
  screen.PointerX = 1910;
  screen.PointerY = 1070;
  ToolPicMouseMove(a, 0, 0, 0, 0, screen, tips);
  EXPECT_EQ(tips.ToolTipPlace, (std::array<double, 4>{1920 * 15 - 900, 1080 * 15 - 300, 900, 300}));
}

}  // namespace
