// The composer dialogs' backgrounds, the About box's logo and link pointer, and the recorder's
// bird and volume slider.
#include <cmath>

#include "ComposerArt.h"
#include "Recipes.h"

namespace skingen {
namespace {

using namespace composer;

// A bird singing, wings up (frame 0) or down (frame 1), with notes rising from its beak.
QImage Bird(int w, int h, int frame) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  Smooth(p);
  // Body, head, beak, wing and tail are fixed pixel offsets from c, so a larger picture moves the
  // bird but does not enlarge it. At 100 × 80, c is (40, 46.4): the tail starts at x 2 and the
  // beak ends at x 84.
  const QPointF c(w * 0.4, h * 0.58);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kSky);
  p.drawEllipse(c, 24, 18);  // body
  p.setBrush(kSky.lighter(115));
  p.drawEllipse(QPointF(c.x() + 22, c.y() - 14), 12, 11);  // head
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(c.x() + 25, c.y() - 17), 3.5, 3.5);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(c.x() + 26, c.y() - 17), 1.6, 1.6);
  QPainterPath beak;  // open
  beak.moveTo(c.x() + 32, c.y() - 15);
  beak.lineTo(c.x() + 44, c.y() - 19);
  // This point pulls back between the two tips at +44 and +43, which makes the gap of the open
  // beak.
  beak.lineTo(c.x() + 33, c.y() - 10);
  beak.lineTo(c.x() + 43, c.y() - 6);
  beak.lineTo(c.x() + 31, c.y() - 8);
  beak.closeSubpath();
  p.setBrush(kStepOn);
  p.drawPath(beak);
  QPainterPath wing;
  wing.moveTo(c.x() - 14, c.y() - 2);
  // A quadratic curve goes only halfway to its control point: the middle of the wing lies 22
  // pixels above c in frame 0 and 14.5 below it in frame 1.
  if (frame == 0) wing.quadTo(c.x() - 10, c.y() - 40, c.x() + 10, c.y() - 6);
  else wing.quadTo(c.x() - 6, c.y() + 28, c.x() + 10, c.y() + 4);
  wing.closeSubpath();
  p.setBrush(kSky.darker(120));
  p.drawPath(wing);
  QPainterPath tail;
  tail.moveTo(c.x() - 22, c.y());
  tail.lineTo(c.x() - 38, c.y() - 10);
  tail.lineTo(c.x() - 36, c.y() + 8);
  tail.closeSubpath();
  // The tail has no brush of its own and keeps the wing's darker blue, so it must be drawn before
  // the notes or any new brush.
  p.drawPath(tail);
  for (int i = 0; i < 2; ++i) {
    // The value is added to y, which grows downward: the notes start at y 4 and 14 in frame 0 and
    // at 10 and 20 in frame 1, so going back to frame 0 lifts them.
    const double rise = frame == 0 ? 0 : 6;
    GlyphNamed("note")(p, QRectF(c.x() + 44 + i * 16, 4 + i * 10 + rise, 16, 16), i ? kBerry : kStepOn);
  }
  return img;
}

QImage Groove(int w, int h) {
  QImage img = Canvas(w, h, kInk);
  QPainter p(&img);
  // Subtracting h / 2 gives the odd row to the lower half: at h 5, rows 0 and 1 stay dark and rows
  // 2 to 4 are blue.
  p.fillRect(QRect(0, h / 2, w, h - h / 2), kGridBlue.darker(140));
  return img;
}

QImage SmallKnob(int w, int h) {
  QImage img = Canvas(w, h, kDialogBack);
  QPainter p(&img);
  CandyFace(p, QRectF(0, 0, w, h), kStepOn, State::Normal);
  return img;
}

// The About box's light background: its texts are black.
QImage LightBackdrop(int w, int h) {
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, kDialogBack);
  p.fillRect(img.rect(), g);
  p.setPen(Qt::NoPen);
  Dice dice(41);
  // One star per 2500 pixels, rounded down: 300 × 200 gets 24, and a picture under 2500 pixels
  // gets none.
  for (int i = 0; i < w * h / 2500; ++i) {
    p.setBrush(QColor(255, 206, 64, 40 + dice.Below(40)));
    p.drawPath(StarPath(QPointF(dice.Unit() * w, dice.Unit() * h), 3 + dice.Unit() * 4, 1.5 + dice.Unit() * 1.5));
  }
  return img;
}

QImage Logo(int w, int h) {
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  Smooth(p);
  QRadialGradient g(QPointF(w / 2.0, h / 2.0), w / 2.0);
  g.setColorAt(0, kSun);
  g.setColorAt(1, kStepOn);
  p.setPen(QPen(kStepOn.darker(140), 1.5));
  p.setBrush(g);
  // The inset of 2 leaves room for the 1.5 pixel outline, half of which falls outside the ellipse.
  p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
  GlyphNamed("note")(p, QRectF(w * 0.2, h * 0.16, w * 0.6, h * 0.66), Qt::white);
  return img;
}

// A pointing hand: a finger up from a rounded palm.
QImage Hand(bool transparent) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(transparent ? QColor(0, 0, 0, 0) : QColor(Qt::white));
  QPainter p(&img);
  Smooth(p);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(7, 1, 6, 16), 3, 3);
  hand.addRoundedRect(QRectF(6, 12, 18, 16), 5, 5);
  // Finger and palm overlap from y 12 to 17. The default odd-even rule would make that overlap a
  // hole; with this rule simplified() joins both into one outline without inner edges.
  hand.setFillRule(Qt::WindingFill);
  p.setPen(QPen(Qt::black, 1.4));
  p.setBrush(Qt::white);
  p.drawPath(hand.simplified());
  p.setPen(QPen(Qt::black, 1));
  for (int x : {13, 17, 21}) p.drawLine(x, 13, x, 18);
  return img;
}

}  // namespace

void AddComposerWindowRecipes(RecipeBook& book) {
  // Every dialog's background: the same backdrop, a different scatter of sparkles per window.
  uint32_t seed = 20;
  for (const char* store : {"Msg1BtnFrm", "Msg1Btn2NoteFrm", "MsgYesNoFrm", "InputBoxFrm", "SaveConfirmFrm",
                            "Msg3BtnFrm"})
    book.Add(store, "BackgroundPic", [](int w, int h) { return Backdrop(w, h, 3); });  // Corner3Pic's picture
  for (const char* store : {"SongSelFrm", "SongTitleFrm", "Demo_frm", "Recd_Frm", "AudioEditFrm",
                            "TuneFrm2", "TuneNameFrm", "BeatWindow"}) {
    // Seeds follow the list order, from 20 for SongSelFrm to 27 for BeatWindow, so a name inserted
    // in the middle changes the sparkles of those after it. Each lambda captures its own copy, as
    // seed moves on.
    const uint32_t s = seed++;
    book.Add(store, "BackgroundPic", [s](int w, int h) { return Backdrop(w, h, s); });
  }
  book.Add("About_Frm", "BackgroundPic", LightBackdrop);
  book.Add("About_Frm", "LogoPic", Logo);
  book.Add("About_Frm", "LinkPointer", [](int, int) { return Hand(false); });
  // The same hand under the same name, but on a transparent ground instead of white; both ignore
  // the size asked for and return 32 × 32.
  book.AddPointer("About_Frm", "LinkPointer", [](int, int) { return Hand(true); });
  book.Add("Recd_Frm", "AnimImg(0)", [](int w, int h) { return Bird(w, h, 0); });
  book.Add("Recd_Frm", "AnimImg(1)", [](int w, int h) { return Bird(w, h, 1); });
  book.Add("Recd_Frm", "VolumeSliderImg", Groove);
  book.Add("Recd_Frm", "VolumePrtImg", SmallKnob);
}

}  // namespace skingen
