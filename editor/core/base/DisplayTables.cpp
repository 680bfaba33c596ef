#include "editor/core/base/DisplayTables.h"

namespace editor::core {
namespace {

struct Named {
  const char* name;
  int r, g, b;
};
constexpr Named kEntries[16] = {
    {"Waveform Lines", 255, 255, 0},
    {"Waveform Bars", 255, 0, 128},
    {"Pen/Hand Draw Waveform", 255, 255, 255},
    {"Normal Background", 80, 100, 120},
    {"Selected Background", 100, 150, 125},
    {"Center Line", 128, 128, 128},
    {"Line Cursor", 255, 255, 255},
    {"Line Cursor2 (for 2nd pt. select)", 0, 255, 0},
    {"Selected Edge Lines", 255, 255, 0},
    {"Play Position Indicator", 255, 0, 255},
    {"Text", 255, 255, 255},
    {"Text Background", 0, 0, 0},
    {"Scale Text", 0, 0, 128},
    {"Scale Background", 231, 231, 250},
    {"Bottom Scale", 255, 255, 255},
    {"Grid Lines", 192, 192, 192},
};

constexpr std::array<float, RulerStepLast + 1> kSteps = {
    5400, 3600, 2400, 1800, 1200, 900, 600,  480,   300,  180,  120,  90,
    60,   40,   30,   20,   15,   10,  8,    5,     3,    2,    1.5f, 1,
    0.75f, 0.5f, 0.3f, 0.2f, 0.15f, 0.1f, 0.075f, 0.05f, 0.03f, 0.02f, 0.015f, 0.01f};

std::array<DisplayColor, 17> Defaults() {
  std::array<DisplayColor, 17> t{};
  for (int32_t i = 1; i <= 16; ++i) t[static_cast<size_t>(i)] = {kEntries[i - 1].name, i, DefaultColor(i)};
  return t;
}

}  // namespace

std::array<DisplayColor, 17> DisplayColors = Defaults();
int32_t WaveFormDrawStyle = 3;
std::array<float, RulerStepLast + 1> RulerStepTable = kSteps;
bool RulerHintOn = true;
bool RulerUsed = false;

int32_t DefaultColor(int32_t entry) {
  if (entry < 1 || entry > 16) return 255;
  const Named& e = kEntries[entry - 1];
  return e.r + 256 * e.g + 65536 * e.b;
}

std::string DisplayColorName(int32_t entry) {
  return entry < 1 || entry > 16 ? std::string() : kEntries[entry - 1].name;
}

const std::array<float, RulerStepLast + 1>& RulerSteps() { return kSteps; }

void ResetDisplayTables() {
  DisplayColors = Defaults();
  WaveFormDrawStyle = 3;
  RulerStepTable = kSteps;
  RulerHintOn = true;
  RulerUsed = false;
}

}  // namespace editor::core
