#pragma once

namespace skingen {
// Registers the compiled-in skin pictures (":/<store>/<name>.png"); safe to call more than once.
void InitSkinPictures();
}  // namespace skingen
