// The selection, view and file-length read-outs.
#include "DisplayFixture.h"
#include "editor/core/base/TimeText.h"

namespace qvtest {
namespace {

using ReadOuts = DisplayTest;

// Compares the read-out texts after a redraw or a direct ShowSelectionViewInfo call. In each label
// array index 1 is the start, 2 the end and 0 the length, and this helper puts them in that order,
// selection before view. The file length has labels of its own, which are filled in samples and as
// time whatever ShowHhmmss says.
std::vector<QString> Six(const editor::display::ReadOutTexts& r) {
  return {r.SelectLbl[1], r.SelectLbl[2], r.SelectLbl[0], r.ViewLbl[1], r.ViewLbl[2], r.ViewLbl[0]};
}

// Lengths are end - start + 1, so an unset selection of 0 to 0 reads as 1, and a view of 200 from
// 101 ends at 300.
TEST_F(ReadOuts, SamplesOfTheSelectionTheViewAndTheFile) {
  FillSilence(1, 44100, 5000);
  Settings().ShowHhmmss = 0;
  Area(400, 200);
  display->RedrawWaveWindow();
  EXPECT_EQ(Six(display->ReadOuts), (std::vector<QString>{"0", "0", "1", "1", "5000", "5000"}));
  EXPECT_EQ(display->ReadOuts.DisplayDurSmpLbl, "5000");
  EXPECT_EQ(display->ReadOuts.DisplayDurTimLbl, QString::fromStdString(editor::core::SecondsToTimeText(5000 / 44100.0)));
  Slot().SelectionStart = Slot().SelectionEnd = 77;
  View(101, 200);
  neighbours.calls.clear();
  display->ShowSelectionViewInfo(false);
  EXPECT_EQ(Six(display->ReadOuts), (std::vector<QString>{"77", "77", "1", "101", "300", "200"}));
  EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"DrawSelViewTbl", "DrawFileInfo"}));
}

// A position is its sample number divided by the rate, so the view starts at 0.001 s, and 90000 to
// 150000 counts 60001 samples, or 60.001 s.
TEST_F(ReadOuts, TimesWithTheTimeSetting) {
  FillSilence(1, 1000, 600'000);
  Settings().ShowHhmmss = 1;
  Slot().SelectionStart = 90'000;
  Slot().SelectionEnd = 150'000;
  Area(400, 200);
  display->RedrawWaveWindow();
  auto t = [](double s) { return QString::fromStdString(editor::core::SecondsToTimeText(s)); };
  EXPECT_EQ(Six(display->ReadOuts), (std::vector<QString>{t(90), t(150), t(60.001), t(0.001), t(600), t(600)}));
  EXPECT_EQ(display->ReadOuts.DisplayDurTimLbl, "0:10:00");
  EXPECT_EQ(display->ReadOuts.DisplayDurSmpLbl, "600000");
}

TEST_F(ReadOuts, ADraggedSelectionLeavesTheFileLengthAlone) {
  FillSilence(1, 1000, 5000);
  Settings().ShowHhmmss = 0;
  Area(400, 200);
  display->RedrawWaveWindow();
  // Marker texts show whether the call writes these labels. The selection must come from the drag
  // fields, 10 to 40 being 31 samples.
  display->ReadOuts.DisplayDurSmpLbl = "kept";
  display->ReadOuts.DisplayDurTimLbl = "kept too";
  display->DragSelStart = 10;
  display->DragSelEnd = 40;
  display->ShowSelectionViewInfo(true);
  EXPECT_EQ(Six(display->ReadOuts), (std::vector<QString>{"10", "40", "31", "1", "5000", "5000"}));
  EXPECT_EQ(display->ReadOuts.DisplayDurSmpLbl, "kept");
  EXPECT_EQ(display->ReadOuts.DisplayDurTimLbl, "kept too");
}

// The document is left unfilled. The caption at index 3 still appears.
TEST_F(ReadOuts, AnEmptyFileShowsZeroLengthAndEmptyLabels) {
  Area(400, 200);
  display->RedrawWaveWindow();
  EXPECT_EQ(display->ReadOuts.DisplayDurSmpLbl, "0");
  EXPECT_EQ(display->ReadOuts.DisplayDurTimLbl, "0");
  EXPECT_EQ(Six(display->ReadOuts), std::vector<QString>(6, ""));
  EXPECT_EQ(display->ReadOuts.SelectLbl[3], "Selection:");
  EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"DrawSelViewTbl", "DrawFileInfo", "RefreshWindow"}));
}

}  // namespace
}  // namespace qvtest
