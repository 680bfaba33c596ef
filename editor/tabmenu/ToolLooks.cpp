/*
 * Computes the highlighted, pressed and disabled colours of a picture pixel by pixel, splitting a
 * colour into channels, changing them and packing them again under the original alpha.
 */
#include "editor/tabmenu/ToolLooks.h"

#include <algorithm>
#include <cmath>

namespace editor::tabmenu {

namespace {

uint32_t Channel(uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

// Rounds first and caps afterwards: 250 × 1.2 = 300 becomes 255, so no channel spills into its
// neighbour.
uint32_t Scaled(uint32_t value, double factor) {
  const double v = std::nearbyint(static_cast<double>(value) * factor);
  return static_cast<uint32_t>(std::min(v, 255.0));
}

uint32_t Compose(uint32_t argb, uint32_t r, uint32_t g, uint32_t b) { return (argb & 0xFF000000u) | (r << 16) | (g << 8) | b; }

uint32_t Factors(uint32_t argb, double fr, double fg, double fb) {
  return Compose(argb, Scaled(Channel(argb, 16), fr), Scaled(Channel(argb, 8), fg), Scaled(Channel(argb, 0), fb));
}

}  // namespace

uint32_t HiLightColour(uint32_t argb) { return Factors(argb, 1.15, 1.2, 1.15); }
uint32_t DimColour(uint32_t argb) { return Factors(argb, 0.8, 0.85, 0.8); }

// Rounds the mean and then the halfway value: 200, 100, 0 has mean 100 and maximum 200, giving
// grey 150.
uint32_t GrayColour(uint32_t argb) {
  const uint32_t r = Channel(argb, 16), g = Channel(argb, 8), b = Channel(argb, 0);
  const double mean = std::nearbyint(static_cast<double>(r + g + b) / 3.0);
  const double top = std::max({r, g, b});
  const auto grey = static_cast<uint32_t>(std::min(std::nearbyint((mean + top) / 2.0), 255.0));
  return Compose(argb, grey, grey, grey);
}

uint32_t LookColour(uint32_t argb, ToolLook look) {
  switch (look) {
    case ToolLook::HiLight: return HiLightColour(argb);
    case ToolLook::Dim: return DimColour(argb);
    case ToolLook::Gray: return GrayColour(argb);
    case ToolLook::Normal: break;
  }
  return argb;
}

void LookRow(const uint32_t* from, uint32_t* to, int count, ToolLook look) {
  // Each pixel depends on itself alone, which allows working in place; a count of zero or less
  // writes nothing.
  for (int i = 0; i < count; ++i) to[i] = LookColour(from[i], look);
}

}  // namespace editor::tabmenu
