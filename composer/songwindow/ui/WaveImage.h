#pragma once
#include <QImage>
#include <QPainter>

#include "composer/songwindow/WaveDrawing.h"

// The waveform display's canvas over a picture: colours 0xBBGGRR as the settings keep them.
namespace composer::songwindow::ui {

class WaveImageCanvas : public composer::songwindow::WaveCanvas {
 public:
  // Paints on Image while the canvas lives.
  explicit WaveImageCanvas(QImage& image) : image_(image), painter_(&image) {}
  double Width() const override { return image_.width(); }
  double Height() const override { return image_.height(); }
  void Clear(uint32_t colour) override;
  void DashedLine(double x1, double y1, double x2, double y2, uint32_t colour) override;
  void FillBox(double x1, double y1, double x2, double y2, uint32_t colour) override;
  void Line(double x1, double y1, double x2, double y2, uint32_t colour) override;

 private:
  QImage& image_;
  QPainter painter_;
};

}  // namespace composer::songwindow::ui
