// The state buttons of the tool bars, brought in line with the menus and the editor's states.
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/ToolBars.h"

namespace editor::mainwindow {

namespace {

bool MenuEnabled(const editor::core::MenuItems& menu, const std::string& name) {
  auto it = menu.find(name);
  return it == menu.end() || it->second.Enabled;
}

void Follow(editor::core::ToolImgClass& img, const std::string& button, bool enabled) {
  if (enabled) {
    img.ChangePictureToEnabledByName(button);
  } else {
    img.ChangePictureToDisabledByName(button);
  }
}

// The coarse gear's picture and the fine gear's picture for a gear value; the gear only ever holds
// the values the gear buttons set, compared exactly.
const char* CoarseGearPicture(float gear) {
  if (gear == 0.5f) return "Play Gear5";
  if (gear == 2.0f) return "Play Gear2";
  if (gear == 3.0f) return "Play Gear3";
  return "Play Gear1";
}

const char* FineGearPicture(float gear) {
  if (gear == 0.7f) return "Play Gear70";
  if (gear == 0.8f) return "Play Gear80";
  if (gear == 0.9f) return "Play Gear90";
  if (gear == 1.1f) return "Play Gear110";
  return "Play Gear100";
}

}  // namespace

void ToolBars::RefreshToolButtons(const editor::core::MenuItems& menu) {
  auto& img = editor::core::ToolImg();
  Follow(img, "Edit Undo", MenuEnabled(menu, editor::core::MenuItemName("Undo_Mnu", 1)));
  Follow(img, "Draw with Pencil", MenuEnabled(menu, editor::core::MenuItemName("Draw_Mnu", 1)));
  Follow(img, "Draw Done", MenuEnabled(menu, editor::core::MenuItemName("Draw_Mnu", 2)));
  using editor::core::MonkSlot;
  if (const MonkSlot* s = editor::core::FindMonkSlot(editor::core::VisibleMonkNo); s && !s->SlotFree) {
    const bool range = s->RulerPlayStart != 0;
    for (const char* b : {"Play Replay", "Play Replay Reverse", "Play Pause", "Play Stop", "Play U - Turn"})
      Follow(img, b, range);
    auto& w = editor::core::MainWindow();
    for (int i : {4, 0, 5, 6, 9}) w.picPlayCtrl[static_cast<size_t>(i)] = editor::core::PlayCtrlPicture(i, !range);
    w.Changed();
  }
  img.ChangePictureByName("Play Loop", editor::core::Settings().LoopOn ? "Play Loop On" : "Play Loop Off");
  img.ChangePictureByName("Play Gear Change", CoarseGearPicture(editor::core::GearFactor));
  img.ChangePictureByName("Play Gear FineChange", FineGearPicture(editor::core::GearFactor));
}

}  // namespace editor::mainwindow
