// Backgrounds of the windows drawn whole on a skin picture: the selection-confirmation dialog
// with its option panels, the MP3 parameter dialog with its bit-rate strip, the effect dialogs,
// the tag editor, and the two tip windows.
#include <QLinearGradient>

#include "Recipes.h"

namespace skingen {
namespace {

constexpr int kStripHeight = 25;  // the title strip (375 twips)

// A frameless window: Body flat where the controls sit (they paint their own background in that
// colour), a darker title strip with an accent line under it, a dark outer edge and a light inner
// one.
QImage WindowBackground(int w, int h, QColor body, QColor stripTop, QColor stripBottom, int stripHeight = kStripHeight) {
  QImage img = Canvas(w, h, body);
  QPainter p(&img);
  QLinearGradient strip(0, 0, 0, stripHeight);
  strip.setColorAt(0, stripTop);
  strip.setColorAt(1, stripBottom);
  p.fillRect(QRect(0, 0, w, stripHeight), strip);
  p.setPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 150));
  p.drawLine(1, stripHeight, w - 2, stripHeight);
  p.setPen(body.lighter(118));
  p.drawLine(1, stripHeight + 1, w - 2, stripHeight + 1);
  p.setPen(kEdge);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, w - 1, h - 1);
  p.setPen(QColor(255, 255, 255, 36));
  p.drawLine(1, 1, w - 2, 1);
  p.drawLine(1, 1, 1, h - 2);
  return img;
}

// An option panel: a groove around a flat inside in the dialog's colour.
QImage OptionPanel(int w, int h) {
  QImage img = Canvas(w, h, kBack);
  QPainter p(&img);
  Smooth(p);
  const QRectF r(0.5, 0.5, w - 1, h - 1);
  p.setPen(QPen(QColor(34, 34, 36), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r, 5, 5);
  p.setPen(QPen(QColor(255, 255, 255, 30), 1));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
  return img;
}

// The bit-rate strip: a groove through the 14 thumb centres (6 px in, 21 px apart) with a tick
// under each.
QImage BitRateStrip(int w, int h) {
  QImage img = Canvas(w, h, kBack);
  QPainter p(&img);
  Smooth(p);
  const double mid = h / 2.0;
  p.setPen(QPen(QColor(24, 24, 26), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, mid), QPointF(6 + 13 * 21, mid));
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.drawLine(QPointF(6, mid + 2), QPointF(6 + 13 * 21, mid + 2));
  p.setPen(QPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 170), 1));
  for (int i = 0; i < 14; ++i) p.drawLine(QPointF(6 + 21 * i + 0.5, h - 4), QPointF(6 + 21 * i + 0.5, h - 1));
  return img;
}

// The tag editor: the window background with a grooved panel behind each tag version's fields
// (rows in pixels: version 1 from its check box to its comment, version 2 to its link box).
QImage TagEditorBackground(int w, int h) {
  QImage img = WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
  QPainter p(&img);
  Smooth(p);
  for (const QRectF& r : {QRectF(8.5, 32.5, w - 17, 207), QRectF(8.5, 244.5, w - 17, 424)}) {
    p.setPen(QPen(QColor(34, 34, 36), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
  }
  return img;
}

}  // namespace

void AddWindowRecipes(RecipeBook& book) {
  book.Add("SelConfFrm", "Picture", [](int w, int h) {
    return WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
  });
  for (const char* panel : {"picOneZero", "picOneTwo", "picTwoZero", "picTwoOne", "picThreeZero"})
    book.Add("SelConfFrm", panel, [](int w, int h) { return OptionPanel(w, h); });
  book.Add("Mp3ParamFrm", "Picture", [](int w, int h) {
    return WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
  });
  book.Add("WmaProfileFrm", "Picture", [](int w, int h) {
    return WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
  });
  book.Add("Mp3ParamFrm", "picSlider", [](int w, int h) { return BitRateStrip(w, h); });
  for (const char* store : {"InputBoxFrm", "InputBoxSliderFrm"})
    book.Add(store, "Picture", [](int w, int h) {
      return WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
    });
  for (const char* store : {"EchoFrm", "ReverbFrm", "DynCompFrm", "EntTimeStretchFrm", "EntPitchShiftFrm", "DelSilenFrm",
                            "InstSilenFrm", "LapFrm", "ChnMixFrm", "EntStrchFrm", "EntFrqFrm", "EntDurFrm",
                            "EntStEndFrm"})
    book.Add(store, "Picture", [](int w, int h) {
      return WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
    });
  // The equalizer's two windows: a taller drag strip and a strip along the bottom for the hints.
  for (const char* store : {"EqualizerFrm", "BandPassFrm"})
    book.Add(store, "Picture", [](int w, int h) {
      QImage img = WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42), 49);
      QPainter p(&img);
      p.fillRect(QRect(2, h - 52, w - 4, 50), QColor(50, 50, 52));
      p.setPen(QColor(34, 34, 36));
      p.drawLine(2, h - 53, w - 3, h - 53);
      return img;
    });
  book.Add("ID3Frm", "Picture", [](int w, int h) { return TagEditorBackground(w, h); });
  // The bookmark editor and manager.
  for (const char* store : {"BokMrkEdtFrm", "BokMrkFrm", "BokMrkSavFrm"})
    book.Add(store, "Picture", [](int w, int h) {
      return WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
    });
  for (const char* store : {"RecdOpnFrm", "RecPopup1", "RecPopUp2", "RecPopup3"})
    book.Add(store, "Picture", [](int w, int h) {
      return WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
    });
  for (const char* store : {"BatchFileListFrm", "BatchConvFrm", "ColorSchemeFrm", "OptionsFrm", "MixerVolFrm"})
    book.Add(store, "Picture", [](int w, int h) {
      return WindowBackground(w, h, kBack, QColor(56, 56, 58), QColor(40, 40, 42));
    });
  // The tip windows share the slate band of their check boxes.
  for (const char* store : {"UserGuideFrm", "UserGuideFrmImg"})
    book.Add(store, "Picture", [](int w, int h) {
      return WindowBackground(w, h, kGuideBand, QColor(40, 52, 66), QColor(30, 40, 52));
    });
}

}  // namespace skingen
