/*
 * Joins the composer's five picture tables into one index and supplies the helpers that fill them.
 * A table function passes BuildTable a lambda, which appends picture rows and button rows; the
 * first lookup builds the index from the finished tables. Entries hold string views, so every name
 * put in a row must live as long as its table.
 */
#include "composer/skins/tables/ComposerSkinCatalog.h"

#include <cassert>
#include <deque>
#include <string>

#include "editor/controls/SkinIndex.h"

namespace composer::skins {
namespace {

const editor::controls::SkinIndex& TheCatalog() {
  static const editor::controls::SkinIndex catalog{&SongWindowTable(), &MessageWindowsTable(), &SongDialogsTable(),
                                                   &RecorderTables(), &TuneEditorTables()};
  return catalog;
}

}  // namespace

// A deque's push_back never moves the elements already there, so earlier views stay valid; in a
// growing vector, short strings would move along with their characters.
std::string_view KeptName(std::string text) {
  static auto* kept = new std::deque<std::string>();
  kept->push_back(std::move(text));
  return kept->back();
}

// Gives three rows for each button, four for a latched one. BrushBtn, latched at 160, 32, becomes
// BrushBtnNormal to BrushBtnPressedOn, each at 2400, 480 twips.
void AppendButtonRows(std::vector<SkinEntry>& table, std::string_view store, std::string_view group,
                      const std::vector<ButtonSpec>& buttons) {
  constexpr auto Px = editor::controls::InnerUnit::Pixels;
  for (const ButtonSpec& b : buttons) {
    std::vector<std::string_view> states{kNormal, kRaised, kPressed};
    if (b.latched) states.push_back(kPressedOn);
    for (std::string_view state : states) {
      SkinEntry e{store, KeptName(std::string(b.name) + std::string(state)), group, b.widthPx, b.heightPx, Px};
      // A negative left drops the top as well: CloseImgBtn with -1, 8 keeps the entry's default
      // place.
      if (b.leftPx >= 0) {
        e.leftTwips = b.leftPx * 15;
        e.topTwips = b.topPx * 15;
      }
      table.push_back(e);
    }
  }
}

void AppendPictureRows(std::vector<SkinEntry>& table, std::string_view store, std::initializer_list<PictureRow> rows) {
  for (const PictureRow& r : rows)
    table.push_back({store, r.name, r.group, r.widthPx, r.heightPx, editor::controls::InnerUnit::Pixels, r.hasPointer,
                     r.hotX, r.hotY, r.leftTwips, r.topTwips});
}

void AppendButtonRowsOf(std::vector<SkinEntry>& table, std::initializer_list<std::string_view> stores) {
  for (std::string_view store : stores) AppendButtonRows(table, store, "Buttons", ComposerButtons(store));
}

std::vector<SkinEntry> BuildTable(const std::function<void(std::vector<SkinEntry>&)>& fill) {
  std::vector<SkinEntry> table;
  fill(table);
  return table;
}

const std::vector<std::string_view>& ComposerSkinStores() { return TheCatalog().Stores(); }

const std::vector<SkinEntry>& ComposerStoreEntries(std::string_view store) {
  return TheCatalog().Rows(store);
}

const SkinEntry* TryFindComposerSkin(std::string_view store, std::string_view name) {
  return TheCatalog().Find(store, name);
}

const SkinEntry& FindComposerSkin(std::string_view store, std::string_view name) {
  // Static, so the returned reference stays valid when asserts are compiled out.
  static const SkinEntry empty{};
  if (const SkinEntry* e = TryFindComposerSkin(store, name)) return *e;
  assert(false && "unknown composer picture name");
  return empty;
}

}  // namespace composer::skins
