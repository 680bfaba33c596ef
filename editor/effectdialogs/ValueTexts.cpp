/*
 * Turns numbers into the texts shown in boxes and stored in settings, and joins or splits
 * comma-separated settings. Number texts start from printf's %g form, which has no trailing zeros;
 * a text with an exponent is printed again in fixed notation and stripped. Joining cuts each text
 * at its first comma, so the fields keep their places when the setting is split again.
 */
#include "editor/effectdialogs/ValueTexts.h"

#include <cstdio>

namespace editor::effectdialogs {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t a = text.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const size_t b = text.find_last_not_of(" \t");
  return text.substr(a, b - a + 1);
}

// Drops trailing zeros after a point, and the point itself when nothing follows it.
std::string WithoutTrailingZeros(std::string text) {
  // Without a point the zeros belong to the number: "100" would become "1".
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::vector<std::string> SplitFields(const std::string& text, size_t count) {
  // Starts with one field, so the loop has something to append to from the first character; "5"
  // with a count of 2 gives "5" and an empty text.
  std::vector<std::string> fields{""};
  for (char c : text) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  fields.resize(count);
  return fields;
}

std::string FieldForSetting(const std::string& text) { return text.substr(0, text.find(',')); }

std::string JoinFields(const std::vector<std::string>& texts, bool trim) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string field = FieldForSetting(texts[i]);
    joined += (i ? "," : "") + (trim ? Trimmed(field) : field);
  }
  return joined;
}

std::string SingleBoxText(float value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  std::string out = text;
  if (out.find('e') != std::string::npos) {
    std::snprintf(text, sizeof text, "%.9f", static_cast<double>(value));
    out = WithoutTrailingZeros(text);
  }
  // A tiny negative such as -1e-12 prints as "-0.000000000" and is stripped to "-0".
  return out == "-0" ? "0" : out;
}

std::string SliderText(double value) {
  char text[400];
  std::snprintf(text, sizeof text, "%.15g", value);
  std::string out = text;
  if (out.find('e') != std::string::npos) {
    // Below 1e-4 (or huge): fixed digits, still at most 15 significant ones.
    std::snprintf(text, sizeof text, "%.20f", value);
    out = WithoutTrailingZeros(text);
  }
  return out == "-0" ? "0" : out;
}

std::string SettingNumberText(double value) {
  std::string out = SliderText(value);
  // rfind from position 0 tests the start alone: "0.5" becomes ".5", while "10.5" and "0" stay as
  // they are.
  if (out.rfind("0.", 0) == 0) out.erase(0, 1);
  if (out.rfind("-0.", 0) == 0) out.erase(1, 1);
  return out;
}

}  // namespace editor::effectdialogs
