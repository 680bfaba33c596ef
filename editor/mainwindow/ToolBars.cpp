/*
 * Lays out two tool bars as rows of fold arrows, buttons and display panels, and answers which
 * button lies at a point. One template, Flow, walks the layout for two passes:
 * ArrangeDisplayPanels only counts rows to set the bar heights, while BuildToolBars paints, fills
 * HitRows and places the panels. Sharing the walk keeps the counted heights in step with what is
 * painted. Folding changes the saved state, then arranges, builds and refreshes in that order.
 */
#include "editor/mainwindow/ToolBars.h"

#include <algorithm>
#include <cmath>

#include "editor/core/ToolImgClass.h"
#include "editor/core/base/Settings.h"

namespace editor::mainwindow {

namespace {

constexpr int32_t kMinRowWidth = 500;

int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

bool PanelUnfolded(int32_t n) {
  return UnfoldedValue(editor::core::GetIniValue("ToolButton", DisplayVisibleKey(n), "1"));
}

// What a layout pass does at each place; the counting pass of ArrangeDisplayPanels does nothing.
struct CountOnly {
  // Flow calls these four members by name on either pass, so their parameters must stay in step
  // with those of Painting in BuildToolBars.
  void Row(int32_t, int32_t) const {}
  void Arrow(int32_t, int32_t, bool, int32_t, int32_t) const {}
  void Button(int32_t, int32_t, int32_t, int32_t, int32_t) const {}
  void Panel(int32_t, int32_t, int32_t) const {}
};

ToolBars* frameToolBars = nullptr;

}  // namespace

ToolBars* FrameToolBars() { return frameToolBars; }
void SetFrameToolBars(ToolBars* bars) { frameToolBars = bars; }

int32_t ToolBars::InnerWidthPixels() const {
  // Without a width source the result is 0, and the 500 minimum in Flow then decides the row
  // width. 12000 twips at 15 per pixel give 800.
  const double twips = ScaleWidthTwips ? ScaleWidthTwips() : 0.0;
  return Nearest(twips / TwipsPerPixelX);
}

void ToolBars::SetPanelWidths() {
  // Flow reads these widths, so both passes call this first.
  for (int32_t n = 1; n <= 4; ++n) {
    DisplayPanelPlace& p = Panels[static_cast<size_t>(n)];
    p.Folded = !PanelUnfolded(n);
    p.Width = p.Folded ? kFoldedWidth : kPanelWidths[static_cast<size_t>(n)];
  }
}

// Flows the groups and then the panels over both bars. Rows[bar] counts the bar's rows (panels
// that open a row count too). The row rules: a new row starts at x 1, (row - 1) × (H + 3) + 2 from
// the bar's top; a row is at most Wp wide (never under 500), bar 2's first two rows Wp less the
// level display's width (never under 500), worked out again for each group and each panel.
template <class Place>
void ToolBars::Flow(const Place& place, std::array<int32_t, 3>& rows) {
  const auto& img = editor::core::ToolImg();
  const int32_t W = img.ButtonPicWidth, H = img.ButtonPicHeight, A = kArrowWidth;
  const int32_t wp = InnerWidthPixels();
  std::array<int32_t, 3> x{0, 1, 1}, top{0, 0, 0};
  auto limit = [&](int32_t bar) {
    // With wp 1600 the first two rows of bar 2 get 685; with wp 1200 the difference of 285 is
    // raised to 500. From row 3 on the full width counts.
    if (bar == 2 && rows[2] <= 2) return std::max(wp - kDispFrqVolPicTwips, kMinRowWidth);
    return std::max(wp, kMinRowWidth);
  };
  auto newRow = [&](int32_t bar) {
    x[static_cast<size_t>(bar)] = 1;
    const int32_t row = ++rows[static_cast<size_t>(bar)];
    top[static_cast<size_t>(bar)] = (row - 1) * (H + 3) + 2;
    place.Row(bar, top[static_cast<size_t>(bar)]);
  };
  rows = {0, 0, 0};
  newRow(1);
  newRow(2);
  for (int32_t g = 1; g <= Registry.GroupCount(); ++g) {
    const ToolGroupRec& group = Registry.Group(g);
    const int32_t bar = group.Bar;
    // This is a reference because newRow resets the same x to 1; a copy would go on from the old
    // row's end. The group's Bar must be 1 or 2, as it indexes these arrays.
    int32_t& bx = x[static_cast<size_t>(bar)];
    // The limit is taken once for the group, so a group that wraps from row 2 to row 3 of bar 2
    // keeps the narrower limit until it ends.
    const int32_t L = limit(bar);
    if (group.Visible) {
      // Asks for the width of a button besides the arrow, so that an open group's arrow does not
      // start a row's end with no button following it.
      if (bx + A + W + 1 > L) newRow(bar);
      bx += 1;
      place.Arrow(bar, g, false, bx, top[static_cast<size_t>(bar)]);
      bx += A + 1;
      for (int32_t k = 1; k <= group.ButtonCount(); ++k) {
        if (!group.Buttons[static_cast<size_t>(k - 1)].Visible) continue;
        if (bx + W > L) newRow(bar);
        place.Button(bar, g, k, bx, top[static_cast<size_t>(bar)]);
        // One free pixel separates the buttons: in a new row with W 20 the arrow starts at 2, the
        // first button covers 11 to 30 and the second starts at 32.
        bx += W + 1;
      }
    } else {
      if (bx + A + 1 > L) newRow(bar);
      bx += 1;
      place.Arrow(bar, g, true, bx, top[static_cast<size_t>(bar)]);
      bx += A + 1;
    }
  }
  for (int32_t n = 1; n <= 4; ++n) {
    const int32_t bar = n == 1 ? 1 : 2;
    int32_t& bx = x[static_cast<size_t>(bar)];
    const int32_t width = Panels[static_cast<size_t>(n)].Width;
    // A panel's new row is only counted. place.Row is not called, so HitRows gets no entry for it,
    // and top keeps its old value, which is why panelTop is worked out from the row count.
    if (bx + width > limit(bar)) {
      bx = 1;
      ++rows[static_cast<size_t>(bar)];
    }
    const int32_t panelTop = (rows[static_cast<size_t>(bar)] - 1) * (H + 3) + 2;
    place.Panel(n, bx + 1, panelTop - 1);
    bx += width + 1;
  }
}

bool ToolBars::ArrangeDisplayPanels() {
  SetPanelWidths();
  std::array<int32_t, 3> rows{};
  Flow(CountOnly{}, rows);
  const int32_t tab = editor::core::ToolImg().ButtonPicTabHeight;
  bool changed = false;
  for (int32_t bar = 1; bar <= 2; ++bar) {
    const int32_t r = rows[static_cast<size_t>(bar)];
    // Half a row is left showing once there are four or more: with a tab height of 23 and 15 twips
    // per pixel, 2 rows give 720 and 4 or more give 1260.
    const double shown = r < 4 ? r : 3.5;
    const int32_t height = Nearest(TwipsPerPixelY * (tab + 1) * shown);
    if (height != BarHeightTwips[static_cast<size_t>(bar)]) {
      BarHeightTwips[static_cast<size_t>(bar)] = height;
      changed = true;
    }
  }
  return changed;
}

void ToolBars::BuildToolBars() {
  SetPanelWidths();
  if (Surface) {
    Surface->ClearBar(1);
    Surface->ClearBar(2);
  }
  // Painting appends rows and numbers the buttons from the list sizes, so the old rows have to go
  // before Flow runs.
  HitRows = {};
  auto& img = editor::core::ToolImg();
  const int32_t W = img.ButtonPicWidth, H = img.ButtonPicHeight;
  struct Painting {
    ToolBars& bars;
    editor::core::ToolImgClass& img;
    int32_t W, H;
    void Row(int32_t bar, int32_t top) const {
      ToolBarRowRec row;
      row.Top = top;
      row.Bottom = top + H - 1;
      bars.HitRows[static_cast<size_t>(bar)].push_back(row);
    }
    // back() is valid because Flow opens a row on both bars before it places anything.
    std::vector<ToolBarSpanRec>& Spans(int32_t bar) const { return bars.HitRows[static_cast<size_t>(bar)].back().Spans; }
    void Arrow(int32_t bar, int32_t g, bool folded, int32_t x, int32_t top) const {
      if (bars.Surface) bars.Surface->PaintFoldArrow(bar, folded, x, folded ? top : top - 1);
      Spans(bar).push_back({x, x + kArrowWidth - 1, g, 0});
    }
    void Button(int32_t bar, int32_t g, int32_t k, int32_t x, int32_t top) const {
      // The box reaches one pixel beyond the button's picture on each side and so frames it.
      if (bars.Surface) bars.Surface->FillBox(bar, x - 1, top - 1, x + W, top + H);
      auto& spans = Spans(bar);
      spans.push_back({x, x + W - 1, g, k});
      ToolButtonRec& b = bars.Registry.Button(g, k);
      // Row and Span are 1-based, since both sizes are read after the entry was added.
      b.Row = static_cast<int32_t>(bars.HitRows[static_cast<size_t>(bar)].size());
      b.Span = static_cast<int32_t>(spans.size());
      img.ShowNormalPicture(g, k);
    }
    void Panel(int32_t n, int32_t left, int32_t top) const {
      bars.Panels[static_cast<size_t>(n)].Left = left;
      bars.Panels[static_cast<size_t>(n)].Top = top;
    }
  };
  std::array<int32_t, 3> rows{};
  Flow(Painting{*this, img, W, H}, rows);
  int32_t g = 0, k = 0;
  Registry.GetGrpNoAndBtnIndexByName("Play Speed", g, k);
  // A group number of 0 must not reach Registry.Group, whose numbers start at 1.
  SpeedLabelsVisible = g != 0 && Registry.Group(g).Visible;
  // The layout may have moved the buttons, so the old hover no longer applies. It is cleared
  // before AfterBuild, which then sees the finished state.
  HoveredGroup = 0;
  HoveredButton = 0;
  if (AfterBuild) AfterBuild();
}

void ToolBars::ToolButtonAtPoint(int32_t bar, float x, float y, int32_t& group, int32_t& button) const {
  group = 0;
  button = 0;
  if (bar != 1 && bar != 2) return;
  for (const ToolBarRowRec& row : HitRows[static_cast<size_t>(bar)]) {
    // Rows lie three pixels apart, with H 20 at 2 to 21 and 25 to 44, so at most one can match and
    // the search ends with it. A point between rows or spans leaves both results 0.
    if (!(row.Top <= y && y <= row.Bottom)) continue;
    for (const ToolBarSpanRec& span : row.Spans) {
      if (span.Left <= x && x <= span.Right) {
        group = span.Group;
        button = span.Button;
        return;
      }
    }
    return;
  }
}

bool ToolBars::FoldToolGroup(int32_t g, const editor::core::MenuItems& menu) {
  if (g < 1 || g > Registry.GroupCount()) return false;
  ToolGroupRec& group = Registry.Group(g);
  group.Visible = !group.Visible;
  editor::core::SetIniValue("ToolButton", GroupVisibleKey(g), group.Visible ? "1" : "0");
  const bool changed = ArrangeDisplayPanels();
  BuildToolBars();
  // Has to follow the build, which calls ShowNormalPicture for each button it places; the refresh
  // then puts back the pictures that depend on state.
  RefreshToolButtons(menu);
  return changed;
}

bool ToolBars::FoldDisplayPanel(int32_t n, const editor::core::MenuItems& menu) {
  if (n < 1 || n > 4) return false;
  // The unfolded widths are 39 and 171, so a width of 8 identifies a folded panel. SetPanelWidths
  // must have run before; the new state goes only into the setting, which ArrangeDisplayPanels
  // reads back.
  const bool wasFolded = Panels[static_cast<size_t>(n)].Width == kFoldedWidth;
  editor::core::SetIniValue("ToolButton", DisplayVisibleKey(n), wasFolded ? "1" : "0");
  const bool changed = ArrangeDisplayPanels();
  BuildToolBars();
  RefreshToolButtons(menu);
  return changed;
}

}  // namespace editor::mainwindow
