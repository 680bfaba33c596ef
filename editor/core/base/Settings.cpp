/*
 * Reads and writes the editor's INI settings. The typed loader goes through GetIniInt or
 * LeadingNumber, then checks each number against its allowed values, so a damaged file yields
 * usable settings instead of an error. LoadEditorSettings() returns a fresh object and does not
 * touch the shared one from Settings(); the caller has to store it. WriteExitSettings() writes
 * back only part of what is loaded, in forms the loader accepts.
 */
#include "editor/core/base/Settings.h"

#include "editor/core/base/DisplayTables.h"

#include <cmath>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/TempFolders.h"
#include "platform/ini/Ini.h"
#include "platform/system/System.h"

namespace editor::core {

namespace {
std::string SectionOrGeneral(const std::string& s) { return s.empty() ? "General" : s; }
// Used for reads only; the write functions pass an empty key on unchanged.
std::string KeyOrEnd(const std::string& k) { return k.empty() ? "END" : k; }
}  // namespace

std::string EditorIni() {
  return platform::system::ProgramFolder() + "/QuilvatoneAudioEditor.ini";
}

std::string UserGuideIni() { return platform::system::ProgramFolder() + "/UserGuide.ini"; }

std::string GetIniValue(const std::string& section, const std::string& key,
                        const std::string& defaultValue) {
  return platform::ini::GetString(EditorIni(), SectionOrGeneral(section), KeyOrEnd(key),
                                  defaultValue);
}

std::string GetIniValueLong(const std::string& section, const std::string& key,
                            const std::string& defaultValue) {
  return GetIniValue(section, key, defaultValue);
}

void SetIniValue(const std::string& section, const std::string& key, const std::string& value) {
  platform::ini::WriteKey(EditorIni(), SectionOrGeneral(section), key, value);
}

std::string GetIniFileValue(const std::string& section, const std::string& key,
                            const std::string& defaultValue, const std::string& filePath) {
  // Unlike the other readers, this one passes section and key exactly as given, even when empty.
  return platform::ini::GetString(filePath, section, key, defaultValue);
}

void SetIniFileValue(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& filePath) {
  platform::ini::WriteKey(filePath, SectionOrGeneral(section), key, value);
}

int32_t GetIniInt(const std::string& section, const std::string& key,
                  const std::string& defaultValue) {
  // Text without a leading number gives 0, not the default, which serves only as the text to read
  // when no value is stored. "2.5" gives 2.
  return ToInt32HalfEven(LeadingNumber(GetIniValue(section, key, defaultValue)).value);
}

EditorSettings& Settings() {
  // Built on the first call and kept until the program ends, so the reference stays valid.
  static EditorSettings s;
  return s;
}

EditorSettings LoadEditorSettings() {
  EditorSettings s;
  auto oneOf = [](int32_t v, std::initializer_list<int32_t> ok, int32_t otherwise) {
    for (int32_t o : ok)
      if (v == o) return v;
    return otherwise;
  };
  auto inRange = [](int32_t v, int32_t lo, int32_t hi, int32_t otherwise) {
    return v >= lo && v <= hi ? v : otherwise;
  };
  // Differs from notZero for other numbers: a stored 2 is false here but true there.
  auto exactlyOne = [](const char* sec, const char* key, const char* def) {
    return GetIniInt(sec, key, def) == 1;
  };
  auto notZero = [](const char* sec, const char* key, const char* def) {
    return GetIniInt(sec, key, def) != 0;
  };
  auto tempo = [](const char* key) {
    // Converted to float before the test because 0.1f is slightly above the double 0.1, so a
    // stored "0.1" would fail the lower limit as a double. Unreadable text gives 0 and so falls
    // back to 1.
    float t = static_cast<float>(LeadingNumber(GetIniValue("Setting", key, "1")).value);
    return (t >= 0.1f && t <= 2.0f) ? t : 1.0f;
  };

  // A missing value and a bad one differ here: no entry gives 2, but a stored 5 gives 1.
  s.Channel = oneOf(GetIniInt("Format", "Channel", "2"), {1, 2}, 1);
  s.Bits = oneOf(GetIniInt("Format", "Bits", "16"), {8, 16}, 16);
  s.SamplingRate = oneOf(GetIniInt("Format", "SamplingRate", "44100"), {11025, 22050, 44100}, 44100);
  // WorkFolder has to be set before this runs, since it stands in for a folder not stored yet.
  s.LastWaveDir = GetIniValue("Path", "Last Wave Dir", WorkFolder);
  s.StartWaveDir = s.LastWaveDir;
  s.LoopOn = exactlyOne("Setting", "LoopOn", "0");
  s.QuickPlay = exactlyOne("Setting", "QuickPlay", "1");
  s.ShowNewUserGuide = notZero("General", "ShowNewUserGuide", "1");
  s.UndoOptionON = notZero("General", "UndoOptionON", "1");
  s.TempoFor = tempo("TempoFor");
  s.TempoRev = tempo("TempoRev");
  s.ShowHhmmss = GetIniInt("General", "ShowHhmmss", "1") == 0 ? 0 : 1;
  s.BmStyle = inRange(GetIniInt("General", "BmStyle", "1"), 0, 2, 1);
  s.BmRemarkVis = exactlyOne("General", "BmRemarkVis", "0");
  s.FrqScaleVisible = exactlyOne("General", "FrqScaleVisible", "1");
  s.GridShowOnScreen = exactlyOne("General", "GridShowOnScreen", "1");
  s.ToolButtonsUseSize = oneOf(GetIniInt("General", "ToolButtonsUseSize", "2"), {1, 2}, 2);
  s.DisplayYHeightOption = inRange(GetIniInt("General", "DisplayYHeightOption", "0"), 0, 2, 0);
  s.DisplayYHeightDbVal = inRange(GetIniInt("General", "DisplayYHeightDbVal", "100"), 20, 100, 100);
  // Dividing by ln 10 lets a natural logarithm be used in place of log10: 100 gives about 43.43,
  // and 43.43 * ln(10) is 100 again.
  s.DbHeightFactor = s.DisplayYHeightDbVal / std::log(10.0);
  s.NoiseSampleSize = inRange(GetIniInt("General", "NoiseSampleSize", "2"), 1, 3, 2);
  return s;
}

}  // namespace editor::core

namespace editor::core {

void WriteExitSettings(const EditorSettings& s) {
  // Writes "1" for true because exactlyOne accepts no other number.
  auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  SetIniValue("General", "BmStyle", std::to_string(s.BmStyle));
  SetIniValue("General", "BmRemarkVis", flag(s.BmRemarkVis));
  SetIniValue("General", "FrqScaleVisible", flag(s.FrqScaleVisible));
  SetIniValue("General", "GridShowOnScreen", flag(s.GridShowOnScreen));
  SetIniValue("General", "ToolButtonsUseSize", std::to_string(s.ToolButtonsUseSize));
  SetIniValue("General", "NoiseSampleSize", std::to_string(s.NoiseSampleSize));
  SetIniValue("Format", "Channel", std::to_string(s.Channel));
  SetIniValue("Format", "Bits", std::to_string(s.Bits));
  SetIniValue("Format", "SamplingRate", std::to_string(s.SamplingRate));
  // Three decimals are kept, so 1.25 is stored as "1.250" and a finer tempo is rounded.
  SetIniValue("Setting", "TempoFor", FormatFixed(s.TempoFor, 3));
  SetIniValue("Setting", "TempoRev", FormatFixed(s.TempoRev, 3));
  SetIniValue("Path", "Last Wave Dir", s.LastWaveDir);
  // Adds at most one per call however often the ruler was clicked, and stops counting once the
  // hint is off.
  if (RulerHintOn && RulerUsed)
    SetIniValue("Play", "ScaleUsed", std::to_string(GetIniInt("Play", "ScaleUsed", "0") + 1));
}

}  // namespace editor::core
