/*
 * Maps a document's undo counters to the caption, pictures and enabled flags of the undo items;
 * the flags start false and only the middle case sets them.
 */
#include "editor/store/document/UndoMenu.h"

namespace editor::store {

UndoMenuState MakeUndoMenuState(bool undoOptionOn, int32_t undoReleasedNo, int32_t unDoListNo,
                                const std::string& newestUndoName) {
  UndoMenuState s;
  if (!undoOptionOn) {
    s.Caption = "Undo [Off]";
    s.EditGroupItem0 = {"picUndoDis", -1};
    s.EditGroupItem2 = {"picUndoOff", -1};
  } else if (undoReleasedNo < unDoListNo) {
    // With 5 entries and 2 released, 2 < 5 leaves something to undo; 5 released gives "Nothing".
    s.Caption = "Undo [" + newestUndoName + "]";
    s.ItemsEnabled = s.ToolButtonEnabled = s.MainWavUndoEnabled = true;
    s.EditGroupItem0 = {"picEdit", 0};
    s.EditGroupItem2 = {"picEdit", 2};
  } else {
    s.Caption = "Undo [Nothing]";
    s.EditGroupItem0 = {"picUndoDis", -1};
    s.EditGroupItem2 = {"picEdit", 2};
  }
  return s;
}

}  // namespace editor::store
