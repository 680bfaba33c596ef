/*
 * Builds the editor's pop-up menus as plain entry trees, shows them with the state kept in the
 * model's menu table, and runs the action of the item picked. Each entry carries two keys: State
 * finds its visible, enabled and checked flags, and Action names the command to run.
 * BindCommandMenus ties the pop-up sources and many of their items to handlers, and
 * UnbindCommandMenus takes the same names out again. The handlers refer to the model, so it must
 * outlive the bindings.
 */
#include "editor/mainwindow/CommandMenus.h"

#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/DisplayOptions.h"
#include "editor/mainwindow/FileTabMouse.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/ReadOutBoxes.h"
#include "platform/ui/Menus.h"

namespace editor::mainwindow {

using editor::core::MenuItemName;

namespace {

// Makes an indexed action name, so Call("Help_Mnu", 2) gives "Help_Mnu(2)". Binding, running and
// unbinding all look actions up by this text, so its form must be the same everywhere.
std::string Call(const std::string& menu, int32_t index) { return menu + "(" + std::to_string(index) + ")"; }

// With needsCurrent set, the item still shows as usual, but ShowPopup runs it only when a file is
// open in the current slot.
PopupEntry Item(const std::string& caption, const std::string& menu, int32_t index, bool needsCurrent = false) {
  return {caption, MenuItemName(menu, index), Call(menu, index), needsCurrent};
}

// The caption "-" marks a separator; having no action, it can never run anything.
PopupEntry Line() { return {"-", "", ""}; }

// The eight percentages of "Change .." and "Simple Compress/Expand".
void Percentages(std::vector<PopupEntry>& out, const std::string& menu) {
  // Index 0 asks for a value, while 11 to 17 are the fixed percentages: 11 is "200%" and 17 is
  // "25%". The handlers see only the index, so captions and numbers must stay paired.
  out.push_back(Item("Enter %", menu, 0, true));
  out.push_back(Line());
  static const char* const kCaptions[] = {"200%", "160%", "120%", "85%", "70%", "50%", "25%"};
  for (int32_t i = 11; i <= 17; ++i) out.push_back(Item(kCaptions[i - 11], menu, i, true));
}

// The current number may name no slot, a free slot, or one without its file record; each of these
// counts as no file.
bool HasCurrentFile() {
  const editor::core::MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return s && !s->SlotFree && s->FileMemo;
}

bool IsVisible(const PopupEntry& e, const editor::core::MenuItems& menu) {
  // An entry without a record in the menu table counts as visible.
  const auto found = menu.find(e.State);
  return found == menu.end() || found->second.Visible;
}

// Turns an entry and its visible children into what the menu service draws. An entry without a
// record keeps its own caption and the service's default flags.
platform::ui::MenuItem Shown(const PopupEntry& e, const editor::core::MenuItems& menu) {
  platform::ui::MenuItem m{e.Caption};
  if (const auto found = menu.find(e.State); found != menu.end()) {
    m.enabled = found->second.Enabled;
    m.checked = found->second.Checked;
    // Captions that others rewrite: the file's own rate and the bookmark heights.
    if (!found->second.Caption.empty() &&
        (e.State.rfind("Format_FrQ_Menu", 0) == 0 || e.State.rfind("BookmrkHeightPopMnu", 0) == 0))
      m.caption = found->second.Caption;
  }
  // Hidden children are left out, so positions in the shown menu can differ from positions in
  // Children. ShowPopup applies the same filter when it reads the answer; the two must stay alike
  // or a click would run the wrong item.
  for (const PopupEntry& c : e.Children)
    if (IsVisible(c, menu)) m.children.push_back(Shown(c, menu));
  // A sub-menu with nothing in it shows as its caption alone, disabled.
  if (e.Children.empty() && e.Action.empty() && e.Caption != "-") m.enabled = false;
  return m;
}

}  // namespace

void SetMenuBarColor() { platform::ui::SetPopupMenuColor(kMenuBarColor); }

const std::vector<std::string>& PopupSources() {
  // Each name serves both as the action that opens the pop-up and as the key PopupSourceItems
  // compares, so a new source needs an entry here and a branch there.
  static const std::vector<std::string> sources = {
      "Format_Mnu",           "Volume_ChangeMother_Mnu",  "Volume_SimpCmpMother_Mnu",     "EffectNoisReduMnu(2)",
      "DisplayToggleMotherMnu", "Pop_ChangeSizeMother_Mnu", "HeightDisplayToggleMotherMnu", "BookmrkHeightMotherPopMnu"};
  return sources;
}

// A source it does not know gives an empty list.
std::vector<PopupEntry> PopupSourceItems(const std::string& source) {
  std::vector<PopupEntry> out;
  if (source == "Format_Mnu") {
    out = {{"Mono", "Format_Channel_Mono_Menu", "Format_Channel_Mono_Menu"},
           {"Stereo", "Format_Channel_Stereo_Menu", "Format_Channel_Stereo_Menu"},
           Line(),
           Item("8 Bit", "Format_Bit_Menu", 0),
           Item("16 Bit", "Format_Bit_Menu", 1),
           Line()};
    static const char* const kRates[] = {"11025 Hz", "22050 Hz", "44100 Hz", "8000 Hz",   "12000 Hz", "16000 Hz",
                                         "24000 Hz", "32000 Hz", "48000 Hz", "Custom Hz", "Other Hz"};
    // A rate's place in the table is its menu index: 0 is "11025 Hz", 9 is "Custom Hz" and 10 is
    // "Other Hz".
    for (int32_t i = 0; i <= 10; ++i) out.push_back(Item(kRates[i], "Format_FrQ_Menu", i));
  } else if (source == "Volume_ChangeMother_Mnu") {
    Percentages(out, "Volume_Change_Mnu");
  } else if (source == "Volume_SimpCmpMother_Mnu") {
    Percentages(out, "Volume_SimpComp_Mnu");
    out.push_back(Line());
    // Index 21 lies outside the run of 11 to 17 that Percentages fills.
    out.push_back(Item("100% = Maximize", "Volume_SimpComp_Mnu", 21, true));
  } else if (source == "EffectNoisReduMnu(2)") {
    out = {Item("1024", "EffectNoisSampleMnu", 1), Item("2048", "EffectNoisSampleMnu", 2),
           Item("4096", "EffectNoisSampleMnu", 3)};
  } else if (source == "DisplayToggleMotherMnu") {
    out = {Item("Samples", "DisplayToggleMnu", 0), Item("hh:mm:ss.ss", "DisplayToggleMnu", 1), Line(),
           {"Enter Value", "DisplayEnterValMnu", "DisplayEnterValMnu"}};
  } else if (source == "Pop_ChangeSizeMother_Mnu") {
    out = {{"Change Size", "Pop_ChangeSize_Mnu", "Pop_ChangeSize_Mnu"}};
  } else if (source == "HeightDisplayToggleMotherMnu") {
    out = {Item("Height", "HeightDisplayToggleMnu", 0), Item("Percentage", "HeightDisplayToggleMnu", 1),
           Item("dB", "HeightDisplayToggleMnu", 2)};
  } else if (source == "BookmrkHeightMotherPopMnu") {
    // Index 1 reads "10%" and index 10 reads "100%".
    for (int32_t i = 1; i <= 10; ++i) out.push_back(Item(std::to_string(i * 10) + "%", "BookmrkHeightPopMnu", i));
  }
  return out;
}

namespace {

// A close item of the file-tab menu: its state is the frame's (a recording disables it).
PopupEntry CloseItem(const char* caption, int32_t index) {
  // Item cannot be used here, because the action's name ends in _Click while the state's does not.
  return {caption, MenuItemName("FileFoldPicClosePopMnu", index), Call("FileFoldPicClosePopMnu_Click", index)};
}

}  // namespace

// Built anew at each opening, so the recent files are those of the moment.
std::vector<PopupEntry> FileFoldMnuItems() {
  std::vector<PopupEntry> out = {{"New", "FileFoldMnuNew", "File_New_Mnu"}};
  // The recent files, newest first, each reopened by its item of the recent list.
  PopupEntry last{"Open Last File", "FileFoldMnuOpenLast", ""};
  // Each child uses the list item's own Index, not its place in this loop. With no recent files
  // the parent has neither children nor action, and Shown disables it.
  for (const editor::core::LastFileMenuItem& item : editor::core::MainWindow().LastFileItems)
    last.Children.push_back({item.Caption, "", Call("FileLastFilesMnu", item.Index)});
  out.push_back(std::move(last));
  out.insert(out.end(), {Line(),
                         {"Save", "FileFoldMnuSave", "File_Save_Mnu"},
                         {"Save As", "FileFoldMnuSaveAs", "File_SaveAs_Mnu"},
                         Line(),
                         CloseItem("Close", 0),
                         CloseItem("Save and Close", 1),
                         CloseItem("Close but not Save", 2),
                         Line(),
                         {"Move Forward", "FileFoldMnuMoveFor", "FileFoldPicForPopMnu_Click"},
                         {"Move Backward", "FileFoldMnuMoveBack", "FileFoldPicBackPopMnu_Click"}});
  return out;
}

// Shows the entries that are visible, waits for the answer and runs the chosen entry's action, if
// it has one that may run now.
void ShowPopup(const std::vector<PopupEntry>& entries, const editor::core::MenuItems& menu) {
  std::vector<const PopupEntry*> visible;
  std::vector<platform::ui::MenuItem> items;
  for (const PopupEntry& e : entries) {
    if (!IsVisible(e, menu)) continue;
    // The two lists grow together, so one position finds both the entry and its drawn item. The
    // pointers lead into the caller's entries, which must stay unchanged until the end.
    visible.push_back(&e);
    items.push_back(Shown(e, menu));
  }
  // The answer holds one position per menu level, counted among the visible items; an empty path
  // means nothing was chosen.
  const std::vector<int> path = platform::ui::PopupMenus::Get().PopupTree(items);
  if (path.empty() || path[0] < 0 || path[0] >= static_cast<int>(visible.size())) return;
  const PopupEntry* entry = visible[static_cast<size_t>(path[0])];
  const platform::ui::MenuItem* shown = &items[static_cast<size_t>(path[0])];
  // Follows the path down both trees in step: {1, 2} means the second visible entry, then its
  // third visible child. A position out of range ends the call without running anything.
  for (size_t depth = 1; depth < path.size(); ++depth) {
    std::vector<const PopupEntry*> children;
    for (const PopupEntry& c : entry->Children)
      if (IsVisible(c, menu)) children.push_back(&c);
    const int k = path[depth];
    if (k < 0 || k >= static_cast<int>(children.size())) return;
    entry = children[static_cast<size_t>(k)];
    shown = &shown->children[static_cast<size_t>(k)];
  }
  // Disabled items, sub-menu headings and separators run nothing, even if the menu service reports
  // them as chosen.
  if (!shown->enabled || !entry->Children.empty() || entry->Action.empty()) return;
  if (entry->NeedsCurrent && !HasCurrentFile()) return;
  // Some actions, such as File_New_Mnu, are not bound by BindCommandMenus, so they depend on a
  // binding made elsewhere.
  editor::core::RunAction(entry->Action);
}

namespace {

// The actions bound here, besides the pop-up sources.
std::vector<std::string> ItemActions() {
  // Has to name each action BindCommandMenus binds apart from the sources. One left out would stay
  // bound after UnbindCommandMenus, with a handler that may still refer to the model.
  std::vector<std::string> v = {"Bookmark_ShowRem_Mnu", "Options_Mnu",          "ShowFileProperties",
                                "MainWavPan",           "ViewPreviousMnu",      "ShowGridMnu",
                                "ShowFrequencyGraphMnu", "ChnlLeftMnu",         "ChnlRightMnu",
                                "ChnlBothMnu",          "DisplayEnterValMnu",   "FileFoldMnu",
                                "FileFoldPicForPopMnu_Click", "FileFoldPicBackPopMnu_Click"};
  for (int32_t i = 0; i <= 2; ++i) v.push_back(Call("FileFoldPicClosePopMnu_Click", i));
  for (int32_t i = 0; i <= 3; ++i) v.push_back(Call("Help_Mnu", i));
  for (int32_t i = 0; i <= 2; ++i) v.push_back(Call("Bookmark_Show_Mnu", i));
  for (int32_t i = 0; i <= 1; ++i) v.push_back(Call("DisplayToggleMnu", i));
  for (int32_t i = 0; i <= 2; ++i) v.push_back(Call("HeightDisplayToggleMnu", i));
  for (int32_t i = 1; i <= 10; ++i) v.push_back(Call("BookmrkHeightPopMnu", i));
  for (int32_t i = 1; i <= 3; ++i) v.push_back(Call("EffectNoisSampleMnu", i));
  return v;
}

}  // namespace

// Several handlers hold references to the model or its menu table, so UnbindCommandMenus must run
// before the model is destroyed.
void BindCommandMenus(MotherModel& model) {
  using editor::core::BindAction;
  editor::core::MenuItems& menu = model.Menu;
  // The name is captured by value and the items are built at the click, not at binding, so each
  // opening reads the menu state of that moment.
  for (const std::string& source : PopupSources())
    BindAction(source, [&menu, source] { ShowPopup(PopupSourceItems(source), menu); });
  BindAction("DisplayEnterValMnu", [] { DisplayEnterValue(); });
  for (int32_t i = 0; i <= 3; ++i) BindAction(Call("Help_Mnu", i), [i] { HelpMnuClick(i); });
  for (int32_t i = 0; i <= 2; ++i) BindAction(Call("Bookmark_Show_Mnu", i), [&menu, i] { BookmarkShowClick(menu, i); });
  BindAction("Bookmark_ShowRem_Mnu", [&menu] { BookmarkShowRemClick(menu); });
  for (int32_t i = 0; i <= 1; ++i) BindAction(Call("DisplayToggleMnu", i), [&menu, i] { DisplayToggleClick(menu, i); });
  for (int32_t i = 0; i <= 2; ++i) BindAction(Call("HeightDisplayToggleMnu", i), [i] { HeightDisplayToggleClick(i); });
  for (int32_t i = 1; i <= 10; ++i) BindAction(Call("BookmrkHeightPopMnu", i), [i] { BookmrkHeightPopClick(i); });
  for (int32_t i = 1; i <= 3; ++i)
    BindAction(Call("EffectNoisSampleMnu", i), [&menu, i] { EffectNoisSampleClick(menu, i); });
  BindAction("Options_Mnu", [&model] { model.ShowOptionsCommand(); });
  BindAction("ShowFileProperties", [] { ShowFileProperties(); });
  BindAction("MainWavPan", [&model] { model.MainWavPanClick(); });
  BindAction("ViewPreviousMnu", [&model] { model.ViewPreviousClick(); });
  BindAction("ShowGridMnu", [&model] { model.ShowGridClick(); });
  BindAction("ShowFrequencyGraphMnu", [&model] { model.ShowFrequencyGraphClick(); });
  // The channel numbers are 1 for left, 2 for right and 0 for both.
  BindAction("ChnlLeftMnu", [&model] { model.ChannelItemClick(1); });
  BindAction("ChnlRightMnu", [&model] { model.ChannelItemClick(2); });
  BindAction("ChnlBothMnu", [&model] { model.ChannelItemClick(0); });
  BindAction("FileFoldMnu", [&menu] { ShowPopup(FileFoldMnuItems(), menu); });
  for (int32_t i = 0; i <= 2; ++i)
    BindAction(Call("FileFoldPicClosePopMnu_Click", i), [i] { FileFoldPicClosePopMnu_Click(i); });
  BindAction("FileFoldPicForPopMnu_Click", [] { FileFoldPicForPopMnu_Click(); });
  BindAction("FileFoldPicBackPopMnu_Click", [] { FileFoldPicBackPopMnu_Click(); });
}

// Goes through the same source list as the binding and through ItemActions, and sets each name
// found bound to null; names that are not bound are skipped.
void UnbindCommandMenus() {
  for (const std::string& source : PopupSources())
    if (editor::core::IsActionBound(source)) editor::core::BindAction(source, nullptr);
  for (const std::string& item : ItemActions())
    if (editor::core::IsActionBound(item)) editor::core::BindAction(item, nullptr);
}

}  // namespace editor::mainwindow
