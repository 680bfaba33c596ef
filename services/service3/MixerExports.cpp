/*
 * Translates the mixer's lists of recording sources and controls into caller-supplied arrays and a
 * packed name list. The listing functions check their pointers, fetch a list, write the names and
 * report only as many entries as WriteNameList returned. The two setters just turn the mixer's
 * success into 1 or 0.
 */
#include <string>
#include <vector>

#include "platform/mixer/Mixer.h"
#include "services/service3/Service3.h"

namespace services::service3 {
namespace {
// No size is passed in by the caller, so the names buffer must really have this many bytes.
constexpr size_t kNameBytes = 3200;
constexpr size_t kEntries = 51;
}  // namespace

int32_t Service21(int32_t* count, int32_t* selected, void* /*reserved*/, char* names) {
  if (!count || !selected || !names) return 0;
  const auto list = platform::mixer::RecordingSources();
  if (!list) return 0;
  std::vector<std::string> labels;
  for (const auto& s : list->sources) labels.push_back(s.name);
  // The returned n, not the length of labels, decides what is reported. A selected index of 4 with
  // n = 4 lies outside the reported entries and becomes -1.
  const int32_t n = platform::mixer::WriteNameList(labels, names, kNameBytes, kEntries);
  *count = n;
  *selected = list->selected < n ? list->selected : -1;
  return 1;
}

int32_t Service22(int32_t index) { return platform::mixer::SelectRecordingSource(index) ? 1 : 0; }

int32_t Service23(int32_t* count, int32_t* values, int32_t* ids, int32_t* kinds, char* names) {
  if (!count || !values || !ids || !kinds || !names) return 0;
  const auto controls = platform::mixer::Controls();
  if (!controls) return 0;
  // Clears kMaxControls values whatever the count turns out to be, so the caller's array needs
  // that many. Entries of ids and kinds from n on keep their old contents.
  for (int i = 0; i < platform::mixer::kMaxControls; ++i) values[i] = 0;
  std::vector<std::string> labels;
  for (const auto& c : *controls) labels.push_back(c.name);
  const int32_t n = platform::mixer::WriteNameList(labels, names, kNameBytes, kEntries);
  for (int32_t i = 0; i < n; ++i) {
    const auto& c = (*controls)[static_cast<size_t>(i)];
    values[i] = c.value;
    ids[i] = c.id;
    // Mute is tested first, so it wins over followedByMute. A volume and then its mute give kinds
    // 1 and 2.
    kinds[i] = c.mute ? 2 : (c.followedByMute ? 1 : 0);
  }
  *count = n;
  return 1;
}

int32_t Service24(int32_t id, uint32_t value) { return platform::mixer::SetControl(id, value) ? 1 : 0; }

}  // namespace services::service3
