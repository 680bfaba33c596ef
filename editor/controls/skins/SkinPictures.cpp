/*
 * Registers the compiled-in pictures once, guarded by a function-local static.
 */
#include "editor/controls/skins/SkinPictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this global function.
static void InitSkinsResource() { Q_INIT_RESOURCE(skins); }

namespace editor::controls::skins {
void InitSkinPictures() {
  static const bool done = (InitSkinsResource(), true);
  (void)done;
}
}  // namespace editor::controls::skins
