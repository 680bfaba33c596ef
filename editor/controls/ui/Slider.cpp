#include "editor/controls/ui/Slider.h"

#include "editor/controls/skins/SkinStore.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

Slider::Slider(QWidget* parent)
    : SkinnedWidget(Units::Pixels, parent),
      logic_(Surface(), *this),
      Value(logic_.Value),
      max(logic_.max),
      min(logic_.min) {
  logic_.ValueChanged = [this] { emit ValueChanged(); };
  setFocusPolicy(Qt::NoFocus);
  resize(150, static_cast<int>(SliderLogic::kHeight));
  EnsureLaidOut();
}

void Slider::LayOut() {
  // The control is as high as its surface: 255 twips.
  if (height() != static_cast<int>(SliderLogic::kHeight)) {
    setFixedHeight(static_cast<int>(SliderLogic::kHeight));
    return;  // the resize that follows lays the track out
  }
  logic_.Resize(width());
}

}  // namespace editor::controls::ui
