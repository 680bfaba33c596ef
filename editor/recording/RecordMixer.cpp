/*
 * Lists, selects and sets the volume of recording sources through functions looked up by name in
 * an outside library. Each call does its own lookup through Find, so no state is kept between
 * calls.
 */
#include "editor/recording/RecordMixer.h"

#include "platform/dynlib/DynLib.h"

namespace editor::recording {
namespace {

constexpr const char* kLibrary = "QuilvatoneService6";
constexpr size_t kNameBytes = 3200;

template <typename Fn>
Fn Find(const char* symbol) {
  // A failed lookup becomes a null pointer, so callers test the result instead of catching.
  try {
    return platform::dynlib::LookupAs<Fn>(kLibrary, symbol);
  } catch (const platform::dynlib::DynLibError&) {
    return nullptr;
  }
}

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::optional<RecordSourceList> ListRecordSources() {
  const auto list = Find<int32_t (*)(int32_t*, int32_t*, int32_t*, char*)>("Service21");
  if (!list) return std::nullopt;
  RecordSourceList out;
  out.Volumes.fill(-1);
  // Blanks fill the buffer so that a tail the library leaves unwritten trims to an empty name.
  std::string names(kNameBytes, ' ');
  if (list(&out.Count, &out.Selected, out.Volumes.data(), names.data()) != 1) return std::nullopt;
  size_t at = 0;
  for (int32_t i = 0; i < out.Count && i < 51 && at < names.size(); ++i) {
    size_t end = names.find('\0', at);
    if (end == std::string::npos) end = names.size();
    const std::string name = Trim(names.substr(at, end - at));
    if (!name.empty()) {
      out.Names.push_back(name);
      // i counts empty names too: "Mic", "" and "Line" give Indexes 0 and 2, the numbers the
      // source had in the library's list.
      out.Indexes.push_back(i);
    }
    at = end + 1;
  }
  return out;
}

void SelectRecordSource(int32_t index) {
  if (const auto select = Find<int32_t (*)(int32_t)>("Service22")) select(index);
}

void SetRecordSourceVolume(int32_t index, int32_t volume) {
  if (const auto set = Find<int32_t (*)(int32_t, int32_t)>("Service24")) set(index, volume);
}

}  // namespace editor::recording
