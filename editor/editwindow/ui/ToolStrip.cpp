#include "editor/editwindow/ui/ToolStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "editor/controls/skins/SkinStore.h"
#include "editor/core/Guides.h"

namespace editor::editwindow::ui {

ToolPicHandlers& StripToolPics() {
  static ToolPicHandlers handlers;
  return handlers;
}

ToolStrip::ToolStrip(const std::vector<StripButton>& buttons, const char* picturePrefix, int channel, QWidget* parent)
    : QWidget(parent), buttons_(buttons), prefix_(picturePrefix), offset_(channel == 2 ? 10 : 0) {
  setMouseTracking(true);
  int width = 0;
  for (const auto& b : buttons_) width = std::max(width, b.Left + 30);
  setFixedSize(width, 30);
  hide();
}

QImage ToolStrip::Scaled(const QImage& image, double red, double green, double blue) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  auto scale = [](int v, double f) { return std::min(255, static_cast<int>(std::nearbyint(v * f))); };
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      row[x] = qRgba(scale(qRed(row[x]), red), scale(qGreen(row[x]), green), scale(qBlue(row[x]), blue), qAlpha(row[x]));
  }
  return out;
}

const StripButton* ToolStrip::ButtonAt(QPointF pos) const {
  if (pos.y() < 0 || pos.y() >= 30) return nullptr;
  for (const auto& b : buttons_)
    if (pos.x() >= b.Left && pos.x() < b.Left + 30) return &b;
  return nullptr;
}

int ToolStrip::IndexAt(QPointF pos) const {
  const StripButton* b = ButtonAt(pos);
  return b ? b->Index + offset_ : -1;
}

void ToolStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  auto& store = editor::controls::skins::StoreNamed("ToolStrips");
  for (const auto& b : buttons_) {
    const int index = b.Index + offset_;
    QImage picture = store.Picture(std::string(prefix_) + std::to_string(b.Index));
    if (!StripToolPics().MouseDown) {
      if (index == pressed_) picture = Scaled(picture, 0.8, 0.85, 0.8);
      else if (index == hover_) picture = Scaled(picture, 1.15, 1.2, 1.15);
    }
    p.drawImage(b.Left, 0, picture);
  }
}

void ToolStrip::mouseMoveEvent(QMouseEvent* e) {
  const StripButton* b = ButtonAt(e->position());
  const int index = b ? b->Index + offset_ : -1;
  if (index != hover_) {
    hover_ = index;
    setToolTip(b ? QString::fromUtf8(b->Tip) + " " : QString());
    update();
  }
  if (!b) return;
  if (StripToolPics().MouseMove) StripToolPics().MouseMove(this, index, 0, e->position().x(), e->position().y());
  editor::core::ShowStatusGuide(b->Guide);
}

void ToolStrip::mousePressEvent(QMouseEvent* e) {
  pressed_ = IndexAt(e->position());
  if (pressed_ >= 0 && StripToolPics().MouseDown) StripToolPics().MouseDown(this, pressed_);
  update();
}

void ToolStrip::mouseReleaseEvent(QMouseEvent* e) {
  const int pressed = pressed_;
  pressed_ = -1;
  if (pressed >= 0 && StripToolPics().MouseUp) StripToolPics().MouseUp(this, pressed);
  update();
  if (pressed >= 0 && pressed == IndexAt(e->position()) && Clicked) Clicked(pressed);
}

void ToolStrip::leaveEvent(QEvent*) {
  hover_ = -1;
  update();
}

}  // namespace editor::editwindow::ui
