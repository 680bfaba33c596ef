#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace editor::core {

// One of the 16 named display colours: its name, its own index (the options list finds the
// entry by it) and its colour, red in the low byte, then green, then blue.
struct DisplayColor {
  std::string Name;
  int32_t Identifier = 0;
  int32_t Color = 0;
};

// The default colour of entry 1 to 16; RGB(255, 0, 0) for any other number.
int32_t DefaultColor(int32_t entry);

// The display colours, indexes 1 to 16 (element 0 unused). They start with their names and
// default colours; start-up loads the colour scheme over them.
extern std::array<DisplayColor, 17> DisplayColors;
// How the waveform is drawn: 1 line graph, 2 bar graph, 3 bar and line graph, 4 uniform bar
// graph, 5 uniform bar and line graph.
extern int32_t WaveFormDrawStyle;
// Seconds per label of the time ruler, falling, indexes 0 to RulerStepLast.
constexpr int32_t RulerStepLast = 35;
extern std::array<float, RulerStepLast + 1> RulerStepTable;
// The ruler's hint shows while the ruler has been used in fewer than six runs; RulerUsed is set
// by a click on the ruler in this run.
extern bool RulerHintOn;
extern bool RulerUsed;

// The fixed name of entry 1 to 16; empty for any other number.
std::string DisplayColorName(int32_t entry);
// The 36 fixed ruler steps.
const std::array<float, RulerStepLast + 1>& RulerSteps();

// The built-in colour schemes, each 16 comma-separated colours in the table's order: 0 the
// reference colours in which the chooser's sample picture is drawn, 1 to 9 the schemes offered.
const std::array<const char*, 10>& ColorSchemeTexts();

// Back to the state without a settings file: names and default colours, style 3, the 36 steps,
// the hint on and the ruler unused.
void ResetDisplayTables();

}  // namespace editor::core
