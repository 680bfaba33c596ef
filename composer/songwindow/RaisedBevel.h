#pragma once
#include <cstdint>

#include "composer/engine/Records.h"

namespace composer::songwindow {

// Picture with a raised two-pixel edge: the inner bottom row and right column darkened by 0.7,
// the outer ones by 0.4, the inner top row and left column lightened by 0.4, the outer ones by
// 0.8 (in that order; each part rounded, halves to even, the factors in single precision, so a
// part of 5 darkened by 0.7 gives 3). A null picture gives a white one with the edge.
composer::engine::PicturePtr RaisedBevelPicture(const composer::engine::PicturePtr& picture);

// One colour part darkened (Part × K) or lightened (Part + (255 − Part) × K).
int32_t DarkenPart(int32_t part, float k);
int32_t LightenPart(int32_t part, float k);

}  // namespace composer::songwindow
