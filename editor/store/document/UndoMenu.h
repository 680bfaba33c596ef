#pragma once
#include <cstdint>
#include <string>

#include "platform/service/Service.h"

namespace editor::store {

// A picture of the tab menu's picture store: Index is -1 for a single picture ("picUndoDis"),
// else the element of a picture array ("picEdit" 0).
struct MenuPicture {
  std::string Name;
  int32_t Index = -1;
  bool operator==(const MenuPicture&) const = default;
};

// What the undo items of the main window show for the current document.
struct UndoMenuState {
  std::string Caption;              // caption of Undo_Mnu 1
  bool ItemsEnabled = false;        // Undo_Mnu 1 and 2
  bool ToolButtonEnabled = false;   // the tool button named kUndoToolButton
  MenuPicture EditGroupItem0;       // item 0 ("Undo") of the tab menu's "Edit" group
  MenuPicture EditGroupItem2;       // item 2 ("Undo On/Off") of that group
  bool MainWavUndoEnabled = false;  // the editing window's "Undo" item
  bool operator==(const UndoMenuState&) const = default;
};

inline constexpr const char* kUndoToolButton = "Edit Undo";

// The state for a document: undo switched off; else something undoable (entries above the
// released ones), captioned with the newest entry's name; else nothing.
UndoMenuState MakeUndoMenuState(bool undoOptionOn, int32_t undoReleasedNo, int32_t unDoListNo,
                                const std::string& newestUndoName);

// Receives the undo state of the current document. The main window binds one; the pictures are
// repainted only while its selected tab-menu group is "Edit".
class UndoMenuSink {
 public:
  virtual ~UndoMenuSink() = default;
  virtual void ShowUndoState(const UndoMenuState& state) = 0;
};

// The process's sink; null (the default) when no window shows undo items.
using UndoMenuSinks = platform::ui::Service<platform::ui::Borrowed<UndoMenuSink>>;
inline UndoMenuSink* GetUndoMenuSink() { return UndoMenuSinks::Get().item; }
inline void SetUndoMenuSink(UndoMenuSink* sink) { UndoMenuSinks::Get().item = sink; }

}  // namespace editor::store
