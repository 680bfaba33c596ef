#pragma once
// Plain data shared across the editor's subsystems. The records themselves arrive with the
// subsystems that define them; this header is their common home.
namespace editor::core {}
