#pragma once

namespace editor::effectdialogs::ui {

// Makes the skinned windows the presenters of the effect dialogs' models: EchoFrm, ReverbFrm,
// DynCompFrm, EntTimeStretchFrm and EntPitchShiftFrm, each shown modally (platform::ui::RunModal)
// over the model its command passes.
void InstallEffectDialogWindows();

}  // namespace editor::effectdialogs::ui
