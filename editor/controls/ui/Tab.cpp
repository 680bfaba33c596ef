#include "editor/controls/ui/Tab.h"

#include <cmath>

#include "editor/controls/skins/SkinFont.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

Tab::Tab(QWidget* parent)
    : SkinnedWidget(Units::Pixels, parent), logic_(Surface(), *this), ItemCount(logic_.ItemCount),
      SelectedIndex(logic_.SelectedIndex) {
  Surface().SetPrintFont(SkinFont(FontSpec{"Arial", 9.75, false}));
  logic_.SelectionChanged = [this] { emit SelectionChanged(); };
  logic_.SetControlWidth = [this](double twips) {
    resize(static_cast<int>(std::nearbyint(twips / TwipsPerPixel())), height());
    EnsureLaidOut();
  };
  // The strip is 29 px high at the control's top; the control is 1095 twips high as designed.
  resize(0, 73);
}

}  // namespace editor::controls::ui
