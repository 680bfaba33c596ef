#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/service/Service.h"

namespace editor::mainwindow {

// The item a click on a tab's close button runs.
inline constexpr const char* kCloseTabItem = "File_Close_Mnu";

// The scrolling file-tab strip: one entry per file that was given one, in the user's order.
// Entries are numbered from 1; element 0 of both lists is never used. Widths are twips.
struct FileTabStripState {
  int32_t TabCount = 0;
  std::vector<std::string> Captions = std::vector<std::string>(1);  // already cut
  std::vector<int32_t> Slots = std::vector<int32_t>(1);             // MonkSlot numbers
  int32_t Selected = 0;
  double ScrollOffset = 0;   // x of the first tab's left edge; 0 or negative
  int32_t AvailableWidth = 0;
  bool ArrowsShown = false;
  bool AtStart = true, AtEnd = false;
  bool LeftHeld = false, RightHeld = false;
};
extern FileTabStripState FileTabStrip;
// The tab whose file the file-tab close command ("FileFoldPicClosePopMnu_Click(0)") closes: set by
// a press on a tab and by the tab menu's Close item (the selected tab).
extern int32_t CloseTab;

// One tab of the fold-tab row (pixels), in creation order.
struct FoldTab {
  int32_t Slot = 0;
  int32_t Left = 0;
  int32_t Width = 0;  // 8 folded, 120 open
  bool Folded = false;
  bool Current = false;  // drawn yellow, the others black
  std::string Caption;   // "<New>" for an untitled file
  std::string Tooltip;   // the full path
};
extern std::vector<FoldTab> FileFoldTabs;

// What the rows need of the main window: sizes of its pictures and the text width of a caption
// (twips), and the drawing. Without a window the sizes are the design's and nothing is drawn.
class FileTabWindow {
 public:
  virtual ~FileTabWindow() = default;
  virtual int32_t MainWindowWidth() { return 15360; }
  virtual int32_t ArrowWidth() { return 240; }  // each of the two scroll arrows
  virtual int32_t TabWidth() { return 2100; }   // picTab and picSelTab
  virtual int32_t SelCloseWidth() { return 195; }
  // The close picture of an unselected tab (picFileClose) and the height of both.
  virtual int32_t CloseWidth() { return 195; }
  virtual int32_t CloseHeight() { return 195; }
  virtual int32_t FoldFrameWidth() { return 1000; }  // pixels inside the fold-tab row
  // Twips of Text on the strip; without a window 100 per character.
  virtual double TextWidth(const std::string& text) { return 100.0 * static_cast<double>(text.size()); }
  virtual void DrawFileTabs() {}
  virtual void DrawFoldTabs() {}
  // Shows the player buttons with their disabled pictures (the player panel's).
  virtual void InitPlayCtrl() {}
  static std::unique_ptr<FileTabWindow> MakeDefault() { return std::make_unique<FileTabWindow>(); }
};
using FileTabWindows = platform::ui::Service<FileTabWindow>;

// The fold-tab row rebuilt from the slots in use: tabs in creation order; when the row is too
// narrow the files used longest ago fold (never the current one).
void RebuildFileFoldTabs();
// Caption, colour and tooltip of one slot's fold tab.
void DrawFileFoldTab(int32_t slot);

// Appends an entry for CurrentMonkNo, selects it, scrolls, redraws and shows the player buttons.
void AddFileTab(const std::string& caption);
// Sets the caption of Slot's entry (added when it has none) and redraws.
void RenameFileTab(int32_t slot, const std::string& caption);
// Moves one entry; the ones between shift toward From. No redraw; Selected is the caller's.
void MoveFileTab(int32_t from, int32_t to);
// Removes one entry; the selection stays on its entry or moves back. No redraw.
void RemoveFileTab(int32_t position);
// Sets the arrow states and draws the strip.
void DrawFileTabs();
// The available width and a scroll offset that shows the selected entry.
void ScrollFileTabs();
// The caption as the strip shows it: cut with ".." when wider than a tab leaves room for.
std::string CutTabCaption(const std::string& caption);
// Both rows empty (a new run; tests).
void ResetFileTabs();

}  // namespace editor::mainwindow
