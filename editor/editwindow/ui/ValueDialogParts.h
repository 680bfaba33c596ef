#pragma once
#include <QColor>
#include <QLabel>

#include "editor/controls/ui/DurationPair.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"

namespace editor::editwindow::ui {

// The colours and small parts shared by the value dialogs (length, start and end).
inline const QColor kHeadingColour(224, 224, 224);
inline const QColor kLabelColour(192, 192, 192);

using editor::controls::ui::NewDurationBox;
using editor::controls::ui::ReferenceLabel;

// Shows Form over the model modally, a new window for each showing.
template <class Form, class Model>
class SkinnedPresenterOf : public platform::ui::ModalPresenter<Model> {
 public:
  void Show(Model& model) override {
    Form form(model);
    platform::ui::RunModal(form);
  }
};

}  // namespace editor::editwindow::ui
