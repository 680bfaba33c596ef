/*
 * Registers the windows that present the twelve effect dialog models. Each line of the install
 * function pairs a form with its model, and Present wraps the pair in a SkinnedPresenter.
 */
#include "editor/effectdialogs/ui/EffectDialogWindows.h"

#include "editor/effectdialogs/ui/ChnMixFrm.h"
#include "editor/effectdialogs/ui/CompMonoFrm.h"
#include "editor/effectdialogs/ui/DelSilenFrm.h"
#include "editor/effectdialogs/ui/DynCompFrm.h"
#include "editor/effectdialogs/ui/EchoFrm.h"
#include "editor/effectdialogs/ui/EntFrqFrm.h"
#include "editor/effectdialogs/ui/EntPitchShiftFrm.h"
#include "editor/effectdialogs/ui/EntStrchFrm.h"
#include "editor/effectdialogs/ui/EntTimeStretchFrm.h"
#include "editor/effectdialogs/ui/InstSilenFrm.h"
#include "editor/effectdialogs/ui/LapFrm.h"
#include "editor/effectdialogs/ui/ReverbFrm.h"
#include "editor/effectdialogs/ui/SliderBox.h"

namespace editor::effectdialogs::ui {

namespace {
// The model type is the key and the form is what gets shown. No model is passed here, so no window
// is built yet; a form needs its model in the constructor.
template <class Form, class Model>
void Present() {
  platform::ui::ModalPresenters<Model>::Install(std::make_unique<SkinnedPresenter<Form, Model>>());
}
}  // namespace

// The lines name different models, so their order does not matter. A new dialog needs its header
// above and a line here.
void InstallEffectDialogWindows() {
  Present<EchoFrm, EchoModel>();
  Present<ReverbFrm, ReverbModel>();
  Present<DynCompFrm, DynCompModel>();
  Present<EntTimeStretchFrm, EntTimeStretchModel>();
  Present<EntPitchShiftFrm, EntPitchShiftModel>();
  Present<InstSilenFrm, InstSilenModel>();
  Present<DelSilenFrm, DelSilenModel>();
  Present<EntFrqFrm, EntFrqModel>();
  Present<EntStrchFrm, EntStrchModel>();
  Present<CompMonoFrm, CompMonoModel>();
  Present<ChnMixFrm, ChnMixModel>();
  Present<LapFrm, LapModel>();
}

}  // namespace editor::effectdialogs::ui
