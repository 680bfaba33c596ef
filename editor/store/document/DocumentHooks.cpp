/*
 * Connects the clear-undo hook to the current slot's document, looked up at each call; without a
 * slot or document nothing happens.
 */
#include "editor/store/document/DocumentHooks.h"

#include "editor/core/slots/MonkSlot.h"
#include "editor/store/ChkDskSpcModel.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::store {

void BindDocumentHooks() {
  SetClearUndoDataHook([] {
    editor::core::MonkSlot* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
    if (slot && slot->FileMemo) slot->FileMemo->UndoClearFiles_UserAssisted();
  });
}

}  // namespace editor::store
