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
  std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<PopupMenuService> PopupMenuService::MakeDefault() {
  return std::make_unique<NoMenu>();
}
std::unique_ptr<CommonDialogService> CommonDialogService::MakeDefault() {
  return std::make_unique<NoDialogs>();
}

}  // namespace platform::ui
