#pragma once
#include <cstdint>

namespace editor::tabmenu {

// The looks of a tool picture, each computed from the stored picture's pixels (0xAARRGGBB; the
// alpha byte is kept). Every channel product is worked out in double and rounded to the nearest
// integer, halves to even.
enum class ToolLook {
  Normal,
  HiLight,  // pointer over it: red × 1.15, green × 1.2, blue × 1.15, each at most 255
  Dim,      // pressed: red × 0.8, green × 0.85, blue × 0.8
  Gray,     // disabled: every channel the grey halfway between the mean and the strongest channel
};

uint32_t HiLightColour(uint32_t argb);
uint32_t DimColour(uint32_t argb);
uint32_t GrayColour(uint32_t argb);
uint32_t LookColour(uint32_t argb, ToolLook look);
// Count pixels of From in Look into To (From and To may be the same row).
void LookRow(const uint32_t* from, uint32_t* to, int count, ToolLook look);

}  // namespace editor::tabmenu
