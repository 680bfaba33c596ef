#pragma once
#include <string>

#include "composer/engine/Records.h"

namespace composer::engine {

// The picture file Path names (through ResolveFile) drawn at its natural size at the top left of a
// white 32 × 32 picture (cut when larger; transparent pixels white). Any failure (blank path,
// missing or undecodable file) gives the host's BlankPic itself.
PicturePtr LoadPictureOrBlank(const std::string& path);

}  // namespace composer::engine
