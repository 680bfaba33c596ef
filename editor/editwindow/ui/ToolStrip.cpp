#include "editor/editwindow/ui/ToolStrip.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "editor/controls/skins/PixelImages.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/Guides.h"

namespace editor::editwindow::ui {

using editor::controls::skins::FromPixels;
using editor::controls::skins::ToPixels;

// One button of the strip as the tool-picture procedures see it: its own picture, the look drawn
// over it, 30 × 30 units of pixels, its tip text.
class ToolStrip::ButtonPicture : public editor::bookmarks::BookmarkToolPicture {
 public:
  ButtonPicture(ToolStrip& strip, const StripButton& button, QImage own)
      : strip_(strip), button_(button), own_(std::move(own)) {}
  platform::image::Pixels OwnPicture() const override { return ToPixels(own_); }
  void Draw(const platform::image::Pixels& drawing) override {
    drawn_ = FromPixels(drawing);
    strip_.update();
  }
  void ClearDrawing() override {
    drawn_.reset();
    strip_.update();
  }
  double Width() const override { return 30; }
  double Height() const override { return 30; }
  std::string ToolTipText() const override { return button_.Tip; }
  // The strip hears every move over it and tells a lit picture when the pointer leaves it, so
  // the picture needs no capture of its own.
  void SetCapture(bool) override {}

  const StripButton& Button() const { return button_; }
  const QImage& Shown() const { return drawn_ ? *drawn_ : own_; }

 private:
  ToolStrip& strip_;
  const StripButton& button_;
  QImage own_;
  std::optional<QImage> drawn_;
};

ToolStrip::ToolStrip(const std::vector<StripButton>& buttons, const char* picturePrefix, int channel, QWidget* parent)
    : QWidget(parent), buttons_(buttons), offset_(channel == 2 ? 10 : 0) {
  setMouseTracking(true);
  auto& store = editor::controls::skins::StoreNamed("ToolStrips");
  int width = 0;
  for (const auto& b : buttons_) {
    width = std::max(width, b.Left + 30);
    pictures_.push_back(
        std::make_unique<ButtonPicture>(*this, b, store.Picture(std::string(picturePrefix) + std::to_string(b.Index))));
  }
  setFixedSize(width, 30);
  hide();
}

ToolStrip::~ToolStrip() {
  // A strip that goes while one of its buttons is held leaves no tool picture pressed.
  if (pressed_ >= 0) editor::bookmarks::ToolPicPressed = false;
}

const StripButton* ToolStrip::ButtonAt(QPointF pos) const {
  if (pos.y() < 0 || pos.y() >= 30) return nullptr;
  for (const auto& b : buttons_)
    if (pos.x() >= b.Left && pos.x() < b.Left + 30) return &b;
  return nullptr;
}

ToolStrip::ButtonPicture* ToolStrip::PictureAt(QPointF pos) const {
  const StripButton* b = ButtonAt(pos);
  return b ? pictures_[static_cast<size_t>(b - buttons_.data())].get() : nullptr;
}

int ToolStrip::IndexAt(QPointF pos) const {
  const StripButton* b = ButtonAt(pos);
  return b ? b->Index + offset_ : -1;
}

void ToolStrip::ShareTipTimers(editor::mainwindow::TooltipTimers* timers) {
  timers_ = timers ? timers : &tips_;
  lit_ = nullptr;
}

editor::bookmarks::ToolTipScreen ToolStrip::TipScreen(const ButtonPicture& picture) const {
  editor::bookmarks::ToolTipScreen s;
  // The label is measured when the pointer enters a button, the only move that places the tip.
  if (const editor::mainwindow::TipWindows* windows = timers_->Tips; windows && !timers_->ToolPicHovered) {
    s.TwipsPerPixelX = windows->TwipsPerPixelX();
    s.TwipsPerPixelY = windows->TwipsPerPixelY();
    const auto [width, height] = windows->ToolTipLabelTwips(picture.ToolTipText() + " ");
    s.LabelWidth = width;
    s.LabelHeight = height;
  }
  const QPoint at = QCursor::pos();
  s.PointerX = at.x();
  s.PointerY = at.y();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    s.ScreenWidth = screen->geometry().width();
    s.ScreenHeight = screen->geometry().height();
  }
  return s;
}

void ToolStrip::MoveOver(ButtonPicture* picture, QPointF pos) {
  auto move = [&](ButtonPicture& p) {
    const int index = p.Button().Index + offset_;
    const QPointF own = pos - QPointF(p.Button().Left, 0);
    editor::bookmarks::ToolPicMouseMove(p, index, 0, static_cast<float>(own.x()), static_cast<float>(own.y()),
                                        TipScreen(p), *timers_);
  };
  if (lit_ && lit_ != picture) {
    move(*lit_);  // outside it: its own look again
    if (!timers_->ToolPicHovered) lit_ = nullptr;
  }
  if (!picture) return;
  move(*picture);
  if (timers_->ToolPicHovered) lit_ = picture;
}

void ToolStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (const auto& picture : pictures_) p.drawImage(picture->Button().Left, 0, picture->Shown());
}

void ToolStrip::mouseMoveEvent(QMouseEvent* e) {
  const StripButton* b = ButtonAt(e->position());
  const int index = b ? b->Index + offset_ : -1;
  hover_ = index;
  MoveOver(PictureAt(e->position()), e->position());
  if (b) editor::core::ShowStatusGuide(b->Guide);
}

void ToolStrip::mousePressEvent(QMouseEvent* e) {
  pressed_ = IndexAt(e->position());
  if (ButtonPicture* picture = PictureAt(e->position())) editor::bookmarks::ToolPicMouseDown(*picture, pressed_);
}

void ToolStrip::mouseReleaseEvent(QMouseEvent* e) {
  const int pressed = pressed_;
  pressed_ = -1;
  if (pressed >= 0) {
    for (const auto& picture : pictures_)
      if (picture->Button().Index + offset_ == pressed) editor::bookmarks::ToolPicMouseUp(*picture, pressed, *timers_);
    lit_ = nullptr;
    // Still over a button: it lights again as the next move would light it.
    MoveOver(PictureAt(e->position()), e->position());
  }
  if (pressed >= 0 && pressed == IndexAt(e->position()) && Clicked) Clicked(pressed);
}

void ToolStrip::leaveEvent(QEvent*) {
  hover_ = -1;
  if (!editor::bookmarks::ToolPicPressed) MoveOver(nullptr, QPointF(-1, -1));
}

}  // namespace editor::editwindow::ui
