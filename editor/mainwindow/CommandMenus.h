#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/MenuItems.h"

namespace editor::mainwindow {

class MotherModel;

// The grey of the frame's pop-up menus, RGB(153, 153, 153) as 0xRRGGBB.
inline constexpr uint32_t kMenuBarColor = 0x999999;
// Gives every pop-up menu the frame shows the frame's menu grey (once, while the frame loads).
void SetMenuBarColor();

// One item of a pop-up the frame shows: its caption ("-" a separator), the name of its state in
// the frame's menu table, the action it runs by name, and whether it does nothing without a
// current file. An entry with children is a sub-menu and runs nothing itself.
struct PopupEntry {
  std::string Caption, State, Action;
  bool NeedsCurrent = false;
  std::vector<PopupEntry> Children = {};
};

// The pop-up sources of the frame's hidden menus ("Format_Mnu", "Volume_ChangeMother_Mnu",
// "Volume_SimpCmpMother_Mnu", "EffectNoisReduMnu(2)", "DisplayToggleMotherMnu",
// "Pop_ChangeSizeMother_Mnu", "HeightDisplayToggleMotherMnu", "BookmrkHeightMotherPopMnu").
const std::vector<std::string>& PopupSources();
// The items of one source in order; empty for another name.
std::vector<PopupEntry> PopupSourceItems(const std::string& source);

// The file-tab menu `FileFoldMnu`: "New", the sub-menu "Open Last File" of the recent files
// (disabled while the list is empty), "Save", "Save As", the three close items and the two move
// items, with separators.
std::vector<PopupEntry> FileFoldMnuItems();

// Shows Entries at the pointer through the pop-up service with the check marks, enabled states,
// visibility and (for the rate and bookmark-height items) captions of Menu, and runs the chosen
// item's action before it returns. A disabled item, a dismissed menu or an item that needs a
// current file while none is current runs nothing.
void ShowPopup(const std::vector<PopupEntry>& entries, const editor::core::MenuItems& menu);

// Binds the pop-up sources, the display options' items, the help topics, "Options_Mnu",
// "ShowFileProperties", the waveform pop-up's pan, view-previous, grid, graph and channel items,
// the file-tab menu ("FileFoldMnu") and its close and move items for Model; Unbind removes them.
void BindCommandMenus(MotherModel& model);
void UnbindCommandMenus();

}  // namespace editor::mainwindow
