/*
 * Reads and sets the system's playback volumes through two functions looked up by name in an
 * outside library, and converts between its 0..65535 scale and percent.
 */
#include "editor/core/PlaybackMixer.h"

#include <cmath>

#include "platform/dynlib/DynLib.h"

namespace editor::core {

namespace {

constexpr const char* kLibrary = "QuilvatoneService6";
using ListFn = int32_t (*)(int32_t*, int32_t*, int32_t*, char*);
using SetFn = int32_t (*)(int32_t, int32_t, int32_t);

}  // namespace

std::optional<PlaybackControlList> ListPlaybackControls() {
  // Listing turns a failed lookup into an empty result, while SetPlaybackControl lets the same
  // error reach its caller.
  ListFn list = nullptr;
  try {
    list = platform::dynlib::LookupAs<ListFn>(kLibrary, "Service25");
  } catch (const platform::dynlib::DynLibError&) {
    return std::nullopt;
  }
  PlaybackControlList out;
  out.Mutes.fill(-1);
  out.Volumes.fill(-1);
  // The library writes into this string's own storage, so it must have its full size before the
  // call.
  out.Names.assign(PlaybackControlList::kNameBytes, ' ');
  if (list(&out.Count, out.Mutes.data(), out.Volumes.data(), out.Names.data()) != 1) return std::nullopt;
  return out;
}

void SetPlaybackControl(int32_t index, int32_t volume, int32_t mute) {
  const auto set = platform::dynlib::LookupAs<SetFn>(kLibrary, "Service26");
  set(index, volume, mute);
}

int32_t MixerToPercent(int32_t level) {
  // 327 gives 0.499 and so 0, while 328 gives 0.5005 and so 1.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(level) / 65535.0 * 100.0));
}

int32_t PercentToMixer(int32_t percent) {
  // 50 gives 32767.5, a tie that goes to the even 32768 under the default rounding mode;
  // MixerToPercent turns that back into 50.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(percent) / 100.0 * 65535.0));
}

}  // namespace editor::core
