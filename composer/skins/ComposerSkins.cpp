#include "composer/skins/ComposerSkins.h"

#include <QtGlobal>
#include <cassert>
#include <map>
#include <memory>

static void InitComposerSkinsResource() { Q_INIT_RESOURCE(composer_skins); }

namespace composer::skins {

void InitComposerSkinPictures() {
  static const bool done = (InitComposerSkinsResource(), true);
  (void)done;
}

SkinStore& ComposerStore(std::string_view store) {
  InitComposerSkinPictures();
  // Kept for the whole run on purpose: pictures and pointers outlive every window.
  static auto* stores = new std::map<std::string_view, std::unique_ptr<SkinStore>>();
  std::string_view key;  // the catalogue's own name, which lives for the whole run
  for (std::string_view known : ComposerSkinStores())
    if (known == store) key = known;
  assert(!key.empty() && "unknown composer picture store");
  auto& slot = (*stores)[key];
  if (!slot) slot = std::make_unique<SkinStore>(key, ComposerStoreEntries(key), ":/composer");
  return *slot;
}

const QImage& ComposerPicture(std::string_view store, std::string_view key) {
  SkinStore& s = ComposerStore(store);
  static const QImage* none = new QImage();
  const SkinEntry* e = TryFindComposerSkin(store, key);
  return e ? s.Picture(*e) : *none;
}

}  // namespace composer::skins
