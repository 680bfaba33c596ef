#pragma once
#include <QLineEdit>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/Slider.h"
#include "editor/effectdialogs/DynCompModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::Slider;

// "Enter Dynamic Compress / Expand Parameters:" (7275 × 6150 twips, help topic 710): the sampling
// duration (sliderSampDur, 0.1 to 4.0 s), the target volume (SliderTargetVol, 10 to 200 %) and the
// cut-off volume (SliderCutOffVol, 0 to 10 %), each box kept in step with its slider. The texts go
// to the model as typed; the command checks them after OK.
class DynCompFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit DynCompFrm(DynCompModel& model, QWidget* parent = nullptr);
  Slider* sliderSampDur;
  QLineEdit* SampDurTxt;
  Slider* SliderTargetVol;
  QLineEdit* TargetVolTxt;
  Slider* SliderCutOffVol;
  QLineEdit* CutOffVolTxt;

 protected:
  void Activate() override;

 private:
  DynCompModel& model_;
};

}  // namespace editor::effectdialogs::ui
