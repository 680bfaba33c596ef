/*
 * Installs one SkinnedPresenter per model, pairing EqualizerModel with the skinned EqualizerFrm
 * and BandPassModel with the skinned BandPassFrm, so that each model is presented by its own
 * window.
 */
#include "editor/equalizer/ui/EqualizerWindows.h"

#include <memory>

#include "editor/effectdialogs/ui/SliderBox.h"
#include "editor/equalizer/ui/BandPassFrm.h"
#include "editor/equalizer/ui/EqualizerFrm.h"

namespace editor::equalizer::ui {

void InstallEqualizerWindows() {
  using editor::effectdialogs::ui::SkinnedPresenter;
  platform::ui::ModalPresenters<EqualizerModel>::Install(std::make_unique<SkinnedPresenter<EqualizerFrm, EqualizerModel>>());
  platform::ui::ModalPresenters<BandPassModel>::Install(std::make_unique<SkinnedPresenter<BandPassFrm, BandPassModel>>());
}

}  // namespace editor::equalizer::ui
