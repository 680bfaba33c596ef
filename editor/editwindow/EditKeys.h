#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace editor::core {
struct BookmarkRec;
}

namespace editor::editwindow {

class WaveEditorModel;

// The editing window's keys: view moves, play and stop, mouse modes, the bookmark hot keys while
// a file plays, and every other key through the key table's bound commands (editor/core
// CommandActions). Key codes are Windows virtual-key numbers, the shift state adds 1 Shift,
// 2 Ctrl, 4 Alt. The frame hands the keys of its own pictures to the same three members, so the
// keys act alike wherever the focus is. They act on the shown file (VisibleMonkNo); with none
// shown only the flags change. User-interface thread only.
class EditKeys {
 public:
  explicit EditKeys(WaveEditorModel& model);

  void Form_KeyDown(int32_t KeyCode, int32_t Shift);
  // Typed characters: ` and ~ play the selection; the bookmark hot keys.
  void Form_KeyPress(int32_t KeyAscii);
  void Form_KeyUp(int32_t KeyCode, int32_t Shift);

  // Set on every key-down from its modifiers (a held Ctrl or Shift reports no key-down of its own
  // again on this desktop); any key-up clears both.
  bool IsCtrlPressed = false;
  bool IsShiftPressed = false;

  // Whether the frame's "Undo" item is enabled (bound by the window; false when unbound).
  std::function<bool()> UndoEnabled;
  // The bookmark editor over a copy of a bookmark in its edit mode; true when the user confirmed
  // (bound by the window; unbound: nothing is edited).
  std::function<bool(editor::core::BookmarkRec& bookmark)> EditBookmarkDialog;

 private:
  void ViewMove(int32_t KeyCode, int32_t Shift);
  void PlayKey();
  void HotKey(int32_t KeyAscii);

  WaveEditorModel& model_;
};

// Items the keys run by command name where no menu item of their own carries them: view steps
// "ViewCommand(1)" zoom in, (2) zoom out, (3) one to one, (4) all; "UndoCommand(1)"; the bookmark
// commands; "MainSaveCommand(2)" save as MP3. Their owners bind them.
inline constexpr const char* kAddBookmarkItem = "AddBookmark(0)";
inline constexpr const char* kManageBookmarksItem = "ManageBookmarks";
inline constexpr const char* kSelectBookmarkRangeItem = "SelectBookmarkRange";
inline constexpr const char* kSaveAsMp3Item = "MainSaveCommand(2)";
inline constexpr const char* kUndoItem = "UndoCommand(1)";
inline std::string ViewCommandItem(int32_t step) { return "ViewCommand(" + std::to_string(step) + ")"; }
// The items the keys run by name (besides the key table's): the four view steps and undo.
std::vector<std::string> EditKeyItems();

// The key table's entries of the bookmark keys and the save-as-MP3 key (B, M, S; Ctrl+Shift+M).
void BindEditKeyTable();

// The hot keys' refusal while nothing plays.
inline constexpr const char* kHotKeysOnlyWhilePlaying =
    "These hot keys \\ _ - * [  ] (  ) = and backspace work only while playing\r\nfor bookmarking";

}  // namespace editor::editwindow
