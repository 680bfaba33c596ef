#pragma once
#include <string>
#include <vector>

namespace editor::effectdialogs {

// The texts the effect dialogs read from and write to their boxes and settings.

// The fields of a comma-separated setting: Count fields, missing ones empty, extra ones dropped.
std::vector<std::string> SplitFields(const std::string& text, size_t count);
// A box text as it goes into a comma-separated setting: up to its first comma, so a typed comma
// can not shift the later fields at the next load.
std::string FieldForSetting(const std::string& text);
// Texts joined by commas, each cut at its first comma and without surrounding blanks when Trim.
std::string JoinFields(const std::vector<std::string>& texts, bool trim = false);

// A single-precision value in at most 7 significant digits with a 0 before the point ("0.3", "2").
std::string SingleBoxText(float value);
// A slider's value in at most 15 significant digits, no trailing zeros, a 0 before the point and
// never an exponent ("0.5", "1.23456789012345").
std::string SliderText(double value);
// A number as the dialogs write it to the settings: up to 15 significant digits, no trailing
// zeros, no 0 before the point of a value below 1 (".1", "-.5", "60").
std::string SettingNumberText(double value);

}  // namespace editor::effectdialogs
