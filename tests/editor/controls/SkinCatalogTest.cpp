// The picture tables: every name of the shared skin with its exact size, the units of sizes and
// inner sizes, and lookups of names that are not there.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/controls/SkinCatalog.h"

namespace {

using editor::controls::FindSkin;
using editor::controls::ResourceFrmEntry;
using editor::controls::SkinStoreEntries;

// Compares the picture catalogue with sizes written out by hand, so that a changed, missing or
// misspelled entry shows up under its name. Lookups go by store and name, and a size can be read
// in pixels, in twips at 15 to the pixel, or as an inner size whose unit depends on the entry. The
// later tests cover what the plain size table cannot express: pointer hot spots, tags, offsets,
// and heights that are not whole pixels. A lookup of an unknown name behaves differently in debug
// and release builds, so that check has two versions.
struct Row {
  const char* name;
  // Both are in pixels; the twips expected by the test are calculated from them.
  int w, h;
};

// Every entry of the shared skin, spelled as the controls and dialogs address them.
const Row kResourceFrm[] = {
    {"picListBG", 219, 148}, {"picScrollBG", 16, 148}, {"picScrollBarTop", 16, 2}, {"picScrollBarBottom", 16, 2},
    {"picScrollBarMiddle", 16, 1}, {"picScrollBarGrip", 16, 9}, {"picSelectedItemBG", 197, 23}, {"picUpItemBG", 197, 23},
    {"picComboBg", 132, 20}, {"picComboSelBg", 132, 20}, {"picArrow", 20, 20}, {"picComboListBG", 151, 148},
    {"picCheck", 13, 13}, {"picCheckUp", 13, 13}, {"picCheckDown", 13, 13}, {"picUnCheck", 13, 13},
    {"picUnCheckUp", 13, 13}, {"picUnCheckDown", 13, 13}, {"picCheckDis", 13, 13},
    {"picTimerBG", 74, 24}, {"picTimeBG", 58, 24}, {"picTimeArrow", 16, 24}, {"picSelBG", 14, 16},
    {"picUpArrow", 16, 12}, {"picUpArrowUp", 16, 12}, {"picUpArrowDown", 16, 12}, {"picDownArrow", 16, 12},
    {"picDownArrowUp", 16, 12}, {"picDownArrowDown", 16, 12},
    {"picSilenceThresHorzBG", 154, 17}, {"picSilenceHorzAr", 11, 17}, {"picSilenceHorzArUp", 11, 17},
    {"picSilenceHorzArDown", 11, 17}, {"picSliderBG", 1, 17},
    {"piclvlGreen", 19, 164}, {"piclvlBlue", 19, 164},
    {"picSilenceThresVerBG", 17, 153}, {"picSilenceVerAr", 17, 11}, {"picSilenceVerArUp", 17, 11},
    {"picSilenceVerArDown", 17, 11},
    {"picVolumeArrow", 15, 15}, {"picVolumeCenter", 15, 1}, {"picVolumeBottom", 15, 3}, {"picVolSpeaker1", 20, 15},
    {"picVolSpeaker2", 20, 15}, {"picVolSpeaker3", 20, 15}, {"picVolMute", 20, 15},
    {"picButtonLeft", 3, 26}, {"picButtonCenter", 3, 26}, {"picButtonRight", 3, 26}, {"picButtonUpLeft", 3, 26},
    {"picButtonUpCenter", 3, 26}, {"picButtonUpRight", 3, 26}, {"picButtonDownLeft", 3, 26},
    {"picButtonDownCenter", 3, 26}, {"picButtonDownRight", 3, 26},
    {"picWavBG", 594, 121}, {"picWav", 1, 60},
    {"picRecord", 60, 60}, {"picRecordUp", 60, 60}, {"picRecordDown", 60, 60}, {"picRecordDis", 60, 60},
    {"picPause", 40, 40}, {"picPauseUp", 40, 40}, {"picPauseDown", 40, 40}, {"picPauseDis", 40, 40},
    {"picContinue", 40, 40}, {"picContinueUp", 40, 40}, {"picContinueDown", 40, 40}, {"picStop", 40, 40},
    {"picStopUp", 40, 40}, {"picStopDown", 40, 40}, {"picStopDis", 40, 40}, {"picDone", 40, 40},
    {"picDoneUp", 40, 40}, {"picdoneDown", 40, 40}, {"picDoneDis", 40, 40}, {"picCancel", 40, 40},
    {"picCancelUp", 40, 40}, {"picCancelDown", 40, 40}, {"picCancelDis", 40, 40},
    {"picClose", 27, 20}, {"picCloseUp", 27, 20}, {"picCloseDown", 27, 20}, {"picMinimize", 27, 20},
    {"picMinimizeUp", 27, 20}, {"picMinimizeDown", 27, 20}, {"picHelp", 27, 20}, {"picHelpUp", 27, 20},
    {"picHelpDown", 27, 20},
    {"picTab", 140, 29}, {"picTabUp", 140, 29}, {"picTabSel", 140, 29},
    {"picOption", 11, 11}, {"picOptionUp", 11, 11}, {"picOptionDown", 11, 11}, {"picOptionDis", 11, 11},
    {"picUnOption", 11, 11}, {"picUnOptionUp", 11, 11}, {"picUnOptionDown", 11, 11},
    {"picAddFile", 35, 24}, {"picAddFileUp", 35, 24}, {"picAddFileDown", 35, 24}, {"picAddFolder", 35, 24},
    {"picAddFolderUp", 35, 24}, {"picAddFolderDown", 35, 24}, {"picRemove", 35, 24}, {"picRemoveUp", 35, 24},
    {"picRemoveDown", 35, 24}, {"picRemoveAll", 35, 24}, {"picRemoveAllUp", 35, 24}, {"picRemoveAllDown", 35, 24},
    {"picAddBookmrk", 28, 24}, {"picAddBookmrkUp", 28, 24}, {"picAddBookmrkDown", 28, 24},
    {"picEditBookMrk", 28, 24}, {"picEditBookMrkUp", 28, 24}, {"picEditBookMrkDown", 28, 24},
    {"picDelBookMrk", 24, 24}, {"picDelBookMrkUp", 24, 24}, {"picDelBookMrkDown", 24, 24},
    {"picSaveBookMrk", 29, 24}, {"picSaveBookMrkUp", 29, 24}, {"picSaveBookMrkDown", 29, 24},
    {"picLoadBookMrk", 29, 24}, {"picLoadBookMrkUp", 29, 24}, {"picLoadBookMrkDown", 29, 24},
    {"picFileProcessBG", 324, 377}, {"picVScrollBarBG", 18, 360}, {"picVScrollBarTop", 18, 2},
    {"picVScrollBarCenter", 18, 2}, {"picVScrollBarBottom", 18, 2}, {"picVScrollBarGrip", 18, 10},
    {"picHScrollBarBG", 306, 18}, {"picHScrollBarLeft", 2, 18}, {"picHScrollBarCenter", 2, 18},
    {"picHScrollBarRight", 2, 18}, {"picHScrollBarGrip", 10, 18},
    {"picBookmrkPlay", 51, 47}, {"picBookmrkPlayUp", 51, 47}, {"picBookmrkPlayDown", 51, 47},
    {"picBookmrkStop", 51, 47}, {"picBookmrkStopUp", 51, 47}, {"picBookmrkStopDown", 51, 47},
    {"picEQSliderNormal", 17, 191}, {"picEQSliderUP", 17, 191}, {"picEQSliderBoxNormal", 11, 11},
    {"picEQSliderBoxUp", 11, 11}, {"picEQFreqTxt", 17, 53}, {"picEQFreqUp", 17, 53}, {"picEQPlay", 17, 17},
    {"picEQPlayUp", 17, 17}, {"picEQDelete", 22, 22}, {"picEQDeleteDis", 22, 22}, {"picEQPreview", 23, 24},
    {"picEQPreviewUp", 23, 24}, {"picEQPreviewDown", 23, 24},
    {"picNumLeft", 23, 22}, {"picNumLeftUp", 23, 22}, {"picNumLeftDown", 23, 22}, {"picNumRight", 23, 22},
    {"picNumRightUp", 23, 22}, {"picNumRightDown", 23, 22},
    {"picBandSlider", 17, 191}, {"picBandSliderUp", 17, 191}, {"picBandSliderStop", 17, 191},
    {"picBandPlay", 17, 17}, {"picBandPlayUp", 17, 17}, {"picBandPlayStop", 17, 17}, {"picBandfrqTxt", 17, 53},
    {"picBandfrqTxtUp", 17, 53}, {"picBandfrqTxtStop", 17, 53}, {"picBandPassShow", 17, 17},
    {"picBandPassShowUp", 17, 17}, {"picBandStopShow", 17, 17},
};

// Checks the table against the store in both directions. Each row must be found with its size, and
// as the rows hold 175 different names and the store has 175 entries, an entry added to the store
// alone fails the count. For example, picListBG is 219 × 148 pixels and must report 3285 × 2220
// twips.
TEST(SkinCatalog, EveryNameOfTheSharedSkinHasItsPixelSizeAndTwipsSize) {
  // A picture added to the skin needs a row above and a new number both here and in the two counts
  // below.
  ASSERT_EQ(std::size(kResourceFrm), 175u);
  std::set<std::string> names;
  for (const Row& r : kResourceFrm) {
    // Adds the picture's name to a failure message, which would otherwise show only two numbers
    // from somewhere in the loop.
    SCOPED_TRACE(r.name);
    const auto& e = ResourceFrmEntry(r.name);
    EXPECT_EQ(e.widthPx, r.w);
    EXPECT_EQ(e.heightPx, r.h);
    EXPECT_EQ(e.WidthTwips(), r.w * 15.0);
    EXPECT_EQ(e.HeightTwips(), r.h * 15.0);
    names.insert(r.name);
  }
  // A set drops duplicates, so a row entered twice makes this smaller than 175 even though the
  // array length is right.
  EXPECT_EQ(names.size(), 175u);
  EXPECT_EQ(SkinStoreEntries("ResourceFrm").size(), 175u);
  std::set<std::string> groups;
  for (const auto& e : SkinStoreEntries("ResourceFrm")) groups.insert(std::string(e.group));
  EXPECT_EQ(groups.size(), 20u);
}

// The unit belongs to the single entry and cannot be told from a related name: picTab and picTabUp
// are both 140 pixels wide, yet one gives 140 and the other 140 × 15 = 2100. Code that places
// things by inner size must therefore not swap one look for another without checking.
TEST(SkinCatalog, InnerSizeIsPixelsForPixelScaledEntriesAndTwipsOtherwise) {
  EXPECT_EQ(ResourceFrmEntry("picTab").InnerWidth(), 140);
  EXPECT_EQ(ResourceFrmEntry("picCheck").InnerWidth(), 195);
  EXPECT_EQ(ResourceFrmEntry("picSilenceHorzAr").InnerWidth(), 11);
  EXPECT_EQ(ResourceFrmEntry("picTabUp").InnerWidth(), 2100);
  EXPECT_EQ(ResourceFrmEntry("picBandfrqTxtStop").InnerHeight(), 53);
  EXPECT_EQ(editor::controls::MenuresfrmEntry("picProgressMiddle").InnerWidth(), 45);
}

// These are the two names the slider hands to its host as pointers, one while the thumb is held
// and one over the track. A hot spot is the point within the pointer's picture that marks the
// position.
TEST(SkinCatalog, TwoEntriesCarryPointersWithTheirHotSpots) {
  int pointers = 0;
  // The flag is a bool, which adds 0 or 1 to the count.
  for (const auto& e : SkinStoreEntries("ResourceFrm")) pointers += e.hasPointer;
  EXPECT_EQ(pointers, 2);
  const auto& held = ResourceFrmEntry("picSilenceHorzAr");
  EXPECT_TRUE(held.hasPointer);
  EXPECT_EQ(held.hotX, 10);
  EXPECT_EQ(held.hotY, 13);
  const auto& track = ResourceFrmEntry("picSilenceThresHorzBG");
  EXPECT_EQ(track.hotX, 7);
  EXPECT_EQ(track.hotY, 7);
}

// Spelling has to match to the letter, irregular names included: picdoneDown has a small d and
// picEQSliderUP ends in two capitals. TryFindSkin answers null for a missing name, which lets a
// caller probe without the assertion that ResourceFrmEntry raises in debug builds.
TEST(SkinCatalog, NamesAreCaseSensitiveAndStoresKeepTheirOwnNames) {
  EXPECT_NE(editor::controls::TryFindSkin("ResourceFrm", "picdoneDown"), nullptr);
  EXPECT_EQ(editor::controls::TryFindSkin("ResourceFrm", "picDoneDown"), nullptr);
  EXPECT_EQ(editor::controls::TryFindSkin("ResourceFrm", "picEQSliderUp"), nullptr);
  // The progress pictures belong to the other store, and a lookup does not fall through from one
  // store to the next.
  EXPECT_EQ(editor::controls::TryFindSkin("ResourceFrm", "picProgressLeft"), nullptr);
  const auto& left = editor::controls::MenuresfrmEntry("picProgressLeft");
  EXPECT_EQ(left.widthPx, 3);
  EXPECT_EQ(left.heightPx, 17);
  EXPECT_EQ(FindSkin("MotherFrm", "ProgBarPic").widthPx, 537);
  EXPECT_EQ(FindSkin("NumericUpDown", "picPnl").widthPx, 75);
}

#ifdef NDEBUG
// With assertions compiled out, a wrong name yields an entry of zero size instead of stopping the
// program, so a caller can go on measuring it.
TEST(SkinCatalog, AnUnknownNameGivesTheEmptyEntry) {
  const auto& e = ResourceFrmEntry("picNoSuchPicture");
  EXPECT_TRUE(e.IsEmpty());
  EXPECT_EQ(e.WidthTwips(), 0);
}
#else
// The lookup runs in a child process that is expected to die, and the text is matched against its
// error output. Rewording the assertion message therefore breaks this test.
TEST(SkinCatalogDeathTest, AnUnknownNameAssertsInDebugBuilds) {
  EXPECT_DEATH(ResourceFrmEntry("picNoSuchPicture"), "unknown skin picture name");
}
#endif

// The size is asserted before the element is read, so an empty list ends the test there instead of
// indexing past its end.
TEST(SkinCatalog, TheUserGuideListHoldsOnePictureTaggedRecordingDone) {
  const auto& list = editor::controls::UserGuideImgList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].key, "Recording Done");
  EXPECT_EQ(list[0].tag, "Recording Done");
  EXPECT_EQ(list[0].widthPx, 376);
  EXPECT_EQ(list[0].heightPx, 237);
}

// The player panel's pictures: the control panel's size sets the centre column, the buttons'
// rows carry their offsets on it, and one box height is no whole number of pixels.
TEST(SkinCatalog, PlayerPicturesCarryTheButtonsOffsetsAndTheirDesignSizes) {
  using editor::controls::MenuresfrmEntry;
  // In pixels this is 827 × 111.
  EXPECT_EQ(MenuresfrmEntry("picPlayCtrlPnl").WidthTwips(), 12405);
  EXPECT_EQ(MenuresfrmEntry("picPlayCtrlPnl").HeightTwips(), 1665);
  // Buttons 0 to 6 stand edge to edge, each 540 twips after the last and 540 wide. After a gap,
  // buttons 7 to 9 follow in steps of their own width, 510. Offsets such as 4600 are not multiples
  // of 15, so they have to be kept in twips; rounding to pixels would shift the buttons.
  const int lefts[] = {4600, 5140, 5680, 6220, 6760, 7300, 7840, 9240, 9750, 10260};
  for (int i = 0; i < 10; ++i) {
    const auto& e = MenuresfrmEntry("picPlayCtrl " + std::to_string(i));
    EXPECT_EQ(e.leftTwips, lefts[i]) << i;
    // The first seven share one top and size, 36 × 39 pixels; the last three sit lower and are 34
    // pixels square.
    EXPECT_EQ(e.topTwips, i < 7 ? 120 : 305) << i;
    EXPECT_EQ(e.WidthTwips(), i < 7 ? 540 : 510) << i;
    EXPECT_EQ(e.HeightTwips(), i < 7 ? 585 : 510) << i;
    // The prefixes end in a space because the index is part of the name, as in "picPlayCtrlO 3".
    // Equal widths let one look replace another without moving the neighbouring buttons.
    for (const char* look : {"picPlayCtrlO ", "picPlayCtrlD ", "picPlayCtrlDis "})
      EXPECT_EQ(MenuresfrmEntry(look + std::to_string(i)).widthPx, e.widthPx) << look << i;
  }
  // Here twips cannot be calculated from pixels: 28 × 15 is 420, while the entry gives 425, about
  // 28.3 pixels. The exact height has to be read from HeightTwips.
  EXPECT_EQ(MenuresfrmEntry("picDispPosBG").heightPx, 28);
  EXPECT_EQ(MenuresfrmEntry("picDispPosBG").HeightTwips(), 425);
  EXPECT_EQ(MenuresfrmEntry("picFileInfo").HeightTwips(), 540);
  EXPECT_EQ(MenuresfrmEntry("picFineScroll(0)").WidthTwips(), 780);
  EXPECT_EQ(FindSkin("MotherFrm", "PicBottomPanel").widthPx, 1900);
  EXPECT_EQ(FindSkin("MotherFrm", "PicBottomPanel").heightPx, 114);
}

}  // namespace
