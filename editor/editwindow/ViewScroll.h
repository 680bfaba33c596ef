#pragma once
#include <array>
#include <cstdint>
#include <memory>

namespace platform::ui {
class Timer;
}

namespace editor::editwindow {

// The editing window's overview strip and its two view-shift arrows over the shown file
// (VisibleMonkNo): a press beside the grip pages by a view, dragging the grip scrolls in
// proportion to the file, an arrow shifts by a tenth of the view at once and again while held.
// Every move writes the view start only and redraws; the redraw keeps the view inside the file.
// With no shown file nothing happens. User-interface thread only.
class ViewScroll {
 public:
  // Thumb: the display's grip extent (0 the last drag step's x, 1 and 2 the grip's edges).
  explicit ViewScroll(std::array<int32_t, 3>& thumb);
  ~ViewScroll();
  ViewScroll(const ViewScroll&) = delete;
  ViewScroll& operator=(const ViewScroll&) = delete;

  // Index 0 forward, 1 backward: the view start moves by a tenth of the view; then a redraw.
  void ShiftViewTenth(int32_t index);

  // The strip, X in its pixels; InnerWidth its width inside the border.
  void StripDown(double x);
  void StripMove(double x, double innerWidth);
  void StripUp();
  // True while X lies on the grip (edges included).
  bool OnGrip(double x) const;

  // Arrow Index (0 right, forward; 1 left, backward), X and Y in its pixels.
  void ArrowDown(int32_t index, double x, double y);
  // Width and Height: the arrow's size; a position outside it ends a held shift.
  void ArrowMove(int32_t index, double x, double y, double width, double height);
  void ArrowUp();
  // The pointer is over the strip, the channel pictures or the bottom panel: both arrows rest.
  void RestArrows();

  // Starts a held shift in direction Index (600 ms to the first repeat, then 300 ms); the
  // arrows and the frame's fine-scroll strips use it.
  void StartHeldShift(int32_t index, double x, double y);

  // The frame's fine-scroll strips: Index 0 the right one (forward), 1 the left one (backward);
  // X, Y, Width and Height in twips, Tpp the screen's twips per pixel. A press shifts by the
  // pointer's pixels from the strip's outer end less one (at least one sample), then repeats
  // as a held shift.
  void FineScrollDown(int32_t index, double x, double y, double width, double tpp);
  // The shift a press at X would make (for the strip's tip); a move off the strip ends a held shift.
  float FineScrollMove(int32_t index, double x, double y, double width, double height, double tpp);
  static float FineShift(int32_t index, double x, double width, double tpp);

  int32_t ScrollingTimerIndex = 0;
  int32_t ScrollingTimerY = 0;
  int32_t ScrollingTimerX = 0;
  bool IsLeftArrowOver = false;
  bool IsRightArrowOver = false;
  bool GripDrag = false;
  std::unique_ptr<platform::ui::Timer> ScrollingTimer;

 private:
  std::array<int32_t, 3>& thumb_;
};

}  // namespace editor::editwindow
