#pragma once

namespace editor::effectdialogs::ui {

// Makes the windows the presenters of the effect dialogs' models: the skinned EchoFrm, ReverbFrm,
// DynCompFrm, EntTimeStretchFrm, EntPitchShiftFrm, InstSilenFrm, DelSilenFrm, EntFrqFrm,
// EntStrchFrm, ChnMixFrm and LapFrm, and the plain CompMonoFrm, each shown modally
// (platform::ui::RunModal) over the model its command passes.
void InstallEffectDialogWindows();

}  // namespace editor::effectdialogs::ui
