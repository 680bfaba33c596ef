#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/service/Service.h"

namespace platform::ui {

struct MenuItem {
  std::string caption;  // "-" is a separator
  bool enabled = true;
  bool checked = false;
  // A sub-menu's items; an item with children opens them and is never chosen itself.
  std::vector<MenuItem> children = {};
};

// A pop-up menu at the mouse pointer.
class PopupMenuService {
 public:
  virtual ~PopupMenuService() = default;
  // The index of the chosen item, or -1 when the menu was dismissed.
  virtual int Popup(const std::vector<MenuItem>& items) = 0;
  // A menu with sub-menus: the path of indexes to the chosen item (top level first), or empty
  // when the menu was dismissed. The default offers the top level only.
  virtual std::vector<int> PopupTree(const std::vector<MenuItem>& items);
  // Without a window system nothing is chosen.
  static std::unique_ptr<PopupMenuService> MakeDefault();
};
using PopupMenus = Service<PopupMenuService>;

// The background of every pop-up menu shown from now on (0xRRGGBB); none: the style's own.
void SetPopupMenuColor(std::optional<uint32_t> rgb);
std::optional<uint32_t> PopupMenuColor();

// The item at Path in Items, or null when the path leads nowhere.
const MenuItem* ItemAtPath(const std::vector<MenuItem>& items, const std::vector<int>& path);

}  // namespace platform::ui
