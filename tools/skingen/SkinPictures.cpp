/*
 * Runs Q_INIT_RESOURCE once, from a global function because the macro fails inside namespaces.
 */
#include "tools/skingen/SkinPictures.h"

#include <QtGlobal>

static void InitSkinsResource() { Q_INIT_RESOURCE(skins); }

namespace skingen {
void InitSkinPictures() {
  static const bool done = (InitSkinsResource(), true);
  (void)done;
}
}  // namespace skingen
