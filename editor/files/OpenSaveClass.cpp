/*
 * Fixes the block size at construction, so later changes to MemoryBudget affect only new objects.
 */
#include "editor/files/OpenSaveClass.h"

#include "editor/core/base/TempFolders.h"
#include "editor/store/BlockStore.h"

namespace editor::files {

int32_t AuSaveEncoding = 0;

OpenSaveClass::OpenSaveClass() : blockSize_(editor::store::BlockSizeFor(editor::core::MemoryBudget)) {}

}  // namespace editor::files
