#pragma once
// Header only; link editor_core. The volume controls window replaced by a recording presenter.
#include <memory>

#include "editor/core/PlaybackMixer.h"

namespace qvtest {

// Counts the showings of the volume controls window while it lives; the previous presenter comes
// back afterwards.
class RecordingMixerVolPresenter : public editor::core::MixerVolPresenter {
 public:
  int shown = 0;
  void ShowModal() override { ++shown; }
};

class ScopedMixerVolPresenter {
 public:
  ScopedMixerVolPresenter() : fake(new RecordingMixerVolPresenter) {
    previous_ = editor::core::MixerVolPresenters::Install(std::unique_ptr<editor::core::MixerVolPresenter>(fake));
  }
  ~ScopedMixerVolPresenter() { editor::core::MixerVolPresenters::Install(std::move(previous_)); }
  ScopedMixerVolPresenter(const ScopedMixerVolPresenter&) = delete;
  ScopedMixerVolPresenter& operator=(const ScopedMixerVolPresenter&) = delete;
  RecordingMixerVolPresenter* fake;

 private:
  std::unique_ptr<editor::core::MixerVolPresenter> previous_;
};

}  // namespace qvtest
