#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/controls/SkinCatalog.h"

namespace editor::controls {

// An index over picture tables: the stores in the order they first appear, each store's rows in
// table order, and every row by store and name. Built once from tables that live for the run.
class SkinIndex {
 public:
  explicit SkinIndex(std::initializer_list<const std::vector<SkinEntry>*> tables);
  SkinIndex(const SkinIndex&) = delete;
  SkinIndex& operator=(const SkinIndex&) = delete;

  const std::vector<std::string_view>& Stores() const { return stores_; }
  // The rows of Store (none for an unknown store).
  const std::vector<SkinEntry>& Rows(std::string_view store) const;
  // The row Name of Store, or null.
  const SkinEntry* Find(std::string_view store, std::string_view name) const;

 private:
  std::vector<std::string_view> stores_;
  std::map<std::string_view, std::vector<SkinEntry>> entries_;
  std::unordered_map<std::string, const SkinEntry*> byKey_;  // store + '/' + name
};

}  // namespace editor::controls
