// The tune window's step editor pieces (step buttons, keyboard and its key map, level bars,
// marks, notes), the picture grids' highlight frames and the older editor's and selector's
// pictures.
#include <cmath>

#include "ComposerArt.h"
#include "Recipes.h"

namespace skingen {
namespace {

using namespace composer;

QImage StepButton(int w, int h, QColor hue) {
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  CandyFace(p, QRectF(0, 0, w, h), hue, State::Normal);
  return img;
}

// The play cursor over a step: a yellow frame (over an on step: a yellow frame with a lit face).
QImage PlayingStep(int w, int h, bool on) {
  QImage img = Canvas(w, h, on ? kStepOn.lighter(130) : kStepOff.lighter(120));
  QPainter p(&img);
  p.setPen(QPen(kSun, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
  return img;
}

// The key rows of one octave, from the top (B) to the bottom (C): white keys span the width,
// black keys the left part to x 18. Rows and key numbers as the key map reads them.
struct KeyRows {
  int key;          // 1 = C .. 12 = B
  bool black;
  int from, to;     // rows (v) across the full width (white) or the left part (black)
};

// Key map regions per the step editor: for each v (1..71) and u (1..28), the key or 0.
int KeyAt(int u, int v) {
  auto in = [](int v, int a, int b) { return v >= a && v <= b; };
  const bool left = u >= 1 && u <= 18, right = u >= 20 && u <= 28, full = u >= 1 && u <= 28;
  if (full && in(v, 1, 5)) return 12;
  if (right && in(v, 6, 8)) return 12;
  if (left && in(v, 7, 12)) return 11;
  if (full && in(v, 14, 17)) return 10;
  if (right && (in(v, 10, 13) || in(v, 18, 20))) return 10;
  if (left && in(v, 19, 24)) return 9;
  if (full && in(v, 26, 29)) return 8;
  if (right && (in(v, 22, 25) || in(v, 30, 32))) return 8;
  if (left && in(v, 31, 36)) return 7;
  if (full && in(v, 38, 41)) return 6;
  if (right && in(v, 34, 37)) return 6;
  if (full && in(v, 43, 47)) return 5;
  if (right && in(v, 48, 50)) return 5;
  if (left && in(v, 49, 54)) return 4;
  if (full && in(v, 56, 59)) return 3;
  if (right && (in(v, 52, 55) || in(v, 60, 62))) return 3;
  if (left && in(v, 61, 66)) return 2;
  if (full && in(v, 68, 71)) return 1;
  if (right && in(v, 64, 67)) return 1;
  return 0;
}

bool IsBlack(int key) { return key == 2 || key == 4 || key == 7 || key == 9 || key == 11; }

// The key map: each key's area holds 20 × its number in red, green and blue; lines and places
// that are no key are pure red.
QImage KeyMap(int w, int h) {
  QImage img = Canvas(w, h, QColor(255, 0, 0));
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) {
      const int k = KeyAt(u, v);
      if (k) img.setPixel(u, v, qRgb(20 * k, 20 * k, 20 * k));
    }
  return img;
}

// The keyboard the child sees: the same regions, white and black keys with grey lines.
QImage Keyboard(int w, int h) {
  QImage img = Canvas(w, h, QColor(90, 90, 100));
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) {
      const int k = KeyAt(u, v);
      if (!k) continue;
      const bool black = IsBlack(k);
      // White keys brighten toward their right end; black keys catch a little light on top.
      const int shade = black ? 30 + (u < 3 ? 25 : 0) : 236 + u / 3;
      img.setPixel(u, v, qRgb(std::min(shade, 255), std::min(shade, 255), std::min(shade + (black ? 10 : 0), 255)));
    }
  // A "C" marks the bottom key of the octave.
  QPainter p(&img);
  p.setPen(QColor(150, 150, 160));
  p.setFont(ComicFont(7, true));
  p.drawText(QRectF(19, 62, 10, 10), Qt::AlignCenter, "C");
  return img;
}

QImage MissingMark(int w, int h) {
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  p.setPen(QPen(kRed, 2));
  for (int i = -h; i < w; i += 4) p.drawLine(i, h, i + h, 0);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(0, 0, w - 1, h - 1);
  return img;
}

// The mask of a mark: black where the mark is drawn, white where the picture below shows.
QImage MarkMask(int w, int h) { return Canvas(w, h, Qt::black); }

QImage KeyMark(int w, int h) {
  QImage img = Canvas(w, h, Qt::black);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kStepOn);
  p.drawEllipse(QRectF(0, 0, w, h));
  return img;
}

QImage KeyMarkMask(int w, int h) {
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(0, 0, w, h));
  return img;
}

QImage Pitch(int w, int h, int part) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, kDialogBack.darker(110));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(kGridBlue.darker(130), 1));
  p.drawLine(0, 0, w, 0);
  p.drawLine(0, h - 1, w, h - 1);
  if (part == 0) p.drawLine(0, 0, 0, h);
  if (part == 2) p.drawLine(w - 1, 0, w - 1, h);
  return img;
}

QImage BarPart(int w, int h, int part) {
  QImage img = Canvas(w, h, kStepOn);
  QPainter p(&img);
  p.fillRect(QRect(0, 1, w, h - 2), kSun);
  p.setPen(kStepOn.darker(140));
  p.drawLine(0, 0, w, 0);
  p.drawLine(0, h - 1, w, h - 1);
  if (part == 0) p.drawLine(0, 0, 0, h);
  if (part == 2) p.drawLine(w - 1, 0, w - 1, h);
  return img;
}

QImage NoteStrip(int w, int h, const char* text) {
  QImage img = Canvas(w, h, kGridBlue);
  QPainter p(&img);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, kGridBlue.darker(110));
  g.setColorAt(1, kGridBlue.lighter(120));
  p.fillRect(img.rect(), g);
  p.setPen(Qt::white);
  p.setFont(ComicFont(h * 0.75, true));
  p.drawText(QRectF(8, 0, w - 16, h), Qt::AlignVCenter | Qt::AlignLeft, text);
  return img;
}

QImage StepBack(int w, int h) {
  QImage img = Canvas(w, h, QColor(214, 218, 224));
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(226, 230, 236));
  g.setColorAt(1, QColor(200, 206, 214));
  p.fillRect(img.rect(), g);
  return img;
}

QImage TitleStrip(int w, int h) {
  QImage img = Canvas(w, h, kGridBlue);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kGridBlue.lighter(120));
  g.setColorAt(1, kGridBlue.darker(115));
  p.fillRect(img.rect(), g);
  return img;
}

// The highlight around a selected picture: frames 0 and 1 alternate, 10 is the still frame.
QImage Blink(int w, int h, int frame) {
  QImage img = Canvas(w, h, frame == 1 ? kStepOn : kSun);
  QPainter p(&img);
  p.fillRect(QRect(5, 5, w - 10, h - 10), Qt::white);
  if (frame == 10) {
    p.setPen(QPen(kStepOn, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(2, 2, w - 5, h - 5));
  }
  return img;
}

QImage VerticalWord(int w, int h, const char* text, QColor c) {
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  p.translate(w, 0);
  p.rotate(90);
  p.setPen(c);
  p.setFont(ComicFont(9, true));
  p.drawText(QRectF(0, 0, h, w), Qt::AlignCenter, text);
  return img;
}

QImage Line(int w, int h) {
  QImage img = Canvas(w, h, kGridBlue);
  QPainter p(&img);
  p.fillRect(QRect(0, h / 2, w, h - h / 2), Qt::white);
  return img;
}

// A piano pointer: a small key with an arrow tip at the top left; a slider pointer: an up-down
// arrow.
QImage PianoPointer(bool transparent) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(transparent ? QColor(0, 0, 0, 0) : QColor(Qt::white));
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(9, 8, 12, 20), 2, 2);
  p.setBrush(Qt::black);
  p.drawRect(QRectF(9, 8, 7, 10));
  QPainterPath tip;
  tip.moveTo(8, 2);
  tip.lineTo(13, 7);
  tip.lineTo(8, 8);
  tip.closeSubpath();
  p.setBrush(kStepOn);
  p.drawPath(tip);
  return img;
}

QImage SliderPointer(bool transparent) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(transparent ? QColor(0, 0, 0, 0) : QColor(Qt::white));
  QPainter p(&img);
  Smooth(p);
  QPainterPath arrows;
  arrows.moveTo(16, 3);
  arrows.lineTo(22, 11);
  arrows.lineTo(18, 11);
  arrows.lineTo(18, 21);
  arrows.lineTo(22, 21);
  arrows.lineTo(16, 29);
  arrows.lineTo(10, 21);
  arrows.lineTo(14, 21);
  arrows.lineTo(14, 11);
  arrows.lineTo(10, 11);
  arrows.closeSubpath();
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(arrows);
  return img;
}

QImage TestPlayLook(int w, int h, State s) { return CandyButton(w, h, s, kLeaf, GlyphNamed("play"), ""); }

void AddStepPieces(RecipeBook& book, const char* s) {
  book.Add(s, "StpOnPic", [](int w, int h) { return StepButton(w, h, kStepOn); });
  book.Add(s, "StpOffPic", [](int w, int h) { return StepButton(w, h, kStepOff); });
  book.Add(s, "PlayingStepImg", [](int w, int h) { return PlayingStep(w, h, false); });
  book.Add(s, "PlayingOnStepImg", [](int w, int h) { return PlayingStep(w, h, true); });
  book.Add(s, "KeysPic(0)", Keyboard);
  book.Add(s, "KeysPic(2)", KeyMap);
  book.Add(s, "SourcePic(1)", MissingMark);
  book.Add(s, "MaskPic(1)", MarkMask);
  book.Add(s, "PianoCursorImg", [](int, int) { return PianoPointer(false); });
  book.AddPointer(s, "PianoCursorImg", [](int, int) { return PianoPointer(true); });
}

void AddBlinkFrames(RecipeBook& book, const char* s) {
  for (int f : {0, 1, 10})
    book.Add(s, "BlinkSelectBakImg(" + std::to_string(f) + ")", [f](int w, int h) { return Blink(w, h, f); });
}

void AddTestPlayLooks(RecipeBook& book, const char* s) {
  book.Add(s, "TestPlayBakBtn(0)", [](int w, int h) { return TestPlayLook(w, h, State::Pressed); });
  book.Add(s, "TestPlayBakBtn(1)", [](int w, int h) { return TestPlayLook(w, h, State::Normal); });
  book.Add(s, "TestPlayBakBtn(2)", [](int w, int h) { return TestPlayLook(w, h, State::Raised); });
}

}  // namespace

void AddComposerTuneRecipes(RecipeBook& book) {
  book.Add("TuneFrm2", "TunFramPic", StepBack);
  book.Add("TuneFrm2", "TuneTitlePicBx", TitleStrip);
  book.Add("TuneFrm2", "Note1Lbl", [](int w, int h) {
    return NoteStrip(w, h, "Click the orange or grey buttons to switch the steps on and off");
  });
  book.Add("TuneFrm2", "NoteInstrLbl", [](int w, int h) {
    return NoteStrip(w, h, "Click an instrument picture to choose the sound of each step");
  });
  book.Add("TuneFrm2", "NotePianoLbl", [](int w, int h) {
    return NoteStrip(w, h, "Click the piano keys to change the pitch of each step");
  });
  book.Add("TuneFrm2", "PitchOnOffLeft", [](int w, int h) { return Pitch(w, h, 0); });
  book.Add("TuneFrm2", "PitchOnOffMiddle", [](int w, int h) { return Pitch(w, h, 1); });
  book.Add("TuneFrm2", "PitchOnOffRight", [](int w, int h) { return Pitch(w, h, 2); });
  book.Add("TuneFrm2", "DurationLeft", [](int w, int h) { return BarPart(w, h, 0); });
  book.Add("TuneFrm2", "DurationMiddle", [](int w, int h) { return BarPart(w, h, 1); });
  book.Add("TuneFrm2", "DurationRight", [](int w, int h) { return BarPart(w, h, 2); });
  AddStepPieces(book, "TuneFrm2");
  AddBlinkFrames(book, "TuneFrm2");
  AddBlinkFrames(book, "BeatWindow");
  AddBlinkFrames(book, "TuneSelFrm");
  AddStepPieces(book, "TuneEditFrm");
  book.Add("TuneEditFrm", "SourcePic(0)", KeyMark);
  book.Add("TuneEditFrm", "MaskPic(0)", KeyMarkMask);
  book.Add("TuneEditFrm", "TextImg(0)", [](int w, int h) { return VerticalWord(w, h, "Volume", QColor(0, 0, 192)); });
  book.Add("TuneEditFrm", "TextImg(1)", [](int w, int h) { return VerticalWord(w, h, "Duration", kStepOn.darker(120)); });
  book.Add("TuneEditFrm", "LineImg", Line);
  book.Add("TuneEditFrm", "SliderCursorImg", [](int, int) { return SliderPointer(false); });
  book.AddPointer("TuneEditFrm", "SliderCursorImg", [](int, int) { return SliderPointer(true); });
  AddTestPlayLooks(book, "TuneEditFrm");
  AddTestPlayLooks(book, "TuneSelFrm");
}

}  // namespace skingen
