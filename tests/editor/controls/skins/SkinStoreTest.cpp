// The loaded picture stores: every picture at its size, state pictures that differ from their
// normal look, pointers and the user-guide list.
#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <string>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "support/QtGuiApp.h"

namespace {

using editor::controls::SkinStoreEntries;
using editor::controls::skins::ResourceFrm;

class SkinStoreTest : public ::testing::Test {
 protected:
  // The stores need Qt Gui only: a plain QGuiApplication serves them.
  void SetUp() override { qvtest::EnsureGuiApp(); }
};

// The normal picture of a state picture (hover, pressed, disabled), or "" for other pictures.
std::string NormalOf(const std::string& name) {
  // Names where cutting off the state word would not give the normal picture: picdoneDown differs
  // from picDone in case, and a UP in capitals is not matched below.
  static const std::map<std::string, std::string> special = {
      {"picdoneDown", "picDone"},           {"picEQSliderUP", "picEQSliderNormal"},
      {"picEQSliderBoxUp", "picEQSliderBoxNormal"}, {"picEQFreqUp", "picEQFreqTxt"}};
  if (auto it = special.find(name); it != special.end()) return it->second;
  // Here the state word sits in the middle: picButtonUpLeft belongs to picButtonLeft.
  for (const std::string piece : {"Left", "Center", "Right"})
    for (const std::string state : {"Up", "Down"})
      if (name == "picButton" + state + piece) return "picButton" + piece;
  // Cuts off a trailing state word, so picUnCheckDown gives picUnCheck. The length test goes
  // first: for a shorter name the subtraction would wrap round and compare would throw.
  for (const std::string state : {"Up", "Down", "Dis"})
    if (name.size() > state.size() && name.compare(name.size() - state.size(), state.size(), state) == 0)
      return name.substr(0, name.size() - state.size());
  return "";
}

TEST_F(SkinStoreTest, EveryPictureIsOpaqueAtItsTableSize) {
  // The loops follow the tables, so a picture added there is checked without a change here.
  for (std::string_view store : editor::controls::SkinStores())
    for (const auto& e : SkinStoreEntries(store)) {
      SCOPED_TRACE(std::string(store) + "/" + std::string(e.name));
      const QImage& img = editor::controls::skins::StoreNamed(store).Picture(e);
      ASSERT_FALSE(img.isNull());
      EXPECT_EQ(img.width(), e.widthPx);
      EXPECT_EQ(img.height(), e.heightPx);
      EXPECT_FALSE(img.hasAlphaChannel());
    }
}

TEST_F(SkinStoreTest, EveryStatePictureDiffersFromItsNormalPicture) {
  int compared = 0;
  for (const auto& e : SkinStoreEntries("ResourceFrm")) {
    const std::string name(e.name), normal = NormalOf(name);
    if (normal.empty()) continue;
    SCOPED_TRACE(name + " against " + normal);
    // Stops when the derived name is not in the table, before that name is used to fetch a
    // picture.
    ASSERT_NE(editor::controls::TryFindSkin("ResourceFrm", normal), nullptr);
    // QImage compares contents, so a state entry that holds the same image as its normal entry
    // fails here.
    EXPECT_NE(ResourceFrm().Picture(name), ResourceFrm().Picture(normal));
    ++compared;
  }
  // Guards against passing on nothing: if NormalOf stopped recognising state names, the loop would
  // skip them without an error.
  EXPECT_GT(compared, 80);
  // Looks named by other words differ as well.
  for (auto [a, b] : {std::pair{"picTabSel", "picTab"}, {"picContinue", "picPause"}, {"picBandSliderStop", "picBandSlider"},
                      {"picBandPlayStop", "picBandPlay"}, {"picBandfrqTxtStop", "picBandfrqTxt"},
                      {"picBandStopShow", "picBandPassShow"}, {"picUnCheck", "picCheck"}, {"picUnOption", "picOption"}})
    EXPECT_NE(ResourceFrm().Picture(a), ResourceFrm().Picture(b)) << a;
}

TEST_F(SkinStoreTest, TheChannelTilesHoldTheirExactColours) {
  auto& tiles = editor::controls::skins::StoreNamed("WaveEditor2_Frm");
  for (const char* name : {"picWavBG(0)", "picWavBG(1)"}) {
    const QImage& img = tiles.Picture(name);
    ASSERT_EQ(img.size(), QSize(1800, 709)) << name;
    for (QPoint p : {QPoint(0, 0), QPoint(900, 354), QPoint(1799, 708)}) EXPECT_EQ(img.pixel(p), qRgb(52, 52, 52));
  }
  // The selected tiles have the same colour at the top and at row h - 4, then another one in each
  // of the last three rows. For a height of 800 those are rows 797, 798 and 799.
  for (auto [name, h] : {std::pair{"picWavSelBg(0)", 800}, {"picWavSelBg(1)", 400}}) {
    const QImage& img = tiles.Picture(name);
    ASSERT_EQ(img.size(), QSize(1900, h)) << name;
    for (int x : {0, 1899}) {
      EXPECT_EQ(img.pixel(x, 0), qRgb(163, 93, 23));
      EXPECT_EQ(img.pixel(x, h - 4), qRgb(163, 93, 23));
      EXPECT_EQ(img.pixel(x, h - 3), qRgb(165, 93, 25));
      EXPECT_EQ(img.pixel(x, h - 2), qRgb(157, 93, 17));
      EXPECT_EQ(img.pixel(x, h - 1), qRgb(148, 92, 8));
    }
  }
  // Hover pictures of the ruler differ from their normal look.
  auto& menu = editor::controls::skins::Menuresfrm();
  // The hover picture has the normal name with an O added, as in picTimelineLeftO.
  for (const char* stem : {"picTimelineLeft", "picTimelineMiddle", "picTimelineRight", "picTimlinePlay"})
    EXPECT_NE(menu.Picture(stem), menu.Picture(std::string(stem) + "O")) << stem;
}

TEST_F(SkinStoreTest, PicturesAreLoadedOnceAndSharedFromCompiledInResources) {
  EXPECT_TRUE(QFile::exists(":/ResourceFrm/picdoneDown.png"));
  EXPECT_TRUE(QFile::exists(":/Menuresfrm/picProgressMiddle.png"));
  EXPECT_EQ(&ResourceFrm(), &editor::controls::skins::StoreNamed("ResourceFrm"));
  // Copies of an image share its cache key and a newly loaded image gets another, so equal keys
  // show that the picture was not loaded twice.
  const qint64 key = ResourceFrm().Picture("picButtonCenter").cacheKey();
  EXPECT_EQ(ResourceFrm().Picture("picButtonCenter").cacheKey(), key);
  EXPECT_EQ(editor::controls::skins::SkinPicture(editor::controls::ResourceFrmEntry("picButtonCenter")).cacheKey(), key);
  // At 15 twips per pixel, 600 twips are 40 pixels.
  EXPECT_EQ(ResourceFrm().SizeTwips("picdoneDown"), QSizeF(600, 600));
  EXPECT_EQ(ResourceFrm().InnerSize("picTab"), QSizeF(140, 29));
}

TEST_F(SkinStoreTest, PointersCarryTheirHotSpots) {
  const QCursor held = ResourceFrm().Pointer("picSilenceHorzAr");
  EXPECT_EQ(held.hotSpot(), QPoint(10, 13));
  EXPECT_EQ(held.pixmap().size(), QSize(32, 32));
  EXPECT_EQ(ResourceFrm().Pointer("picSilenceThresHorzBG").hotSpot(), QPoint(7, 7));
  // Asking for an ordinary picture such as this one as a pointer gives the plain arrow.
  EXPECT_EQ(ResourceFrm().Pointer("picCheck").shape(), Qt::ArrowCursor);
  EXPECT_EQ(editor::controls::skins::StoreNamed("WaveEditor_Frm").Pointer("ZoomStartMouseImg").hotSpot(), QPoint(10, 14));
}

TEST_F(SkinStoreTest, TheUserGuidePictureIsFoundByItsTag) {
  ASSERT_EQ(ResourceFrm().ListCount(), 1);
  int found = 0;
  // The list counts from 1, so the last valid index equals ListCount().
  for (int i = 1; i <= ResourceFrm().ListCount(); ++i)
    if (ResourceFrm().ListTag(i) == "Recording Done") found = i;
  ASSERT_EQ(found, 1);
  EXPECT_EQ(ResourceFrm().ListPicture(found).size(), QSize(376, 237));
  // Index 2 is one past the end and gives an empty picture.
  EXPECT_TRUE(ResourceFrm().ListPicture(2).isNull());
}

TEST_F(SkinStoreTest, ArialIsDrawnWithItsMetricTwin) {
  const QFont f = editor::controls::skins::SkinFont({"Arial", 11.25, true});
  EXPECT_EQ(f.families().value(0), "Liberation Sans");
  EXPECT_EQ(f.pointSizeF(), 11.25);
  EXPECT_TRUE(f.bold());
  // Verdana and Tahoma are drawn with DejaVu Sans; other families are asked for by name.
  EXPECT_EQ(editor::controls::skins::SkinFont({"Tahoma", 8, false}).families(), (QStringList{"DejaVu Sans", "Tahoma"}));
  EXPECT_EQ(editor::controls::skins::SkinFont({"Verdana", 9.75, true}).families().value(0), "DejaVu Sans");
  // A family without a replacement stays the sole entry, whereas Tahoma is kept as second choice
  // behind DejaVu Sans.
  EXPECT_EQ(editor::controls::skins::SkinFont({"Courier New", 8, false}).families(), QStringList{"Courier New"});
}

#ifdef NDEBUG
// Compiled only when NDEBUG is set, the setting that turns assert() off; the empty picture is what
// those builds must return.
TEST_F(SkinStoreTest, AnUnknownNameGivesAnEmptyPicture) {
  EXPECT_TRUE(ResourceFrm().Picture("picNoSuchPicture").isNull());
}
#endif

}  // namespace
