#pragma once
#include <QImage>
#include <string_view>

#include "composer/skins/tables/ComposerSkinCatalog.h"
#include "editor/controls/skins/SkinStore.h"

// The composer's picture stores, each loaded whole on first use and kept until the program ends.
// Only the user-interface thread uses them.
namespace composer::skins {

using editor::controls::skins::SkinStore;

// Registers the compiled-in composer pictures (":/composer/<store>/<key>.png"); safe to call more
// than once.
void InitComposerSkinPictures();
// The store of a composer window by its name ("MainFrm", "TuneFrm2", …); asserts on an unknown
// store in debug builds.
SkinStore& ComposerStore(std::string_view store);
// The picture Key of Store (an empty image for an unknown key).
const QImage& ComposerPicture(std::string_view store, std::string_view key);

}  // namespace composer::skins
