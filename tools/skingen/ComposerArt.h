#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <string_view>

// Drawing helpers of the composer's pictures: one bright look for a children's program, built on
// the windows' own colours (the dialogs' light blue, the grid's blue, orange and grey steps),
// with white Comic Neue notes on a darker blue backdrop.
namespace skingen::composer {

inline const QColor kDialogBack{196, 220, 236};
inline const QColor kBackdrop{44, 96, 156};
inline const QColor kBackdropDeep{26, 60, 108};
inline const QColor kGridBlue{65, 129, 191};
inline const QColor kStepOn{255, 140, 26};
inline const QColor kStepOff{158, 158, 158};
inline const QColor kSun{255, 206, 64};
inline const QColor kInk{32, 40, 60};
inline const QColor kLeaf{86, 190, 96};
inline const QColor kBerry{226, 72, 110};
inline const QColor kSky{64, 170, 236};
inline const QColor kGrape{142, 96, 210};
inline const QColor kRed{224, 58, 52};

// The four pictures of a picture button.
enum class State { Normal, Raised, Pressed, PressedOn };

// A small deterministic random source (the same pictures on every build).
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
  uint32_t Next() { s_ = s_ * 1664525u + 1013904223u; return s_ >> 8; }
  double Unit() { return (Next() & 0xFFFF) / 65535.0; }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
 private:
  uint32_t s_;
};

// "Comic Neue" (standing in for "Comic Sans MS") at a pixel size.
QFont ComicFont(double pixelSize, bool bold = true);
// Text as a path centred in R.
QPainterPath ComicText(const QString& text, const QRectF& r, double pixelSize, bool bold = true);
// White text with a dark outline, centred in R: readable on every face.
void Caption(QPainter& p, const QString& text, const QRectF& r, double pixelSize, QColor fill = Qt::white);

// The darker blue backdrop of the dialogs and panels, with a few soft sparkles.
QImage Backdrop(int w, int h, uint32_t seed);
// A five-pointed star centred at C.
QPainterPath StarPath(QPointF c, double outer, double inner);

// A glyph drawn in a box with an ink colour.
using Glyph = std::function<void(QPainter& p, const QRectF& box, QColor ink)>;
// The glyph called Name ("play", "stop", "brush", …); an empty function for an unknown name.
Glyph GlyphNamed(std::string_view name);

// A rounded, glossy button face in Hue: Raised is lighter with a yellow rim, Pressed darker and
// sunk, PressedOn darker with an orange ring and a lit dot (the latched tool).
void CandyFace(QPainter& p, const QRectF& r, QColor hue, State state);
// A whole button picture: the face, then the glyph (left of the label when both are given) and
// the label; pressed faces move their content one pixel down and right.
QImage CandyButton(int w, int h, State state, QColor hue, const Glyph& glyph, const QString& label);

}  // namespace skingen::composer
