#pragma once
#include <QLineEdit>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/Slider.h"
#include "editor/effectdialogs/ReverbModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::Slider;

// "Enter Reverb Parameters:" (7275 × 5100 twips, help topic 580): the duration box DurTxt with
// Slider1 (0.005 to 2.0 s) and the density box DensTxt with Slider2 (1 to 100 %), each pair kept
// in step. The texts go to the model as typed; the command checks them after OK.
class ReverbFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit ReverbFrm(ReverbModel& model, QWidget* parent = nullptr);
  Slider* Slider1;
  QLineEdit* DurTxt;
  Slider* Slider2;
  QLineEdit* DensTxt;

 protected:
  void Activate() override;

 private:
  ReverbModel& model_;
};

}  // namespace editor::effectdialogs::ui
