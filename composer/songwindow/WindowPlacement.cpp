/*
 * Turns stored settings text into a window placement and a closing window into settings text,
 * without touching a window or a file. PlaceSongWindow parses pairs with ReadPair, settles the
 * extents, then the places that depend on them. ClosingSettings writes pairs in the form that
 * ReadPair accepts.
 */
#include "composer/songwindow/WindowPlacement.h"

#include <cmath>

#include "editor/core/base/Numbers.h"

namespace composer::songwindow {

namespace {

int32_t Rounded(double v) { return editor::core::ToInt32HalfEven(v); }

int32_t ReadField(const std::string& text) {
  return Rounded(editor::core::LeadingNumber(text).value);
}

// One extent (width or height) along a screen of Screen twips.
int32_t Extent(int32_t wanted, int32_t minimum, double screen) {
  int32_t v = wanted;
  // The order matters: on a screen of 7000 with minimum 8000, a wanted -1 becomes 5600, is raised
  // to 8000, then exceeds the screen and ends at 5600. The screen thus wins over the minimum.
  if (v == -1) v = Rounded(0.8 * screen);
  if (v < minimum) v = minimum;
  if (screen < v) v = Rounded(0.8 * screen);
  return v;
}

// One place (left or top) for a window of Extent twips.
int32_t Place(int32_t wanted, int32_t extent, double screen) {
  double v = wanted;
  // A width of 12288 on a screen of 15360 is centred at 1536.
  if (wanted == -1) v = (screen - extent) / 2.0;
  // Catches stored negative places other than -1, which has already been taken as the request to
  // centre.
  if (v < 0) v = 0;
  if (screen < v) v = 0.8 * screen;
  return Rounded(v);
}

}  // namespace

std::pair<int32_t, int32_t> ReadPair(const std::string& setting) {
  const auto comma = setting.find(',');
  // Without a comma the position is npos, and substr then takes the whole text.
  const std::string first = setting.substr(0, comma);
  std::string second;
  if (comma != std::string::npos) {
    second = setting.substr(comma + 1);
    // Cuts off a third field and whatever follows it.
    second = second.substr(0, second.find(','));
  }
  return {ReadField(first), ReadField(second)};
}

Placement PlaceSongWindow(const std::string& size, const std::string& position,
                          const std::string& windowState, double screenWidth, double screenHeight) {
  Placement p;
  const auto [w, h] = ReadPair(size);
  p.Width = Extent(w, 8000, screenWidth);
  p.Height = Extent(h, 3000, screenHeight);
  const auto [x, y] = ReadPair(position);
  p.Left = Place(x, p.Width, screenWidth);
  p.Top = Place(y, p.Height, screenHeight);
  // Compared as a double, so a huge number needs no cast; \"2.9\" still counts as 2.
  p.Maximised = std::trunc(editor::core::LeadingNumber(windowState).value) == 2.0;
  return p;
}

std::vector<std::pair<std::string, std::string>> ClosingSettings(ShownState state, double left,
                                                                 double top, double width,
                                                                 double height) {
  std::vector<std::pair<std::string, std::string>> out;
  out.emplace_back("WindowState", " " + std::to_string(static_cast<int32_t>(state)));
  // Minimised and maximised windows yield no Position or Size, so their temporary geometry never
  // enters the list.
  if (state == ShownState::Normal) {
    out.emplace_back("Position", std::to_string(Rounded(left)) + "," + std::to_string(Rounded(top)));
    out.emplace_back("Size", std::to_string(Rounded(width)) + "," + std::to_string(Rounded(height)));
  }
  return out;
}

}  // namespace composer::songwindow
