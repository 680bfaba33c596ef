/*
 * Holds the colour-scheme chooser's logic: it parses the ten scheme texts, converts between
 * display colours and pixels, and recolours the sample picture for the previews. The model hands
 * out preview numbers one at a time and keeps the choice within 1 to 9, since that number indexes
 * Schemes directly.
 */
#include "editor/mainwindow/ColorSchemes.h"

#include <unordered_map>

#include "editor/core/base/DisplaySettings.h"
#include "editor/core/base/DisplayTables.h"

namespace editor::mainwindow {

const std::array<const char*, 10>& ColorSchemeTable() { return editor::core::ColorSchemeTexts(); }

ColorScheme ParseColorScheme(const std::string& text) { return editor::core::ParseColorList(text); }

// Swaps the red and blue bytes and leaves green in place: 0x010203 (blue 1, green 2, red 3)
// becomes 0xFF030201.
uint32_t ColorToPixel(int32_t color) {
  const auto c = static_cast<uint32_t>(color);
  return 0xFF000000u | ((c & 255) << 16) | (c & 0xFF00) | ((c >> 16) & 255);
}

// The alpha byte is dropped, so any opacity gives the same colour.
int32_t PixelToColor(uint32_t pixel) {
  return static_cast<int32_t>(((pixel >> 16) & 255) | (pixel & 0xFF00) | ((pixel & 255) << 16));
}

platform::image::Pixels PaintSchemePicture(const platform::image::Pixels& master, const ColorScheme& reference,
                                           const ColorScheme& scheme) {
  std::unordered_map<uint32_t, uint32_t> recolour;
  // The keys leave out alpha, as does the lookup below, so pixels match by colour alone.
  for (size_t i = 0; i < reference.size(); ++i)
    recolour.emplace(ColorToPixel(reference[i]) & 0xFFFFFF, ColorToPixel(scheme[i]));  // the first entry wins
  platform::image::Pixels out;
  out.width = master.width;
  out.height = master.height;
  out.argb.resize(master.argb.size(), ColorToPixel(kPreviewGrey));
  for (size_t p = 0; p < master.argb.size(); ++p)
    if (auto it = recolour.find(master.argb[p] & 0xFFFFFF); it != recolour.end()) out.argb[p] = it->second;
  return out;
}

ColorSchemeModel::ColorSchemeModel() { Load(); }

std::string ColorSchemeModel::Caption() const {
  return FirstTime ? "Quilvatone Audio Editor - Please choose a color scheme to use" : " Color Scheme (choose one to use)";
}

// FirstTime and OkClicked are not reset here.
void ColorSchemeModel::Load() {
  Chosen = 1;
  PreviewCounter = 0;
  for (size_t i = 0; i < Schemes.size(); ++i) Schemes[i] = ParseColorScheme(ColorSchemeTable()[i]);
}

int32_t ColorSchemeModel::NextPreview() {
  // The counter stops at 9, so further ticks keep returning 0.
  if (PreviewCounter >= 9) return 0;
  return ++PreviewCounter;
}

void ColorSchemeModel::Choose(int32_t n) {
  if (n >= 1 && n <= 9) Chosen = n;
}

void ColorSchemeModel::GetColorSchemeByNo(int32_t& NeedNo, ColorScheme& ColSchm) const {
  if (NeedNo < 0 || NeedNo > 9) NeedNo = 0;
  ColSchm = Schemes[static_cast<size_t>(NeedNo)];
}

}  // namespace editor::mainwindow
