// The application core's display calls reach the editor's one display once it is installed.
#include "DisplayFixture.h"
#include "editor/core/Neighbours.h"
#include "editor/display/DisplayMod.h"
#include "editor/program/DisplayBinding.h"

namespace qvtest {
namespace {

using Binding = DisplayTest;

// Swaps out the installed wave display, installs the editor's own, and draws a 500-sample mono
// file through the core's Display(). Results are read from the slot and from the editor's display
// object, so both core calls must have landed there. The earlier display goes back last, because
// the installation outlives the test.
TEST_F(Binding, TheCoresRedrawDrawsTheEditorsDisplay) {
  Fill(1, 1000, std::vector<int16_t>(500, 4000));
  auto previous = editor::core::WaveDisplays::Install(nullptr);
  editor::program::InstallWaveDisplay();
  editor::display::DisplayMod& shown = editor::display::WaveDisplay();
  shown.FitToWindow(300, 200);
  editor::core::Display().RedrawWaveWindow();
  EXPECT_EQ(Slot().DrawnWidth, 300);
  EXPECT_EQ(shown.ReadOuts.DisplayDurSmpLbl, "500");
  Settings().ShowHhmmss = 0;
  Slot().SelectionStart = Slot().SelectionEnd = 9;
  editor::core::Display().ShowSelectionViewInfo(false);
  EXPECT_EQ(shown.ReadOuts.SelectLbl[1], "9");
  editor::core::WaveDisplays::Install(std::move(previous));
}

}  // namespace
}  // namespace qvtest
