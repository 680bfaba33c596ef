#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The recording sources as the recording window reaches them: the outside mixer library
// "QuilvatoneService6" of the program folder, its exports Service21 (list), Service22 (select) and
// Service24 (set a source's volume, 0..65535), bound by name on each call. A missing library or
// export counts as a failed list; selecting or setting then does nothing.
namespace editor::recording {

struct RecordSourceList {
  int32_t Count = 0;
  int32_t Selected = 0;
  std::array<int32_t, 51> Volumes{};  // -1 where the mixer gave none
  std::vector<std::string> Names;      // the non-empty names of the first Count parts, in order
  std::vector<int32_t> Indexes;        // the source index of each of Names
};

std::optional<RecordSourceList> ListRecordSources();
void SelectRecordSource(int32_t index);
void SetRecordSourceVolume(int32_t index, int32_t volume);

}  // namespace editor::recording
