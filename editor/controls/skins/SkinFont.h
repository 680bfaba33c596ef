#pragma once
#include <QFont>

#include "editor/controls/SkinPainter.h"

namespace editor::controls::skins {

// The Qt font of a font named by the controls: Arial is drawn with Liberation Sans (same
// metrics), Verdana and Tahoma with DejaVu Sans, falling back to the named family.
QFont SkinFont(const FontSpec& spec);

}  // namespace editor::controls::skins
