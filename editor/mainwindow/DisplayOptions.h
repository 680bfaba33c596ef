#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "editor/core/MenuItems.h"

namespace editor::mainwindow {

// The display options chosen from the frame's menus. Each keeps the check marks of its items in
// Menu (the frame's table) in step with the setting. User-interface thread only.

// Bookmark style: 0 do not show, 1 mountains, 2 dotted lines. "Also Show Bookmark Remarks" is
// enabled exactly while bookmarks show; its mark stays. Every open file is refreshed.
void BookmarkShowClick(editor::core::MenuItems& menu, int32_t index);
// Bookmark remarks on or off; every open file is refreshed.
void BookmarkShowRemClick(editor::core::MenuItems& menu);
// Selection and view read-outs in samples (0) or hh:mm:ss.ss (1): written to General/"ShowHhmmss"
// at once and the read-outs rewritten. Nothing without a current file.
void DisplayToggleClick(editor::core::MenuItems& menu, int32_t index);
// The height unit (0 height, 1 percentage, 2 dB), written at once; for dB the reference is asked
// for: an entry is rounded (halves to even) and limited to kDbReferenceMin..kDbReferenceMax, an
// empty entry or Cancel keeps the reference.
void HeightDisplayToggleClick(int32_t index);
inline constexpr int32_t kDbReferenceMin = 20;
inline constexpr int32_t kDbReferenceMax = 100;
// The current bookmark's height Index × 10 percent; without a valid current bookmark only the
// bookmark squares hide. Nothing without a current file.
void BookmrkHeightPopClick(int32_t index);
// The noise filter's frame size: 1 = 1024, 2 = 2048, 3 = 4096 samples.
void EffectNoisSampleClick(editor::core::MenuItems& menu, int32_t index);
// Redraws every open file in slot order (only the shown one draws at once).
void RefreshOpenViews();

// The current file's ID3 tags in the tag editor (an MP3 file only; other files get a message).
// Afterwards the file's kept tags are read again, so a later save writes the edited ones.
void ShowFileProperties();

// The help context of the tab menu's item panel (picMenuItem's HelpContextID).
extern int32_t MenuItemHelpContextID;
// Help topics: Index 0 context 100, 1 250, 2 1020, 3 1040; another index keeps the context. The
// topic of the context is opened.
void HelpMnuClick(int32_t index);

}  // namespace editor::mainwindow
