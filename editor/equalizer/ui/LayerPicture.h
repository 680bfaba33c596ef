#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

namespace editor::equalizer::ui {

// A picture box of the equalizer dialogs: its background picture with a persistent drawing
// layer (Surface) that stays until drawn over; Clear puts the background back whole, CopyBack
// a strip of it. Mouse presses, moves and releases reach the handlers in the picture's pixels;
// the mouse leaving the box counts as a move outside it (−1, −1). Hovering follows the mouse
// without a button.
class LayerPicture : public QWidget {
  Q_OBJECT
 public:
  LayerPicture(const QImage& background, QWidget* parent);

  QImage Surface;  // RGB32, the background's size

  void Clear();
  // Puts the background back over Width × Height pixels from (Left, Top), clipped.
  void CopyBack(int left, int top, int width, int height);
  void SetPixel(int x, int y, QRgb colour);  // outside the picture: nothing

  std::function<void(double x, double y)> Down, Move;
  std::function<void()> Up;

  // The same handlers as if the mouse were at (X, Y) of this picture: for a child that passes
  // its events on.
  void ForwardPress(double x, double y) { if (Down) Down(x, y); }
  void ForwardMove(double x, double y) { if (Move) Move(x, y); }
  void ForwardRelease() { if (Up) Up(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QImage background_;
  bool pressed_ = false;
};

// Draws Text turned a quarter turn onto Target, reading upward from row Y with the tops of its
// letters toward column X: a 57 × 13 black scratch picture gets the text at its top-left corner
// (Colour, Font, no anti-aliasing) and each of its pixels that is not black lands on
// (X + row, Y − column).
void PrintVerticalText(QImage& target, const QString& text, int x, int y, const QFont& font, QColor colour);

}  // namespace editor::equalizer::ui
