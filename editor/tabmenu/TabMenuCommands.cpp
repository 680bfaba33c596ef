// The click dispatch table of the tab menu: per group, the caption (compared exactly) and the
// bound action it runs, with its guard and what the click does besides.
#include <algorithm>
#include <map>

#include "editor/tabmenu/TabMenuModel.h"

namespace editor::tabmenu {

namespace {

using C = MenuCommand;

// Writes the argument in brackets without a space: N("Edit_Paste_Mnu", 3) gives
// "Edit_Paste_Mnu(3)", the same form as entries spelled out in full, such as "UndoCommand(1)". The
// number is part of the action's identity, so (1) and (2) are two different actions.
std::string N(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// Fills one caption map per group; the vector index is the group number given to FindMenuCommand.
// A row holds the action, then optionally the guard and the extra effect. Within a group a
// repeated caption keeps its first row and silently loses the second. Across groups it may repeat:
// "Silence" runs Volume_Silence_Mnu in group 5 and Generate_Silence_Mnu in group 6.
std::vector<std::map<std::string, MenuCommand>> MakeTable() {
  // The size must cover the highest index assigned below, which is 10. The index operator does not
  // check, so a further group needs a larger size here.
  std::vector<std::map<std::string, MenuCommand>> t(11);
  // Close alone in this group carries a guard and an extra effect. The two BatchEqualize actions
  // put their argument after a space, not in brackets, so the strings have no single argument
  // form.
  t[0] = {{"New", {"File_New_Mnu"}},
          {"Open", {"File_Open_Mnu"}},
          {"Close", {"FileFoldPicClosePopMnu_Click(0)", C::SelectedTab, C::CloseTab}},
          {"Save", {"File_Save_Mnu"}},
          {"SaveAs", {"File_SaveAs_Mnu"}},
          {"Save Selected", {"File_SaveSelected_Mnu"}},
          {"Save Bookmark Parts", {"File_SaveBookmarked_Mnu"}},
          {"Save As mp3", {"MainSaveCommand(2)"}},
          {"Export to wma", {"File_ExportWma_Mnu"}},
          {"File Properties(ID3 Tags)", {"ShowFileProperties"}},
          {"Format", {"Format_Mnu"}},
          {"Change Size", {"Pop_ChangeSize_Mnu"}},
          {"Convert File Type", {"BatchConvertFileType"}},
          {"Stretch/Shrink", {"BatchStretchShrink"}},
          {"Equalizer", {"BatchEqualize 0"}},
          {"Band Pass/Stop Filter", {"BatchEqualize 1"}}};
  // Six paste rows share one action and differ only in the number 1 to 6, while "Paste New" has an
  // action of its own.
  t[1] = {{"Undo", {"UndoCommand(1)"}},
          {"Clear Undo Backup Data", {"UndoCommand(2)"}},
          {"Undo On/Off", {"UndoCommand(3)"}},
          {"Copy", {"Edit_Copy_Mnu"}},
          {"Copy to New", {"Edit_CopyToNew_Mnu"}},
          {"Copy Another File", {"Edit_CopyAnother_Mnu"}},
          {"Paste RePlace", {N("Edit_Paste_Mnu", 1)}},
          {"Paste Insert", {N("Edit_Paste_Mnu", 2)}},
          {"Paste Multi Insert", {N("Edit_Paste_Mnu", 3)}},
          {"Paste Mix", {N("Edit_Paste_Mnu", 4)}},
          {"Paste Modulate", {N("Edit_Paste_Mnu", 5)}},
          {"Paste Cross Fade", {N("Edit_Paste_Mnu", 6)}},
          {"Paste New", {"Edit_PasteNew_Mnu"}},
          {"Cut", {"Edit_Cut_Mnu"}},
          {"Delete", {"Edit_Delete_Mnu"}},
          {"Trim", {"Edit_Trim_Mnu"}},
          {"Overlap", {"Edit_Lap_Mnu"}}};
  // The channel numbers do not follow the row order: both is 0, left is 1, right is 2. These rows
  // have no guard, but None must be written out to reach the third field.
  t[2] = {{"Reset", {"MainResetCommand"}},
          {"Enter Start/End Position", {N("EnterSelectionValues", 3)}},
          {"Select Use Mouse", {N("MainSelectMouseCommand", 0)}},
          {"Select Start With Mouse", {N("MainSelectMouseCommand", 1)}},
          {"Select End With Mouse", {N("MainSelectMouseCommand", 2)}},
          {"Select Previous", {"MainSelectPrevCommand"}},
          {"Select All", {"MainSelectAllCommand"}},
          {"Select View", {"MainSelectViewCommand"}},
          {"Select Play", {"MainSelectPlayCommand"}},
          {"Select BookMark", {"SelectBookmarkRange"}},
          {"Left Channel", {N("Edit_SelectChannel_Mnu", 1), C::None, C::ChannelPictures}},
          {"Both Channel", {N("Edit_SelectChannel_Mnu", 0), C::None, C::ChannelPictures}},
          {"Right Channel", {N("Edit_SelectChannel_Mnu", 2), C::None, C::ChannelPictures}}};
  // The two On/Off rows have an empty action; their whole effect lies in the third field, under
  // the CurrentAndVisible guard.
  t[3] = {{"Zoom Mouse Select", {N("MainZoomCommand", 0)}},
          {"Zoom In/Out at Mouse Click", {N("MainZoomCommand", 1)}},
          {"View 1:1", {N("ViewCommand", 3), C::Current}},
          {"View Playing", {N("ViewCommand", 6), C::Current}},
          {"View Bookmark", {"GoToBookmark"}},
          {"Grid On/Off", {"", C::CurrentAndVisible, C::GridSwitch}},
          {"Frquency Graph On/Off", {"", C::CurrentAndVisible, C::FrequencySwitch}}};
  // "Go to Bookmark" runs the same action as "View Bookmark" in group 3, so a change to
  // GoToBookmark reaches both.
  t[4] = {{"Add Selection to Bookmark", {N("AddBookmark", 0)}},
          {"Add View to Bookmark", {N("AddBookmark", 1)}},
          {"Add Played to Bookmark", {N("AddBookmark", 2)}},
          {"Add Bookmark by EnterValue", {N("AddBookmark", 3)}},
          {"Delete Selected Bookmarks", {N("DeleteBookmarks", 0)}},
          {"Delete Bookmark", {N("DeleteBookmarks", 1)}},
          {"Go to Bookmark", {"GoToBookmark"}},
          {"Manage Bookmark", {"ManageBookmarks"}},
          {"Do not Show", {N("Bookmark_Show_Mnu", 0)}},
          {"Show as mountains", {N("Bookmark_Show_Mnu", 1)}},
          {"Show as Dotted lines", {N("Bookmark_Show_Mnu", 2)}},
          {"Also Show bookmark Remarks", {"Bookmark_ShowRem_Mnu"}}};
  t[5] = {{"Maximize", {"Volume_Maximize_Mnu", C::Current}},
          {"Silence", {"Volume_Silence_Mnu", C::Current}},
          {"Fade Out", {"Volume_FadeOut_Mnu", C::Current}},
          {"Fade In", {"Volume_FadeIn_Mnu", C::Current}},
          {"Change Volume", {"Volume_ChangeMother_Mnu"}},
          {"Simple Compress/Expand", {"Volume_SimpCmpMother_Mnu"}},
          {"Dynamic Compress/Expand", {"Volume_DynComp_Mnu"}}};
  // Both drawing captions lead to the same DrawOnPress effect with no action, so the lookup does
  // not tell starting from finishing.
  t[6] = {{"Draw with mouse", {"", C::None, C::DrawOnPress}},
          {"Done - Draw with mouse", {"", C::None, C::DrawOnPress}},
          {"Silence", {"Generate_Silence_Mnu", C::Current}},
          {"Insert silence", {"Generate_InstSilen_Mnu"}},
          {"Sine wave", {"Generate_Sine_Mnu"}},
          {"Noise", {"Generate_Noise_Mnu"}}};
  // Keys are case-sensitive: "Band Pass/Stop filter" here and "Band Pass/Stop Filter" in group 0
  // are different captions with different actions, and neither is found in the other's group.
  t[7] = {{"Equaliser", {N("Equalize_Mnu", 0)}},
          {"Band Pass/Stop filter", {N("Equalize_Mnu", 1)}},
          {"Echo", {"Echo_Mnu"}},
          {"Reverb", {"Reverb_Mnu"}},
          {"Modulate", {"Modulate_Mnu"}},
          {"Delete Silence", {"DeleteSilence_Mnu"}},
          {"Pitch Shift", {"EffectPitchMnu"}},
          {"Time Stretch", {"EffectTimeStretchMnu"}},
          {"Stretch / Shrink", {"EffectStretchShrink"}},
          {"Change Speed", {"EffectChangeSpeedMnu"}},
          {"Choose pure noise", {N("EffectNoisReduMnu", 0)}},
          {"Apply noise filter", {N("EffectNoisReduMnu", 1)}},
          {"Sample Size", {N("EffectNoisReduMnu", 2)}}};
  t[8] = {{"Revese", {"Wave_Reverse_Mnu"}},
          {"Invert", {"Wave_Invert_Mnu"}},
          {"Move Up/Down", {"Wave_MoveUpDown_Mnu"}},
          {"Move Forward/Back", {"Wave_MoveFoBk_Mnu"}},
          {"Interchange Left-Right", {"Interchange_Mnu"}},
          {"Channel Mix", {"ChannelMixMnu"}}};
  t[9] = {{"Forward Tempo", {N("SoundTmpoMnu", 1)}},
          {"Reverse Tempo", {N("SoundTmpoMnu", 2)}},
          {"Record", {"Record_Mnu"}},
          {"Volume Controls", {N("SoundVolMnu", 1)}},
          {"CD Ripper/Extractor", {"Tools_CdRipper_Mnu"}},
          {"Options", {"Options_Mnu"}}};
  t[10] = {{"Main help page", {N("Help_Mnu", 0)}},
           {"How to ..?(FAQ)", {N("Help_Mnu", 1)}},
           {"Program features", {N("Help_Mnu", 2)}},
           {"End Users License Agreement", {N("Help_Mnu", 3)}},
           {"Visit quilvatone Website", {"Help_HomePage_Mnu"}},
           {"Ask a Question", {"Help_Support_Mnu"}},
           {"What is New", {"Help_WhatsNew_Mnu"}},
           {"About", {"Help_About_Mnu"}}};
  return t;
}

const std::vector<std::map<std::string, MenuCommand>>& Table() {
  // Built once, on the first call, and constant afterwards, so pointers into it stay valid until
  // the program ends.
  static const auto table = MakeTable();
  return table;
}

}  // namespace

// Returns null for a group outside 0 to 10 or a caption the group does not hold. A found row may
// still have an empty action, as "Grid On/Off" does, so a non-null result does not mean there is
// an action to run. The pointer belongs to the table.
const MenuCommand* FindMenuCommand(int group, const std::string& caption) {
  // The negative test must come before the cast to size_t below, which would turn -1 into a huge
  // index.
  if (group < 0 || group >= static_cast<int>(Table().size())) return nullptr;
  const auto& rows = Table()[static_cast<size_t>(group)];
  const auto found = rows.find(caption);
  return found == rows.end() ? nullptr : &found->second;
}

// Lists each distinct action once, leaving out rows with an empty one. Groups come in number
// order, but rows within a group come in the map's sorted caption order, not as written above: the
// first result is "BatchEqualize 1", from "Band Pass/Stop Filter".
std::vector<std::string> TabMenuActions() {
  std::vector<std::string> out;
  for (const auto& rows : Table())
    for (const auto& [caption, c] : rows)
      if (!c.Action.empty() && std::find(out.begin(), out.end(), c.Action) == out.end()) out.push_back(c.Action);
  return out;
}

}  // namespace editor::tabmenu
