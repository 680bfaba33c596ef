/*
 * Gives the controls one shared lookup over the picture tables. Each function goes through
 * TheCatalog, which builds a single SkinIndex on first use and keeps it until the program ends.
 */
#include "editor/controls/SkinCatalog.h"

#include <cassert>

#include "editor/controls/SkinIndex.h"
#include "editor/controls/TabMenuDesign.h"

namespace editor::controls {
namespace {

const SkinIndex& TheCatalog() {
  // Stores are listed in the order these tables first mention them, and a store fed by several
  // tables gets its rows in this order.
  static const SkinIndex catalog{&ResourceFrmTable(), &MenuresfrmTable(), &ControlPicturesTable(), &WaveEditorTable(),
                                 &PlayerPanelTable(), &ToolButtonStoresTable(), &TabMenuPicturesTable()};
  return catalog;
}

}  // namespace

const SkinEntry* TryFindSkin(std::string_view store, std::string_view name) {
  return TheCatalog().Find(store, name);
}

const SkinEntry& FindSkin(std::string_view store, std::string_view name) {
  static const SkinEntry empty{};
  if (const SkinEntry* e = TryFindSkin(store, name)) return *e;
  assert(false && "unknown skin picture name");
  return empty;
}

const std::vector<std::string_view>& SkinStores() { return TheCatalog().Stores(); }

const std::vector<SkinEntry>& SkinStoreEntries(std::string_view store) {
  return TheCatalog().Rows(store);
}

}  // namespace editor::controls
