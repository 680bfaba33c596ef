/*
 * Keeps two views of the open files: the scrolling strip in FileTabStrip, whose order can be
 * changed, and the row in FileFoldTabs, rebuilt from the slots in creation order. The functions
 * work out positions, captions and scroll limits and leave the painting to FileTabWindow. After
 * the tab count or selection changes, ScrollFileTabs has to run before DrawFileTabs, which derives
 * the end marks from the offset.
 */
#include "editor/mainwindow/FileTabs.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "editor/core/slots/MonkSlot.h"

namespace editor::mainwindow {

using editor::core::CurrentMonkNo;
using editor::core::MonkSlot;

// Captions and Slots run in parallel and count from 1; entry 0 is unused.
FileTabStripState FileTabStrip;
int32_t CloseTab = 0;
std::vector<FoldTab> FileFoldTabs;

namespace {

FileTabWindow& Window() { return FileTabWindows::Get(); }

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Slot numbers in use, sorted by Key ascending; equal keys keep slot order.
std::vector<int32_t> SlotsBy(const std::vector<int32_t>& inUse, int32_t MonkSlot::*key) {
  std::vector<int32_t> out = inUse;
  std::stable_sort(out.begin(), out.end(), [key](int32_t a, int32_t b) {
    return editor::core::MonkSlots[static_cast<size_t>(a)].*key <
           editor::core::MonkSlots[static_cast<size_t>(b)].*key;
  });
  return out;
}

}  // namespace

void RebuildFileFoldTabs() {
  FileFoldTabs.clear();
  std::vector<int32_t> inUse;
  for (int32_t i = 1; i <= editor::core::MonkSlotCount; ++i)
    if (!editor::core::MonkSlots[static_cast<size_t>(i)].SlotFree) inUse.push_back(i);
  if (inUse.empty()) {
    Window().DrawFoldTabs();
    return;
  }
  const std::vector<int32_t> byCreation = SlotsBy(inUse, &MonkSlot::CreationSerial);
  const std::vector<int32_t> byUse = SlotsBy(inUse, &MonkSlot::LastUsedStamp);

  const int32_t frame = Window().FoldFrameWidth();
  // Folds the longest unused files one at a time until the row fits, passing over the current
  // file. With a frame of 400 and three unfolded files, 1 + 3 × 160 = 481 is too wide; one fold
  // gives 329 and ends the loop.
  for (int32_t slot : byUse) {
    int32_t needed = 1;
    for (int32_t s : inUse) needed += editor::core::MonkSlots[static_cast<size_t>(s)].TabFolded ? 8 : 160;
    if (frame > needed) break;
    if (slot != CurrentMonkNo) editor::core::MonkSlots[static_cast<size_t>(slot)].TabFolded = true;
  }

  int32_t x = 1;
  int32_t j = 0;
  for (int32_t slot : byCreation) {
    MonkSlot& s = editor::core::MonkSlots[static_cast<size_t>(slot)];
    // Must be set, and the tab pushed, before DrawFileFoldTab, which finds the entry by this
    // position.
    s.TabPosition = ++j;
    FoldTab tab;
    tab.Slot = slot;
    tab.Folded = s.TabFolded;
    tab.Width = s.TabFolded ? 8 : 120;
    tab.Left = x;
    FileFoldTabs.push_back(tab);
    DrawFileFoldTab(slot);
    x += tab.Width + 1;
  }
  Window().DrawFoldTabs();
}

void DrawFileFoldTab(int32_t slot) {
  MonkSlot* s = editor::core::FindMonkSlot(slot);
  if (!s || s->TabPosition < 1 || s->TabPosition > static_cast<int32_t>(FileFoldTabs.size())) return;
  FoldTab& tab = FileFoldTabs[static_cast<size_t>(s->TabPosition - 1)];
  tab.Current = slot == CurrentMonkNo;
  tab.Caption = Lower(s->Title) == "_new" ? "<New>" : s->Title;
  tab.Tooltip = s->FullPath;
}

// Cuts by average character width, so the fit is approximate. With 20 characters measuring 2000
// and room for 1300, each counts 100 and 13 are kept before the dots. Without any room only the
// dots remain.
std::string CutTabCaption(const std::string& caption) {
  FileTabWindow& w = Window();
  const double width = w.TextWidth(caption);
  const double room = w.TabWidth() - w.SelCloseWidth() - 500;
  if (width <= room || caption.empty()) return caption;
  const double perChar = std::nearbyint(width / static_cast<double>(caption.size()));
  const double chars = perChar > 0 ? std::nearbyint(room / perChar) : 0;
  const size_t keep = static_cast<size_t>(std::clamp(chars, 0.0, static_cast<double>(caption.size())));
  return caption.substr(0, keep) + "..";
}

void AddFileTab(const std::string& caption) {
  FileTabStripState& t = FileTabStrip;
  ++t.TabCount;
  t.Selected = t.TabCount;
  t.Captions.resize(static_cast<size_t>(t.TabCount) + 1);
  t.Slots.resize(static_cast<size_t>(t.TabCount) + 1);
  // The tab takes the current file's number, so the file must be current before the call.
  t.Slots[static_cast<size_t>(t.TabCount)] = CurrentMonkNo;
  t.Captions[static_cast<size_t>(t.TabCount)] = CutTabCaption(caption);
  ScrollFileTabs();
  DrawFileTabs();
  Window().InitPlayCtrl();
}

void RenameFileTab(int32_t slot, const std::string& caption) {
  FileTabStripState& t = FileTabStrip;
  int32_t entry = 0;
  for (int32_t i = 1; i <= t.TabCount; ++i)
    if (t.Slots[static_cast<size_t>(i)] == slot) {
      entry = i;
      break;
    }
  if (entry == 0) {
    AddFileTab(caption);
    return;
  }
  MonkSlot* s = editor::core::FindMonkSlot(slot);
  if (s && !s->SlotFree) {
    const std::string cut = CutTabCaption(s->Title);
    // The slot's title decides: while it fits, Caption is stored as given; a longer title is
    // stored cut.
    t.Captions[static_cast<size_t>(entry)] = cut == s->Title ? caption : cut;
  }
  DrawFileTabs();
}

void MoveFileTab(int32_t from, int32_t to) {
  FileTabStripState& t = FileTabStrip;
  if (from == to || from < 1 || from > t.TabCount) return;
  to = std::clamp(to, 1, t.TabCount);
  const std::string caption = t.Captions[static_cast<size_t>(from)];
  const int32_t slot = t.Slots[static_cast<size_t>(from)];
  // After the erase, inserting at To lands on exactly that place in either direction: A B C D with
  // 1 moved to 3 gives B C A D. Selected is left to the callers.
  t.Captions.erase(t.Captions.begin() + from);
  t.Slots.erase(t.Slots.begin() + from);
  t.Captions.insert(t.Captions.begin() + to, caption);
  t.Slots.insert(t.Slots.begin() + to, slot);
}

void RemoveFileTab(int32_t position) {
  FileTabStripState& t = FileTabStrip;
  if (position < 1 || position > t.TabCount) return;
  t.Captions.erase(t.Captions.begin() + position);
  t.Slots.erase(t.Slots.begin() + position);
  --t.TabCount;
  // Removing the selected tab selects the one before it, or the new first tab; with no tabs left
  // Selected ends at 0.
  if (t.Selected == position) --t.Selected;
  if (t.Selected <= 0) t.Selected = 1;
  if (t.Selected > t.TabCount) t.Selected = t.TabCount;
}

void DrawFileTabs() {
  FileTabStripState& t = FileTabStrip;
  t.AtStart = t.ScrollOffset == 0;
  if (t.AtStart) t.AtEnd = false;
  // The exact comparison relies on the scrolling code assigning this same limit. When the tabs
  // just fill the width, offset 0 is both ends and AtEnd wins.
  if (static_cast<double>(t.AvailableWidth) - double{1} * t.TabCount * Window().TabWidth() == t.ScrollOffset) {
    t.AtEnd = true;
    t.AtStart = false;
  } else {
    t.AtEnd = false;
  }
  Window().DrawFileTabs();
}

void ScrollFileTabs() {
  FileTabStripState& t = FileTabStrip;
  FileTabWindow& w = Window();
  const double tab = w.TabWidth();
  t.AvailableWidth = w.MainWindowWidth() - 2 * w.ArrowWidth();
  if (t.TabCount * tab <= t.AvailableWidth) {
    t.ScrollOffset = 0;
    t.ArrowsShown = false;
    return;
  }
  // With tabs of 1000 and 3500 available, tab 5 of 6 at offset 0 ends at 5000, so the offset
  // becomes -1500; selecting tab 2 then makes it -1000. The last case closes the gap after tabs
  // are removed: 4 tabs at -1500 with tab 3 selected move to -500.
  if ((t.Selected - 1) * tab + t.ScrollOffset < 0) {
    t.ScrollOffset = -(t.Selected - 1) * tab;
  } else if (t.Selected * tab + t.ScrollOffset > t.AvailableWidth) {
    t.ScrollOffset = t.AvailableWidth - t.Selected * tab;
  } else if (t.TabCount * tab + t.ScrollOffset < t.AvailableWidth) {
    t.ScrollOffset = t.AvailableWidth - t.TabCount * tab;
  }
  t.ArrowsShown = true;
}

void ResetFileTabs() {
  FileTabStrip = FileTabStripState{};
  FileFoldTabs.clear();
}

}  // namespace editor::mainwindow
