#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/service/Service.h"

namespace platform::ui {

struct MenuItem {
  std::string caption;  // "-" is a separator
  bool enabled = true;
  bool checked = false;
};

// A pop-up menu at the mouse pointer. Returns the index of the chosen item, or -1 when the menu
// was dismissed.
class PopupMenuService {
 public:
  virtual ~PopupMenuService() = default;
  virtual int Popup(const std::vector<MenuItem>& items) = 0;
  // Without a window system nothing is chosen.
  static std::unique_ptr<PopupMenuService> MakeDefault();
};
using PopupMenus = Service<PopupMenuService>;

}  // namespace platform::ui
