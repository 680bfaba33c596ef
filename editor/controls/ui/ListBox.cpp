/*
 * Connects a row area and a vertical scroll strip to the logic that draws, selects and scrolls.
 * The parts report mouse actions through callbacks, and the logic places them by name through
 * PlacePart. The size last handed to the logic is kept in laidOut_, so that filling or focusing a
 * list works on the right measures even before a resize event has arrived.
 */
#include "editor/controls/ui/ListBox.h"

#include <QShowEvent>

#include "editor/controls/skins/SkinFont.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

ListBox::ListBox(QWidget* parent)
    : QWidget(parent),
      list_(new SkinPart(SkinnedWidget::Units::Twips, this)),
      strip_(new ScrollStrip(true, ListBoxLogic::kArrowHeight, this)),
      logic_(std::make_unique<ListBoxLogic>(list_->Surface(), strip_->Surface(), *list_)),
      ItemCount(logic_->ItemCount),
      SelectIndex(logic_->SelectIndex),
      mouseIndex(logic_->mouseIndex),
      isFontChange(logic_->isFontChange),
      fontNameU(logic_->fontNameU),
      fontSizeU(logic_->fontSizeU),
      IsFontBold(logic_->IsFontBold) {
  list_->setObjectName("picList");
  strip_->setObjectName("picScroll");
  strip_->hide();
  list_->Surface().SetPrintFont(SkinFont(logic_->Font()));
  logic_->PlacePart = [this](std::string_view part, const Rect& box, bool visible) {
    PlaceNamedPart({{"picList", list_}, {"picScroll", strip_}}, part, box, visible);
  };
  // The logic knows nothing of Qt signals; its plain callback is turned into one here.
  logic_->MouseClick = [this] { emit MouseClick(); };
  list_->Moved = [this](double x, double y) { logic_->ListMouseMove(x, y); };
  // Only the height of the press is passed on, as rows span the list; this handler does not tell
  // the buttons apart.
  list_->Pressed = [this](MouseButton, double, double y) { logic_->ListMouseDown(y); };
  list_->Released = [this](MouseButton, double, double) { logic_->ListMouseUp(); };
  strip_->ArrowClicked = [this](int d) { logic_->ArrowClick(d); };
  strip_->ThumbPressed = [this](double y) { logic_->StripMouseDown(y); };
  strip_->ThumbMoved = [this](double y) { logic_->StripMouseMove(y); };
  strip_->ThumbReleased = [this] { logic_->StripMouseUp(); };
  resize(219, 148);
}

ListBox::~ListBox() {
  // The parts outlive the logic: nothing of theirs reaches it any more.
  logic_->PlacePart = nullptr;
  list_->Detach();
  strip_->Detach();
}

// Works without comparing sizes; the callers that may come at an unchanged size check that
// themselves.
void ListBox::Arrange() {
  laidOut_ = size();
  logic_->ArrangeParts(list_->ToUnits(width()), list_->ToUnits(height()));
}

void ListBox::Update() {
  if (size() != laidOut_) Arrange();
  logic_->Update();
}

void ListBox::focusSelectedItem() {
  if (size() != laidOut_) Arrange();
  logic_->focusSelectedItem();
}

void ListBox::resizeEvent(QResizeEvent*) { Arrange(); }

void ListBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // Shown receives this same size, so it is noted here and a following Update does not arrange the
  // parts again.
  laidOut_ = size();
  logic_->Shown(list_->ToUnits(width()), list_->ToUnits(height()));
  // The constructor set the font before the host could change the font variables, so it is taken
  // from the logic once more after Shown.
  list_->Surface().SetPrintFont(SkinFont(logic_->Font()));
}

}  // namespace editor::controls::ui
