/*
 * Joins three child widgets, the box, the list and the scroll strip, to a ComboBoxLogic that
 * decides what they do. Mouse events go from the parts into the logic, which answers through
 * callbacks that place the parts, change the control's height and emit the signals. Size changes
 * pass through Settle, with laidOut_ holding the last size the logic was told about.
 */
#include "editor/controls/ui/ComboBox.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <cmath>

#include "editor/controls/skins/SkinFont.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

ComboBox::ComboBox(QWidget* parent)
    : QWidget(parent),
      box_(new SkinPart(SkinnedWidget::Units::Twips, this)),
      list_(new SkinPart(SkinnedWidget::Units::Twips, this)),
      strip_(new ScrollStrip(true, ListBoxLogic::kArrowHeight, this)),
      logic_(std::make_unique<ComboBoxLogic>(box_->Surface(), list_->Surface(), strip_->Surface(), *box_)),
      ItemCount(logic_->ItemCount),
      mouseIndex(logic_->mouseIndex),
      SelectedIndex(logic_->SelectedIndex),
      IsFixedHeight(logic_->IsFixedHeight),
      HeightFix(logic_->HeightFix) {
  box_->setObjectName("picCombo");
  list_->setObjectName("picList");
  strip_->setObjectName("picScroll");
  list_->hide();
  strip_->hide();
  box_->SetDimmedWhenDisabled(true);  // dims like the text boxes beside it
  setFocusPolicy(Qt::StrongFocus);
  const QFont font = SkinFont(FontSpec{"Arial", 9, false});
  box_->Surface().SetPrintFont(font);
  list_->Surface().SetPrintFont(font);
  logic_->PlacePart = [this](std::string_view part, const Rect& r, bool visible) {
    PlaceNamedPart({{"picCombo", box_}, {"picList", list_}, {"picScroll", strip_}}, part, r, visible);
  };
  logic_->SetControlHeight = [this](double twips) {
    const int px = static_cast<int>(std::nearbyint(twips / box_->TwipsPerPixel()));
    // A visible widget gets its resizeEvent inside resize, so the flag keeps Settle out until the
    // logic is told once, below. Recording laidOut_ also makes a resize event delivered later do
    // nothing. As an example, 300 twips at 15 per pixel become 20 pixels.
    settingHeight_ = true;
    resize(width(), px);
    settingHeight_ = false;
    laidOut_ = size();
    // Lifts the control above its siblings, which could otherwise cover the open list.
    if (logic_->ListVisible()) raise();
    logic_->Resize(box_->ToUnits(width()), box_->ToUnits(height()));
  };
  logic_->ItemChosen = [this] { emit ItemChosen(); };
  logic_->MouseHover = [this] { emit MouseHover(); };
  box_->Pressed = [this](MouseButton, double, double) {
    // Taking the focus matters for later: losing it is what calls FocusLost.
    setFocus(Qt::MouseFocusReason);
    logic_->BoxMouseDown();
  };
  box_->Released = [this](MouseButton, double x, double y) { logic_->BoxMouseUp(x, y); };
  box_->Moved = [this](double, double) { logic_->BoxMouseMove(); };
  list_->Moved = [this](double, double y) { logic_->ListMouseMove(y); };
  list_->Pressed = [this](MouseButton, double, double y) { logic_->ListMouseDown(y); };
  list_->Released = [this](MouseButton, double x, double y) { logic_->ListMouseUp(x, y); };
  strip_->ArrowClicked = [this](int d) { logic_->ArrowClick(d); };
  strip_->ThumbPressed = [this](double y) { logic_->StripMouseDown(y); };
  strip_->ThumbMoved = [this](double y) { logic_->StripMouseMove(y); };
  strip_->ThumbReleased = [this] { logic_->StripMouseUp(); };
  resize(140, 20);
}

ComboBox::~ComboBox() {
  // QWidget deletes the child parts only after this class's members, logic_ included, are gone.
  // The callbacks are therefore cleared and the parts detached while everything still exists.
  logic_->PlacePart = nullptr;
  logic_->SetControlHeight = nullptr;
  box_->Detach();
  list_->Detach();
  strip_->Detach();
}

void ComboBox::Settle() {
  if (size() == laidOut_) return;
  laidOut_ = size();
  logic_->Resize(box_->ToUnits(width()), box_->ToUnits(height()));
}

void ComboBox::updateCombo() {
  // Qt holds back resize events for a hidden widget, so the logic may not know the current size
  // yet.
  Settle();
  logic_->updateCombo();
}

void ComboBox::resizeEvent(QResizeEvent*) {
  if (!settingHeight_) Settle();
}

void ComboBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Settle();
  // Spontaneous show events come from the window system, such as restoring a minimised window, and
  // need no refresh of the combo.
  if (!event->spontaneous()) logic_->updateCombo();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && logic_->Escape()) {
    event->accept();
    return;
  }
  // An ignored key goes on to the parent widget, so an Escape the logic has no use for can still
  // reach the window.
  event->ignore();
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  logic_->FocusLost();
}

}  // namespace editor::controls::ui

