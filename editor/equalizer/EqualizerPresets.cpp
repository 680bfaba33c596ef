/*
 * Holds the built-in curves and translates named sets between settings text and gain lists.
 * FormatNamedSet builds the text that WriteNamedSet stores; ReadNamedSet fetches it again, and
 * ReadSetCurve splits and checks it. Named sets are not cached here: ReadSavedSets and
 * FirstFreeSlot read the slots anew on each call.
 */
#include "editor/equalizer/EqualizerPresets.h"

#include "editor/core/base/Settings.h"
#include "editor/equalizer/BandSettings.h"

namespace editor::equalizer {

// The order is the list order, and the number of entries must equal kBuiltInPresetCount, since
// larger positions are taken for saved sets.
const std::vector<EqPreset>& EqPresets() {
  static const std::vector<EqPreset> presets = {
      {" Default", {}},
      {" Classical", {6, 6, 6, 6, 6, 6, -15, -16, -17, -18}},
      {" Club", {6, 6, 6, 22, 34, 24, 12, 6, 6, 6}},
      {" Dance", {20, 11, -3, 24, 22, 3, 21, 7, 1, -1, -37, -37, -44}},
      {" Treble", {-50, -50, -50, -50, -50, -50, -50, -50, -36, -7, 19, 29, 45, 50}},
      {" Large Hall", {8, 3, 5, 2, -3, -16, -23, -37}},
      {" Fullbass", {16, 33, 17, 34, 43, 34, 23, -5, 4, 20}},
      {" Fullbass and Treble", {-32, -39, -44, -36, -26, 25, 6, -20, -10, -14, -12, -3, 23, 11, 16, 25, 34, 48}},
      {" Soft", {34, -4, 42, -23, -35, -23, 0, 7, 16, 26, 22, 32, 40, 28, 35}},
  };
  return presets;
}

std::string NamedSetKey(int32_t slot) { return "EqSet" + std::to_string(slot); }

std::string ReadNamedSet(int32_t slot) {
  return editor::core::GetIniValueLong(kNamedSetSection, NamedSetKey(slot), "-");
}

void WriteNamedSet(int32_t slot, const std::string& value) {
  editor::core::SetIniValue(kNamedSetSection, NamedSetKey(slot), value);
}

std::vector<SavedSet> ReadSavedSets() {
  std::vector<SavedSet> out;
  for (int32_t k = 1; k <= kNamedSetSlots; ++k) {
    const std::string value = ReadNamedSet(k);
    if (value == "-" || value.empty()) continue;
    // Without a comma, find gives npos and the whole value becomes the name.
    out.push_back({k, value.substr(0, value.find(','))});
  }
  return out;
}

// Gaps are filled first: with slots 1 and 3 used, the answer is 2.
int32_t FirstFreeSlot() {
  for (int32_t k = 1; k <= kNamedSetSlots; ++k)
    if (ReadNamedSet(k) == "-") return k;
  return 0;
}

SetReading ReadSetCurve(const std::string& value, std::vector<int32_t>& gains) {
  if (value == "-") return SetReading::Free;
  const std::vector<std::string> fields = SplitFields(value);
  if (fields.size() < 2) return SetReading::Unusable;
  const int32_t n = ReadWholeField(fields[1]);
  if (n < kMinBands || n > kMaxBands) return SetReading::BadCount;
  // Name and count come before the gains, so "Rock,3,1,2,3" needs 3 + 2 = 5 fields; extra fields
  // are ignored.
  if (fields.size() < static_cast<size_t>(n) + 2) return SetReading::Unusable;
  // Cleared only after the checks, so the caller's list is untouched on any other result.
  gains.clear();
  for (int32_t i = 1; i <= n; ++i) gains.push_back(ReadWholeField(fields[static_cast<size_t>(i) + 1]));
  return SetReading::Curve;
}

// A comma must stay refused because it separates the fields of a stored set. An empty name passes
// here, so the caller has to refuse it.
bool IsValidSetName(const std::string& name) {
  for (unsigned char c : name) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string FormatNamedSet(const std::string& name, const std::vector<int32_t>& gains) {
  std::string out = name + "," + std::to_string(gains.size());
  for (int32_t g : gains) out += "," + std::to_string(g);
  return out;
}

}  // namespace editor::equalizer
