/*
 * Converts band lists to and from their settings text and spreads band frequencies over the
 * audible range. Both parsers go through CountAndFields, which settles the count and the length of
 * the field list, so their loops can index fields 1..n without a check.
 */
#include "editor/equalizer/BandSettings.h"

#include <algorithm>
#include <cmath>

#include "editor/core/base/Numbers.h"

namespace editor::equalizer {

std::vector<int32_t> ComputeBandFrequencies(int32_t n) {
  std::vector<int32_t> out;
  if (n < 1) return out;
  // One band has no step and would divide by zero. For 8 bands the ratio is about 2.683, so 20,
  // 53.7 and 143.9 become 20, 52 and 140.
  const double ratio = n > 1 ? std::pow(1000.0, 1.0 / (n - 1)) : 1.0;
  double running = 20.0;
  for (int32_t i = 0; i < n; ++i) {
    out.push_back(static_cast<int32_t>(std::floor(running / 4.0)) * 4);
    running *= ratio;
  }
  // Repeated multiplication may end just below 20000, which the step to multiples of 4 would turn
  // into 19996.
  out.back() = 20000;
  return out;
}

int32_t ReadWholeField(const std::string& field) {
  return editor::core::ToInt32HalfEven(editor::core::LeadingNumber(field, {true}).value);
}

std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

namespace {

// The count of field 0 and exactly that many fields after it (cut, or padded with empty ones).
int32_t CountAndFields(const std::string& text, std::vector<std::string>& fields) {
  fields = SplitFields(text);
  int32_t n = ReadWholeField(fields[0]);
  // A refused count still leaves the fields after it in use: "1,20,-60" becomes 8 bands with the
  // gains 20, −50 and six zeros.
  if (n < kMinBands || n > kMaxStoredBands) n = kFallbackBands;
  fields.resize(static_cast<size_t>(n) + 1);
  return n;
}

}  // namespace

std::vector<int32_t> ParseEqualizerSetting(const std::string& text) {
  std::vector<std::string> fields;
  const int32_t n = CountAndFields(text, fields);
  std::vector<int32_t> gains;
  for (int32_t i = 1; i <= n; ++i)
    gains.push_back(std::clamp(ReadWholeField(fields[static_cast<size_t>(i)]), -kMaxGain, kMaxGain));
  return gains;
}

std::string FormatEqualizerSetting(const std::vector<int32_t>& gains) {
  std::string out = std::to_string(gains.size());
  for (int32_t g : gains) out += "," + std::to_string(g);
  return out;
}

std::vector<bool> ParseBandStopSetting(const std::string& text) {
  std::vector<std::string> fields;
  const int32_t n = CountAndFields(text, fields);
  std::vector<bool> stopped;
  for (int32_t i = 1; i <= n; ++i) stopped.push_back(ReadWholeField(fields[static_cast<size_t>(i)]) == 1);
  return stopped;
}

std::string FormatBandStopSetting(const std::vector<bool>& stopped) {
  std::string out = std::to_string(stopped.size());
  for (bool s : stopped) out += s ? ",1" : ",0";
  return out;
}

// Doubling in 64 bits keeps a large gain from overflowing.
std::string GainReadout(int32_t gain) { return std::to_string(2 * static_cast<int64_t>(gain)) + "%"; }

}  // namespace editor::equalizer
