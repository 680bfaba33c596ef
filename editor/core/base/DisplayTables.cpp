/*
 * Holds the display's shared colours, draw style and ruler steps as mutable globals, next to
 * constant tables from which they are filled. Defaults() builds the colour table from the constant
 * entries, both when the program loads and when ResetDisplayTables() runs, so the two states are
 * the same. Code that changes the globals leaves the constants alone, so the fixed names, default
 * colours and steps can still be read afterwards.
 */
#include "editor/core/base/DisplayTables.h"

namespace editor::core {
namespace {

struct Named {
  const char* name;
  int r, g, b;
};
// Entry k sits at index k - 1 here but at index k in DisplayColors. The order is also that of the
// numbers in each scheme text, so moving a row would give colours to the wrong parts.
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

// Must keep exactly RulerStepLast + 1 values: the array would fill missing ones with 0 without any
// error.
constexpr std::array<float, RulerStepLast + 1> kSteps = {
    5400, 3600, 2400, 1800, 1200, 900, 600,  480,   300,  180,  120,  90,
    60,   40,   30,   20,   15,   10,  8,    5,     3,    2,    1.5f, 1,
    0.75f, 0.5f, 0.3f, 0.2f, 0.15f, 0.1f, 0.075f, 0.05f, 0.03f, 0.02f, 0.015f, 0.01f};

std::array<DisplayColor, 17> Defaults() {
  std::array<DisplayColor, 17> t{};
  // Starts at 1, so element 0 keeps an empty name and identifier 0.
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
  // Red is the low byte: Waveform Bars (255, 0, 128) gives 255 + 0 + 8388608 = 8388863.
  return e.r + 256 * e.g + 65536 * e.b;
}

std::string DisplayColorName(int32_t entry) {
  return entry < 1 || entry > 16 ? std::string() : kEntries[entry - 1].name;
}

const std::array<float, RulerStepLast + 1>& RulerSteps() { return kSteps; }

const std::array<const char*, 10>& ColorSchemeTexts() {
  // Each scheme is two adjacent literals joined by the compiler, so the comma closing the first
  // one is part of the list. Scheme 1 equals the default colours except for its last entry,
  // 8388672 instead of 12632256.
  static const std::array<const char*, 10> table = {
      "65535,8388863,65280,7430223,8230500,4227200,16766463,16744448,33023,11534512,16777215,0,8388608,16760445,"
      "16772829,8388672",
      "65535,8388863,16777215,7890000,8230500,8421504,16777215,65280,65535,16711935,16777215,0,8388608,16443367,"
      "16777215,8388672",
      "6488262,6447871,12615935,13158655,11899391,8404992,13152511,9659647,3323135,34519,5460991,140,11796735,"
      "14519551,15914495,3997817",
      "65280,11075496,14811095,6586418,9418311,16762566,16756912,16776960,65535,16711935,13172580,5861677,32000,"
      "14811095,15859692,44544",
      "8452004,13171671,15113305,16757960,15887529,15562477,8135814,15951143,15698305,2961874,16493092,9907213,"
      "16493092,10223981,10223981,12615680",
      "12136239,14247012,12878846,14076104,8224125,0,255,2719744,24831,11343507,2489569,1057172,2489569,9933727,"
      "9933727,9659136",
      "11880652,13997794,12878846,14076104,8808070,0,255,2719744,24831,11343507,2489569,9383589,2489569,9933727,"
      "9933727,7929977",
      "16711680,16744448,16744576,12618840,13609367,16744576,16711808,16735149,14090347,16776960,16747718,12255326,"
      "11993271,12615808,13014888,9895936",
      "65535,8388863,16777215,10485760,4227072,9408399,16777215,65280,3323135,16711935,16777215,10485760,0,16760767,"
      "15914495,3997817",
      "16777215,12632256,16762566,0,6250335,16762566,16756912,16776960,65535,16711935,16777215,12016384,8388608,"
      "16443367,16777215,8289918",
  };
  return table;
}

void ResetDisplayTables() {
  DisplayColors = Defaults();
  WaveFormDrawStyle = 3;
  RulerStepTable = kSteps;
  RulerHintOn = true;
  RulerUsed = false;
}

}  // namespace editor::core
