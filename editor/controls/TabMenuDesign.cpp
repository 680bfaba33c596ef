// The tab menu's groups and items as designed: captions and descriptions are the user's texts
// (spelling kept), rectangles are twips of the item panel.
#include "editor/controls/TabMenuDesign.h"

#include <deque>

#include "editor/controls/SkinCatalog.h"

namespace editor::controls {

namespace {

// One menu item in the form the literals below are written: the two texts first, then the
// rectangle. The fields are filled by position, so their order here must match every braced row in
// MakeDesign.
struct Row {
  const char* caption;
  const char* description;
  // Twips in 16 bits: a constant above 32767 in a braced row does not compile. Widths and heights
  // are multiples of 15, because TabMenuPicturesTable divides them by 15 to get whole pixels; 555
  // gives 37, while 560 would also give 37 and lose the rest.
  int16_t left, top, width, height;
};

// Turns a caption and its literal rows into one menu group. The order of the rows is kept, so row
// k becomes Items[k], the index by which state pictures and item picture names refer to it.
MenuGroupRec Group(const char* caption, std::initializer_list<Row> rows) {
  MenuGroupRec g;
  g.Caption = caption;
  // The same for every group, as it does not come from the rows; the items bring their own tops,
  // such as 200.
  g.Top = 100;
  // The rectangle goes in ahead of the texts, the reverse of Row's order. The braces fill
  // MenuItemRec by position, so a change to its field order has to be followed here. Left, top,
  // width and height share one type, and a mix-up among them would still compile.
  for (const Row& r : rows) g.Items.push_back({r.left, r.top, r.width, r.height, r.caption, r.description});
  // Taken from the finished list, so the count agrees with Items; the 17 rows of Edit give 17.
  // TabMenuPicturesTable uses it as its loop limit and would make too few or too many picture rows
  // if it differed.
  g.ItemCount = static_cast<int16_t>(g.Items.size());
  return g;
}

std::vector<MenuGroupRec> MakeDesign() {
  // A group's place in this list is its number, from Home at 0 to Help at 10, and an item's place
  // in its group is its index. GroupPictures, TipImageList and TabMenuStatePictures rely on both:
  // {"picGridOff", 3, 5} means View, "Grid On/Off". Inserting or moving an entry shifts those
  // references, so the tables must change together. Neighbours usually share an edge: Save at 2100
  // with width 615 ends at 2715, where SaveAs begins. A jump, as from 6270 to 6460 after "Export
  // to wma", leaves a gap between clusters.
  return {
      Group("Home",
            {{"New", "Create a new audio file.", 160, 200, 555, 1290},
             {"Open", "Open an existing audio file.", 715, 200, 615, 1290},
             {"Close", "Close an opened file.", 1270, 200, 615, 1290},
             {"Save", "Save changes to the current audio file.", 2100, 200, 615, 1290},
             {"SaveAs", "Save the current audio file with another name.", 2715, 200, 630, 1290},
             {"Save Selected", "Save selected audio to a new file.", 3345, 200, 810, 1290},
             {"Save Bookmark Parts", "Save Bookmark patrs to a new file.", 4155, 200, 870, 1290},
             {"Save As mp3", "Save the current audio file as Mp3 file.", 5025, 200, 630, 1290},
             {"Export to wma", "Export to wma", 5655, 200, 615, 1290},
             {"File Properties(ID3 Tags)", "Change the file's ID3 Tags", 6460, 200, 795, 1290},
             {"Format", "Change audio format of the current audio file.", 7255, 200, 735, 1290},
             {"Change Size", "Change the Duration or samples of the current file", 7990, 200, 645, 1290},
             {"Convert File Type", "Convert Many files to different Types", 8830, 200, 915, 1290},
             {"Stretch/Shrink", "Apply the Stretch/Shrink to Many files", 9745, 200, 825, 1290},
             {"Equalizer", "Apply the Equalizer to Many files", 10570, 200, 870, 1290},
             {"Band Pass/Stop Filter", "Apply the Band Pass/Stop Filter to Many files", 11440, 200, 1095, 1290}}),
      Group("Edit",
            {{"Undo", "Reverse the last changes to the audio/waveform.", 120, 120, 1095, 465},
             {"Clear Undo Backup Data", "Clear the Undo BackUp data.", 120, 585, 1095, 480},
             {"Undo On/Off", "Undo On/Off", 120, 1065, 1095, 480},
             {"Copy", "Use this button to copy the audio/waveform in the selected range to clipboard.", 1430, 200, 795, 1290},
             {"Copy to New",
              "Use this button to copy the audio/waveform in the selected range to clipboard. And Paste in New File.",
              2225, 200, 825, 1290},
             {"Copy Another File", "Copy the audio/waveform from another file in the disk to clipboard.", 3050, 200, 960,
              1290},
             {"Paste RePlace",
              "Paste the copied audio/waveform at the selected location replacing the original audio.", 4200, 200, 750,
              1290},
             {"Paste Insert",
              "Insert the copied audio/waveform at the selected location moving the original audio.", 4950, 200, 690,
              1290},
             {"Paste Multi Insert",
              "Insert multiple looping copies of copied audio/waveform at the selected location moving the original "
              "audio.",
              5640, 200, 900, 1290},
             {"Paste Mix", "Mix the copied audio/waveform at the selected location with the original audio.", 6540, 200,
              750, 1290},
             {"Paste Modulate",
              "Merge the copied audio/waveform at the selected location modulating with the original audio (This will "
              "creat special sound).",
              7290, 200, 885, 1290},
             {"Paste Cross Fade",
              "Mix the copied audio/waveform at the selected location with the original audio with a gradual volume "
              "change.",
              8175, 200, 765, 1290},
             {"Paste New", "Create a new file with the copied audio/waveform.", 8940, 200, 690, 1290},
             {"Cut", "Use this button to cut the selected audio/waveform (Delete and copy to clip board).", 9840, 145,
              1380, 690},
             {"Delete", "Use this button to delete audio/waveform in the selected range.", 11220, 145, 1365, 690},
             {"Trim",
              "Use this button to keep the audio/waveform only in the selected range and delete the ramaining.", 9840,
              835, 1380, 690},
             {"Overlap",
              "Cut and overlap the audio/waveform in the selected range (used to reduce the duration with out loosing "
              "audio).",
              11220, 835, 1365, 690}}),
      Group("Select",
            {{"Reset", "Use this button to clear the selection (deselect).", 200, 200, 1005, 1290},
             {"Enter Start/End Position", "Enter Start/End Position", 1440, 200, 1065, 1290},
             {"Select Use Mouse", "Simple mouse select. Use this button and click at two places to make a selection.",
              2505, 200, 810, 1290},
             {"Select Start With Mouse", "Use this button to select/adjust the start position selection.", 3315, 200,
              840, 1290},
             {"Select End With Mouse", "Use this button to select/adjust the end position selection.", 4155, 200, 840,
              1290},
             {"Select Previous", "Use this button to bring back the previous selection.", 5230, 200, 855, 1290},
             {"Select All", "Use this button to select all.", 6085, 200, 975, 1290},
             {"Select View", "Use this button to select the current viewing part.", 7060, 200, 915, 1290},
             {"Select Play", "Selects the current play range (from play scale).", 7975, 200, 855, 1290},
             {"Select BookMark", "Use this button to choose a bookmark to select its range.", 8830, 200, 930, 1290},
             {"Left Channel", "Select the Left Channel.", 9985, 200, 855, 1290},
             {"Both Channel", "Select the Both Channels.", 10840, 200, 870, 1290},
             {"Right Channel", "Select the Right Channel.", 11710, 200, 855, 1290}}),
      Group("View",
            {{"Zoom Mouse Select",
              "Use this button and then click on the screen at two places to zoom/view that area.", 200, 200, 1200,
              1290},
             {"Zoom In/Out at Mouse Click",
              "Use this button and then use Left/Right click on the screen to zoom In/Out at the clicked position.",
              1400, 200, 1170, 1290},
             {"View 1:1", "Use this button to zoom in 1:1. One Pixel on the screen will show one sample.", 2900, 200,
              915, 1290},
             {"View Playing", "Use this button to zoom/view the currently playing range.", 3815, 200, 1065, 1290},
             {"View Bookmark", "Use this button to choose a bookmark to view its range.", 4880, 200, 1125, 1290},
             {"Grid On/Off", "Grid On/Off", 6325, 200, 1050, 1290},
             {"Frquency Graph On/Off", "Frquency Graph On/Off", 7375, 200, 1095, 1290}}),
      Group("Bookmark",
            {{"Add Selection to Bookmark", "Use this button to add the current selection to bookmark.", 160, 200, 870,
              1290},
             {"Add View to Bookmark", "This will add the current viewing area to bookmark.", 1030, 200, 870, 1290},
             {"Add Played to Bookmark", "This will add the just played range to bookmark.", 1900, 200, 870, 1290},
             {"Add Bookmark by EnterValue", "Adds a bookmark by entering values.", 2770, 200, 870, 1290},
             {"Delete Selected Bookmarks", "Deletes all the bookmarks with in the current selection.", 3940, 200, 990,
              1290},
             {"Delete Bookmark", "Use this to delete a bookmark by choosing from the list.", 4930, 200, 990, 1290},
             {"Go to Bookmark", "Use this to view a bookmark by choosing from the list.", 6240, 200, 1020, 1290},
             {"Manage Bookmark",
              "This will open the Manage bookmark window, to edit and view properties of all bookmarks.", 7260, 200,
              1020, 1290},
             {"Do not Show", "Do not show the Bookmark Parts.", 8560, 200, 990, 1290},
             {"Show as mountains", "Bookmark Parts shows as mountains.", 9550, 200, 990, 1290},
             {"Show as Dotted lines", "Bookmark Parts shows as Dotted lines.", 10540, 200, 990, 1290},
             {"Also Show bookmark Remarks", "Shows the Bookmark Remarks.", 11530, 200, 990, 1290}}),
      Group("Volume",
            {{"Maximize", "Use this button to Maximize the volume for the select area.", 260, 200, 1110, 1290},
             {"Silence", "Use this button to make the selected part silent.", 1370, 200, 1110, 1290},
             {"Fade Out", "Use this button to Fade-out. Fade-out is volume gradually reducing to silence.", 2880, 200,
              1170, 1290},
             {"Fade In", "Use this button to Fade-in. Fade-in is volume gradually increasing from silence to normal.",
              4050, 200, 1170, 1290},
             {"Change Volume",
              "Use this to change the volume from the current level, like a local increase or decrease for a selected "
              "part.",
              5600, 200, 1455, 1290},
             {"Simple Compress/Expand",
              "Adjust the volume to a percentage of normal level. Bringing the highest point with in the selected part "
              "to maximum level is 100%.",
              7055, 200, 1815, 1290},
             {"Dynamic Compress/Expand",
              "Adjust the volume dynamically at every moment to a percentage of normal level. Audio with varying volume "
              "level can be made to one level.",
              8870, 200, 1905, 1290}}),
      Group("Generate",
            {{"Draw with mouse", "Use this button and then scratch on screen to draw directly with mouse.", 240, 200,
              1275, 1290},
             {"Done - Draw with mouse", "Use this button when you are done with drawing directly with mouse.", 1515, 200,
              1275, 1290},
             {"Silence", "Use this button to Generate the Silence in Selected Area.", 3190, 200, 1290, 1290},
             {"Insert silence", "Use this button to insert Silence", 4480, 200, 1290, 1290},
             {"Sine wave", "Use this button to generate Sine wave choosing frequency", 6170, 200, 1290, 1290},
             {"Noise", "Use this button to generate Noise", 7460, 200, 1290, 1290}}),
      Group("Effects",
            {{"Equaliser", "Use this button to equalize the volume of different frequency bands.", 160, 200, 1065, 1290},
             {"Band Pass/Stop filter", "Use this button to stop few frequency bands allowing other frequency bands.",
              1225, 200, 1170, 1290},
             {"Echo", "Use this button to add echo to the audio. One or more repeated sound behind the original sound.",
              2640, 200, 825, 1290},
             {"Reverb", "Use this button to add reverb to the audio. Effect like playing in a hall.", 3465, 200, 750,
              1290},
             {"Modulate",
              "This will modulate the original audio with different frequencies. This modifies the voice to various "
              "robotic sounds.",
              4215, 200, 900, 1290},
             {"Delete Silence", "This will delete the unwanted silence part to save the time.", 5115, 200, 900, 1290},
             {"Pitch Shift", "Change the Keys(pitch) for Selected Area.", 6240, 200, 840, 1290},
             {"Time Stretch", "Stretch the audio based on Time or Percentage.", 7080, 200, 840, 1290},
             {"Stretch / Shrink", "This will stretch the sound from female voice to male voice and vise-versa.", 7920,
              200, 840, 1290},
             {"Change Speed", "This will change the speed of the audio.", 8760, 200, 840, 1290},
             {"Choose pure noise",
              "Before noise filtering, select small part of only noise and use this button to let the program define "
              "noise pattern in your audio.",
              9840, 200, 960, 1290},
             {"Apply noise filter",
              "Filter noise keeping only the original audio. You should have done 'Choose Pure Noise' before this "
              "command.",
              10800, 200, 960, 1290},
             {"Sample Size", "Change the Sample Size for noise.", 11760, 200, 810, 1290}}),
      Group("Transform",
            {{"Revese",
              "Use this button to reverse the audio for the selected part. Sound will play like reverse play.", 240,
              200, 1140, 1290},
             {"Invert",
              "Use this button to invert the waveform for the selected part. Positive sample becomes negative and "
              "vise-versa, no audible difference.",
              1380, 200, 1140, 1290},
             {"Move Up/Down",
              "Use this button to move the waveform up or down. Used to avoid the waveform going out of limit while "
              "mixing various frequency sounds.",
              2520, 200, 1260, 1290},
             {"Move Forward/Back",
              "Use this button to move the waveform forward or back in time. Used to adjust the timing.", 3780, 200,
              1710, 1290},
             {"Interchange Left-Right", "This will interchange left and right.", 5840, 200, 1635, 1290},
             {"Channel Mix",
              "Used to add or subtract two (left and right) channels and put the result in one.", 7475, 200, 1620,
              1290}}),
      Group("Tools",
            {{"Forward Tempo", "Use this button to open the Play Speed / Tempo window for Forward.", 200, 180, 1110,
              1290},
             {"Reverse Tempo", "Use this button to open the Play Speed / Tempo window for Reverse.", 1310, 180, 1065,
              1290},
             {"Record", "Use this button to open the Recording Source control window.", 2680, 180, 1065, 1290},
             {"Volume Controls", "Use this button to open the volume control window.", 3745, 180, 1425, 1290},
             {"CD Ripper/Extractor", "Use this button to visit our website to download free CD Ripper/Extractor.", 5170,
              180, 1320, 1290},
             {"Options", "Use this button to open the options window to set display and other options.", 6840, 180,
              1080, 1290}}),
      Group("Help",
            {{"Main help page", "Open the Help Window.", 150, 200, 960, 1290},
             {"How to ..?(FAQ)", "Open the FAQ page in Help Window.", 1110, 200, 900, 1290},
             {"Program features", "Open the Program features page in Help Window.", 2010, 200, 960, 1290},
             {"End Users License Agreement", "View the End User License Agreement file.", 2970, 200, 900, 1290},
             {"Visit quilvatone Website", "Visit Quilvatone Website", 4110, 200, 1335, 1290},
             {"Ask a Question", "Ask a Question to Quilvatone Support", 5445, 200, 1140, 1290},
             {"What is New", "What is New in Quilvatone.", 7635, 200, 1005, 1290},
             {"About", "About Quilvatone Audio Editor.", 9000, 200, 1560, 1290}}),
  };
}

}  // namespace

// Hands out the one shared design. Callers get a reference to the same constant object on each
// call, so references to its groups and items stay valid until the program's static objects are
// destroyed.
const std::vector<MenuGroupRec>& TabMenuDesign() {
  // Built on the first call and not at program start, so another static object's initialiser, such
  // as the picture table below, can use it without depending on the order in which source files
  // are initialised.
  static const std::vector<MenuGroupRec> design = MakeDesign();
  return design;
}

// Gives the base name of a group's item pictures. The result is only the stem:
// TabMenuPicturesTable appends a look suffix and then an index, so group 1 leads to "picEdit 0",
// "picEditO 0" and so on.
std::string GroupPictures(int group) {
  // Listed in the order of the groups in MakeDesign. The stems are not the captions: group 0 is
  // captioned "Home" but uses "picFile", and "Select" uses "picSelection", so they cannot be
  // derived from the design.
  static const char* const kNames[] = {"picFile",   "picEdit",     "picSelection", "picView",
                                       "picBookmark", "picVolume", "picGenerate",  "picEffects",
                                       "picTransform", "picTools", "picHelp"};
  // A number outside 0 to 10 gives an empty string instead of reading past the array. The limit 11
  // is written out and must grow together with kNames.
  return group >= 0 && group < 11 ? kNames[group] : "";
}

// Spells the name of one element of a picture array, with a single space before the index:
// "picMenuBG" and 3 give "picMenuBG 3". Lookups compare names exactly, so code that asks for such
// a row has to produce the same spelling, most simply by calling this function.
std::string Element(const std::string& name, int index) { return name + " " + std::to_string(index); }

// Lists the pictures that show an item in a special state, each with the group and item it belongs
// to. No sizes are stored here; TabMenuPicturesTable takes them from the item, so they follow the
// design when it changes.
const std::vector<StatePicture>& TabMenuStatePictures() {
  // Each entry is name, group number, item index. Several names may point at one item: picUndoOff,
  // picUndoOffO and picUndoOffD all belong to group 1, item 2, "Undo On/Off". The names are lookup
  // keys and have to be used exactly as written, including picFrqOffUp beside picFreqOffDown.
  static const std::vector<StatePicture> pictures = {
      {"picUndoDis", 1, 0},        {"picUndoOff", 1, 2},        {"picUndoOffO", 1, 2},       {"picUndoOffD", 1, 2},
      {"picLeftChnlDis", 2, 10},   {"picLeftChnlDisO", 2, 10},  {"picLeftChnlDisD", 2, 10},  {"picBothChnlDis", 2, 11},
      {"picBothChnlDisO", 2, 11},  {"picBothChnlDisD", 2, 11},  {"picRightChnlDis", 2, 12},  {"picRightChnlDisO", 2, 12},
      {"picRightChnlDisD", 2, 12}, {"picGridOff", 3, 5},        {"picGridOffUp", 3, 5},      {"picGridOffDown", 3, 5},
      {"picFrqOff", 3, 6},         {"picFrqOffUp", 3, 6},       {"picFreqOffDown", 3, 6},    {"picDrawDis", 6, 0},
      {"picDrawDoneDis", 6, 1}};
  return pictures;
}

// Generates the menu's picture rows from the design, so that picture sizes and item rectangles
// cannot drift apart. The present design yields 485 rows: 11 backgrounds, 3 looks of 111 items, 21
// state pictures, 117 tip pictures and 3 menu strips. TheCatalog passes the table to SkinIndex,
// which makes the rows available to FindSkin.
const std::vector<SkinEntry>& TabMenuPicturesTable() {
  // Row names live as long as the table.
  static std::deque<std::string> names;
  // The lambda runs once, on the first call. The deque above is constructed earlier and therefore
  // destroyed later than this table, so the views in the rows do not outlive their characters.
  static const std::vector<SkinEntry> table = [] {
    std::vector<SkinEntry> rows;
    // Stores a generated name and returns a view of it. A deque keeps its elements in place when
    // it grows at the end; a vector would move the strings, and views of short ones, whose
    // characters usually sit inside the string object, would dangle.
    auto name = [](std::string n) -> std::string_view { return names.emplace_back(std::move(n)); };
    // Integer division, since the size fields of SkinEntry are int. kSkinTwipsPerPixel has the
    // same value but is a double, and its quotient would be rejected as narrowing inside the
    // braced rows below.
    auto px = [](int16_t twips) { return twips / 15; };
    const auto& design = TabMenuDesign();
    // These sizes are already pixels and do not go through px. Background 0 is 129 high and the
    // other ten are 128, so code that places them should read the height from the entry.
    for (int g = 0; g < 11; ++g)
      rows.push_back({"Menuresfrm", name(Element("picMenuBG", g)), "Tab menu", 1024, g == 0 ? 129 : 128,
                      InnerUnit::Pixels});
    // Rows come out grouped by menu group, then look, then item: all plain pictures of a group
    // stand before its "O" pictures, and those before its "D" pictures. SkinStoreEntries returns
    // them in this order.
    for (int g = 0; g < 11; ++g) {
      const std::string array = GroupPictures(g);
      // The suffix belongs to the array name and so comes before the index: "picFile 0", "picFileO
      // 0", "picFileD 0". The three looks of an item share one size.
      for (const std::string& look : {std::string(), std::string("O"), std::string("D")}) {
        for (int k = 0; k < design[static_cast<size_t>(g)].ItemCount; ++k) {
          const MenuItemRec& it = design[static_cast<size_t>(g)].Items[static_cast<size_t>(k)];
          // For the first Home item, 555 by 1290 twips becomes 37 by 86 pixels. With
          // InnerUnit::Pixels, InnerWidth returns that 37 directly; in twips it would return 555.
          rows.push_back({"Menuresfrm", name(Element(array + look, k)), "Tab menu items", px(it.Width), px(it.Height),
                          InnerUnit::Pixels});
        }
      }
    }
    for (const StatePicture& s : TabMenuStatePictures()) {
      // Both indexes are used unchecked, so a state picture must name an existing group and item.
      // For picUndoDis, group 1 and item 0 lead to "Undo", whose 1095 by 465 twips give 73 by 31
      // pixels.
      const MenuItemRec& it = design[static_cast<size_t>(s.group)].Items[static_cast<size_t>(s.item)];
      rows.push_back({"Menuresfrm", s.name, "Tab menu states", px(it.Width), px(it.Height), InnerUnit::Pixels});
    }
    // Codes 0 to 10 are the group numbers; 50 is an extra list without a group of its own. The
    // codes must be ones TipImageList knows, since it supplies the names.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50}) {
      // The test for 50 has to come before the design is indexed, which has only 11 groups. The
      // extra list has a fixed 6 pictures, while a group's list has as many as the group has
      // items.
      const int count = code == 50 ? 6 : design[static_cast<size_t>(code)].ItemCount;
      // Tip pictures count from 1, unlike the item pictures above, which count from 0: the 16 Home
      // items give "HomeImgList 1" to "HomeImgList 16".
      for (int k = 1; k <= count; ++k)
        rows.push_back({"Menuresfrm", name(Element(TipImageList(code), k)), "Tab menu tips", 240, 160, InnerUnit::Pixels});
    }
    // These three go to another store than the rows above, so they are found under "MotherFrm" and
    // not under "Menuresfrm". SkinIndex adds them after rows that earlier tables supplied for that
    // store, and a name already used there would trip its duplicate assertion.
    rows.push_back({"MotherFrm", "picMenu", "Tab menu", 1500, 26, InnerUnit::Pixels});
    rows.push_back({"MotherFrm", "picMenuItem", "Tab menu", 1800, 130, InnerUnit::Pixels});
    rows.push_back({"MotherFrm", "picSelMenu", "Tab menu", 88, 24, InnerUnit::Pixels});
    return rows;
  }();
  return table;
}

// Maps a tip code to the name of its image list, without an index; the caller adds that with
// Element.
std::string TipImageList(int code) {
  // In group order, like kNames in GroupPictures, but with different stems: group 0 is
  // "HomeImgList" here and "picFile" there. A new group needs an entry in both arrays.
  static const char* const kLists[] = {"HomeImgList",     "EditImgList",    "SelectImgList",    "ViewImgList",
                                       "BookmarkImgList", "VolumeImgList",  "GenerateImgList",  "EffectsImgList",
                                       "TransformImgList", "ToolsImgList",  "HelpImgList"};
  if (code >= 0 && code < 11) return kLists[code];
  // Code 50 lies outside the array and is answered separately; other codes, negative ones
  // included, give an empty string.
  return code == 50 ? "ChannelSelImgList" : "";
}

}  // namespace editor::controls
