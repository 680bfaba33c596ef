/*
 * Turns stored settings into the colour and ruler tables used for display, and records the system
 * and DirectX versions. Colours come from a chooser on the first load and from the stored list
 * afterwards, where an entry out of range falls back to its own default. The chooser and the
 * DirectX query are replaceable functions and must be set before the calls meant to use them;
 * otherwise default colours and the Debug setting apply.
 */
#include "editor/core/base/DisplaySettings.h"

#include <exception>
#include <string>
#include <vector>

#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "platform/system/System.h"
#include "platform/ui/Messages.h"

namespace editor::core {
namespace {

// A static inside the function is built on first use, so the setter also works while other files'
// globals are still being initialised. Query does the same.
ColorSchemeChooser& Chooser() {
  static ColorSchemeChooser chooser;
  return chooser;
}

DirectXSetupQuery& Query() {
  static DirectXSetupQuery query;
  return query;
}

// Without DirectX the editor reports the version set under Debug ("9" unless changed), so the
// recorder and the notices behave as on a machine that has it.
int32_t StandInQuery(uint32_t& version, uint32_t& revision) {
  int32_t v = ToInt32HalfEven(LeadingNumber(GetIniValue("Debug", "DirectXVersion", "9")).value);
  if (v < 0 || v > 9) v = 9;
  // The result has the form GetDirectXVersion expects: a setting of 7 gives 0x40007, and the mask
  // there brings back 7. The nonzero return value reports success.
  version = 0x40000u + static_cast<uint32_t>(v);
  revision = 0;
  return 1;
}

std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    // Empty fields are kept so that positions stay right: "1,,3" gives three parts, and an empty
    // text gives one empty part.
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

std::string ColorListText() {
  std::string text;
  for (int32_t i = 1; i <= 16; ++i) {
    if (i > 1) text += ',';
    text += std::to_string(DisplayColors[static_cast<size_t>(i)].Color);
  }
  return text;
}

}  // namespace

void SetColorSchemeChooser(ColorSchemeChooser chooser) { Chooser() = std::move(chooser); }

void LoadColorScheme() {
  for (int32_t i = 1; i <= 16; ++i) {
    DisplayColors[static_cast<size_t>(i)].Name = DisplayColorName(i);
    DisplayColors[static_cast<size_t>(i)].Identifier = i;
  }
  const int32_t style = GetIniInt("Color", "WaveFormDrawStyle", "-1");
  // -1 marks a first load. Style 3 is written before the chooser runs, so a later load reads the
  // stored list and does not ask again.
  if (style == -1) {
    WaveFormDrawStyle = 3;
    SetIniValue("Color", "WaveFormDrawStyle", "3");
    std::optional<std::array<int32_t, 16>> chosen;
    if (Chooser()) chosen = Chooser()();
    // DisplayColors is used from index 1, the chosen array from 0, hence the i - 1.
    for (int32_t i = 1; i <= 16; ++i)
      DisplayColors[static_cast<size_t>(i)].Color = chosen ? (*chosen)[static_cast<size_t>(i - 1)] : DefaultColor(i);
    SetIniValue("Color", "ColorList", ColorListText());
    return;
  }
  WaveFormDrawStyle = style >= 1 && style <= 5 ? style : 3;
  const auto colours =
      ParseColorList(GetIniValueLong("Color", "ColorList", "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
  for (int32_t i = 1; i <= 16; ++i) DisplayColors[static_cast<size_t>(i)].Color = colours[static_cast<size_t>(i - 1)];
}

std::array<int32_t, 16> ParseColorList(const std::string& text) {
  std::vector<std::string> parts = SplitComma(text);
  // A short list is filled up with empty parts and a long one is cut, so the loop can read
  // sixteen.
  parts.resize(16);
  std::array<int32_t, 16> colours{};
  for (int32_t i = 1; i <= 16; ++i) {
    const double value = RoundHalfEven(LeadingNumber(parts[static_cast<size_t>(i - 1)]).value);
    // The range is tested on the double, before the cast, so a huge number cannot overflow. Both
    // -1 and 16777216 give the default; 16777215 is 0xFFFFFF, the largest 24-bit colour.
    colours[static_cast<size_t>(i - 1)] = value < 0 || value > 16777215 ? DefaultColor(i) : static_cast<int32_t>(value);
  }
  return colours;
}

void WarnColorClash() {
  struct Clash {
    int32_t a, b;
    const char* first;
    const char* second;
  };
  static const Clash kClashes[] = {
      {2, 4, "Waveform Color and the Back color are the same", "You may not see the wave correctly"},
      {2, 5, "Waveform Color and the Selected area back color are the same",
       "You may not see the wave correctly in selected area"},
      {5, 4, "Normal back Color and the Selected area back color are the same",
       "You may not see the selected area differently"},
      {10, 4, "Play position indicator Color and the Back color are the same",
       "You may not see the play indicator"},
      {10, 5, "Play position indicator Color and Selected area back color are the same",
       "You may not see the play indicator in Selected area"},
  };
  // Each matching pair gets its own message: if colours 2, 4 and 5 are all equal, three boxes
  // appear one after another.
  for (const Clash& c : kClashes)
    if (DisplayColors[static_cast<size_t>(c.a)].Color == DisplayColors[static_cast<size_t>(c.b)].Color)
      platform::ui::MsgBox(std::string(c.first) + "\r\n" + c.second + "\r\nPlease go to Options and change the colors");
}

void InitRulerSteps() {
  RulerStepTable = RulerSteps();
  RulerHintOn = GetIniInt("Play", "ScaleUsed", "0") < 6;
}

void SetDirectXSetupQuery(DirectXSetupQuery query) { Query() = std::move(query); }

int32_t DirectXSetupGetVersion(uint32_t& version, uint32_t& revision) {
  return Query() ? Query()(version, revision) : StandInQuery(version, revision);
}

int32_t GetDirectXVersion() {
  // A query that throws gives 0, the same result as one that reports failure.
  try {
    uint32_t version = 0, revision = 0;
    if (DirectXSetupGetVersion(version, revision) == 0) return 0;
    return static_cast<int32_t>(version & ~0x40000u);
  } catch (const std::exception&) {
    return 0;
  }
}

void RecordSystemInfo() {
  try {
    const auto kernel = platform::system::Current().KernelVersion();
    // Kernel 5.15 is stored as "0,5,15,0".
    SetIniValue("General", "OSVersion",
                kernel ? "0," + std::to_string(kernel->major) + "," + std::to_string(kernel->minor) + ",0" : "Fail");
    uint32_t version = 0, revision = 0;
    // A query that reports failure is stored as "DirectX-0-0", which keeps it apart from
    // "ErrorInDetecting", the text written when something here throws.
    if (DirectXSetupGetVersion(version, revision) == 0) version = revision = 0;
    SetIniValue("General", "DirectXInstalled",
                "DirectX-" + std::to_string(version & ~0x40000u) + "-" + std::to_string(revision));
  } catch (const std::exception&) {
    SetIniValue("General", "DirectXInstalled", "ErrorInDetecting");
  }
}

}  // namespace editor::core
