#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// Drawing helpers shared by the recipes: one dark theme for every picture.
namespace skingen {

// The theme's colours: the dialogs' grey, their text and the orange accent.
inline const QColor kBack{65, 65, 65};
inline const QColor kText{204, 204, 204};
inline const QColor kAccent{255, 153, 51};
inline const QColor kField{34, 34, 36};
inline const QColor kEdge{24, 24, 24};
inline const QColor kRecordRed{226, 64, 52};
inline const QColor kGo{112, 204, 116};
inline const QColor kWarn{232, 92, 78};
inline const QColor kPaper{222, 222, 218};
inline const QColor kFolder{236, 186, 92};
// The band of the tip windows: dark enough for the orange and light captions on it (at least 4.5:1).
inline const QColor kGuideBand{48, 62, 78};

// The state a picture shows: normal, hover (brighter), pressed (inset, darker) or disabled (dim,
// without colour).
enum class Look { Normal, Up, Down, Dis };

// An opaque picture of W × H pixels filled with Fill.
QImage Canvas(int w, int h, QColor fill = kBack);
// A painter with antialiasing on.
void Smooth(QPainter& p);

// A raised (or, pressed, inset) rounded plate with a vertical gradient, the face of buttons.
void Plate(QPainter& p, const QRectF& r, Look look, double radius = 3);
// A sunken dark field (text boxes, lists, grooves).
void Field(QPainter& p, const QRectF& r, double radius = 2, QColor fill = kField);

// The colour of a neutral glyph in a look, and of a coloured one (brighter on hover, darker when
// pressed, grey and dim when disabled).
QColor GlyphColour(Look look);
QColor Tint(QColor base, Look look);
// Pressed glyphs sit one pixel lower and to the right.
QPointF GlyphShift(Look look);

// Glyph shapes, centred in R.
QPainterPath TrianglePath(const QRectF& r, int direction);  // 0 right, 1 down, 2 left, 3 up
QPainterPath TickPath(const QRectF& r);
QPainterPath CrossPath(const QRectF& r);
QPainterPath PlusPath(const QRectF& r, double thickness);
QPainterPath MinusPath(const QRectF& r, double thickness);
// A loudspeaker seen from the side, its back at Left, facing right, centred on Cy.
QPainterPath SpeakerPath(double left, double cy, double depth, double halfHeight);
QPainterPath TextPath(const QString& text, const QRectF& r, double pixelSize, bool bold = true);

// Fills Path with Colour, outlined with a thin darker edge for contrast on any face.
void FillGlyph(QPainter& p, const QPainterPath& path, QColor colour);
void StrokeGlyph(QPainter& p, const QPainterPath& path, QColor colour, double width);

// One column of a 9-pixel wide plate in Look: the face of the push buttons, cut in caps and tiles.
QImage ButtonFace(Look look, int w = 9, int h = 26);

}  // namespace skingen
