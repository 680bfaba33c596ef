/*
 * Turns a control's drawing calls into pixels. Pictures and printed text go straight into a
 * persistent image through one painter that stays open between calls, while areas and labels are
 * only recorded and are laid over the image by Render. The painter has to be closed before the
 * image is replaced or shown. Resize must come before the first drawing call, because the image
 * starts out null and a painter cannot open on it.
 */
#include "editor/controls/ui/SurfacePainter.h"

#include <algorithm>
#include <cmath>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;
namespace {
QColor ToQt(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

SurfacePainter::SurfacePainter(QWidget* owner, double unitsPerPixel)
    : owner_(owner), unitsPerPixel_(unitsPerPixel) {
  printFont_ = SkinFont(FontSpec{"Arial", 8, false});
}

SurfacePainter::~SurfacePainter() { EndPainting(); }

// With 15 units to the pixel, 22.5 units give 1.5 and become 2, and 37.5 give 2.5 and also become
// 2. The limits keep the cast to int in range.
int SurfacePainter::Px(double units) const {
  const double v = std::nearbyint(units / unitsPerPixel_);
  if (!(v > -1e7)) return -10000000;  // also NaN: far off the surface
  if (v > 1e7) return 10000000;
  return static_cast<int>(v);
}

// Rounds the edges, not the size, so rectangles that touch in units also touch in pixels. With 15
// units to the pixel, x 20 and width 20 give edges 1 and 3: 2 pixels wide, though 20 units alone
// would round to 1.
QRect SurfacePainter::PxRect(const Rect& r) const {
  const int x0 = Px(r.x), y0 = Px(r.y), x1 = Px(r.x + r.w), y1 = Px(r.y + r.h);
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

QPainter& SurfacePainter::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
  }
  return *painter_;
}

void SurfacePainter::EndPainting() { painter_.reset(); }

// The owner pointer clears itself when the widget is destroyed, so drawing after that only changes
// the image.
void SurfacePainter::Changed() {
  if (owner_) owner_->update();
}

// Keeps the picture's address, so the picture must outlive its use here. Nothing is repainted
// until the next Clear or Resize.
void SurfacePainter::SetBackground(QColor colour, const QImage* picture) {
  backColour_ = colour;
  backPicture_ = picture;
}

void SurfacePainter::Resize(QSize pixels) {
  // The open painter refers to the image that is about to be replaced.
  EndPainting();
  QImage next(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  next.fill(backColour_);
  QPainter p(&next);
  if (backPicture_) p.drawImage(0, 0, *backPicture_);
  if (!image_.isNull()) p.drawImage(0, 0, image_);
  p.end();
  image_ = std::move(next);
  Changed();
}

void SurfacePainter::Draw(const SkinEntry& entry, const Rect& target) {
  if (log_) log_->Draw(entry, target);
  const QImage& img = SkinPicture(entry);
  if (img.isNull()) return;
  // The log has the rectangle the control asked for; the placement hook changes only the pixels
  // drawn.
  const QRect r = place_ ? place_(entry, PxRect(target)) : PxRect(target);
  if (r.size() == img.size())
    Painter().drawImage(r.topLeft(), img);
  else
    Painter().drawImage(r, img);
  Changed();
}

void SurfacePainter::DrawPart(const SkinEntry& entry, const Rect& sourcePx, const Rect& target) {
  if (log_) log_->DrawPart(entry, sourcePx, target);
  const QImage& img = SkinPicture(entry);
  if (img.isNull()) return;
  Painter().drawImage(PxRect(target), img, QRectF(sourcePx.x, sourcePx.y, sourcePx.w, sourcePx.h));
  Changed();
}

// A null entry hides the area but keeps its place in the list, so areas stack in the order in
// which they were first shown.
void SurfacePainter::Show(std::string_view area, const SkinEntry* entry, const Rect& at) {
  if (log_) log_->Show(area, entry, at);
  const QImage* picture = entry ? &SkinPicture(*entry) : nullptr;
  const QPoint pos(Px(at.x), Px(at.y));
  for (auto& a : areas_)
    if (a.name == area) {
      a.picture = picture;
      a.at = pos;
      Changed();
      return;
    }
  areas_.push_back({std::string(area), picture, pos});
  Changed();
}

void SurfacePainter::Print(const std::string& text, double x, double y, Rgb colour) {
  if (log_) log_->Print(text, x, y, colour);
  QPainter& p = Painter();
  p.setFont(printFont_);
  p.setPen(ToQt(colour));
  const QString shown = QString::fromStdString(text);
  const QFontMetricsF metrics(printFont_);
  double left = Px(x) + printShift_;
  // With a right end of 71 and a text 30 wide, a start at 50 moves to 41.
  if (printRight_ > 0) left = std::min(left, printRight_ - metrics.horizontalAdvance(shown));
  // drawText expects the baseline, so adding the ascent makes y the top of the text.
  p.drawText(QPointF(left, Px(y) + metrics.ascent()), shown);
  Changed();
}

void SurfacePainter::Label(std::string_view label, const std::string& text, const Rect& box, Rgb colour,
                           const LabelStyle& style) {
  if (log_) log_->Label(label, text, box, colour, style);
  // Colours are swapped when the label is set; a pair added later does not alter labels already
  // stored.
  auto shown = [this](Rgb c) {
    for (const auto& [from, to] : labelColours_)
      if (from == ToQt(c)) return to;
    return ToQt(c);
  };
  TextLabel next{std::string(label), QString::fromStdString(text), PxRect(box), shown(colour), SkinFont(style.font),
                 style.back ? std::optional<QColor>(shown(*style.back)) : std::nullopt};
  for (auto& l : labels_)
    if (l.name == label) {
      l = std::move(next);
      Changed();
      return;
    }
  labels_.push_back(std::move(next));
  Changed();
}

// Wipes the image only; areas and labels stay.
void SurfacePainter::Clear() {
  if (log_) log_->Clear();
  QPainter& p = Painter();
  p.fillRect(image_.rect(), backColour_);
  if (backPicture_) p.drawImage(0, 0, *backPicture_);
  Changed();
}

void SurfacePainter::Refresh() {
  if (log_) log_->Refresh();
  EndPainting();
  // repaint draws at once, where the update in Changed waits for the event loop.
  if (owner_) owner_->repaint();
}

void SurfacePainter::Render(QPainter& p) {
  EndPainting();
  p.drawImage(0, 0, image_);
  for (const auto& a : areas_)
    if (a.picture && !a.picture->isNull()) p.drawImage(a.at, *a.picture);
  for (const auto& l : labels_) {
    if (l.back) p.fillRect(l.box, *l.back);
    p.setFont(l.font);
    p.setPen(l.colour);
    p.drawText(l.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, l.text);
  }
}

QImage SurfacePainter::Snapshot() {
  EndPainting();
  QImage out(image_.size(), QImage::Format_RGB32);
  QPainter p(&out);
  Render(p);
  return out;
}

}  // namespace editor::controls::ui
