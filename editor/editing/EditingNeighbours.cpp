#include "editor/editing/EditingNeighbours.h"

#include "platform/ui/Messages.h"

namespace editor::editing {

namespace {

constexpr const char* kNoClip = "No Waveform found (or invalid data) in Clipboard";
constexpr const char* kNoClipTitle = "Get Wave Form from Clipboard Failed";

class NoClipboard : public ClipboardHook {
 public:
  bool CopyToClipboard(int32_t, int32_t, int32_t, editor::store::BlkCarrBuffClass&,
                       editor::store::BlkCarrBuffClass&) override {
    platform::ui::MsgBox("The clipboard is not available", platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         "Error Copying");
    return false;
  }
  bool PasteFromClipboard(std::unique_ptr<editor::store::BlkCarrBuffClass>&,
                          std::unique_ptr<editor::store::BlkCarrBuffClass>&, int32_t,
                          const std::optional<ClipTarget>&) override {
    return Refuse();
  }
  bool PeekClipboard(int32_t&, int32_t&, int32_t&, int32_t&) override { return Refuse(); }

 private:
  static bool Refuse() {
    platform::ui::MsgBox(kNoClip, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, kNoClipTitle);
    return false;
  }
};

class NoFileTabs : public FileTabHook {
 public:
  void RebuildFileFoldTabs() override {}
  void RenameFileTab(int32_t, const std::string&) override {}
  void AddFileTab(const std::string&) override {}
};

}  // namespace

std::unique_ptr<ClipboardHook> ClipboardHook::MakeDefault() { return std::make_unique<NoClipboard>(); }
std::unique_ptr<FileTabHook> FileTabHook::MakeDefault() { return std::make_unique<NoFileTabs>(); }

}  // namespace editor::editing
