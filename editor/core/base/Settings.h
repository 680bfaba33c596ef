#pragma once
#include <cstdint>
#include <string>

namespace editor::core {

// Path of the editor's settings file: <program folder>/QuilvatoneAudioEditor.ini. Built anew on
// every call, so a test that changes the program folder sees its own file.
std::string EditorIni();
// Path of the guide acknowledgements: <program folder>/UserGuide.ini.
std::string UserGuideIni();

// Value of Key in Section of EditorIni, or Default when missing. An empty Section means
// "General", an empty Key means "END". Values are read whole, however long.
std::string GetIniValue(const std::string& section, const std::string& key,
                        const std::string& defaultValue);
// The same; kept for the callers that read long lists (ColorList).
std::string GetIniValueLong(const std::string& section, const std::string& key,
                            const std::string& defaultValue);
// Writes Value under Key in Section of EditorIni (empty Section: "General"). Never reports a
// failure: a read-only folder leaves the file unchanged.
void SetIniValue(const std::string& section, const std::string& key, const std::string& value);

// Value of Key in Section of the file at FilePath; Section is used unchanged.
std::string GetIniFileValue(const std::string& section, const std::string& key,
                            const std::string& defaultValue, const std::string& filePath);
// Writes Value under Key in Section of the file at FilePath (empty Section: "General").
void SetIniFileValue(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& filePath);

// Reads an integer setting by the leading-number rule, rounded halves to even.
int32_t GetIniInt(const std::string& section, const std::string& key, const std::string& defaultValue);

// The settings read into memory at start-up, each limited to its accepted values.
struct EditorSettings {
  int32_t Channel = 2;
  int32_t Bits = 16;
  int32_t SamplingRate = 44100;
  std::string LastWaveDir;
  std::string StartWaveDir;  // LastWaveDir as read at start-up
  bool LoopOn = false;
  bool QuickPlay = true;
  bool ShowNewUserGuide = true;
  bool UndoOptionON = true;
  float TempoFor = 1.0f;
  float TempoRev = 1.0f;
  int32_t ShowHhmmss = 1;
  int32_t BmStyle = 1;
  bool BmRemarkVis = false;
  bool FrqScaleVisible = true;
  bool GridShowOnScreen = true;
  int32_t ToolButtonsUseSize = 2;
  int32_t DisplayYHeightOption = 0;
  int32_t DisplayYHeightDbVal = 100;
  double DbHeightFactor = 0;  // DisplayYHeightDbVal / ln 10
  int32_t NoiseSampleSize = 2;
};

// The process's settings (filled by LoadEditorSettings).
EditorSettings& Settings();

// The writes at exit, in their fixed order: the bookmark, scale, grid, tool-button and noise
// settings, the default format of new files, the two tempos ("0.000"), the last folder, and
// Play/"ScaleUsed" one higher when the ruler's hint was on and the ruler was used in this run.
void WriteExitSettings(const EditorSettings& settings);

// Reads every field from EditorIni in table order, replacing values outside their accepted sets.
// LastWaveDir defaults to WorkFolder. Writes nothing.
EditorSettings LoadEditorSettings();

}  // namespace editor::core
