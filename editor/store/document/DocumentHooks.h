#pragma once

namespace editor::store {

// Binds what the block store's disk-space dialog does for "Clear undo backup data": the
// current slot's document lets the user release undo data. Called once at start-up.
void BindDocumentHooks();

}  // namespace editor::store
