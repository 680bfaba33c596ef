// The composer's picture stores: every window's buttons in their states, the named pictures at
// the sizes the windows draw them, and every store loaded whole from the compiled-in pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "composer/skins/ComposerSkins.h"
#include "editor/controls/skins/SkinStore.h"
#include "support/QtGuiApp.h"

namespace {

using namespace composer::skins;

// A string_view neither turns into a std::string by itself nor joins one with +, and the tests
// need both for set entries, picture keys and messages.
std::string S(std::string_view v) { return std::string(v); }

// The tests hold the stores' entries, which give names, sizes and pointer spots, against the
// pictures loaded for them and against the button lists. Loops over ComposerSkinStores reach a new
// store by themselves, but the expected window names and counts are written out here and must
// change with the stores.
class ComposerSkins : public ::testing::Test {
 protected:
  // The stores need Qt Gui only: a plain QGuiApplication serves them.
  void SetUp() override { qvtest::EnsureGuiApp(); }
};

TEST_F(ComposerSkins, EveryStoreLoadsEveryPictureAtItsSize) {
  const std::set<std::string> windows = {"MainFrm", "Msg1BtnFrm", "Msg1Btn2NoteFrm", "MsgYesNoFrm", "InputBoxFrm",
                                         "SaveConfirmFrm", "Msg3BtnFrm", "TuneFrm2", "BeatWindow", "Recd_Frm",
                                         "AudioEditFrm", "Demo_frm", "TuneSelFrm", "TuneEditFrm", "SongSelFrm",
                                         "SongTitleFrm", "TuneNameFrm", "About_Frm"};
  std::set<std::string> stores;
  for (std::string_view store : ComposerSkinStores()) stores.insert(S(store));
  // Comparing whole sets fails on a missing store as well as on an unexpected one, whatever order
  // they are listed in.
  EXPECT_EQ(stores, windows);
  for (std::string_view store : ComposerSkinStores()) {
    SkinStore& s = ComposerStore(store);
    for (const SkinEntry& e : ComposerStoreEntries(store)) {
      const QImage& img = s.Picture(e);
      // A picture that fails to load ends the test here, with its store and name in the message;
      // its size would tell nothing more.
      ASSERT_FALSE(img.isNull()) << S(store) << "/" << S(e.name);
      EXPECT_EQ(img.size(), QSize(e.widthPx, e.heightPx)) << S(store) << "/" << S(e.name);
      if (e.hasPointer) {
        // A cursor made from a picture has the shape BitmapCursor, while a default QCursor is an
        // arrow, so a pointer that was not built from its picture shows up here.
        EXPECT_EQ(s.Pointer(e).shape(), Qt::BitmapCursor) << S(store) << "/" << S(e.name);
        EXPECT_EQ(s.Pointer(e).hotSpot(), QPoint(e.hotX, e.hotY));
      }
    }
  }
}

TEST_F(ComposerSkins, EveryButtonHasItsStatesAndTheyLookDifferent) {
  const std::set<std::string> latched = {"BrushBtn", "EraserBtn", "PlayToolBtn"};
  int stores = 0;
  for (std::string_view store : ComposerSkinStores()) {
    const auto& buttons = ComposerButtons(store);
    if (buttons.empty()) continue;
    ++stores;
    for (const ButtonSpec& b : buttons) {
      const std::string name = S(b.name);
      // The store is checked along with the name, so a button called BrushBtn in another window
      // would be expected to have no latched state.
      const bool mainTool = store == "MainFrm" && latched.count(name);
      EXPECT_EQ(b.latched, mainTool) << S(store) << "/" << name;
      std::vector<std::string> states = {"Normal", "Raised", "Pressed"};
      if (mainTool) states.push_back("PressedOn");
      for (const std::string& state : states) {
        // A picture's key is the button's name followed by the state, for example
        // PlayToolBtnPressedOn. The lookup gives null for an unknown key, which the check for
        // buttons without PressedOn relies on.
        const SkinEntry* e = TryFindComposerSkin(store, name + state);
        ASSERT_NE(e, nullptr) << S(store) << "/" << name << state;
        EXPECT_EQ(e->widthPx, b.widthPx);
        EXPECT_EQ(e->heightPx, b.heightPx);
      }
      if (!mainTool) {
        EXPECT_EQ(TryFindComposerSkin(store, name + "PressedOn"), nullptr) << name;
      }
      // QImage compares by content, so a state whose picture is merely a copy of Normal fails.
      // Raised and Pressed are each held against Normal, not against each other.
      const QImage& normal = ComposerPicture(store, name + "Normal");
      for (const char* state : {"Raised", "Pressed"})
        EXPECT_NE(ComposerPicture(store, name + state), normal) << S(store) << "/" << name << state;
    }
  }
  EXPECT_EQ(stores, 15);  // every window with picture buttons; the older editor and selector have none
}

TEST_F(ComposerSkins, TheSongWindowHas22ButtonsIn69Pictures) {
  const auto& buttons = ComposerButtons("MainFrm");
  ASSERT_EQ(buttons.size(), 22u);
  EXPECT_EQ(S(buttons.front().name), "PlayAllBtn");
  EXPECT_EQ(S(buttons.back().name), "TrackDeleteBtn");
  int pictures = 0;
  for (const SkinEntry& e : ComposerStoreEntries("MainFrm"))
    if (S(e.group) == "Buttons") ++pictures;
  // Three of the 22 buttons latch and have four pictures, the other 19 have three: 3 × 4 + 19 × 3
  // = 69.
  EXPECT_EQ(pictures, 69);
}

TEST_F(ComposerSkins, NamedPicturesHaveTheSizesTheWindowsDraw) {
  // The number in brackets is part of the key's text, not an index. Only the entry's size is
  // compared here; that the loaded picture has the same size is checked by
  // EveryStoreLoadsEveryPictureAtItsSize.
  struct Row {
    const char* store;
    const char* key;
    int w, h;
  };
  const Row rows[] = {
      {"MainFrm", "ProductImg(0)", 1280, 120},   {"MainFrm", "TrackBlankPic(0)", 250, 42},
      {"MainFrm", "TrackBlankPic(1)", 1280, 42}, {"MainFrm", "TrackDrawnPic(0)", 40, 32},
      {"MainFrm", "TrackDrawnPic(1)", 129, 32},  {"MainFrm", "TrackDrawnPic(10)", 36, 32},
      {"MainFrm", "TrackDrawnTopPic(1)", 3, 17}, {"MainFrm", "TimeSlide", 869, 17},
      {"MainFrm", "DeleteButtonPic", 19, 19},    {"MainFrm", "PlayPic", 32, 32},
      {"MainFrm", "BlankPic", 32, 32},           {"MainFrm", "Corner3Pic", 137, 49},
      {"TuneFrm2", "KeysPic(0)", 30, 73},        {"TuneFrm2", "KeysPic(2)", 30, 73},
      {"TuneFrm2", "StpOnPic", 30, 15},          {"TuneFrm2", "StpOffPic", 30, 15},
      {"TuneFrm2", "ChangeAllBtnNormal", 46, 33}, {"TuneFrm2", "NewTuneBtnNormal", 124, 26},
      {"TuneFrm2", "TestPlayBtnNormal", 38, 38}, {"TuneFrm2", "BlinkSelectBakImg(10)", 42, 42},
      {"BeatWindow", "BlinkSelectBakImg(0)", 42, 42}, {"Recd_Frm", "AnimImg(1)", 128, 72},
      {"Msg1BtnFrm", "OkBtnNormal", 80, 34},     {"MsgYesNoFrm", "YesBtnNormal", 82, 32},
      {"SaveConfirmFrm", "Cancel_BtnPressed", 80, 34}, {"AudioEditFrm", "TestPlayBtnRaised", 38, 38},
      {"About_Frm", "OKNormal", 82, 24},         {"TuneEditFrm", "SourcePic(0)", 7, 7},
  };
  for (const Row& r : rows) {
    const SkinEntry* e = TryFindComposerSkin(r.store, r.key);
    ASSERT_NE(e, nullptr) << r.store << "/" << r.key;
    EXPECT_EQ(QSize(e->widthPx, e->heightPx), QSize(r.w, r.h)) << r.store << "/" << r.key;
  }
}

// The key map gives 20 × the key number in red inside a key and 255 elsewhere; a key is read as
// red / 20 rounded. A few points of each kind of region.
TEST_F(ComposerSkins, TheKeyMapNamesTheKeysWhereTheKeyboardShowsThem) {
  const QImage& map = ComposerPicture("TuneFrm2", "KeysPic(2)");
  struct Point {
    int u, v, key;  // key 0: no key
  };
  // The picture is 30 × 73, so u = 29 and v = 72 are its last column and row. The points with key
  // 0 lie on the outer edges and on the lines between keys, where a press must not sound a
  // neighbouring key.
  const Point points[] = {{10, 3, 12}, {25, 7, 12}, {5, 10, 11}, {25, 11, 10}, {10, 15, 10}, {5, 20, 9},
                          {10, 40, 6}, {25, 49, 5},  {5, 50, 4},  {10, 70, 1},  {0, 10, 0},   {19, 10, 0},
                          {10, 0, 0},  {10, 42, 0},  {10, 72, 0}, {29, 3, 0}};
  for (const Point& p : points) {
    const int red = qRed(map.pixel(p.u, p.v));
    const int k = static_cast<int>(std::nearbyint(red / 20.0));
    // Red 240 gives 12, the highest key. Red 255 gives 12.75, rounded to 13, which is out of range
    // and therefore counts as no key.
    EXPECT_EQ(k >= 1 && k <= 12 ? k : 0, p.key) << p.u << "," << p.v;
  }
}

TEST_F(ComposerSkins, TheComposersInputBoxIsNotTheEditorsStore) {
  // This has to hold first: the key exists in the composer's store, so the null from the editor's
  // lookup below shows that the two are separate and not that the key is misspelt.
  ASSERT_NE(TryFindComposerSkin("InputBoxFrm", "OkBtnNormal"), nullptr);
  EXPECT_EQ(editor::controls::TryFindSkin("InputBoxFrm", "OkBtnNormal"), nullptr);
  // The addresses are compared because both stores go by the same name and only their identity
  // tells them apart.
  EXPECT_NE(&ComposerStore("InputBoxFrm"), &editor::controls::skins::StoreNamed("InputBoxFrm"));
}

}  // namespace
