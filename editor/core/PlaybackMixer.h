#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/service/Service.h"

namespace editor::core {

// The editor's one way to the playback mixer: the outside mixer library "QuilvatoneService6" of
// the program folder, its exports Service25 (list the playback controls) and Service26 (set one),
// bound by name through the dynamic-library layer on each call. Volumes are 0..65535; entry 0 is
// the master playback control. User-interface thread only.
struct PlaybackControlList {
  static constexpr size_t kEntries = 51;
  static constexpr size_t kNameBytes = 3200;
  int32_t Count = 0;
  // Filled with -1 before the call: an entry the library leaves alone stays -1.
  std::array<int32_t, kEntries> Mutes{};
  std::array<int32_t, kEntries> Volumes{};
  std::string Names;
};

// Lists the playback controls (Service25). Nothing when the library or its export is missing or
// the library answers other than 1 (no mixer: it answers 0).
std::optional<PlaybackControlList> ListPlaybackControls();
// Sets control Index's volume (0..65535, -1 unchanged) and mute (1 on, 0 off, -1 unchanged)
// through Service26; its answer is not read. A missing library or export raises DynLibError.
void SetPlaybackControl(int32_t index, int32_t volume, int32_t mute);

// Percent 0..100 of a mixer volume 0..65535 and back, each to the nearest, halves to even.
int32_t MixerToPercent(int32_t level);
int32_t PercentToMixer(int32_t percent);

// Shows the volume controls window ("Volume Controls") modally; the program installs the real
// window at start-up. The default shows nothing.
class MixerVolPresenter {
 public:
  virtual ~MixerVolPresenter() = default;
  virtual void ShowModal() {}
  static std::unique_ptr<MixerVolPresenter> MakeDefault() { return std::make_unique<MixerVolPresenter>(); }
};
using MixerVolPresenters = platform::ui::Service<MixerVolPresenter>;

}  // namespace editor::core
