// The exports of QuilvatoneService6.so, the mixer library the recording windows, the volume
// window and the player panel bind by name: 32-bit integers, arrays of 51 entries, a name buffer
// of 3200 bytes; results 1 success, 0 failure.
#include <algorithm>
#include <cstdint>

#include "platform/mixer/Mixer.h"

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace mixer = platform::mixer;

namespace {
constexpr size_t kEntries = 51;
constexpr size_t kNameBytes = 3200;
}  // namespace

// Recording sources: their number, the selected one (-1 none), each one's volume (-1 without
// one) and their names; entries past the count are left as the caller set them.
QV_EXPORT int32_t Service21(int32_t* count, int32_t* selected, int32_t* volumes, char* names) {
  if (!count || !selected || !volumes || !names) return 0;
  const auto list = mixer::RecordingSources();
  if (!list) return 0;
  std::vector<std::string> labels;
  for (const auto& s : list->sources) labels.push_back(s.name);
  const int32_t n = mixer::WriteNameList(labels, names, kNameBytes, kEntries);
  for (int32_t i = 0; i < n; ++i) volumes[i] = list->sources[static_cast<size_t>(i)].volume;
  *count = n;
  *selected = list->selected < n ? list->selected : -1;
  return 1;
}

QV_EXPORT int32_t Service22(int32_t index) { return mixer::SelectRecordingSource(index) ? 1 : 0; }

QV_EXPORT int32_t Service24(int32_t index, int32_t volume) {
  return mixer::SetRecordingVolume(index, volume) ? 1 : 0;
}

// Playback controls, entry 0 the master: their number, mutes and volumes (-1 where a control
// lacks one) and names.
QV_EXPORT int32_t Service25(int32_t* count, int32_t* mutes, int32_t* volumes, char* names) {
  if (!count || !mutes || !volumes || !names) return 0;
  const auto list = mixer::PlaybackControls();
  if (!list) return 0;
  std::vector<std::string> labels;
  for (const auto& c : *list) labels.push_back(c.name);
  const int32_t n = mixer::WriteNameList(labels, names, kNameBytes, kEntries);
  for (int32_t i = 0; i < n; ++i) {
    mutes[i] = (*list)[static_cast<size_t>(i)].mute;
    volumes[i] = (*list)[static_cast<size_t>(i)].volume;
  }
  *count = n;
  return 1;
}

// Volume -1 and mute -1 leave that part as it is.
QV_EXPORT int32_t Service26(int32_t index, int32_t volume, int32_t mute) {
  return mixer::SetPlaybackControl(index, volume, mute) ? 1 : 0;
}
