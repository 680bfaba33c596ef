/*
 * Checks the texts of six boxes against a shared echo record and keeps the two in step. Load,
 * SetText and ChoosePreset all go through Apply, which alone decides whether a number enters a
 * field. An accepted value reaches the shared record at once, before OK is pressed; OkClicked
 * governs only whether Unload writes the texts to the settings. Load clears OkClicked, so it has
 * to run before the user's answer is recorded.
 */
#include "editor/effectdialogs/EchoModel.h"

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ValueTexts.h"

namespace editor::effectdialogs {

namespace {

constexpr const char* kSection = "Effects";
constexpr const char* kKey = "Echo";

struct Range {
  int32_t lo, hi;
};
// The accepted ranges of the whole-number fields 2..5.
constexpr Range kWhole[] = {{1, 100}, {1, 200}, {0, 100}, {1, 200}};

int32_t& WholeField(EchoParams& p, int index) {
  switch (index) {
    case 2: return p.Repeats;
    case 3: return p.VolumeReduction;
    case 4: return p.DelayVariation;
    default: return p.HiFiReduction;
  }
}

// Field Index of Params takes the leading number of Text when it is in range and (with
// MustDiffer) not the field's present value.
bool Apply(EchoParams& params, int index, const std::string& text, bool mustDiffer) {
  const double v = editor::core::LeadingNumber(text).value;
  if (index < 2) {
    const auto f = static_cast<float>(v);
    float& field = index == 0 ? params.FirstDelay : params.NextDelay;
    // The comparison is made in single precision because the field is a float: a typed 0.2
    // converted the same way equals a stored 0.2f, which it would not as a double.
    if (!(f > 0 && f <= 100) || (mustDiffer && f == field)) return false;
    field = f;
    return true;
  }
  // Rounding precedes the range check, so 0.5 repeats become 0 and are refused, while 7.4 is taken
  // as 7.
  const double whole = editor::core::RoundHalfEven(v);
  const Range r = kWhole[index - 2];
  int32_t& field = WholeField(params, index);
  if (whole < r.lo || whole > r.hi || (mustDiffer && whole == field)) return false;
  field = static_cast<int32_t>(whole);
  return true;
}

struct Preset {
  const char* name;
  const char* texts[EchoModel::kBoxes];
};
const Preset kPresetRows[EchoModel::kPresets] = {
    {"Select Preset", {}},
    {"Small Echo", {"0.2", "0.2", "5", "100", "10", "80"}},
    {"Auditorium", {"0.2", "0.3", "7", "80", "10", "100"}},
    {"Sewer Pipe", {"0.2", "0.2", "5", "80", "90", "50"}},
    {"Stone Corridor", {"0.2", "0.3", "9", "70", "10", "70"}},
    {"Large Tunnel", {"0.2", "0.2", "5", "100", "20", "75"}},
};

}  // namespace

const char* EchoModel::PresetName(int index) {
  return index >= 0 && index < kPresets ? kPresetRows[index].name : "";
}

std::string EchoModel::FieldText(const EchoParams& p, int index) {
  switch (index) {
    case 0: return SingleBoxText(p.FirstDelay);
    case 1: return SingleBoxText(p.NextDelay);
    default: {
      // WholeField needs a non-const record, so the lookup runs on a copy.
      EchoParams copy = p;
      return std::to_string(WholeField(copy, index));
    }
  }
}

void EchoModel::Load() {
  EchoParams& params = SharedEchoParams();
  params = EchoParams{};
  const EchoParams defaults;
  const auto fields = SplitFields(editor::core::GetIniValue(kSection, kKey, "0.08,0.06,5,80,10,100"), kBoxes);
  for (int i = 0; i < kBoxes; ++i) {
    // A stored value equal to the default must count as accepted here, hence no demand that it
    // differ.
    if (!Apply(params, i, fields[static_cast<size_t>(i)], false)) Apply(params, i, FieldText(defaults, i), false);
    Texts[static_cast<size_t>(i)] = FieldText(params, i);
  }
  OkClicked = false;
}

bool EchoModel::SetText(int index, const std::string& text) {
  if (index < 0 || index >= kBoxes) return false;
  if (Apply(SharedEchoParams(), index, text, true)) {
    Texts[static_cast<size_t>(index)] = text;
    return true;
  }
  // This also tidies a retyped value: with 5 repeats in the record, "5.0" is no change and the box
  // returns to "5".
  Texts[static_cast<size_t>(index)] = FieldText(SharedEchoParams(), index);
  return false;
}

bool EchoModel::ChoosePreset(int index) {
  if (index < 0 || index >= kPresets) return false;
  // Row 0 has null text pointers, which must not be assigned to a std::string; choosing it only
  // rechecks the present texts.
  if (index > 0)
    for (int i = 0; i < kBoxes; ++i) Texts[static_cast<size_t>(i)] = kPresetRows[index].texts[i];
  bool changed = false;
  // SetText stands left of the || so that it runs for each box; the other way round, the first
  // change would skip the remaining boxes.
  for (int i = 0; i < kBoxes; ++i) changed = SetText(i, Texts[static_cast<size_t>(i)]) || changed;
  return changed;
}

void EchoModel::Unload() {
  if (!OkClicked) return;
  editor::core::SetIniValue(kSection, kKey, JoinFields({Texts.begin(), Texts.end()}, true));
}

}  // namespace editor::effectdialogs
