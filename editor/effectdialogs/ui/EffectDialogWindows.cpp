#include "editor/effectdialogs/ui/EffectDialogWindows.h"

#include "editor/effectdialogs/ui/DynCompFrm.h"
#include "editor/effectdialogs/ui/EchoFrm.h"
#include "editor/effectdialogs/ui/EntPitchShiftFrm.h"
#include "editor/effectdialogs/ui/EntTimeStretchFrm.h"
#include "editor/effectdialogs/ui/ReverbFrm.h"
#include "editor/effectdialogs/ui/SliderBox.h"

namespace editor::effectdialogs::ui {

namespace {
template <class Form, class Model>
void Present() {
  platform::ui::ModalPresenters<Model>::Install(std::make_unique<SkinnedPresenter<Form, Model>>());
}
}  // namespace

void InstallEffectDialogWindows() {
  Present<EchoFrm, EchoModel>();
  Present<ReverbFrm, ReverbModel>();
  Present<DynCompFrm, DynCompModel>();
  Present<EntTimeStretchFrm, EntTimeStretchModel>();
  Present<EntPitchShiftFrm, EntPitchShiftModel>();
}

}  // namespace editor::effectdialogs::ui
