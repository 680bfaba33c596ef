#include "editor/effectdialogs/EchoModel.h"

#include <charconv>
#include <optional>
#include <vector>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::effectdialogs {

namespace {

constexpr const char* kSection = "Effects";
constexpr const char* kKey = "Echo";

// Writes Text into field Index of Params when it is a number within the field's range.
bool Apply(EchoParams& params, int index, const std::string& text) {
  if (!editor::core::IsWholeNumber(text)) return false;
  const double v = editor::core::LeadingNumber(text).value;
  switch (index) {
    case 0:
    case 1:
      if (!(v > 0 && v <= 100)) return false;
      (index == 0 ? params.FirstDelay : params.NextDelay) = static_cast<float>(v);
      return true;
    default: break;
  }
  const double whole = editor::core::RoundHalfEven(v);
  const int32_t lo = index == 4 ? 0 : 1;
  const int32_t hi = index == 2 ? 100 : index == 4 ? 100 : 200;
  if (whole < lo || whole > hi) return false;
  const auto n = static_cast<int32_t>(whole);
  if (index == 2) params.Repeats = n;
  if (index == 3) params.VolumeReduction = n;
  if (index == 4) params.DelayVariation = n;
  if (index == 5) params.HiFiReduction = n;
  return true;
}

std::string FloatText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

const char* EchoModel::Label(int index) {
  static const char* labels[kBoxes] = {"First Delay (seconds):", "Next Delay (seconds):", "Repeats (1 to 100):",
                                       "Volume (1 to 200 %):",  "Delay Variation (0 to 100 %):",
                                       "High Frequencies (1 to 200 %):"};
  return index >= 0 && index < kBoxes ? labels[index] : "";
}

std::string EchoModel::FieldText(const EchoParams& p, int index) {
  switch (index) {
    case 0: return FloatText(p.FirstDelay);
    case 1: return FloatText(p.NextDelay);
    case 2: return std::to_string(p.Repeats);
    case 3: return std::to_string(p.VolumeReduction);
    case 4: return std::to_string(p.DelayVariation);
    default: return std::to_string(p.HiFiReduction);
  }
}

void EchoModel::Load() {
  EchoParams& params = SharedEchoParams();
  params = EchoParams{};
  const EchoParams defaults;
  const std::string stored = editor::core::GetIniValue(kSection, kKey, "");
  std::vector<std::string> parts{""};
  for (char c : stored) {
    if (c == ',')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  for (int i = 0; i < kBoxes; ++i) {
    if (i >= static_cast<int>(parts.size()) || !Apply(params, i, parts[static_cast<size_t>(i)])) {
      EchoParams d = defaults;
      Apply(params, i, FieldText(d, i));
    }
    Texts[static_cast<size_t>(i)] = FieldText(params, i);
  }
  OkClicked = false;
}

bool EchoModel::SetText(int index, const std::string& text) {
  if (index < 0 || index >= kBoxes) return false;
  if (Apply(SharedEchoParams(), index, text)) {
    Texts[static_cast<size_t>(index)] = text;
    return true;
  }
  Texts[static_cast<size_t>(index)] = FieldText(SharedEchoParams(), index);
  return false;
}

void EchoModel::Ok() {
  OkClicked = true;
  std::string joined;
  for (int i = 0; i < kBoxes; ++i) joined += (i ? "," : "") + Texts[static_cast<size_t>(i)];
  editor::core::SetIniValue(kSection, kKey, joined);
}

}  // namespace editor::effectdialogs
