// The wheel's zoom around the mouse line on a real slot of the application core.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "editor/core/WheelZoom.h"
#include "editor/core/slots/MonkSlot.h"

namespace {

using namespace editor::core;

class WheelZoom : public qvtest::CoreTest {
 protected:
  // A current file of Length samples viewing Start..Start + View − 1 at 0.5 pixels a sample.
  MonkSlot& Viewing(int32_t length, int32_t start, int32_t view) {
    const int32_t no = NewSlot(length);
    CurrentMonkNo = no;
    MonkSlot& s = Slot(no);
    s.ViewStart = start;
    s.ViewLength = view;
    s.PixelsPerSample = 0.5;
    s.ViewFitsFile = true;
    return s;
  }
};

TEST_F(WheelZoom, TheSampleUnderTheMouseKeepsItsPlace) {
  struct Case {
    int16_t mode;
    int32_t start, view;
    double mouseX;
    int32_t newStart, newView;
  };
  const Case cases[] = {
      {1, 1001, 1000, 200, 1161, 600},   // mouse on 1401: 240 samples in before, 400 × 0.6 after
      {2, 1001, 1000, 200, 734, 1667},   // out: 400 / 0.6 = 667 samples before the mouse
      {1, 1001, 20, 5, 1001, 20},        // shorter than 21: not zoomed in
      {2, 1, 100000, 10, 1, 100000},     // the whole file in view: not zoomed out
      {2, 99001, 1000, 400, 98333, 1667},  // pushed back inside the file's end
      {7, 1001, 1000, 200, 1001, 1000},  // no such mode
  };
  for (const Case& c : cases) {
    MonkSlot& s = Viewing(100000, c.start, c.view);
    WheelZoomAtMouse(c.mode, c.mouseX);
    EXPECT_EQ(s.ViewStart, c.newStart) << c.mode << " " << c.view;
    EXPECT_EQ(s.ViewLength, c.newView) << c.mode << " " << c.view;
    EXPECT_FALSE(s.ViewFitsFile) << "cleared for every mode";
  }
}

TEST_F(WheelZoom, NoCurrentFileDoesNothing) {
  MonkSlot& s = Viewing(1000, 1, 500);
  CurrentMonkNo = 0;
  WheelZoomAtMouse(1, 10);
  EXPECT_EQ(s.ViewLength, 500);
  EXPECT_TRUE(s.ViewFitsFile);
}

}  // namespace
