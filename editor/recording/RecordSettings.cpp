/*
 * Reads and writes the recorder options as text in one settings section. On loading, a text passes
 * through Number, Whole, Flag or Single and then, for the values with a range, through a Clamp
 * function. Save turns the values back into text with FlagText, SettingNumber and SettingFixed2
 * and applies no limits of its own, so the ranges are enforced on reading. The five hot keys share
 * two comma-separated lists, one of flags and one of lengths.
 */
#include "editor/recording/RecordSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::recording {
namespace {

constexpr const char* kSection = "Record";

double Number(const std::string& key, const std::string& def) {
  return editor::core::LeadingNumber(editor::core::GetIniValue(kSection, key, def)).value;
}
int32_t Whole(const std::string& key, const std::string& def) { return editor::core::ToInt32HalfEven(Number(key, def)); }
// On means exactly 1 after rounding: "1" is on, while "2" and "-1" are off.
bool Flag(const std::string& key, const std::string& def) { return Whole(key, def) == 1; }
float Single(const std::string& key, const std::string& def) { return static_cast<float>(Number(key, def)); }

// The comma-separated parts of a list value (missing parts read as "").
std::array<std::string, 5> Parts(const std::string& text) {
  // The result has five parts whatever the text holds: a sixth is ignored, and missing ones stay
  // empty. Lengths of "1,2" therefore load as 1, 2, 0.1, 0.1, 0.1, since an empty part reads 0 and
  // is then raised to the minimum.
  std::array<std::string, 5> parts;
  std::stringstream s(text);
  std::string part;
  for (auto& p : parts) {
    if (!std::getline(s, part, ',')) break;
    p = part;
  }
  return parts;
}

void Put(const std::string& key, const std::string& value) { editor::core::SetIniValue(kSection, key, value); }
std::string FlagText(bool on) { return on ? "1" : "0"; }

}  // namespace

std::string SettingNumber(float value) {
  char buf[64];
  // to_chars gives the shortest text that reads back as the same float and ignores the locale.
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, res.ptr);
  // Only a zero directly before the point goes: 0.05 becomes ".05" and -0.5 becomes "-.5", but
  // 10.5 and a plain "0" stay whole.
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

std::string SettingFixed2(float value) {
  char buf[64];
  // Rounds to hundredths with RoundDisplay first, so that to_chars only has to write the digits.
  const double rounded = editor::core::RoundDisplay(static_cast<double>(value) * 100.0) / 100.0;
  const auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 2);
  return std::string(buf, res.ptr);
}

// Out of range on either side gives the default 2, not the nearest limit: 0 and 9 both become 2.
int32_t ClampCapBuffSize(int32_t v) { return v < 1 || v > 5 ? 2 : v; }
// Below 1 gives 300; a full day or more gives 0, which is midnight.
float ClampStartTime(float v) { return v < 1 ? 300.0f : (v >= 86400 ? 0.0f : v); }
float ClampRecordTime(float v) { return v < 1 ? 300.0f : std::min(v, 86400.0f); }
float ClampSilenceTime(float v) { return v < 1 ? 30.0f : std::min(v, 3600.0f); }
float ClampThreshold(float v) { return std::clamp(v, 0.01f, 1.0f); }
float ClampHotKeySeconds(float v) { return std::clamp(v, 0.1f, 100.0f); }

bool RecordSettings::AnyHotKey() const {
  // HotBkMrkN needs no test of its own, as it only counts together with HotBkMrkB.
  if (HotBkMrkB) return true;
  for (bool on : InsSilen)
    if (on) return true;
  return false;
}

RecordSettings RecordSettings::Load() {
  RecordSettings s;
  s.Dx7Div = Whole("Dx7Div", "0");
  s.ApiDiv = Whole("ApiDiv", "0");
  s.CapBuffSize = ClampCapBuffSize(Whole("CapBuffSize", "2"));
  s.StartRecordAt = Flag("StartRecordAt", "0");
  s.StopAfterRecfor = Flag("StopAfterRecfor", "0");
  s.SwitchIfSilentfor = Flag("SwitchIfSilentfor", "0");
  s.StopIfSilentfor = Flag("StopIfSilentfor", "0");
  s.PauseIfSilentfor = Flag("PauseIfSilentfor", "0");
  s.ContinWhenNotSilen = Flag("ContinWhenNotSilen", "0");
  s.StartRecAtTime = ClampStartTime(Single("StartRecAtTime", "63000"));
  s.RecordTime = ClampRecordTime(Single("RecordTime", "10800"));
  s.SwitchTime = ClampSilenceTime(Single("SwitchTime", "90"));
  s.StopTime = ClampSilenceTime(Single("StopTime", "90"));
  s.PauseTime = ClampSilenceTime(Single("PauseTime", "90"));
  s.Silenthreshold = ClampThreshold(Single("Silenthreshold", "0.10"));
  const auto flags = Parts(editor::core::GetIniValue(kSection, "InsSilen", "0,0,0,0,0"));
  const auto lengths = Parts(editor::core::GetIniValue(kSection, "InsSilenVal", "1,2,3,4,10"));
  for (size_t i = 0; i < 5; ++i) {
    s.InsSilen[i] = editor::core::ToInt32HalfEven(editor::core::LeadingNumber(flags[i]).value) == 1;
    s.InsSilenVal[i] = ClampHotKeySeconds(static_cast<float>(editor::core::LeadingNumber(lengths[i]).value));
  }
  s.HotBkMrkB = Flag("HotBkMrkB", "0");
  // HotBkMrkB must be read first; while it is off, the stored "N" flag is not even looked up.
  s.HotBkMrkN = s.HotBkMrkB && Flag("HotBkMrkN", "0");
  s.ShowGrp = Flag("ShowGrp", "0");
  s.BuffLen = Whole("BuffLen", "0");
  return s;
}

void RecordSettings::Save(bool withShowGrp) const {
  Put("Dx7Div", std::to_string(Dx7Div));
  Put("ApiDiv", std::to_string(ApiDiv));
  Put("CapBuffSize", std::to_string(CapBuffSize));
  Put("StartRecordAt", FlagText(StartRecordAt));
  Put("StartRecAtTime", SettingNumber(StartRecAtTime));
  Put("StopAfterRecfor", FlagText(StopAfterRecfor));
  Put("SwitchIfSilentfor", FlagText(SwitchIfSilentfor));
  Put("StopIfSilentfor", FlagText(StopIfSilentfor));
  Put("PauseIfSilentfor", FlagText(PauseIfSilentfor));
  Put("ContinWhenNotSilen", FlagText(ContinWhenNotSilen));
  Put("RecordTime", SettingNumber(RecordTime));
  Put("SwitchTime", SettingNumber(SwitchTime));
  Put("StopTime", SettingNumber(StopTime));
  Put("PauseTime", SettingNumber(PauseTime));
  Put("Silenthreshold", SettingNumber(Silenthreshold));
  std::string flags, lengths;
  for (size_t i = 0; i < 5; ++i) {
    flags += (i ? "," : "") + FlagText(InsSilen[i]);
    lengths += (i ? "," : "") + SettingFixed2(InsSilenVal[i]);
  }
  Put("InsSilen", flags);
  Put("InsSilenVal", lengths);
  Put("HotBkMrkB", FlagText(HotBkMrkB));
  Put("HotBkMrkN", FlagText(HotBkMrkB && HotBkMrkN));
  if (withShowGrp) Put("ShowGrp", FlagText(ShowGrp));
}

}  // namespace editor::recording
