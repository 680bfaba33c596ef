/*
 * Draws the waveform display's shapes through one painter that stays open on the picture for the
 * canvas's whole life. Each call brings its own colour, so none depends on what was drawn before.
 */
#include "composer/songwindow/ui/WaveImage.h"

namespace composer::songwindow::ui {

namespace {

// The low byte is red: 0x0000FF gives pure red.
QColor ColorOf(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

}  // namespace

void WaveImageCanvas::Clear(uint32_t colour) { painter_.fillRect(image_.rect(), ColorOf(colour)); }

void WaveImageCanvas::DashedLine(double x1, double y1, double x2, double y2, uint32_t colour) {
  painter_.setPen(QPen(ColorOf(colour), 1, Qt::DashLine));
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// The corners may come in either order, since a negative width or height is turned round.
void WaveImageCanvas::FillBox(double x1, double y1, double x2, double y2, uint32_t colour) {
  painter_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), ColorOf(colour));
}

void WaveImageCanvas::Line(double x1, double y1, double x2, double y2, uint32_t colour) {
  painter_.setPen(ColorOf(colour));
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

}  // namespace composer::songwindow::ui
