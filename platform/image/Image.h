#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Picture files (BMP, JPEG, GIF and the other formats the image readers know) decoded into plain
// pixels, so that engine code never holds an image type of the toolkit. No application object is
// needed.
namespace platform::image {

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // row by row from the top, each 0xAARRGGBB
};

// The first frame of the picture file at Path; nothing when it cannot be read or decoded.
std::optional<Pixels> Decode(const std::string& path);

}  // namespace platform::image
