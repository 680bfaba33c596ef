// The song window's own pictures: title, panels, the track grid's stores, the tune pictures, the
// tempo slider and the tools' pointers.
#include <cmath>

#include "ComposerArt.h"
#include "Recipes.h"

namespace skingen {
namespace {

using namespace composer;
// The store of every picture and pointer registered in this file.
constexpr std::string_view S = "MainFrm";

// The tune runs' colours: track t paints with picture (t mod 10) + 1.
const QColor kRunHues[10] = {kStepOn, kLeaf, kBerry, kSky, kGrape, kSun, QColor(40, 190, 170), QColor(240, 110, 60),
                             QColor(120, 200, 60), QColor(250, 120, 190)};

QImage Title(int w, int h) {
  QImage img = Backdrop(w, h, 7);
  QPainter p(&img);
  Smooth(p);
  // A five-line staff across the banner with notes dancing on it.
  p.setPen(QPen(QColor(255, 255, 255, 60), 1.5));
  // The staff starts at 30% of the height but its lines stay 9 pixels apart, so it does not
  // stretch with the banner.
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(0, h * 0.3 + i * 9), QPointF(w, h * 0.3 + i * 9));
  Dice dice(11);
  for (int i = 0; i < 22; ++i) {
    // The notes begin at x = 330, clear of the captions, whose boxes end at 318. For w = 1020 they
    // stand 30 pixels apart, each moved right by a drawn offset.
    const double x = 330 + i * (w - 360) / 22.0 + dice.Below(12);
    // A skipped note has used its draw for x but takes none for its height, so changing this range
    // also changes which draws the later notes get.
    if (x > w - 170 && x < w - 10) continue;  // the window buttons' corner stays calm
    const QRectF box(x, h * 0.18 + dice.Below(36), 26, 26);
    GlyphNamed("note")(p, box, kRunHues[i % 10]);
  }
  Caption(p, "Quilvatone", QRectF(18, 8, 300, 54), 46, kSun);
  Caption(p, "Pimb Composer", QRectF(18, 58, 300, 50), 34);
  for (int i = 0; i < 3; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSun);
    // Three stars at x = 300, 314 and 328, the middle one 10 pixels lower.
    p.drawPath(StarPath(QPointF(300 + i * 14, 22 + (i % 2) * 10), 6, 2.5));
  }
  return img;
}

// The gradient runs only from top to bottom, so all columns are alike and copies side by side show
// no seam.
QImage Strip(int w, int h) {
  QImage img = Canvas(w, h, kStepOn);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kSun);
  g.setColorAt(1, kStepOn.darker(120));
  p.fillRect(img.rect(), g);
  return img;
}

QImage ControlPanel(int w, int h) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kDialogBack.lighter(108));
  g.setColorAt(1, kDialogBack.darker(108));
  p.fillRect(img.rect(), g);
  // Soft wells behind the groups of buttons: play, tools, tempo, song title, commands.
  p.setPen(QPen(kGridBlue.lighter(130), 1));
  // The wells are translucent, so the panel's gradient shows through. Their rectangles are fixed
  // pixels that ignore w and h; the last one reaches x = 852 and y = 114, and a smaller panel
  // would cut it off.
  p.setBrush(QColor(255, 255, 255, 90));
  for (const QRectF& r : {QRectF(4, 18, 144, 80), QRectF(154, 24, 176, 68), QRectF(334, 24, 184, 68),
                          QRectF(522, 10, 112, 96), QRectF(636, 2, 216, 112)})
    p.drawRoundedRect(r, 10, 10);
  return img;
}

// Shaded from left to right only, so copies stacked on each other join without a seam.
QImage TitleColumn(int w, int h) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, kDialogBack.lighter(105));
  g.setColorAt(1, kDialogBack.darker(112));
  p.fillRect(img.rect(), g);
  return img;
}

QImage Busy(int w, int h) {
  QImage img = Canvas(w, h, kSun);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kStepOn);
  // Diagonal stripes whose period divides the width, so copies side by side join up.
  for (int x = -h; x < w + h; x += 16) {
    // Each band leans right by the full height. Starting at x = -h puts the first band's top edge
    // at 0 to 8, which fills the upper left corner. The period is 16 pixels, half stripe and half
    // gap, so the join needs a width that is a multiple of 16.
    QPolygonF band;
    band << QPointF(x, h) << QPointF(x + 8, h) << QPointF(x + 8 + h, 0) << QPointF(x + h, 0);
    p.drawPolygon(band);
  }
  return img;
}

// A tune track's row: pale blue with a faint line every four slots (12 px).
QImage TuneRow(int w, int h) {
  QImage img = Canvas(w, h, kGridBlue.lighter(150));
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kGridBlue.lighter(165));
  g.setColorAt(1, kGridBlue.lighter(135));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  // The lines stop 5 pixels short of the top and bottom edges. One falls on x = 0, so rows laid
  // side by side keep the spacing when the width is a multiple of 12.
  for (int x = 0; x < w; x += 12) p.drawLine(x, 5, x, h - 6);
  p.setPen(QPen(kGridBlue.darker(120), 1));
  p.drawLine(0, h - 1, w, h - 1);
  return img;
}

// An audio track's row: lilac with a faint wave along it.
QImage AudioRow(int w, int h) {
  QImage img = Canvas(w, h, kGrape.lighter(160));
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kGrape.lighter(175));
  g.setColorAt(1, kGrape.lighter(140));
  p.fillRect(img.rect(), g);
  QPainterPath wave;
  for (int x = 0; x <= w; x += 2) {
    // The fast sine repeats about every 70 pixels and the slow one swells and shrinks it, never
    // more than 8 pixels from the middle.
    const double y = h / 2.0 + 8 * std::sin(x * 0.09) * std::sin(x * 0.013);
    // The first point must be a moveTo; a path that began with lineTo would start at the origin
    // and draw a stroke from the upper left corner.
    if (x == 0) wave.moveTo(x, y); else wave.lineTo(x, y);
  }
  p.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
  p.drawPath(wave);
  p.setPen(QPen(kGrape.darker(130), 1));
  p.drawLine(0, h - 1, w, h - 1);
  return img;
}

// A painted run of an audio track: a red wave block.
QImage AudioRun(int w, int h) {
  QImage img = Canvas(w, h, kRed);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kRed.lighter(130));
  g.setColorAt(1, kRed.darker(115));
  p.fillRect(img.rect(), g);
  QPainterPath wave;
  for (int x = 0; x <= w; ++x) {
    // Three full periods across the width, scaled by an envelope that rises from one half at the
    // ends to 1 in the middle. The wave stays within 36% of the height from the centre, 14.4
    // pixels for h = 40, and returns to the centre at both ends, so neighbouring blocks connect.
    const double y = h / 2.0 + (h * 0.36) * std::sin(x * 2 * M_PI / w * 3) * (0.5 + 0.5 * std::sin(x * M_PI / w));
    if (x == 0) wave.moveTo(x, y); else wave.lineTo(x, y);
  }
  p.setPen(QPen(Qt::white, 1.5));
  p.drawPath(wave);
  return img;
}

// A painted run of a tune track: a band in the track's colour with notes along it.
QImage TuneRun(int w, int h, int index) {
  // The index must be 1 to 10, as the registration loop passes it; it is one higher than the place
  // in the colour table.
  const QColor hue = kRunHues[index - 1];
  QImage img = Canvas(w, h, hue);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, hue.lighter(135));
  g.setColorAt(1, hue.darker(110));
  p.fillRect(img.rect(), g);
  Dice dice(static_cast<uint32_t>(index));
  // A note is placed only if all 14 pixels fit. For w = 48 they start at 2, 18 and 34, the last
  // ending exactly at the edge.
  for (int x = 2; x + 14 <= w; x += 16) {
    const QRectF box(x, 4 + dice.Below(12), 14, 14);
    GlyphNamed("note")(p, box, Qt::white);
  }
  p.setPen(QPen(hue.darker(150), 1));
  p.drawLine(0, 0, w, 0);
  p.drawLine(0, h - 1, w, h - 1);
  return img;
}

QImage TopMark(int w, int h, QColor c) {
  QImage img = Canvas(w, h, kGridBlue);
  QPainter p(&img);
  // Leaves two rows of the grid colour above and below the mark: for h = 10 the colour fills rows
  // 2 to 7. At a height of 4 or less no mark appears.
  p.fillRect(QRect(0, 2, w, h - 4), c);
  return img;
}

// The top band: a time scale with a tick every 4 slots and a longer one every 20.
QImage TimeScale(int w, int h) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kDialogBack.lighter(110));
  g.setColorAt(1, kDialogBack.darker(115));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(kInk, 1));
  // A slot is 3 pixels, so 12 pixels make 4 slots and 60 make 20. The long ticks start 9 pixels
  // above the bottom and the others 4; the base line drawn afterwards covers their lowest row.
  for (int x = 0; x < w; x += 12) p.drawLine(x, h - (x % 60 == 0 ? 9 : 4), x, h - 1);
  p.setPen(QPen(kGridBlue.darker(140), 1));
  p.drawLine(0, h - 1, w, h - 1);
  return img;
}

QImage Marker(int w, int h) { return Canvas(w, h, kRed); }

QImage RoundIcon(int w, int h, QColor hue, const char* glyph) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  CandyFace(p, QRectF(0, 0, w, h), hue, State::Normal);
  // The margin is 16% of the width but at least 2 pixels: 3.2 for w = 20, while the 1.6 of w = 10
  // is raised to 2. It also serves as the vertical margin, which suits icons that are about
  // square.
  const double pad = std::max(2.0, w * 0.16);
  GlyphNamed(glyph)(p, QRectF(pad, pad, w - 2 * pad, h - 2 * pad), Qt::white);
  return img;
}

// The blank tune picture and its blink twin: white with a dashed frame; the twin carries a star.
QImage BlankTune(int w, int h, bool star) {
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kGridBlue, 1.5, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // The inset of 2.5 pixels keeps the whole 1.5-pixel pen stroke inside the picture.
  p.drawRoundedRect(QRectF(2.5, 2.5, w - 5, h - 5), 4, 4);
  // Both twins share everything drawn before this point, so switching between them changes only
  // the sign in the middle.
  if (star) {
    p.setPen(QPen(kStepOn, 1));
    p.setBrush(kSun);
    p.drawPath(StarPath(QPointF(w / 2.0, h / 2.0 + 1), w * 0.34, w * 0.15));
  } else {
    Caption(p, "?", QRectF(0, 0, w, h), h * 0.6, kSky);
  }
  return img;
}

QImage DefaultTune(int w, int h) {
  QImage img = Canvas(w, h, kSun);
  QPainter p(&img);
  // In a square picture the corners lie about 0.707 of the width from the centre, so the gradient
  // reaches its outer colour only there.
  QRadialGradient g(QPointF(w / 2.0, h / 2.0), w * 0.7);
  g.setColorAt(0, kSun.lighter(120));
  g.setColorAt(1, kStepOn);
  p.fillRect(img.rect(), g);
  GlyphNamed("note")(p, QRectF(4, 3, w - 8, h - 6), Qt::white);
  return img;
}

QImage SliderBar(int w, int h) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, kLeaf);
  g.setColorAt(0.5, kSun);
  g.setColorAt(1, kRed);
  p.setPen(QPen(kInk, 1));
  p.setBrush(g);
  // The half-pixel offset puts the one-pixel outline on pixel centres, which keeps its straight
  // edges sharp under smoothing.
  p.drawRoundedRect(QRectF(0.5, 1.5, w - 1, h - 3), h / 2.0 - 1, h / 2.0 - 1);
  return img;
}

QImage Knob(int w, int h) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  CandyFace(p, QRectF(0, 0, w, h), kGridBlue, State::Normal);
  p.setPen(QPen(Qt::white, 1));
  // Three grip lines, 3 pixels apart around the centre, over the middle 40% of the height.
  for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(w / 2.0 + i * 3, h * 0.3), QPointF(w / 2.0 + i * 3, h * 0.7));
  return img;
}

// A tool pointer: the tool's glyph on a transparent 32 × 32 square (the hot spot is the table's).
QImage PointerPicture(const char* glyph, bool transparent) {
  QImage img(32, 32, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it must be filled even when the result is to be
  // transparent.
  img.fill(transparent ? QColor(0, 0, 0, 0) : kDialogBack);
  QPainter p(&img);
  GlyphNamed(glyph)(p, QRectF(1, 1, 30, 30), Qt::white);
  return img;
}

}  // namespace

// Functions that take just a width and a height are passed as recipes directly; the others are
// wrapped in a lambda that fixes their extra arguments.
void AddComposerSongRecipes(RecipeBook& book) {
  book.Add(S, "ProductImg(0)", Title);
  book.Add(S, "ButtonPanelPic", Strip);
  book.Add(S, "ControlFramePic", ControlPanel);
  book.Add(S, "TrackTitlePic", TitleColumn);
  book.Add(S, "Corner3Pic", [](int w, int h) { return Backdrop(w, h, 3); });
  book.Add(S, "StatusFramePic", [](int w, int h) { return Backdrop(w, h, 5); });
  book.Add(S, "Corner4Pic", [](int w, int h) { return Backdrop(w, h, 4); });
  book.Add(S, "WaitStatusBackPic", Busy);
  book.Add(S, "TrackBlankPic(0)", TuneRow);
  book.Add(S, "TrackBlankPic(1)", AudioRow);
  // The numbering differs from the blank rows above: there 0 is the tune row and 1 the audio row,
  // while here 0 is the audio run and 1 to 10 are the tune runs.
  book.Add(S, "TrackDrawnPic(0)", AudioRun);
  for (int i = 1; i <= 10; ++i)
    book.Add(S, "TrackDrawnPic(" + std::to_string(i) + ")", [i](int w, int h) { return TuneRun(w, h, i); });
  book.Add(S, "TrackDrawnTopPic(0)", [](int w, int h) { return TopMark(w, h, kStepOn); });
  book.Add(S, "TrackDrawnTopPic(1)", [](int w, int h) { return TopMark(w, h, kSun); });
  book.Add(S, "TimeSlide", TimeScale);
  book.Add(S, "PlayPosImg", Marker);
  book.Add(S, "DeleteButtonPic", [](int w, int h) { return RoundIcon(w, h, kRed, "cross"); });
  book.Add(S, "PlayPic", [](int w, int h) { return RoundIcon(w, h, kLeaf, "play"); });
  book.Add(S, "RecordButtonPic", [](int w, int h) { return RoundIcon(w, h, kGrape, "mic"); });
  book.Add(S, "BlankPic", [](int w, int h) { return BlankTune(w, h, false); });
  book.Add(S, "BlankStarPic", [](int w, int h) { return BlankTune(w, h, true); });
  book.Add(S, "DefaultTunePic", DefaultTune);
  book.Add(S, "TempoSliderImg", SliderBar);
  book.Add(S, "TempoPrtImg", Knob);
  // Only the first pair names its type, from which the list's element type is deduced.
  for (auto [name, glyph] : {std::pair{"BrushBtnMouseIcon", "brush"}, {"EraserBtnMouseIcon", "eraser"},
                             {"PlayToolBtnMouseIcon", "playtool"}}) {
    const char* g = glyph;
    // Each tool is registered twice under the same name, opaque as a picture and transparent as a
    // pointer. The two live in separate maps, so neither replaces the other. The size passed in is
    // ignored because a pointer is always 32 × 32.
    book.Add(S, name, [g](int, int) { return PointerPicture(g, false); });
    book.AddPointer(S, name, [g](int, int) { return PointerPicture(g, true); });
  }
}

}  // namespace skingen
