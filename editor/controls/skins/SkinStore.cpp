/*
 * Loads the pictures of a store's table and hands them out by name or by entry. A name leads
 * through entries_ to its table row, and the row's address is the key to the picture and pointer
 * maps. StoreNamed creates each store on first request and returns the same one afterwards, so the
 * references it gives out stay valid.
 */
#include "editor/controls/skins/SkinStore.h"

#include <QPixmap>
#include <cassert>
#include <map>
#include <memory>

#include "editor/controls/skins/SkinPictures.h"

namespace editor::controls::skins {
namespace {
// The length is passed along because a string_view need not end in a zero byte.
QString Str(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
const QImage& NoImage() {
  static const QImage* none = new QImage();
  return *none;
}
}  // namespace

SkinStore::SkinStore(std::string_view store) : name_(store) {
  InitSkinPictures();
  LoadPictures(SkinStoreEntries(store), ":/" + Str(store) + "/");
  if (store == "ResourceFrm") {
    int index = 0;
    // File numbers start at 1 and run on through the whole list, matching the 1-based index of
    // ListTag and ListPicture.
    for (const auto& item : UserGuideImgList())
      list_.emplace_back(Str(item.tag), QImage(QString(":/ResourceFrm/%1/%2.png").arg(Str(item.list)).arg(++index)));
  }
}

SkinStore::SkinStore(std::string_view store, const std::vector<SkinEntry>& table, const QString& resourceRoot)
    : name_(store) {
  // Unlike the other constructor this one registers no resources, so those under resourceRoot must
  // already be registered.
  LoadPictures(table, resourceRoot + "/" + Str(store) + "/");
}

void SkinStore::LoadPictures(const std::vector<SkinEntry>& table, const QString& prefix) {
  for (const SkinEntry& e : table) {
    // The maps keep views and addresses of the table's rows, not copies, so the table must outlive
    // the store and must not be reallocated.
    entries_.emplace(e.name, &e);
    QImage img(prefix + Str(e.name) + ".png");
    assert(!img.isNull() && img.width() == e.widthPx && img.height() == e.heightPx);
    pictures_.emplace(&e, std::move(img));
    if (e.hasPointer) pointerImages_.emplace(&e, QImage(prefix + Str(e.name) + ".pointer.png"));
  }
}

const SkinEntry& SkinStore::Entry(std::string_view name) const {
  static const SkinEntry empty{};
  auto it = entries_.find(name);
  if (it != entries_.end()) return *it->second;
  assert(false && "unknown skin picture name");
  return empty;
}

const QImage& SkinStore::Picture(const SkinEntry& entry) const {
  // The lookup is by address: a copy of an entry, or an entry of another store, yields the empty
  // image.
  auto it = pictures_.find(&entry);
  return it == pictures_.end() ? NoImage() : it->second;
}

QSizeF SkinStore::SizeTwips(std::string_view name) const {
  const SkinEntry& e = Entry(name);
  return {e.WidthTwips(), e.HeightTwips()};
}

QSizeF SkinStore::InnerSize(std::string_view name) const {
  const SkinEntry& e = Entry(name);
  return {e.InnerWidth(), e.InnerHeight()};
}

QCursor SkinStore::Pointer(const SkinEntry& entry) const {
  // Cursors are built on first request and cached; pointers_ is mutable so that this const method
  // can fill it.
  auto cached = pointers_.find(&entry);
  if (cached != pointers_.end()) return cached->second;
  auto it = pointerImages_.find(&entry);
  if (it == pointerImages_.end()) return QCursor(Qt::ArrowCursor);
  QCursor c(QPixmap::fromImage(it->second), entry.hotX, entry.hotY);
  pointers_.emplace(&entry, c);
  return c;
}

QString SkinStore::ListTag(int index) const {
  return index >= 1 && index <= ListCount() ? list_[index - 1].first : QString();
}

const QImage& SkinStore::ListPicture(int index) const {
  return index >= 1 && index <= ListCount() ? list_[index - 1].second : NoImage();
}

SkinStore& StoreNamed(std::string_view store) {
  // Kept for the whole run on purpose: pictures and pointers outlive every window.
  static auto* stores = new std::map<std::string_view, std::unique_ptr<SkinStore>>();
  // Keys are the catalogue's own names, which live for the whole run.
  std::string_view key;
  // The map and the store both keep the name as a view, so the caller's string, which may be
  // temporary, is swapped for the catalogue's equal one.
  for (std::string_view known : SkinStores())
    if (known == store) key = known;
  assert(!key.empty() && "unknown picture store");
  auto& slot = (*stores)[key];
  if (!slot) slot = std::make_unique<SkinStore>(key);
  return *slot;
}

SkinStore& ResourceFrm() { return StoreNamed("ResourceFrm"); }
SkinStore& Menuresfrm() { return StoreNamed("Menuresfrm"); }

const QImage& SkinPicture(const SkinEntry& entry) { return StoreNamed(entry.store).Picture(entry); }

}  // namespace editor::controls::skins
