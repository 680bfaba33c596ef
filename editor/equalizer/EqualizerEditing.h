#pragma once
#include <cstdint>
#include <string>

#include "editor/equalizer/EqualizerModel.h"

namespace editor::equalizer {

// What the editing asks of the equalizer window.
class EqualizerView {
 public:
  virtual ~EqualizerView() = default;
  // Redraws the curve for the bands Start + 1 … Start + Size (clipped to the band range).
  virtual void RedrawCurve(int32_t start, int32_t size) = 0;
  // Draws one panel column, State 0 normal or 1 highlighted; a band outside 1..N draws nothing.
  virtual void DrawBandColumn(int32_t band, int32_t state) = 0;
  // The hover marker (16 × 16) with its top-left corner at (Left, Top) of the curve view.
  virtual void PlaceMarker(float left, float top) = 0;
  virtual void ShowMarker(bool visible) = 0;
  virtual void SetReadout(const std::string& text) = 0;
  virtual void SetTooltip(const std::string& text) = 0;
  virtual void PlayBandPreview(int32_t band) = 0;
  // A gain changed: the equalized preview is stale.
  virtual void EqualizedStale() = 0;
};

// The mouse on the curve view and on the band panel, without a window: positions in the view's
// pixels; a move outside the view (also what the window reports when the mouse leaves it) ends a
// capture and a drag. Hovering starts on the second move inside. Every mouse button acts alike.
class EqualizerEditing {
 public:
  EqualizerEditing(EqualizerModel& model, EqualizerView& view) : model_(model), view_(view) {}

  bool IsCurveCaptured = false;
  bool IsCurveDragging = false;
  bool IsPanelCaptured = false;
  bool IsSliderDragging = false;
  bool IsPlayPressed = false;
  int32_t PressedBand = 0;
  int32_t HoveredBand = -1;
  int32_t GrabOffset = 0;
  // While a preset is applied the panel ignores the mouse.
  bool IsApplyingPreset = false;

  void CurveDown(double x, double y);
  void CurveMove(double x, double y);
  void CurveUp();
  void PanelDown(double x, double y);
  void PanelMove(double x, double y);
  void PanelUp();

  // The band nearest to X gets the gain of the height Y (50 at the top, −50 at the bottom).
  void SetGainFromPoint(int32_t x, int32_t y);
  // The band under X on the curve view, unclamped: round((x − 15) / spacing + 1).
  int32_t CurveBandAt(double x) const;

  static constexpr const char* kCurveHint = "Drag/Draw the waveform to adjust Equalizer.";
  static constexpr const char* kSliderHint = "Drag to Adjust the db.";
  static constexpr const char* kPlayHint = "Plays the Short Preview of Current Band.";
  static constexpr const char* kBatchPlayHint = "BatchProcess can't  Play the Short Preview of Current Band.";

 private:
  int32_t Clamped(int32_t band) const;
  void CenterMarker(int32_t band);
  void SetKnobGain(int32_t band, int32_t knobTop);
  EqualizerModel& model_;
  EqualizerView& view_;
};

}  // namespace editor::equalizer
