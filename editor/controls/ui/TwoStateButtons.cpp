#include "editor/controls/ui/TwoStateButtons.h"

#include "editor/controls/ui/SkinLook.h"

namespace editor::controls::ui {

TwoStateWidget::TwoStateWidget(TwoStateKind kind, QWidget* parent)
    : SkinnedWidget(Units::Twips, parent),
      logic_(kind, Surface(), *this),
      checked(logic_.checked),
      Enabled(logic_.Enabled) {
  const bool guide = kind == TwoStateKind::UserGuideChkBox;
  Surface().SetBackground(guide ? kGuideBand : QColor(65, 65, 65));
  // Disabled captions stay readable on the dialogs' grey (dimmer than every enabled caption); the
  // tip windows' captions have one colour on their darker band.
  Surface().ShowLabelColour(QColor(102, 102, 102), kDisabledCaption);
  Surface().ShowLabelColour(QColor(153, 153, 153), kDisabledCaption);
  if (guide) {
    Surface().ShowLabelColour(QColor(91, 114, 138), kGuideBand);
    for (const QColor& c : {QColor(255, 153, 0), QColor(255, 255, 255)}) Surface().ShowLabelColour(c, kGuideCaption);
  }
  logic_.Toggled = [this] { emit Toggled(); };
  setFocusPolicy(Qt::NoFocus);
  resize(150, 17);
  EnsureLaidOut();
}

}  // namespace editor::controls::ui
