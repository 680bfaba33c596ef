/*
 * Merges several picture tables into one index, copying the rows store by store and then keying
 * each copy by store and name for Find.
 */
#include "editor/controls/SkinIndex.h"

#include <cassert>

namespace editor::controls {
namespace {
std::string Key(std::string_view store, std::string_view name) {
  std::string k(store);
  k += '/';
  k += name;
  return k;
}
}  // namespace

SkinIndex::SkinIndex(std::initializer_list<const std::vector<SkinEntry>*> tables) {
  for (const auto* table : tables)
    for (const auto& e : *table) {
      auto& rows = entries_[e.store];
      // Only a store's first row finds the vector empty, so no store is listed twice.
      if (rows.empty()) stores_.push_back(e.store);
      rows.push_back(e);
    }
  // Keys wait until no vector grows any more: a later push_back could move the rows and leave the
  // stored pointers dangling.
  for (const auto& [store, rows] : entries_)
    for (const auto& e : rows) {
      [[maybe_unused]] bool fresh = byKey_.emplace(Key(store, e.name), &e).second;
      assert(fresh && "a picture name appears twice in one store");
    }
}

const std::vector<SkinEntry>& SkinIndex::Rows(std::string_view store) const {
  static const std::vector<SkinEntry> none;
  auto it = entries_.find(store);
  return it == entries_.end() ? none : it->second;
}

const SkinEntry* SkinIndex::Find(std::string_view store, std::string_view name) const {
  auto it = byKey_.find(Key(store, name));
  return it == byKey_.end() ? nullptr : it->second;
}

}  // namespace editor::controls
