#include "editor/core/Neighbours.h"

#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace editor::core {
namespace {

// Keeps nothing it is told: a caption or line position set here cannot be read back from it.
class NoWaveEditorWindow final : public WaveEditorWindow {
 public:
  void ShowSlotParts() override {}
  void HideSlotParts() override {}
  void SetCaption(const std::string&) override {}
  void Refresh() override {}
  void ClearSelectionSub() override {}
  void ResetMousePtrIcon() override {}
  void MainMenuSetForSelSingleOrBothChan() override {}
  void MainMenuSetAllForThisWindow() override {}
  void MainMenuSetForDraw() override {}
  void ShowFormatOnStatusBar() override {}
  void HideMouseLines() override {}
  void SetPlayLineLeft(int32_t, int32_t) override {}
  void SetScrollPlayMarkerLeft(double) override {}
  // A marker position computed as a fraction of this width comes out as 0.
  double ScrollStripWidth() override { return 0; }
  void SetFreqDispTimerEnabled(bool) override {}
};

class NoWaveDisplay final : public WaveDisplay {
 public:
  void RedrawWaveWindow() override {}
  void DrawPlayScale() override {}
  void DrawScrollScale() override {}
  void ShowSelectionViewInfo(bool) override {}
  void ShowBandLevelsAt(int32_t, int32_t) override {}
};

class NoTransport final : public TransportHook {
 public:
  void PlayCommand(int32_t, int32_t) override {}
  int32_t PlayCurrentPosition() override { return 0; }
  // 0 is the stopped state, so a caller polling the transport sees no play in progress.
  int32_t PlayRunningDx7State() override { return 0; }
};

class NoFileCommands final : public FileCommandHook {
 public:
  // Mode is left untouched, as after a failed write; setting it to -1 would tell the caller that
  // the user had cancelled.
  void SaveFileCommand(int32_t&, int32_t) override {
    platform::ui::MsgBox("Saving files is not available in this build.",
                         platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::Exclamation,
                         "Save Error");
  }
  void LoadTimeLine(const std::string&, int32_t) override {}
  // False keeps a caller from taking the bookmarks as written.
  bool SaveTimeLine(const std::string&, int32_t) override { return false; }
};

class ClosedSaveDialog final : public SaveDialogPresenter {
 public:
  // 0 is the answer for a dialog closed without a button, so it is none of the Yes, No or Cancel
  // answers 1 to 5.
  int32_t Ask(const std::string&) override { return 0; }
};

// No frame yet: no menu table to set, every item reads as never set.
class NoMainMenu final : public MainMenuHook {
 public:
  void MainMenuSetForFormat() override {}
  // A default MenuItemState is unchecked, so a format command that returns early on a checked item
  // goes on.
  MenuItemState MenuItem(const std::string&) const override { return {}; }
};

}  // namespace

std::unique_ptr<WaveEditorWindow> WaveEditorWindow::MakeDefault() {
  return std::make_unique<NoWaveEditorWindow>();
}
std::unique_ptr<WaveDisplay> WaveDisplay::MakeDefault() { return std::make_unique<NoWaveDisplay>(); }
std::unique_ptr<TransportHook> TransportHook::MakeDefault() { return std::make_unique<NoTransport>(); }
std::unique_ptr<FileCommandHook> FileCommandHook::MakeDefault() {
  return std::make_unique<NoFileCommands>();
}
std::unique_ptr<MainMenuHook> MainMenuHook::MakeDefault() { return std::make_unique<NoMainMenu>(); }
std::unique_ptr<SaveDialogPresenter> SaveDialogPresenter::MakeDefault() {
  return std::make_unique<ClosedSaveDialog>();
}

}  // namespace editor::core
