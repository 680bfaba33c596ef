#pragma once

namespace editor::controls::skins {
// Registers the compiled-in skin pictures (":/<store>/<name>.png"); safe to call more than once.
void InitSkinPictures();
}  // namespace editor::controls::skins
