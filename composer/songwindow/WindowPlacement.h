#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Where the song window opens and what its close writes, from the settings of section MainWindow.
// Window sizes and places are in twips.
namespace composer::songwindow {

struct Placement {
  int32_t Width = 0, Height = 0, Left = 0, Top = 0;
  bool Maximised = false;
};

// The first two comma-separated fields of a setting, each read leniently (a text that does not
// begin with a number reads 0) and rounded to a 32-bit integer, halves to even; a missing field
// reads 0.
std::pair<int32_t, int32_t> ReadPair(const std::string& setting);

// The window's size and place on a screen of ScreenWidth × ScreenHeight twips from the settings
// Size and Position ("-1" lets the window choose: 80 % of the screen, centred) and WindowState
// (its whole part 2 opens maximised). Sizes are at least 8000 × 3000 and never beyond the screen;
// places at least 0 and never past the screen's far edge.
Placement PlaceSongWindow(const std::string& size, const std::string& position,
                          const std::string& windowState, double screenWidth, double screenHeight);

// The window's state as its close writes it: 0 normal, 1 minimised, 2 maximised.
enum class ShownState : int32_t { Normal = 0, Minimised = 1, Maximised = 2 };

// The MainWindow keys a close writes, in order: WindowState (" 2": one blank before the number),
// then only for a normal window Position ("1536,1152") and Size, each rounded.
std::vector<std::pair<std::string, std::string>> ClosingSettings(ShownState state, double left,
                                                                 double top, double width,
                                                                 double height);

}  // namespace composer::songwindow
