#pragma once
#include <QLineEdit>
#include <QObject>

#include "editor/controls/ui/Slider.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::Slider;

// Keeps a value box and its slider in step: a text that is not empty sets the slider's value to
// the text's leading number (not clamped, so a value past the range puts the thumb past the
// track) and leaves the text as typed; a move of the thumb by the user writes the slider's value
// into the box (up to 15 significant digits, "0.5"). The pair's owner is the box.
void KeepInStep(QLineEdit* box, Slider* slider);
// The slider takes the number in the box (an empty box leaves it where it is) and is redrawn.
void SliderFromBox(const QLineEdit* box, Slider* slider);
// A slider of Min..Max placed at (Left, Top) twips, Width × 255 twips.
Slider* NewSlider(QWidget* parent, double min, double max, int leftTwips, int topTwips, int widthTwips);

// Shows Form over the model modally: a new window for each showing, filled from the model, which
// keeps what the user entered for the next showing.
template <class Form, class Model>
class SkinnedPresenter : public platform::ui::ModalPresenter<Model> {
 public:
  void Show(Model& model) override {
    Form form(model);
    platform::ui::RunModal(form);
  }
};

}  // namespace editor::effectdialogs::ui
