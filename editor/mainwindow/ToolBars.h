#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/MenuItems.h"
#include "editor/mainwindow/ToolButtonRegistry.h"

class QImage;

namespace editor::mainwindow {

// The pictures of the current button store that the frame shows beside the buttons: the fold
// arrows (left: the group is open, a click folds it) and the tempo panel's scales 0 to 2 and
// pointers 1 and 2, each with its top and height in pixels of the panel. The pictures belong to
// the store, which lives for the whole run.
struct ToolStorePictures {
  const QImage* FoldLeft = nullptr;
  const QImage* FoldRight = nullptr;
  struct Placed {
    const QImage* Picture = nullptr;
    int32_t Top = 0, Height = 0;
  };
  std::array<Placed, 3> TempoScale{};
  std::array<Placed, 3> TempoPointer{};  // index 0 unused
};

// One clickable place of a bar row: pixel columns Left..Right inclusive, the group, and the
// button's 1-based index in it (0: the group's fold arrow).
struct ToolBarSpanRec {
  int32_t Left = 0, Right = 0, Group = 0, Button = 0;
  bool operator==(const ToolBarSpanRec&) const = default;
};

// One row of a bar: pixel rows Top..Bottom inclusive (Bottom = Top + H - 1) and its spans, left
// to right.
struct ToolBarRowRec {
  int32_t Top = 0, Bottom = 0;
  std::vector<ToolBarSpanRec> Spans;
};

// Where the frame keeps the two bars' pictures (one pixel per unit, foreground black). Pixel
// coordinates are the bar's own.
class ToolBarSurface {
 public:
  virtual ~ToolBarSurface() = default;
  virtual void ClearBar(int32_t bar) = 0;
  // Fills the box with corners (X1, Y1) and (X2, Y2), both inclusive, in black.
  virtual void FillBox(int32_t bar, int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // The fold arrow, 8 pixels wide, top-left at (X, Y): pointing to fold (Folded false) or to unfold.
  virtual void PaintFoldArrow(int32_t bar, bool folded, int32_t x, int32_t y) = 0;
  // The bar's picture (RGB32) that the picture manager paints the buttons into; null while the
  // bar has none.
  virtual QImage* BarPicture(int32_t bar) {
    (void)bar;
    return nullptr;
  }
  // The bar's tool tip.
  virtual void SetBarToolTip(int32_t bar, const std::string& text) {
    (void)bar;
    (void)text;
  }
  // The store's fold arrows and tempo pictures, given whenever the button size is set.
  virtual void SetStorePictures(const ToolStorePictures& pictures) { (void)pictures; }
};

// A display panel of the bar area (1 the window's, 2 the speed pointers, 3 the play position,
// 4 the play status): its width, place and fold picture, in pixels of its bar.
struct DisplayPanelPlace {
  int32_t Width = 0;
  int32_t Height = 0;  // the group tab's height
  int32_t Left = 0, Top = 0;
  bool Folded = false;
};

// The unfolded widths of panels 1 to 4, pixels; a folded panel is 8 wide.
inline constexpr std::array<int32_t, 5> kPanelWidths{0, 39, 171, 171, 171};
inline constexpr int32_t kFoldedWidth = 8;
// Width of a fold arrow, pixels.
inline constexpr int32_t kArrowWidth = 8;
// Width of the player panel's level display at design, twips; the bar-2 limit takes it as pixels.
inline constexpr int32_t kDispFrqVolPicTwips = 915;

// The main window's two tool bars: the registry of their buttons, the layout that flows the groups
// into rows over the window's width and records where each button landed (HitRows), the heights
// of both bars, the four display panels, the hit test and the refresh of the buttons that follow
// the editor's states. The bars are pictures of the frame that are never shown; every command
// they offer is reachable elsewhere. User-interface thread only.
class ToolBars {
 public:
  ToolButtonRegistry Registry;
  // Rows of bar 1 and bar 2 (index 0 unused), rebuilt whole by every layout.
  std::array<std::vector<ToolBarRowRec>, 3> HitRows;
  // Panels 1 to 4 (index 0 unused).
  std::array<DisplayPanelPlace, 5> Panels{};
  // Bar heights in twips (index 0 unused), set by ArrangeDisplayPanels; bar 2's design height.
  std::array<int32_t, 3> BarHeightTwips{0, 0, 1455};
  // Whether the two speed labels of the player panel show (group 10 unfolded).
  bool SpeedLabelsVisible = true;
  // The button the bars' mouse handling last hovered (0: none).
  int32_t HoveredGroup = 0, HoveredButton = 0;

  // The frame's inner width (twips) and its twips per pixel, read by every layout.
  std::function<double()> ScaleWidthTwips;
  double TwipsPerPixelX = 15, TwipsPerPixelY = 15;
  // Where the bars are painted; none: the layout only records.
  ToolBarSurface* Surface = nullptr;
  // Run at the end of every layout: the record lock renews its cover while it is in force.
  std::function<void()> AfterBuild;

  // Wp: the inner width in pixels, nearest whole number.
  int32_t InnerWidthPixels() const;
  // Sets the panels' widths from the settings, counts the rows the layout will make on each bar,
  // sets each bar's height from them (3.5 rows from 4 on); true when a height changed.
  bool ArrangeDisplayPanels();
  // Lays out and paints both bars, rebuilds HitRows, places the panels, shows or hides the speed
  // labels, forgets the hovered button, then runs AfterBuild.
  void BuildToolBars();
  // The group and button at (X, Y) of Bar (1 or 2); button 0 on a group's arrow; both 0 elsewhere.
  void ToolButtonAtPoint(int32_t bar, float x, float y, int32_t& group, int32_t& button) const;
  // Brings the state buttons in line: undo and the two draw buttons with their menu items, the
  // five play buttons with the visible file's ruler play range (with the player panel's pictures),
  // the loop button with the loop flag, the two gear buttons with GearFactor.
  void RefreshToolButtons(const editor::core::MenuItems& menu);

  // A click on group G's arrow / panel N's arrow: flips it, writes its key, lays the bars out
  // again and refreshes them; true when a bar's height changed (the editing window re-fits).
  bool FoldToolGroup(int32_t g, const editor::core::MenuItems& menu);
  bool FoldDisplayPanel(int32_t n, const editor::core::MenuItems& menu);

 private:
  template <class Place>
  void Flow(const Place& place, std::array<int32_t, 3>& rows);
  void SetPanelWidths();
};

// The frame's bars, which the tool-button picture manager paints and the hover texts read by
// group and index: the frame sets them while it lives; null before and after.
ToolBars* FrameToolBars();
void SetFrameToolBars(ToolBars* bars);

}  // namespace editor::mainwindow
