#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/image/Image.h"

namespace editor::mainwindow {

// Sixteen display colours in the order of the display's colour table (entry k at index k - 1),
// each red + 256 × green + 65536 × blue.
using ColorScheme = std::array<int32_t, 16>;

// The built-in scheme texts: 0 the reference colours the sample picture is drawn in, 1 to 9 the
// schemes offered.
const std::array<const char*, 10>& ColorSchemeTable();
// A scheme text parsed: see ParseColorList (fewer than 16 numbers give 0 for the rest; a value
// outside 0 … 16777215 gives the entry's default colour).
ColorScheme ParseColorScheme(const std::string& text);
// A display colour as an opaque 0xAARRGGBB pixel, and back.
uint32_t ColorToPixel(int32_t color);
int32_t PixelToColor(uint32_t pixel);
// The preview background, &H00808080&.
inline constexpr int32_t kPreviewGrey = 0x808080;

// The sample picture recoloured: every pixel whose colour is reference entry i (the first such
// entry) takes Scheme's entry i; every other pixel is grey.
platform::image::Pixels PaintSchemePicture(const platform::image::Pixels& master, const ColorScheme& reference,
                                           const ColorScheme& scheme);

// The colour-scheme chooser's state: the nine schemes, the one chosen (1 to 9) and the previews
// painted so far, one per tick of the 300 ms preview timer. OK and Cancel only end the showing, so
// a later showing keeps the previews and the choice.
class ColorSchemeModel {
 public:
  ColorSchemeModel();

  // First-run mode: the caption asks to choose, Cancel is hidden, OK moves to x 248.
  bool FirstTime = false;
  bool OkClicked = false;
  int32_t Chosen = 1;
  // The last scheme previewed, counting from 0 at load.
  int32_t PreviewCounter = 0;
  std::array<ColorScheme, 10> Schemes{};

  // The window's caption: " Color Scheme (choose one to use)", or in first-run mode the program's
  // title and " - Please choose a color scheme to use".
  std::string Caption() const;
  // Loading: scheme 1 chosen, the texts parsed, the previews start again.
  void Load();
  // A preview tick: the next scheme's number (1 to 9), or 0 when all nine are painted.
  int32_t NextPreview();
  // A click on preview N (1 to 9; others nothing).
  void Choose(int32_t n);
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
  void GetColorSchemeChosn(ColorScheme& ColSchm) const { ColSchm = Schemes[static_cast<size_t>(Chosen)]; }
  // Scheme NeedNo; a number outside 0 … 9 becomes 0 (also in the caller's variable), the reference.
  void GetColorSchemeByNo(int32_t& NeedNo, ColorScheme& ColSchm) const;
};

}  // namespace editor::mainwindow
