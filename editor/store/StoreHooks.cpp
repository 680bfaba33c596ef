/*
 * Builds two ready-made hook sets for a block store; the three hooks that both leave unset fall to
 * the store's defaults.
 */
#include "editor/store/StoreHooks.h"

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/TempFolders.h"
#include "platform/ui/Messages.h"

namespace editor::store {

StoreHooks EditorStoreHooks() {
  StoreHooks h;
  h.deleteFile = [](const std::string& p) { return editor::core::DeleteFileSafe(p); };
  h.makeTempName = [] { return editor::core::MakeTempFileName(); };
  h.message = [](const std::string& text) { platform::ui::MsgBox(text); };
  return h;
}

StoreHooks ComponentStoreHooks(std::function<void(const std::string&)> forward) {
  StoreHooks h;
  h.deleteFile = [](const std::string&) { return true; };
  h.makeTempName = [] { return std::string(); };
  // An empty forward becomes a do-nothing function, because an empty message hook would select the
  // default message box.
  h.message = forward ? std::move(forward) : [](const std::string&) {};
  return h;
}

}  // namespace editor::store
