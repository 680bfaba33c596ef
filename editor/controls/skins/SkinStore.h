#pragma once
#include <QCursor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/controls/SkinCatalog.h"

namespace editor::controls::skins {

// One picture store, loaded whole: every picture of its table is decoded from the compiled-in
// resources when the store is created and kept for the rest of the run, so every control draws
// from the same copy and nothing is read afterwards. Only the user-interface thread uses it.
class SkinStore {
 public:
  // A store of the editor's catalogue (pictures under ":/<store>/").
  explicit SkinStore(std::string_view store);
  // A store of another table (the composer's): the rows of Table, which live for the whole run,
  // with their pictures under "<ResourceRoot>/<store>/" (ResourceRoot such as ":/composer").
  SkinStore(std::string_view store, const std::vector<SkinEntry>& table, const QString& resourceRoot);
  SkinStore(const SkinStore&) = delete;
  SkinStore& operator=(const SkinStore&) = delete;

  std::string_view Name() const { return name_; }

  // The entry Name of this store (the empty entry, with an assertion in debug builds, for a
  // name not in the table).
  const SkinEntry& Entry(std::string_view name) const;
  // The picture of an entry of this store; an empty image for the empty entry.
  const QImage& Picture(const SkinEntry& entry) const;
  const QImage& Picture(std::string_view name) const { return Picture(Entry(name)); }
  // Size in twips (pixels × 15) and inner size in the entry's inner unit.
  QSizeF SizeTwips(std::string_view name) const;
  QSizeF InnerSize(std::string_view name) const;
  // The mouse pointer of an entry that carries one (hot spot as in the table); the arrow for
  // the others.
  QCursor Pointer(const SkinEntry& entry) const;
  QCursor Pointer(std::string_view name) const { return Pointer(Entry(name)); }

  // Image list UserGuideImgList (ResourceFrm): count, and tag and picture by 1-based index.
  int ListCount() const { return static_cast<int>(list_.size()); }
  QString ListTag(int index) const;
  const QImage& ListPicture(int index) const;

 private:
  void LoadPictures(const std::vector<SkinEntry>& table, const QString& prefix);

  std::string_view name_;
  std::unordered_map<std::string_view, const SkinEntry*> entries_;
  std::unordered_map<const SkinEntry*, QImage> pictures_;
  std::unordered_map<const SkinEntry*, QImage> pointerImages_;
  mutable std::unordered_map<const SkinEntry*, QCursor> pointers_;
  std::vector<std::pair<QString, QImage>> list_;  // tag, picture
};

// The editor's shared skin and the main window's own store, created on first use and kept until
// the program ends.
SkinStore& ResourceFrm();
SkinStore& Menuresfrm();
// Any store by name (also "MotherFrm" and "NumericUpDown").
SkinStore& StoreNamed(std::string_view store);
// The picture of Entry from its own store.
const QImage& SkinPicture(const SkinEntry& entry);

}  // namespace editor::controls::skins
