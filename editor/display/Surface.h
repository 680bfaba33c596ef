#pragma once
#include <QImage>
#include <QString>
#include <cstdint>

namespace editor::display {

// A picture of the editing window: a persistent image in pixels with its place, size,
// visibility, colours, text position and tool tip. Drawing goes into Image; the window shows it.
// Clear fills the image with the back colour and puts Picture (the background picture) at its
// top-left corner.
struct Surface {
  QImage Image;
  QImage Picture;
  int Left = 0, Top = 0;
  bool Visible = true;
  QRgb BackColor = qRgb(0, 0, 0);
  QRgb ForeColor = qRgb(255, 255, 255);
  double CurrentX = 0, CurrentY = 0;  // where the next printed text starts (its top-left)
  QString ToolTip;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // New size; the drawing is kept where it still fits, the rest shows the back colour.
  void Resize(int width, int height);
  void Clear();

 private:
  int width_ = 0, height_ = 0;  // kept while one of them is 0 and the image is null
};

// A small window object placed over a picture: a marker line, a flag square, a tool bar.
struct Marker {
  double Left = 0, Top = 0;
  int Width = 0, Height = 0;
  bool Visible = true;
};

// The texts of the read-out labels: index 1 first sample, 2 last sample, 0 length; 3 the caption.
struct ReadOutTexts {
  QString SelectLbl[4] = {"", "", "", "Selection:"};
  QString ViewLbl[4] = {"", "", "", "View:"};
  QString DisplayDurSmpLbl;  // file length in samples
  QString DisplayDurTimLbl;  // file length as a duration
  // The pointer's position box: 1 time, 2 sample height, 3 sample number, 4 mouse-at; 0 unused.
  QString DisplayPosLbl[5];
};

// --- Drawing into an image, without anti-aliasing --------------------------------------------
// Coordinates are rounded to whole pixels, halves to even.
int Px(double v);
// A line from (X1, Y1) to (X2, Y2) without its end pixel (a line to its own start draws nothing).
void DrawLine(QImage& img, double x1, double y1, double x2, double y2, QRgb colour);
// A line in one of Qt's dash styles (Qt::DashLine, Qt::DotLine), end pixel excluded.
void DrawStyledLine(QImage& img, double x1, double y1, double x2, double y2, QRgb colour, Qt::PenStyle style);
void SetPixel(QImage& img, double x, double y, QRgb colour);
// The box from (X1, Y1) to (X2, Y2), both corners included, filled.
void FillBox(QImage& img, double x1, double y1, double x2, double y2, QRgb colour);
// Copy of Src at (X, Y) at its own size.
void PaintPicture(QImage& dst, const QImage& src, double x, double y);

}  // namespace editor::display
