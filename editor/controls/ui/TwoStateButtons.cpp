#include "editor/controls/ui/TwoStateButtons.h"

namespace editor::controls::ui {

TwoStateWidget::TwoStateWidget(TwoStateKind kind, QWidget* parent)
    : SkinnedWidget(Units::Twips, parent),
      logic_(kind, Surface(), *this),
      checked(logic_.checked),
      Enabled(logic_.Enabled) {
  Surface().SetBackground(kind == TwoStateKind::UserGuideChkBox ? QColor(91, 114, 138) : QColor(65, 65, 65));
  logic_.Toggled = [this] { emit Toggled(); };
  setFocusPolicy(Qt::NoFocus);
  resize(150, 17);
  EnsureLaidOut();
}

}  // namespace editor::controls::ui
