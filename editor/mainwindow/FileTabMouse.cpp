/*
 * Turns mouse input on the tab strip and its arrows into changes of the shared FileTabStrip, then
 * redraws it. A press finds its tab by position, notes it in CloseTab or PopupTab, and closes the
 * file, opens the menu, or switches to the file and begins a drag that MouseUp finishes. Holding
 * an arrow runs a timer whose ticks shift ScrollOffset. The close and move commands act on the
 * noted tab, so a press has to come before them.
 */
#include "editor/mainwindow/FileTabMouse.h"

#include <algorithm>
#include <cmath>

#include "editor/core/CommandActions.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Timers.h"

namespace editor::mainwindow {

using editor::core::MonkSlot;

int32_t PopupTab = 0;

namespace {

FileTabWindow& Window() { return FileTabWindows::Get(); }

// The slot of tab Tab, or null when Tab is outside the strip.
MonkSlot* TabSlot(int32_t tab) {
  const FileTabStripState& t = FileTabStrip;
  if (tab < 1 || tab > t.TabCount) return nullptr;
  return editor::core::FindMonkSlot(t.Slots[static_cast<size_t>(tab)]);
}

// The designed interval of the scroll timer before any press.
constexpr int kScrollIdleMs = 300;

}  // namespace

FileTabMouse::FileTabMouse() = default;
FileTabMouse::~FileTabMouse() = default;

// Adds the whole tabs scrolled out of sight to those left of X. With tabs 1000 wide, ScrollOffset
// -1450 and X 700, that is 1450 / 1000 = 1, plus (700 + 450) / 1000 = 1, plus 1: tab 3. Callers
// check the range themselves.
int32_t FileTabMouse::TabAt(double x) {
  const int64_t n = static_cast<int64_t>(std::nearbyint(-FileTabStrip.ScrollOffset));
  const int64_t w = std::max<int64_t>(1, static_cast<int64_t>(std::nearbyint(static_cast<double>(Window().TabWidth()))));
  // "\" drops the remainder toward zero and "mod" keeps the dividend's sign, as C++ does.
  const int64_t tab = n / w + static_cast<int64_t>(std::nearbyint(x + static_cast<double>(n % w))) / w + 1;
  return static_cast<int16_t>(tab);
}

// Both sides count from the start of the first tab, so the scroll offset is taken out of X. With
// tabs 2000 wide and a close box of 200, selected tab 2 has its box between 3630 and 3830; at
// ScrollOffset -500 that is X 3130 to 3330.
bool FileTabMouse::InCloseBox(int32_t tab, double x, double y) {
  FileTabWindow& w = Window();
  const bool selected = tab == FileTabStrip.Selected;
  const double right = static_cast<double>(tab) * w.TabWidth() - (selected ? 170 : 100);
  const double left = right - (selected ? w.SelCloseWidth() : w.CloseWidth());
  const double at = x - FileTabStrip.ScrollOffset;
  return at > left && at < right && y > 95 && y < 95 + w.CloseHeight();
}

void FileTabMouse::MouseDown(int button, double x, double y) {
  FileTabStripState& t = FileTabStrip;
  const int32_t tab = TabAt(x);
  if (tab > t.TabCount || tab < 1) return;
  // Set before the button is looked at, because the close box and the menu's close items both read
  // it.
  CloseTab = tab;
  if (button == 1) {
    if (InCloseBox(tab, x, y)) {
      FileFoldPicClosePopMnu_Click(0);
      return;
    }
    t.Selected = tab;
    const int32_t slot = t.Slots[static_cast<size_t>(tab)];
    ScrollFileTabs();
    DrawFileTabs();
    IsTabDragging = true;
    DragFromTab = tab;
    DragMarkerVisible = true;
    DragMarkerLeft = (tab - 1) * Window().TabWidth() + t.ScrollOffset;
    MonkSlot* s = editor::core::FindMonkSlot(slot);
    // The drag has already begun, so the current file's tab can be dragged too; only the switch of
    // files is skipped.
    if (slot == editor::core::CurrentMonkNo || !s || s->SlotFree || !s->WavBox) return;
    // Stamped before the rebuild, which folds the least recently used files first.
    s->LastUsedStamp = ++editor::core::UseCounter;
    auto box = s->WavBox;
    box->MakeVisible();
    RebuildFileFoldTabs();
    // The player takes the tempos of the file now current (or says that sound is off).
    editor::core::Transport().PlayCommand(0, 0);
  } else if (button == 2) {
    PopupTab = tab;
    editor::core::RunAction("FileFoldMnu");
  }
}

void FileTabMouse::MouseMove(double x, double y) {
  const FileTabStripState& t = FileTabStrip;
  const int32_t tab = TabAt(x);
  if (IsTabDragging) {
    // 45 is half the marker's width and centres it on the left edge of the tab under the pointer.
    DragMarkerLeft = (tab - 1) * Window().TabWidth() + t.ScrollOffset - 45;
  } else if (tab > t.TabCount || tab < 1) {
    ToolTip.clear();
  } else if (InCloseBox(tab, x, y)) {
    ToolTip = "Close";
  } else if (const MonkSlot* s = TabSlot(tab); s && s->Title == "_new") {
    ToolTip = "New file";
  } else {
    ToolTip = s ? s->FullPath : std::string();
  }
  if (LeaveTips) LeaveTips();
}

void FileTabMouse::MouseUp(double x, double) {
  if (!IsTabDragging) return;
  FileTabStripState& t = FileTabStrip;
  const int32_t target = TabAt(x);
  DragMarkerVisible = false;
  MoveFileTab(DragFromTab, target);
  t.Selected = std::clamp(target, 1, std::max(1, t.TabCount));
  DrawFileTabs();
  IsTabDragging = false;
  DragFromTab = -1;
}

platform::ui::Timer& FileTabMouse::ScrollTimer() {
  if (!scrollTimer_) scrollTimer_ = platform::ui::NewTimer(kScrollIdleMs, [this] { ScrollTick(); });
  return *scrollTimer_;
}

void FileTabMouse::ArrowDown(int32_t direction) {
  ScrollDirection = direction;
  platform::ui::Timer& timer = ScrollTimer();
  timer.SetInterval(100);
  timer.SetEnabled(true);
  // 1000 marks the wait before the first step; ScrollTick reads the interval to tell the two
  // phases apart.
  timer.SetInterval(1000);
  (direction == 1 ? FileTabStrip.LeftHeld : FileTabStrip.RightHeld) = true;
  DrawFileTabs();
}

void FileTabMouse::ArrowUp(int32_t direction) {
  ScrollTimer().SetEnabled(false);
  (direction == 1 ? FileTabStrip.LeftHeld : FileTabStrip.RightHeld) = false;
  DrawFileTabs();
}

void FileTabMouse::ScrollTick() {
  platform::ui::Timer& timer = ScrollTimer();
  // The first tick shortens the interval and still takes a step.
  if (timer.Interval() == 1000) {
    timer.SetInterval(100);
  } else if (timer.Interval() != 100) {
    return;
  }
  FileTabStripState& t = FileTabStrip;
  if (ScrollDirection == 1) {
    if (t.ScrollOffset == 0) return;
    t.ScrollOffset = std::min(0.0, t.ScrollOffset + 450);
  } else if (ScrollDirection == 2) {
    // The offset at which the last tab ends at the right edge. With 5000 available and 8 tabs of
    // 1000 it is -3000, so a step from -2800 stops there and not at -3150.
    const double limit = static_cast<double>(t.AvailableWidth) - static_cast<double>(t.TabCount) * Window().TabWidth();
    if (t.ScrollOffset == limit) return;
    t.ScrollOffset = std::max(limit, t.ScrollOffset - 350);
  } else {
    return;
  }
  DrawFileTabs();
}

void FileFoldPicClosePopMnu_Click(int32_t index) {
  MonkSlot* s = TabSlot(CloseTab);
  if (!s || s->SlotFree || !s->WavBox) return;
  const int32_t no = FileTabStrip.Slots[static_cast<size_t>(CloseTab)];
  if (index == 1) {
    int32_t mode = 1;
    editor::core::FileCommands().SaveFileCommand(mode, no);
    s = editor::core::FindMonkSlot(no);
    // A cancelled or failed save keeps the file and its tab.
    if (mode == -1 || !s || (s->FileMemo && s->FileMemo->DataChanged)) return;
  } else if (index == 2) {
    if (s->FileMemo) s->FileMemo->DataChanged = false;
    s->BookmarksChanged = false;
  }
  auto box = s->WavBox;
  int32_t answered = 0;
  if (!box->QueryCanUnload(0, answered)) return;
  using editor::core::CurrentMonkNo;
  // The current file is shown again if its slot is still in use; otherwise both numbers become 0
  // before the rebuild reads CurrentMonkNo.
  if (CurrentMonkNo >= 1 && CurrentMonkNo <= editor::core::MonkSlotCount) {
    MonkSlot& current = editor::core::MonkSlots[static_cast<size_t>(CurrentMonkNo)];
    if (!current.SlotFree && current.WavBox) {
      auto currentBox = current.WavBox;
      currentBox->MakeVisible();
    } else {
      CurrentMonkNo = editor::core::VisibleMonkNo = 0;
    }
  }
  RebuildFileFoldTabs();
  RemoveFileTab(CloseTab);
  ScrollFileTabs();
  DrawFileTabs();
}

void FileFoldPicForPopMnu_Click() {
  FileTabStripState& t = FileTabStrip;
  const int32_t tab = PopupTab;
  if (tab < 1 || tab > t.TabCount) return;
  MoveFileTab(tab, tab + 1);
  // The two neighbours changed places: if tab 2 moves to 3 while 3 was selected, the selected file
  // now stands at 2.
  if (tab + 1 == t.Selected) {
    t.Selected = tab;
  } else if (tab == t.Selected) {
    // At the last place the move is clamped and changes nothing, so Selected must not pass
    // TabCount.
    t.Selected = std::min(tab + 1, t.TabCount);
  }
  DrawFileTabs();
}

void FileFoldPicBackPopMnu_Click() {
  FileTabStripState& t = FileTabStrip;
  const int32_t tab = PopupTab;
  if (tab < 1 || tab > t.TabCount) return;
  MoveFileTab(tab, tab - 1);
  if (tab - 1 == t.Selected) {
    t.Selected = tab;
  } else if (tab == t.Selected) {
    t.Selected = std::max(tab - 1, 1);
  }
  DrawFileTabs();
}

}  // namespace editor::mainwindow
