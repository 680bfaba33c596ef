#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "composer/engine/Records.h"

// The composer's waveform display: its colours from the settings file and the drawing of a wave
// for a view that the display's window keeps. Drawing goes to a WaveCanvas, so the same steps
// reach a picture or a log. Colours are 0xBBGGRR (red in the low byte), as the settings keep them.
namespace composer::songwindow {

struct WaveColors {
  uint32_t NormalL = 255;          // WaveFormNormalColorL: red
  uint32_t NormalR = 65535;        // WaveFormNormalColorR: yellow
  uint32_t CenterLine = 8421504;   // CenterLineColor: grey
  uint32_t NormalBack = 10485760;  // NormalBackColor: dark blue
  uint32_t SelectBack = 25600;     // SelectBackColor: dark green
  uint32_t PlayPosIndi = 16711935; // PlayPosIndiColor: magenta
};
// The colours of this run.
WaveColors& WaveColorsNow();
// Reads the six colours from [Color] of the composer's settings file; a missing key, a value
// below 0 or above 16777215 keeps the built-in colour.
void LoadWaveColors();

struct WaveViewState {
  int32_t First = 0;  // first visible sample from 1; 0 not set
  int32_t Span = 0;   // visible samples; 0 not set
  bool FitAll = false;
  double XScale = 0;  // pixels per sample
  double YScale = 0;  // pixels per sample unit
  int32_t WaveCount = 0;
  double CenterY = 0;
  int32_t SelStart = 0;  // 0: no selection
  int32_t SelEnd = 0;
};

// Where a wave is drawn: a box of Width × Height pixels.
class WaveCanvas {
 public:
  virtual ~WaveCanvas() = default;
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual void Clear(uint32_t colour) = 0;
  virtual void DashedLine(double x1, double y1, double x2, double y2, uint32_t colour) = 0;
  virtual void FillBox(double x1, double y1, double x2, double y2, uint32_t colour) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, uint32_t colour) = 0;
};

// A canvas that records what is drawn ("Line 0,50 10,40 255").
class WaveDrawingLog : public WaveCanvas {
 public:
  WaveDrawingLog(double width, double height) : width_(width), height_(height) {}
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  void Clear(uint32_t colour) override;
  void DashedLine(double x1, double y1, double x2, double y2, uint32_t colour) override;
  void FillBox(double x1, double y1, double x2, double y2, uint32_t colour) override;
  void Line(double x1, double y1, double x2, double y2, uint32_t colour) override;
  std::vector<std::string> ops;
  // Lines drawn in Colour.
  size_t LinesIn(uint32_t colour) const;

 private:
  double width_, height_;
};

// Draws Wave for View: the range normalised, scales set, background, selection, centre line and
// both channels, one sample per stride so that the work follows the box's width.
void DrawWaveForm(WaveCanvas& canvas, const composer::engine::WaveRec& wave, WaveViewState& view);

}  // namespace composer::songwindow
