/*
 * Links two stacked picture boxes to the tab-menu model: mouse events reach the model in twips,
 * and the model draws back through the painter methods into each box's retained image. A draw
 * changes only that image and requests an update; the paint event later copies it to the screen,
 * so exposing the window never asks the model to draw again. A canvas needs its image from Fit
 * before anything is drawn into it; the constructor sees to that and each resize repeats it.
 */
#include "editor/tabmenu/ui/TabMenuView.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "editor/controls/SkinCatalog.h"
#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/mainwindow/MotherModel.h"

namespace editor::tabmenu::ui {

namespace {

int ButtonOf(Qt::MouseButton b) {
  return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}

// The caption row is in twips and scales with the screen's dpi (390 / 15 = 26 pixels at 96 dpi);
// the item panel keeps its pixel height at every dpi.
constexpr int kCaptionRowTwips = 390;
constexpr int kItemPanelPixels = 130;

}  // namespace

QFont CaptionFont(bool bold) { return editor::controls::skins::SkinFont({"Verdana", 9, bold}); }

TabMenuCanvas::TabMenuCanvas(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Without tracking, Qt sends move events only while a button is held, and hovering would not
  // reach the model.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

double TabMenuCanvas::TwipsPerPixel() const {
  const int dpi = logicalDpiX();
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

void TabMenuCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Qt does not erase the background of an opaque widget, so this fill must cover whatever the
  // image leaves free.
  p.fillRect(rect(), QColor(22, 23, 26));
  p.drawImage(0, 0, image_);
}

void TabMenuCanvas::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  const double t = TwipsPerPixel();
  if (OnMouseDown) OnMouseDown(ButtonOf(e->button()), e->position().x() * t, e->position().y() * t);
}

void TabMenuCanvas::mouseMoveEvent(QMouseEvent* e) {
  const double t = TwipsPerPixel();
  if (OnMouseMove) OnMouseMove(e->position().x() * t, e->position().y() * t);
}

void TabMenuCanvas::mouseReleaseEvent(QMouseEvent* e) {
  const double t = TwipsPerPixel();
  if (OnMouseUp) OnMouseUp(ButtonOf(e->button()), e->position().x() * t, e->position().y() * t);
  // A click needs an earlier press here and a release inside, and follows OnMouseUp. The first
  // release clears the flag, so with two buttons held the second release gives no click.
  const bool click = pressed_ && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (click && OnClick) OnClick();
}

// The model receives this view as its painter before captions_ and items_ are set, so its
// constructor must not draw or ask for TwipsPerPixelX.
TabMenuView::TabMenuView(editor::mainwindow::MotherModel& frame, QWidget* parent)
    : QWidget(parent), model_(frame, *this) {
  setObjectName("TabMenu");
  captions_ = new TabMenuCanvas("picMenu", this);
  items_ = new TabMenuCanvas("picMenuItem", this);
  const int rowHeight = static_cast<int>(std::nearbyint(kCaptionRowTwips / captions_->TwipsPerPixel()));
  captions_->setGeometry(0, 0, width(), rowHeight);
  items_->setGeometry(0, rowHeight, width(), kItemPanelPixels);
  setFixedHeight(rowHeight + kItemPanelPixels);
  captions_->OnMouseDown = [this](int button, double x, double) { model_.CaptionMouseDown(button, x); };
  captions_->OnMouseMove = [this](double, double) { model_.CaptionMouseMove(); };
  items_->OnMouseDown = [this](int button, double x, double y) { model_.ItemMouseDown(button, x, y); };
  items_->OnMouseMove = [this](double x, double y) { model_.ItemMouseMove(x, y); };
  items_->OnMouseUp = [this](int button, double x, double y) { model_.ItemMouseUp(button, x, y); };
  items_->OnClick = [this] { model_.ItemClick(); };
  Fit(captions_, rowHeight);
  Fit(items_, kItemPanelPixels);
}

void TabMenuView::BuildTabMenu() {
  const QFontMetricsF m(CaptionFont(false), captions_);
  const double t = captions_->TwipsPerPixel();
  // The measuring function captures m and t by reference, so it is valid only during this call.
  // Widths are those of the regular font, not the bold one.
  model_.BuildTabMenu([&](const std::string& text) {
    return std::pair<double, double>{m.horizontalAdvance(QString::fromStdString(text)) * t, m.height() * t};
  });
}

void TabMenuView::Fit(TabMenuCanvas* canvas, int height) {
  const int w = std::max(width(), 1);
  canvas->setGeometry(0, canvas->y(), w, height);
  // The image only grows in width, so narrowing the window loses no drawing. It starts at 1800
  // pixels or more: widening from 1000 to 1500 returns here, while 2000 allocates a new image. The
  // old content is copied over, and the added strip stays plain until the next clear.
  if (canvas->Image().width() >= w && canvas->Image().height() == height) return;
  QImage grown(std::max(w, 1800), height, QImage::Format_RGB32);
  grown.fill(QColor(22, 23, 26));
  QPainter(&grown).drawImage(0, 0, canvas->Image());
  canvas->Image() = grown;
}

void TabMenuView::resizeEvent(QResizeEvent*) {
  Fit(captions_, captions_->height());
  Fit(items_, kItemPanelPixels);
}

namespace {

// The background picture tiled across the image.
void Tile(QImage& image, const QImage& picture) {
  QPainter p(&image);
  // Leaving here also protects the loop below: a null picture has width 0 and x would never
  // advance.
  if (picture.isNull()) {
    image.fill(QColor(22, 23, 26));
    return;
  }
  for (int x = 0; x < image.width(); x += picture.width()) p.drawImage(x, 0, picture);
}

int Px(double twips, double tpp) { return static_cast<int>(std::nearbyint(twips / tpp)); }

}  // namespace

void TabMenuView::ClearCaptions() {
  Tile(captions_->Image(), editor::controls::skins::StoreNamed("MotherFrm").Picture("picMenu"));
  captions_->update();
}

void TabMenuView::DrawSelMenu(double x, double y) {
  const double t = captions_->TwipsPerPixel();
  QPainter(&captions_->Image()).drawImage(Px(x, t), Px(y, t), editor::controls::skins::StoreNamed("MotherFrm").Picture("picSelMenu"));
  captions_->update();
}

double TabMenuView::SelMenuWidthTwips() const {
  return editor::controls::FindSkin("MotherFrm", "picSelMenu").widthPx * captions_->TwipsPerPixel();
}

void TabMenuView::PrintCaption(const std::string& text, double x, double y, bool bold, uint32_t rgb) {
  const double t = captions_->TwipsPerPixel();
  QPainter p(&captions_->Image());
  const QFont f = CaptionFont(bold);
  p.setFont(f);
  // fromRgb ignores the alpha byte, so a plain 0xRRGGBB value still gives opaque text.
  p.setPen(QColor::fromRgb(static_cast<QRgb>(rgb)));
  // drawText places the baseline, so the ascent is added to make y the top of the text.
  p.drawText(QPointF(Px(x, t), Px(y, t) + QFontMetricsF(f).ascent()), QString::fromStdString(text));
  captions_->update();
}

void TabMenuView::ClearItems() {
  Tile(items_->Image(), editor::controls::skins::StoreNamed("MotherFrm").Picture("picMenuItem"));
  log_.push_back("clear");
  items_->update();
}

void TabMenuView::DrawItemPicture(const std::string& name, double x, double y) {
  const double t = items_->TwipsPerPixel();
  QPainter(&items_->Image()).drawImage(Px(x, t), Px(y, t), editor::controls::skins::Menuresfrm().Picture(name));
  // The log takes the model's twips cut to whole numbers, not the rounded pixels: 149.6 is logged
  // as 149.
  log_.push_back(name + "@" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
  items_->update();
}

// The catalogue is asked first, so an unknown name returns false and leaves the present tip alone.
// A known name returns true even when SetTip is not bound.
bool TabMenuView::SetTipPicture(const std::string& name) {
  if (!editor::controls::TryFindSkin("Menuresfrm", name)) return false;
  if (SetTip) SetTip(editor::controls::skins::Menuresfrm().Picture(name));
  return true;
}

std::vector<std::string> TabMenuView::TakeLog() {
  std::vector<std::string> out;
  out.swap(log_);
  return out;
}

}  // namespace editor::tabmenu::ui
