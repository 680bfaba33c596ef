#pragma once
#include <cstdint>
#include <string>

namespace qvtest {

// A W × H 24-bit BMP file of one colour (0x00RRGGBB).
void WriteBmp(const std::string& path, int width, int height, uint32_t rgb);
// A 10 × 10 GIF file of one colour.
void WriteGif10(const std::string& path, uint32_t rgb);

}  // namespace qvtest
