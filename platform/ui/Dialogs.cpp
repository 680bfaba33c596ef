/*
 * Supplies the menu and dialog services for runs without a window system, where every showing ends
 * as dismissed or cancelled. It also keeps one pop-up menu colour for the whole process, and
 * handles index paths into nested menus: PopupTree builds them from a choice, ItemAtPath follows
 * them back to the item.
 */
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Menus.h"

namespace platform::ui {
namespace {

class NoMenu final : public PopupMenuService {
 public:
  int Popup(const std::vector<MenuItem>&) override { return -1; }
};

class NoDialogs final : public CommonDialogService {
 public:
  std::optional<std::string> OpenFile(const FileDialogOptions&, int*) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const FileDialogOptions&, int*) override { return std::nullopt; }
  std::optional<uint32_t> ChooseColor(uint32_t, const std::string&) override { return std::nullopt; }
};

}  // namespace

std::vector<int> PopupMenuService::PopupTree(const std::vector<MenuItem>& items) {
  const int chosen = Popup(items);
  // With three items, an answer of -1 or 3 gives an empty path; so does an item with children,
  // which only opens its sub-menu.
  if (chosen < 0 || chosen >= static_cast<int>(items.size()) || !items[static_cast<size_t>(chosen)].children.empty())
    return {};
  return {chosen};
}

namespace {
std::optional<uint32_t>& MenuColor() {
  static std::optional<uint32_t> color;
  return color;
}
}  // namespace

void SetPopupMenuColor(std::optional<uint32_t> rgb) { MenuColor() = rgb; }
std::optional<uint32_t> PopupMenuColor() { return MenuColor(); }

// Walks one level down per index: {2, 0} gives the first child of the third item. An empty path
// gives null. The result points into Items, so it lasts only while those vectors stay unchanged.
const MenuItem* ItemAtPath(const std::vector<MenuItem>& items, const std::vector<int>& path) {
  const std::vector<MenuItem>* level = &items;
  const MenuItem* item = nullptr;
  for (int i : path) {
    if (!level || i < 0 || i >= static_cast<int>(level->size())) return nullptr;
    item = &(*level)[static_cast<size_t>(i)];
    level = &item->children;
  }
  return item;
}

std::unique_ptr<PopupMenuService> PopupMenuService::MakeDefault() {
  return std::make_unique<NoMenu>();
}
std::unique_ptr<CommonDialogService> CommonDialogService::MakeDefault() {
  return std::make_unique<NoDialogs>();
}

}  // namespace platform::ui
