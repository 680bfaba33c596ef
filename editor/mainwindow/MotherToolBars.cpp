// The frame's tool bars, speed pointers, record lock and menu hook.
#include "editor/core/Guides.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/RecordLock.h"
#include "editor/mainwindow/ViewUndoCommands.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"

namespace editor::mainwindow {

namespace {
constexpr int kBtnPosiMs = 100;
}  // namespace

// The timer is made on the first call and kept in btnPosiTimer_, so later callers get the same
// one. Its callback captures this, so it must not fire after the model is gone.
platform::ui::Timer& MotherModel::BtnPosiTimer() {
  if (!btnPosiTimer_) btnPosiTimer_ = platform::ui::NewTimer(kBtnPosiMs, [this] { RelayoutToolBars(); }, true);
  return *btnPosiTimer_;
}

void MotherModel::LoadToolBars() {
  editor::core::ToolImg().SetToolButtonSize(editor::core::Settings().ToolButtonsUseSize);
  Bars.TwipsPerPixelX = frame_.TwipsPerPixelX();
  Bars.TwipsPerPixelY = frame_.TwipsPerPixelY();
  Bars.Registry.InitToolButtonGroups();
  // Assigned ahead of the BuildToolBars call below. If it runs while the cover is up, it goes
  // through EnterRecordMode again, which disables the locked items anew and replaces the cover
  // picture.
  Bars.AfterBuild = [this] {
    if (HideBtnPicVisible) EnterRecordMode();
  };
  Bars.ArrangeDisplayPanels();
  Bars.BuildToolBars();
  Speeds.PlaceSpeedPointer(1);
  Speeds.PlaceSpeedPointer(2);
}

void MotherModel::RelayoutToolBars() {
  Bars.BuildToolBars();
  RefreshToolButtons();
  Changed();
}

void MotherModel::FoldToolGroup(int32_t g) {
  if (Bars.FoldToolGroup(g, Menu) && ForcedFormResize) ForcedFormResize();
  Changed();
}

void MotherModel::FoldDisplayPanel(int32_t n) {
  if (Bars.FoldDisplayPanel(n, Menu) && ForcedFormResize) ForcedFormResize();
  Changed();
}

void MotherModel::PlaceSpeedPointer(int32_t slider) {
  Speeds.PlaceSpeedPointer(slider);
  Changed();
}

void MotherModel::SpeedFromPointer(int32_t slider) {
  const std::string text = Speeds.SpeedFromPointer(slider);
  // Empty text leaves the label as it was and reports no change.
  if (text.empty()) return;
  SpeedDispLbl[static_cast<size_t>(slider)] = text;
  Changed();
}

// Works when already in record mode too: the picture is fetched anew before greying, so the grey
// step is not applied to an already greyed copy. With no TopFrameImage bound the cover is a
// default Pixels, yet it still counts as visible.
void MotherModel::EnterRecordMode() {
  for (const std::string& item : RecordLockItems()) Item(item).Enabled = false;
  HideBtnPic = TopFrameImage ? TopFrameImage() : platform::image::Pixels{};
  HideBtnPicVisible = true;
  GreyPicture(HideBtnPic);
  Changed();
}

void MotherModel::LeaveRecordMode() {
  // Each locked item is enabled whatever its state was before recording, since EnterRecordMode
  // saves none.
  for (const std::string& item : RecordLockItems()) Item(item).Enabled = true;
  HideBtnPicVisible = false;
  Changed();
}

void MotherModel::HideBtnPicClick() { platform::ui::MsgBox(kCoverClickText); }
void MotherModel::HideBtnPicMouseMove() { editor::core::ShowStatusGuide(kCoverMoveText); }

void FrameMenuHook::MainMenuSetForFormat() {
  editor::mainwindow::MainMenuSetForFormat(model_.Menu);
  model_.Changed();
}

editor::core::MenuItemState FrameMenuHook::MenuItem(const std::string& name) const {
  // Looks up with find because indexing the map would add an entry for an unknown name.
  auto it = model_.Menu.find(name);
  return it == model_.Menu.end() ? editor::core::MenuItemState{} : it->second;
}

}  // namespace editor::mainwindow
