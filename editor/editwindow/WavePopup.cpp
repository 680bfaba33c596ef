/*
 * Builds the waveform's pop-up menu from one fixed table and runs what the user picks. The table's
 * names link its rows to the enabled and checked states in the caller's MenuItems, and its action
 * strings go to RunAction. Showing it first refreshes those states, then copies table and states
 * into a platform menu, and finally uses the returned index path to find the row in the same
 * table.
 */
#include "editor/editwindow/WavePopup.h"

#include <algorithm>
#include <functional>

#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Clipboard.h"

namespace editor::editwindow {

using editor::core::MonkSlot;

namespace {

WavePopupItem Line(const char* name) { return {name, "-", ""}; }

// The fields are positional, so a sub-menu must spell out its empty action and false before its
// children. The names are keys into MenuItems: renaming a row here without the matching key in
// PrepareMainWavPopup cuts it off from its state. Row order can change freely, since paths are
// resolved against this same table.
std::vector<WavePopupItem> MakeMainWavPopup() {
  return {
      {"MainWavUndo", "Undo", "UndoCommand(1)"},
      {"MainWavRecord", "Record", "Record_Mnu"},
      {"MainWavMousemode", "Mouse Mode", "", false,
       {{"MainWavZoomMouseSel", "Zoom (Mouse Select)", "MainZoomCommand(0)"},
        {"MainWavZoominout", "Zoom in/out", "MainZoomCommand(1)"}}},
      Line("x7"),
      {"MainWavReset", "Reset", "MainResetCommand"},
      Line("x1"),
      {"MainWavCut", "Cut", "Edit_Cut_Mnu"},
      {"MainWavCopy", "Copy", "Edit_Copy_Mnu"},
      {"MainWavPaste", "Paste", "MainWavPaste"},
      {"MainWavDel", "Delete", "Edit_Delete_Mnu"},
      Line("x2"),
      {"MainWavZoomin", "Zoom In", "MainZoomCommand(2)"},
      {"MainWavZoomout", "Zoom Out", "MainZoomCommand(3)"},
      {"MainWavPan", "Pan", "MainWavPan", true},
      {"MainWavView", "View", "", false,
       {{"ZoomMnu 0", "Zoom (mouse select) (Z)", "MainZoomCommand(0)"},
        {"ZoomMnu 1", "Zoom In/Out - at mouse click (X)", "MainZoomCommand(1)"},
        Line("x5"),
        {"ViewPreviousMnu", "View Previous", "ViewPreviousMnu", true},
        {"View1to1Mnu", "View 1 : 1 (F4)", "ViewCommand(3)", true},
        {"ViewAllMnu", "View All   (F5)", "ViewCommand(4)", true},
        {"ViewSelectionMnu", "View Selection", "ViewCommand(5)", true},
        {"ViewPlayingMnu", "View Playing", "ViewCommand(6)", true},
        {"ViewBookmarkMnu", "View Bookmark", "GoToBookmark"}}},
      Line("x6"),
      {"ShowGridMnu", "Show Grid", "ShowGridMnu"},
      {"ShowFrequencyGraphMnu", "Show Frequency Graph", "ShowFrequencyGraphMnu"},
      {"MainWavChnlMnu", "Channel Selection", "", false,
       {{"ChnlLeftMnu", "Left", "ChnlLeftMnu"},
        {"ChnlRightMnu", "Right", "ChnlRightMnu"},
        {"ChnlBothMnu", "Both", "ChnlBothMnu"}}},
      Line("x3"),
      {"MainWavBookmark", "Add Bookmark", "AddBookmark(0)"},
      {"MainWavManage", "Manage Bookmark", "ManageBookmarks"},
      Line("x4"),
      {"MainWavFadein", "Fade In", "Volume_FadeIn_Mnu", true},
      {"MainWavFadeout", "Fade Out", "Volume_FadeOut_Mnu", true},
      {"MainWavSilence", "Make Silence", "Volume_Silence_Mnu", true},
      {"MainWavReverse", "Reverse", "Wave_Reverse_Mnu"},
      {"MainWavInvert", "Invert", "Wave_Invert_Mnu"},
      {"MainWaveEffects", "Effects", "", false,
       {{"EffectEqMnu", "Equalizer", "Equalize_Mnu(0)"},
        {"EffectBandMnu", "Band Pass/Stop Filter", "Equalize_Mnu(1)"},
        {"EffectEchoMnu", "Echo", "Echo_Mnu"},
        {"EffectReverbMnu", "Reverb", "Reverb_Mnu"},
        {"EffectModMnu", "Modulate", "Modulate_Mnu"},
        {"EffectDelSilMnu", "Delete silence", "DeleteSilence_Mnu"},
        {"EffectPitchMnu", "Pitch Shift", "EffectPitchMnu"},
        {"EffectTimeStretchMnu", "Time Stretch", "EffectTimeStretchMnu"},
        {"EffectStretchShrink", "Stretch/Shrink", "EffectStretchShrink"},
        {"EffectChangeSpeedMnu", "Change Speed", "EffectChangeSpeedMnu"}}},
  };
}

// Null covers both a missing slot and a slot without a file, so callers may use FileMemo after a
// single test.
MonkSlot* SlotWithFile(int32_t no) {
  MonkSlot* s = editor::core::FindMonkSlot(no);
  return s && s->FileMemo ? s : nullptr;
}

// Gives exactly one menu entry per table row, separators included, because WavePopupItemAt reads
// the chosen indexes against the table. Skipping a row here would make later choices run the wrong
// action. States are looked up with find, which adds no entries to the map; the recursion ends at
// rows without children.
std::vector<platform::ui::MenuItem> ToMenu(const std::vector<WavePopupItem>& table, const editor::core::MenuItems& items) {
  std::vector<platform::ui::MenuItem> out;
  for (const WavePopupItem& it : table) {
    platform::ui::MenuItem m{it.Caption};
    if (const auto found = items.find(it.Name); found != items.end()) {
      m.enabled = found->second.Enabled;
      m.checked = found->second.Checked;
    }
    m.children = ToMenu(it.Children, items);
    out.push_back(std::move(m));
  }
  return out;
}

}  // namespace

const std::vector<WavePopupItem>& MainWavPopup() {
  // Built on the first call and kept until the program ends, so the pointers WavePopupItemAt
  // returns into it stay valid.
  static const std::vector<WavePopupItem> table = MakeMainWavPopup();
  return table;
}

std::vector<std::string> MainWavPopupActions() {
  std::vector<std::string> out;
  // A std::function, because a lambda stored in auto cannot call itself by name.
  // MainZoomCommand(0) stands under both "Mouse Mode" and "View" but is listed once.
  std::function<void(const std::vector<WavePopupItem>&)> walk = [&](const std::vector<WavePopupItem>& level) {
    for (const WavePopupItem& it : level) {
      if (!it.Action.empty() && std::find(out.begin(), out.end(), it.Action) == out.end()) out.push_back(it.Action);
      walk(it.Children);
    }
  };
  walk(MainWavPopup());
  return out;
}

const WavePopupItem* WavePopupItemAt(const std::vector<int>& path) {
  const std::vector<WavePopupItem>* level = &MainWavPopup();
  const WavePopupItem* item = nullptr;
  // Each index picks a row, then its children become the next level. The path {2, 1} goes through
  // "Mouse Mode" to "Zoom in/out". An index out of range, or one step below a row without
  // children, gives null, as does an empty path.
  for (int i : path) {
    if (i < 0 || i >= static_cast<int>(level->size())) return nullptr;
    item = &(*level)[static_cast<size_t>(i)];
    level = &item->Children;
  }
  return item;
}

bool ClipboardOffersPaste() {
  std::string text;
  try {
    text = platform::ui::Clipboards::Get().GetText();
  } catch (...) {
    return false;
  }
  if (text.empty()) return false;
  // Starts with one field and adds one at each comma, so empty fields count too: six commas always
  // make seven fields.
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields[0] == "QuilvatoneWaveEditorClip" || fields.size() == 7;
}

void PrepareMainWavPopup(editor::core::MenuItems& items) {
  // The shown file's undo state reaches "Undo" through the documents' undo-menu sink.
  if (MonkSlot* shown = SlotWithFile(editor::core::VisibleMonkNo)) shown->FileMemo->UndoInfoUpdateMenu();
  items["MainWavPaste"].Enabled = ClipboardOffersPaste();
  const auto& settings = editor::core::Settings();
  items["ShowGridMnu"].Checked = settings.GridShowOnScreen;
  items["ShowFrequencyGraphMnu"].Checked = settings.FrqScaleVisible;
  // The undo state above follows the visible slot, while the channel marks and "Add Bookmark"
  // follow the current slot; the two numbers are separate.
  const MonkSlot* current = SlotWithFile(editor::core::CurrentMonkNo);
  if (current) {
    const bool both = current->BothChannelsSelected;
    // Exactly one of the three gets the mark: both channels first, then left for channel 1, and
    // right for any other number.
    items["ChnlBothMnu"].Checked = both;
    items["ChnlLeftMnu"].Checked = !both && current->SelectedChannel == 1;
    items["ChnlRightMnu"].Checked = !both && current->SelectedChannel != 1;
  }
  items["MainWavBookmark"].Enabled = current && current->SelectionStart != 0;
}

std::vector<platform::ui::MenuItem> MainWavPopupMenu(const editor::core::MenuItems& items) {
  return ToMenu(MainWavPopup(), items);
}

void ShowMainWavPopup(editor::core::MenuItems& items) {
  PrepareMainWavPopup(items);
  const std::vector<int> path = platform::ui::PopupMenus::Get().PopupTree(MainWavPopupMenu(items));
  const WavePopupItem* chosen = WavePopupItemAt(path);
  // Null stands for an empty or invalid path. Separators and sub-menu rows have no action to run.
  if (!chosen || chosen->Action.empty() || !chosen->Children.empty()) return;
  // A disabled item cannot be chosen.
  if (const auto found = items.find(chosen->Name); found != items.end() && !found->second.Enabled) return;
  // Looked up after the menu has closed, so the test sees the current slot as it is when the
  // action is about to run.
  if (chosen->IfCurrent && !SlotWithFile(editor::core::CurrentMonkNo)) return;
  editor::core::RunAction(chosen->Action);
}

}  // namespace editor::editwindow
