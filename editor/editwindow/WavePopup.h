#pragma once
#include <string>
#include <vector>

#include "editor/core/MenuItems.h"
#include "platform/ui/Menus.h"

namespace editor::editwindow {

// One item of the waveform's pop-up menu: its control name, caption, the action it runs by name
// and whether it needs a current file (CurrentMonkNo); a sub-menu has children and no action.
struct WavePopupItem {
  std::string Name;
  std::string Caption;  // "-" is a separator
  std::string Action;
  bool IfCurrent = false;
  std::vector<WavePopupItem> Children = {};
};

// `MainWavPopup` ("MainWave"), in display order.
const std::vector<WavePopupItem>& MainWavPopup();

// The actions the menu's items run, each once.
std::vector<std::string> MainWavPopupActions();

// The item at Path (indexes top level first), or null.
const WavePopupItem* WavePopupItemAt(const std::vector<int>& path);

// Brings the menu's states in Items up to date before it shows: the shown file's undo state,
// "Paste" by the clipboard's text, the check marks of "Show Grid", "Show Frequency Graph" and the
// current file's channel item, and "Add Bookmark" enabled only with a selection.
void PrepareMainWavPopup(editor::core::MenuItems& items);

// The menu as the pop-up service shows it, with the states of Items (an item without a state is
// enabled and unchecked).
std::vector<platform::ui::MenuItem> MainWavPopupMenu(const editor::core::MenuItems& items);

// Whether the clipboard's text names audio that "Paste" can insert: its first comma-separated
// field is "QuilvatoneWaveEditorClip", or it has exactly seven fields. Unreadable text is empty.
bool ClipboardOffersPaste();

// Prepares the menu in Items, shows it at the pointer and runs the chosen item's action (an
// item that needs a current file does nothing without one; an unbound action does nothing).
void ShowMainWavPopup(editor::core::MenuItems& items);

}  // namespace editor::editwindow
