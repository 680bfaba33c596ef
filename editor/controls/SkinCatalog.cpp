#include "editor/controls/SkinCatalog.h"

#include <cassert>
#include <map>
#include <string>
#include <unordered_map>

namespace editor::controls {
namespace {

struct Catalog {
  std::vector<std::string_view> stores;
  std::map<std::string_view, std::vector<SkinEntry>> entries;
  // store + '/' + name -> entry
  std::unordered_map<std::string, const SkinEntry*> byKey;
};

std::string Key(std::string_view store, std::string_view name) {
  std::string k(store);
  k += '/';
  k += name;
  return k;
}

const Catalog& TheCatalog() {
  static const Catalog catalog = [] {
    Catalog c;
    for (const auto* table : {&ResourceFrmTable(), &MenuresfrmTable(), &ControlPicturesTable(), &WaveEditorTable(),
                              &PlayerPanelTable()})
      for (const auto& e : *table) {
        auto& rows = c.entries[e.store];
        if (rows.empty()) c.stores.push_back(e.store);
        rows.push_back(e);
      }
    for (const auto& [store, rows] : c.entries)
      for (const auto& e : rows) {
        [[maybe_unused]] bool fresh = c.byKey.emplace(Key(store, e.name), &e).second;
        assert(fresh && "a skin name appears twice in one store");
      }
    return c;
  }();
  return catalog;
}

}  // namespace

const SkinEntry* TryFindSkin(std::string_view store, std::string_view name) {
  const auto& c = TheCatalog();
  auto it = c.byKey.find(Key(store, name));
  return it == c.byKey.end() ? nullptr : it->second;
}

const SkinEntry& FindSkin(std::string_view store, std::string_view name) {
  static const SkinEntry empty{};
  if (const SkinEntry* e = TryFindSkin(store, name)) return *e;
  assert(false && "unknown skin picture name");
  return empty;
}

const std::vector<std::string_view>& SkinStores() { return TheCatalog().stores; }

const std::vector<SkinEntry>& SkinStoreEntries(std::string_view store) {
  static const std::vector<SkinEntry> none;
  const auto& c = TheCatalog();
  auto it = c.entries.find(store);
  return it == c.entries.end() ? none : it->second;
}

}  // namespace editor::controls
