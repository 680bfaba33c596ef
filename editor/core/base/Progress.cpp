#include "editor/core/base/Progress.h"

namespace editor::core {

float ProgressShare = 0.0f;
float ProgressBase = 1.0f;

}  // namespace editor::core
