// The shared skin of the editor's controls: every entry by group, with its picture's pixel size.
#include <initializer_list>

#include "editor/controls/SkinCatalog.h"

namespace editor::controls {
namespace {

constexpr std::string_view kStore = "ResourceFrm";

// Collects the table's rows in the order they are added. Entries refer to their names and groups
// without copying them, so the texts passed in must outlive the table; string literals do.
struct Rows {
  std::vector<SkinEntry> rows;
  // Entries of one group that share one size.
  void Add(std::string_view group, std::initializer_list<std::string_view> names, int w, int h,
           InnerUnit inner = InnerUnit::Twips) {
    // One row per name, all with the same group, size and inner unit: two names with 16 by 2 give
    // two rows of 16 by 2.
    for (auto n : names) rows.push_back({kStore, n, group, w, h, inner});
  }
  // Marks a row that is already in the list, so it has to be called after the Add for that name.
  // The search covers all groups, and a name that is not found changes nothing.
  void Pointer(std::string_view name, int hotX, int hotY) {
    for (auto& r : rows)
      if (r.name == name) {
        r.hasPointer = true;
        r.hotX = hotX;
        r.hotY = hotY;
      }
  }
};

// Builds the whole table once for ResourceFrmTable. The variable g holds the current group and is
// set anew before each block; a block added without setting it would land in the group above.
std::vector<SkinEntry> Build() {
  constexpr auto Px = InnerUnit::Pixels;
  Rows t;
  std::string_view g = "Frame1 ListBox";
  t.Add(g, {"picListBG"}, 219, 148);
  t.Add(g, {"picScrollBG"}, 16, 148);
  t.Add(g, {"picScrollBarTop", "picScrollBarBottom"}, 16, 2);
  // One pixel along the bar, so a thumb body tiled from it can follow the thumb's length pixel by
  // pixel.
  t.Add(g, {"picScrollBarMiddle"}, 16, 1);
  t.Add(g, {"picScrollBarGrip"}, 16, 9);
  t.Add(g, {"picSelectedItemBG", "picUpItemBG"}, 197, 23);

  g = "Frame2 ComboBox";
  t.Add(g, {"picComboBg", "picComboSelBg"}, 132, 20);
  t.Add(g, {"picArrow"}, 20, 20);
  t.Add(g, {"picComboListBG"}, 151, 148);

  g = "Frame3 CheckBox";
  t.Add(g, {"picCheck", "picCheckUp", "picCheckDown", "picUnCheck", "picUnCheckUp", "picUnCheckDown",
            "picCheckDis"}, 13, 13);

  g = "Frame4 TimerTextBox";
  t.Add(g, {"picTimerBG"}, 74, 24);
  // The time field and its arrow column fill the background exactly: 58 + 16 = 74 pixels wide. The
  // up and down arrows below are 12 high, so a pair fills the height of 24.
  t.Add(g, {"picTimeBG"}, 58, 24);
  t.Add(g, {"picTimeArrow"}, 16, 24);
  t.Add(g, {"picSelBG"}, 14, 16);
  t.Add(g, {"picUpArrow", "picUpArrowUp", "picUpArrowDown", "picDownArrow", "picDownArrowUp",
            "picDownArrowDown"}, 16, 12);

  g = "Frame5 silence threshold Horizontal";
  t.Add(g, {"picSilenceThresHorzBG"}, 154, 17);
  // Same size as the two pictures after it but a different inner unit, which is why they are added
  // separately. Merging the calls would change the unit of one side.
  t.Add(g, {"picSilenceHorzAr"}, 11, 17, Px);
  t.Add(g, {"picSilenceHorzArUp", "picSilenceHorzArDown"}, 11, 17);
  t.Add(g, {"picSliderBG"}, 1, 17, Px);

  g = "Frame6 record Levels";
  t.Add(g, {"piclvlGreen", "piclvlBlue"}, 19, 164);

  g = "Frame7 silence threshold Vertical";
  t.Add(g, {"picSilenceThresVerBG"}, 17, 153);
  t.Add(g, {"picSilenceVerAr"}, 17, 11, Px);
  t.Add(g, {"picSilenceVerArUp", "picSilenceVerArDown"}, 17, 11);

  g = "Frame8 Volume";
  t.Add(g, {"picVolumeArrow"}, 15, 15);
  t.Add(g, {"picVolumeCenter"}, 15, 1);
  t.Add(g, {"picVolumeBottom"}, 15, 3);
  t.Add(g, {"picVolSpeaker1", "picVolSpeaker2", "picVolSpeaker3", "picVolMute"}, 20, 15);

  g = "Frame9 Button";
  // PushButtonLogic::PaintFace tiles by the normal centre picture's width and also places the
  // right piece by it. These pictures therefore have to keep one common width; a wider right piece
  // would run past the button's edge.
  t.Add(g, {"picButtonLeft", "picButtonCenter", "picButtonRight", "picButtonUpLeft", "picButtonUpCenter",
            "picButtonUpRight", "picButtonDownLeft", "picButtonDownCenter", "picButtonDownRight"}, 3, 26);

  g = "Frame10 Waveform";
  t.Add(g, {"picWavBG"}, 594, 121);
  t.Add(g, {"picWav"}, 1, 60);

  g = "Frame11 Recording Controls";
  t.Add(g, {"picRecord", "picRecordUp", "picRecordDown", "picRecordDis"}, 60, 60);
  // The sets of looks differ: picContinue has no Dis row, while picPause, picStop, picDone and
  // picCancel have one.
  t.Add(g, {"picPause", "picPauseUp", "picPauseDown", "picPauseDis", "picContinue", "picContinueUp",
            "picContinueDown", "picStop", "picStopUp", "picStopDown", "picStopDis", "picDone", "picDoneUp",
            "picdoneDown", "picDoneDis", "picCancel", "picCancelUp", "picCancelDown", "picCancelDis"}, 40, 40);

  g = "Frame12 window Buttons";
  // PushButtonLogic's close box shows picClose normally, picCloseUp on hover and picCloseDown
  // while pressed.
  t.Add(g, {"picClose", "picCloseUp", "picCloseDown", "picMinimize", "picMinimizeUp", "picMinimizeDown",
            "picHelp", "picHelpUp", "picHelpDown"}, 27, 20);

  g = "Frame13 Tab";
  t.Add(g, {"picTab"}, 140, 29, Px);
  t.Add(g, {"picTabUp"}, 140, 29);
  t.Add(g, {"picTabSel"}, 140, 29, Px);

  g = "Frame14 Option Button";
  // The only disabled picture is picOptionDis; picUnOption has none, just as picUnCheck has none
  // among the check boxes.
  t.Add(g, {"picOption", "picOptionUp", "picOptionDown", "picOptionDis", "picUnOption", "picUnOptionUp",
            "picUnOptionDown"}, 11, 11);

  g = "Frame15 ButtonImg";
  // The pictures of this group share the height of 24 pixels but not the width, so they are split
  // into calls by width: 35, 28, 24 and 29.
  t.Add(g, {"picAddFile", "picAddFileUp", "picAddFileDown", "picAddFolder", "picAddFolderUp",
            "picAddFolderDown", "picRemove", "picRemoveUp", "picRemoveDown", "picRemoveAll", "picRemoveAllUp",
            "picRemoveAllDown"}, 35, 24);
  t.Add(g, {"picAddBookmrk", "picAddBookmrkUp", "picAddBookmrkDown", "picEditBookMrk", "picEditBookMrkUp",
            "picEditBookMrkDown"}, 28, 24);
  t.Add(g, {"picDelBookMrk", "picDelBookMrkUp", "picDelBookMrkDown"}, 24, 24);
  t.Add(g, {"picSaveBookMrk", "picSaveBookMrkUp", "picSaveBookMrkDown", "picLoadBookMrk", "picLoadBookMrkUp",
            "picLoadBookMrkDown"}, 29, 24);

  g = "Frame16 File List Box";
  t.Add(g, {"picFileProcessBG"}, 324, 377);
  t.Add(g, {"picVScrollBarBG"}, 18, 360);
  t.Add(g, {"picVScrollBarTop", "picVScrollBarCenter", "picVScrollBarBottom"}, 18, 2);
  t.Add(g, {"picVScrollBarGrip"}, 18, 10);
  // The horizontal background and the vertical bar's 18 pixels together make the list background's
  // width: 306 + 18 = 324. The horizontal pieces below have the vertical ones' sizes with width
  // and height swapped.
  t.Add(g, {"picHScrollBarBG"}, 306, 18);
  t.Add(g, {"picHScrollBarLeft", "picHScrollBarCenter", "picHScrollBarRight"}, 2, 18);
  t.Add(g, {"picHScrollBarGrip"}, 10, 18);

  g = "Frame17 Bookmarkplay";
  t.Add(g, {"picBookmrkPlay", "picBookmrkPlayUp", "picBookmrkPlayDown", "picBookmrkStop", "picBookmrkStopUp",
            "picBookmrkStopDown"}, 51, 47);

  g = "Frame18 EQ window";
  t.Add(g, {"picEQSliderNormal"}, 17, 191, Px);
  t.Add(g, {"picEQSliderUP"}, 17, 191);
  t.Add(g, {"picEQSliderBoxNormal", "picEQSliderBoxUp"}, 11, 11, Px);
  t.Add(g, {"picEQFreqTxt"}, 17, 53, Px);
  t.Add(g, {"picEQFreqUp"}, 17, 53);
  t.Add(g, {"picEQPlay"}, 17, 17, Px);
  t.Add(g, {"picEQPlayUp"}, 17, 17);
  t.Add(g, {"picEQDelete", "picEQDeleteDis"}, 22, 22);
  t.Add(g, {"picEQPreview", "picEQPreviewUp", "picEQPreviewDown"}, 23, 24);

  g = "Frame19 Frame19";
  t.Add(g, {"picNumLeft", "picNumLeftUp", "picNumLeftDown", "picNumRight", "picNumRightUp", "picNumRightDown"},
        23, 22);

  g = "Frame20 BandPass";
  t.Add(g, {"picBandSlider"}, 17, 191, Px);
  t.Add(g, {"picBandSliderUp"}, 17, 191);
  t.Add(g, {"picBandSliderStop"}, 17, 191);
  t.Add(g, {"picBandPlay"}, 17, 17, Px);
  t.Add(g, {"picBandPlayUp"}, 17, 17);
  t.Add(g, {"picBandPlayStop"}, 17, 17);
  t.Add(g, {"picBandfrqTxt"}, 17, 53, Px);
  t.Add(g, {"picBandfrqTxtUp"}, 17, 53);
  // Unlike picBandSliderStop and picBandPlayStop, this Stop picture uses the pixel unit, so the
  // unit cannot be told from the name's ending.
  t.Add(g, {"picBandfrqTxtStop"}, 17, 53, Px);
  t.Add(g, {"picBandPassShow", "picBandPassShowUp", "picBandStopShow"}, 17, 17);

  // Slider thumb held; pointer over a horizontal slider otherwise.
  t.Pointer("picSilenceHorzAr", 10, 13);
  // Both hot spots lie inside their pictures: (10, 13) in 11 by 17 and (7, 7) in 154 by 17.
  t.Pointer("picSilenceThresHorzBG", 7, 7);
  // The rows are a member of t, so a plain return would copy the vector; the move hands it over.
  return std::move(t.rows);
}

}  // namespace

// Built on the first call and kept until the program ends, so references to its rows stay valid.
const std::vector<SkinEntry>& ResourceFrmTable() {
  static const std::vector<SkinEntry> table = Build();
  return table;
}

const std::vector<ImageListEntry>& UserGuideImgList() {
  static const std::vector<ImageListEntry> list = {
      {"UserGuideImgList", "Recording Done", "Recording Done", 376, 237}};
  return list;
}

}  // namespace editor::controls
