#pragma once
#include <cstdint>
#include <string>

#include "editor/equalizer/EqualizerModel.h"

namespace editor::equalizer {

// What the band pass panel asks of its window.
class BandPassView {
 public:
  virtual ~BandPassView() = default;
  // Draws band B's column, Look 0 normal or 1 hover (a stopped band looks stopped in both);
  // a band outside 1..N draws nothing.
  virtual void DrawBandColumn(int32_t band, int32_t look) = 0;
  virtual void SetTooltip(const std::string& text) = 0;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void PlayBandPreview(int32_t band) = 0;
  // A band was toggled: the filtered preview is stale.
  virtual void EqualizedStale() = 0;
};

// The mouse on the band pass panel, without a window: a press on a slider strip or a mark
// toggles the band, a press on a play strip plays it (not in batch use); hovering (from the
// second move inside) highlights the column and names its state.
class BandPassEditing {
 public:
  BandPassEditing(BandPassModel& model, BandPassView& view) : model_(model), view_(view) {}

  int32_t HoverBand = 0;  // 0 or −1: none
  bool PanelCaptured = false;

  void PanelDown(double x, double y);
  void PanelMove(double x, double y);
  void PanelUp();

  static constexpr const char* kPassHint = "Click to Pass the Frequency.";
  static constexpr const char* kBlockHint = "Click to Block the Frequency.";
  static constexpr const char* kPlayHint = "Plays the Short Preview of Current Band.";
  static constexpr const char* kBatchPlayHint = "BatchProcess can't Play the Short Preview of Current Band.";

 private:
  BandPassModel& model_;
  BandPassView& view_;
};

// The help picture's looks (1 normal, 2 hover, 3 pressed): the first move inside takes the
// capture, later moves inside show the hover look, a move outside and a release give the normal
// look back and end the capture. Each call answers whether the look changed.
class HelpPictureState {
 public:
  int32_t State = 1;
  bool Captured = false;
  bool Move(bool inside);
  bool Down();
  bool Up();

 private:
  bool Set(int32_t state);
};

}  // namespace editor::equalizer
