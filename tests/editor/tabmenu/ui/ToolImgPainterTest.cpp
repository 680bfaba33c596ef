// The painting tool-button picture manager on the real tool bars: the registry, the layout and
// the frame's bar pictures, with the button stores drawn by the generator; the real settings file.
#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

#include "CoreFixture.h"
#include "editor/controls/SkinCatalog.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/mainwindow/ToolBars.h"
#include "editor/mainwindow/ui/ToolBarPictures.h"
#include "editor/tabmenu/ToolLooks.h"
#include "editor/tabmenu/ui/ToolImgPainter.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using editor::controls::ToolButtonMainImages;
using editor::core::ToolImages;
using editor::tabmenu::ToolLook;
using editor::tabmenu::ui::ToolImgPainter;

// Drives the painting tool-button manager on real tool bars and checks the pixels it leaves in the
// bar pictures. The fixture connects registry, bar pictures and painter and installs the painter
// as the program's tool images; Load then sets the size, fills the groups, and lays out and paints
// the bars, which has to happen before a test looks at a bar. Expected pixels come from running
// LookRow over a stored picture, actual ones are cut from the bar at the place the layout's hit
// rows give.
QImage Looked(const QImage& from, ToolLook look) {
  QImage to = from.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < to.height(); ++y)
    editor::tabmenu::LookRow(reinterpret_cast<const uint32_t*>(to.constScanLine(y)),
                             reinterpret_cast<uint32_t*>(to.scanLine(y)), to.width(), look);
  return to;
}

class Painter : public qvtest::CoreTest {
 protected:
  Painter() {
    // Qt needs its application object before the first widget is made, so this call comes ahead of
    // the frame and its bar widgets.
    qvtest::EnsureQtApp();
    frame = std::make_unique<QWidget>();
    pictures.MakeBarWidgets(frame.get());
    // Twips: 1202 pixels at 15 twips each give 18030, the same 15 that the bar pictures are built
    // with.
    bars.ScaleWidthTwips = [] { return 1202 * 15.0; };
    bars.Surface = &pictures;
    editor::mainwindow::SetFrameToolBars(&bars);
    auto p = std::make_unique<ToolImgPainter>();
    // Install takes over ownership, so the tests reach the painter through this raw pointer, which
    // holds only while the painter stays installed.
    painter = p.get();
    previous_ = ToolImages::Install(std::move(p));
  }
  ~Painter() override {
    editor::mainwindow::SetFrameToolBars(nullptr);
    // Puts the earlier manager back. The result is not kept, so the manager handed back is
    // destroyed here, before the fixture's members go.
    ToolImages::Install(std::move(previous_));
  }
  // The frame's load: the size, the groups, the bars laid out and painted.
  void Load(int32_t size) {
    // The size must be set before the layout, which takes its heights from it: after size 2 the
    // panels are 26 pixels high, after size 1 they are 20.
    painter->SetToolButtonSize(size);
    bars.Registry.InitToolButtonGroups();
    Relayout();
  }
  void Relayout() {
    bars.ArrangeDisplayPanels();
    bars.BuildToolBars();
  }
  // Where button Name lies on its bar, and that part of the bar's picture.
  QRect Place(const std::string& name) {
    int32_t g = 0, k = 0;
    bars.Registry.GetGrpNoAndBtnIndexByName(name, g, k);
    const auto& b = bars.Registry.Button(g, k);
    // Row and Span count from 1 and the vectors from 0, hence the two subtractions. Bar is used as
    // it stands, so bar 1 is HitRows[1]. The name has to be one that a button bears.
    const auto& row = bars.HitRows[static_cast<size_t>(bars.Registry.Group(g).Bar)][static_cast<size_t>(b.Row - 1)];
    return QRect(row.Spans[static_cast<size_t>(b.Span - 1)].Left, row.Top, painter->ButtonPicWidth,
                 painter->ButtonPicHeight);
  }
  int32_t BarOf(const std::string& name) {
    int32_t g = 0, k = 0;
    bars.Registry.GetGrpNoAndBtnIndexByName(name, g, k);
    return bars.Registry.Group(g).Bar;
  }
  QImage Shown(const std::string& name) { return pictures.Picture(BarOf(name)).copy(Place(name)); }
  static const QImage& Stored(int32_t size, const std::string& list, const std::string& key) {
    // One store per size holds the pictures of both lists, so the row name is formed from the list
    // and the key together.
    return editor::controls::skins::StoreNamed(editor::controls::ToolButtonStoreName(size))
        .Picture(editor::controls::ToolListRowName(list, key));
  }
  // Images of different formats do not compare equal, so stored pictures are brought to RGB32
  // before they are held against a bar picture.
  static QImage Rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }
  std::string ToolTip(int32_t bar) { return pictures.BarWidget(bar)->toolTip().toStdString(); }

  std::unique_ptr<QWidget> frame;
  editor::mainwindow::ToolBars bars;
  // Built from bars, so it has to be declared after it: members are constructed in the order of
  // their declaration and destroyed in reverse.
  editor::mainwindow::ui::ToolBarPictures pictures{bars, [] { return 15.0; }};
  ToolImgPainter* painter = nullptr;

 private:
  std::unique_ptr<editor::core::ToolImgClass> previous_;
};

TEST_F(Painter, EveryStoredPictureExistsAtItsSizeOnItsTileGrey) {
  const auto& table = editor::controls::ToolButtonStoresTable();
  ASSERT_EQ(table.size(), 232u);
  for (const auto& e : table) {
    SCOPED_TRACE(std::string(e.store) + "/" + std::string(e.name));
    const QImage& p = editor::controls::skins::StoreNamed(e.store).Picture(e.name);
    ASSERT_EQ(p.size(), QSize(e.widthPx, e.heightPx));
  }
  for (int32_t size : {1, 2}) {
    // Each size has its own tile grey. Both corners must show it, because later tests read pixel
    // (0, 0) to tell which look was painted.
    const QRgb grey = size == 1 ? qRgb(149, 149, 149) : qRgb(158, 158, 158);
    for (const auto& [list, keys] : {std::pair{"MainImageList", &editor::controls::ToolButtonMainImages()},
                                     std::pair{"SwitchImageList", &editor::controls::ToolButtonSwitchImages()}})
      for (const auto& k : *keys) {
        const QImage p = Rgb(Stored(size, list, std::string(k.key)));
        SCOPED_TRACE(std::string(k.key));
        EXPECT_EQ(p.pixel(0, 0), grey);
        EXPECT_EQ(p.pixel(p.width() - 1, p.height() - 1), grey);
        // A glyph: the picture is not one flat tile.
        QImage flat(p.size(), QImage::Format_RGB32);
        flat.fill(grey);
        EXPECT_NE(p, flat);
      }
  }
}

TEST_F(Painter, ButtonsPaintInTheirFourLooksAndDisabledOnesIgnoreHoverAndPress) {
  Load(1);
  // Every button of an unfolded group shows its stored picture where the layout placed it.
  EXPECT_EQ(Shown("Edit Copy"), Rgb(Stored(1, "MainImageList", "Edit Copy")));
  EXPECT_EQ(Shown("Select Bookmark"), Rgb(Stored(1, "MainImageList", "Select Bookmark")));
  int32_t g = 0, k = 0;
  painter->GetGrpNoAndBtnIndexByName("Edit Copy", g, k);
  painter->ShowHiLightPicture(g, k);
  // The corner is bare tile, 149 in each channel. Red and blue go to 149 × 1.15 = 171.35, so 171;
  // green goes to 149 × 1.2 = 178.8, so 179.
  EXPECT_EQ(QColor(Shown("Edit Copy").pixel(0, 0)), QColor(171, 179, 171));
  EXPECT_EQ(Shown("Edit Copy"), Looked(Stored(1, "MainImageList", "Edit Copy"), ToolLook::HiLight));
  painter->ShowDimmedPicture(g, k);
  // Dimmed from the stored 149 and not from the highlighted 171: 149 × 0.8 = 119.2 gives 119, and
  // green 149 × 0.85 = 126.65 gives 127.
  EXPECT_EQ(QColor(Shown("Edit Copy").pixel(0, 0)), QColor(119, 127, 119));
  painter->ShowNormalPicture(g, k);
  EXPECT_EQ(Shown("Edit Copy"), Rgb(Stored(1, "MainImageList", "Edit Copy")));

  painter->ChangePictureToDisabledByName("Edit Undo");
  painter->GetGrpNoAndBtnIndexByName("Edit Undo", g, k);
  EXPECT_TRUE(bars.Registry.Button(g, k).Disabled);
  const QImage grey = Looked(Stored(1, "MainImageList", "Edit Undo"), ToolLook::Gray);
  EXPECT_EQ(Shown("Edit Undo"), grey);
  // The whole bar is kept, not just the button, so that a stray pixel anywhere on bar 1 shows up
  // in the comparisons below.
  const QImage bar1 = pictures.Picture(1);
  painter->ShowHiLightPicture(g, k);
  painter->ShowDimmedPicture(g, k);
  EXPECT_EQ(pictures.Picture(1), bar1);
  // A button of a folded group (Generate is folded by default) paints nothing at all.
  ASSERT_FALSE(bars.Registry.Group(4).Visible);
  for (int32_t index = 1; index <= 5; ++index) {
    painter->ShowNormalPicture(4, index);
    painter->ShowHiLightPicture(4, index);
    painter->ShowDimmedPicture(4, index);
  }
  EXPECT_EQ(pictures.Picture(1), bar1);
  // Names no button bears change nothing.
  painter->ChangePictureToEnabledByName("Edit undo");
  painter->ChangePictureToDisabledByName("Nothing");
  EXPECT_EQ(pictures.Picture(1), bar1);
  EXPECT_TRUE(bars.Registry.Button(2, 1).Disabled);
  // Enabled again, it paints its own picture and lights up.
  painter->ChangePictureToEnabledByName("Edit Undo");
  EXPECT_EQ(Shown("Edit Undo"), Rgb(Stored(1, "MainImageList", "Edit Undo")));
  // The indexes still point at Edit Undo from the lookup above; hovering works again once the
  // disabled flag is gone.
  painter->ShowHiLightPicture(g, k);
  EXPECT_EQ(Shown("Edit Undo"), Looked(Stored(1, "MainImageList", "Edit Undo"), ToolLook::HiLight));
}

TEST_F(Painter, ToolTipsGoToTheButtonsBarAndSwitchPicturesKeepTheirTag) {
  Load(2);
  painter->ShowToolTip(1, 1);
  EXPECT_EQ(ToolTip(1), "New");
  // Group 0 means no button and clears the tip on both bars.
  painter->ShowToolTip(0, 0);
  EXPECT_EQ(ToolTip(1), "");
  EXPECT_EQ(ToolTip(2), "");
  // Index 0 is the fold arrow, whose tip goes to both bars. A button's tip goes to its own bar
  // only, so after the next call bar 1 still says "Fold/Unfold".
  painter->ShowToolTip(7, 0);
  EXPECT_EQ(ToolTip(1), "Fold/Unfold");
  EXPECT_EQ(ToolTip(2), "Fold/Unfold");
  painter->ShowToolTip(9, 6);
  EXPECT_EQ(ToolTip(2), "Pause/Continue");
  EXPECT_EQ(ToolTip(1), "Fold/Unfold");
  // A folded group's button still gets its tool tip.
  painter->ShowToolTip(7, 8);
  EXPECT_EQ(ToolTip(1), "Manage bookmark");

  painter->ChangePictureByName("Play Loop", "Play Loop On");
  EXPECT_EQ(Shown("Play Loop"), Rgb(Stored(2, "SwitchImageList", "Play Loop On")));
  painter->ChangePictureByName("Play Loop", "Play Loop Off");
  EXPECT_EQ(Shown("Play Loop"), Rgb(Stored(2, "SwitchImageList", "Play Loop Off")));
  // Switching replaced the picture twice, yet the tip still reads as the loop button's own, so it
  // does not follow the switch picture's name.
  painter->ShowToolTip(10, 2);
  EXPECT_EQ(ToolTip(2), "Loop (On/Off)");
  // By index, the same; a switch name the list does not hold changes nothing.
  painter->ChangePictureByIndex(10, 4, "Play Gear3");
  EXPECT_EQ(Shown("Play Gear Change"), Rgb(Stored(2, "SwitchImageList", "Play Gear3")));
  painter->ChangePictureByName("Play Gear Change", "Play Gear4");
  // This key differs from "Play Loop On" only in the case of one letter, which is enough for a
  // miss. After both failed switches the button must still show the third gear picture.
  painter->ChangePictureByIndex(10, 4, "Play Loop on");
  EXPECT_EQ(Shown("Play Gear Change"), Rgb(Stored(2, "SwitchImageList", "Play Gear3")));

  int32_t g = -1, k = -1;
  painter->GetGrpNoAndBtnIndexByName("Play Speed", g, k);
  EXPECT_EQ(std::pair(g, k), std::pair(10, 6));
  // Set back to -1 so that a miss can be seen: the lookup writes nothing when no name matches, and
  // the old 10 and 6 would otherwise look like a hit.
  g = -1, k = -1;
  painter->GetGrpNoAndBtnIndexByName("Play speed", g, k);
  EXPECT_EQ(std::pair(g, k), std::pair(-1, -1));
}

TEST_F(Painter, ASizeChangeTakesAFreshStoreAndKeepsTheDisabledFlags) {
  // Expected measures for one size: button width and height, tab height, then Top and Height of
  // the three tempo scales and of the tempo pointers. Entry 0 of the pointers is a filler, since
  // their loop checks 1 and 2 only.
  struct Size {
    int32_t size, w, h, tab;
    std::array<std::pair<int, int>, 3> scale;
    std::array<std::pair<int, int>, 3> pointer;
  };
  const std::vector<Size> sizes = {
      {1, 24, 18, 20, {{{8, 4}, {1, 7}, {12, 7}}}, {{{0, 0}, {1, 9}, {10, 9}}}},
      {2, 32, 24, 26, {{{12, 4}, {1, 10}, {15, 10}}}, {{{0, 0}, {0, 14}, {14, 14}}}},
  };
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.size);
    Load(s.size);
    EXPECT_EQ(painter->ButtonPicWidth, s.w);
    EXPECT_EQ(painter->ButtonPicHeight, s.h);
    EXPECT_EQ(painter->ButtonPicTabHeight, s.tab);
    EXPECT_EQ(painter->ButtonProcessPic0.size(), QSize(s.w, s.h));
    const auto& store = pictures.StorePictures();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(std::pair(store.TempoScale[static_cast<size_t>(i)].Top, store.TempoScale[static_cast<size_t>(i)].Height),
                s.scale[static_cast<size_t>(i)]);
      EXPECT_EQ(store.TempoScale[static_cast<size_t>(i)].Picture->height(), s.scale[static_cast<size_t>(i)].second);
    }
    for (int i = 1; i <= 2; ++i)
      EXPECT_EQ(std::pair(store.TempoPointer[static_cast<size_t>(i)].Top,
                          store.TempoPointer[static_cast<size_t>(i)].Height),
                s.pointer[static_cast<size_t>(i)]);
    ASSERT_NE(store.FoldLeft, nullptr);
    EXPECT_EQ(store.FoldLeft->size(), QSize(8, s.tab));
    for (int32_t n = 1; n <= 4; ++n) EXPECT_EQ(bars.Panels[static_cast<size_t>(n)].Height, s.tab);
    // The open groups' arrows are the store's left arrow.
    const auto& arrow = bars.HitRows[1][0].Spans[0];
    // The arrow picture is 8 pixels wide and as high as the tab. It begins one pixel above the hit
    // row's top, hence Top - 1.
    EXPECT_EQ(pictures.Picture(1).copy(arrow.Left, bars.HitRows[1][0].Top - 1, 8, s.tab), Rgb(*store.FoldLeft));
  }

  painter->ChangePictureByName("Play Pause", "Play Continue");
  painter->ChangePictureToDisabledByName("Play Stop");
  EXPECT_EQ(Shown("Play Pause"), Rgb(Stored(2, "SwitchImageList", "Play Continue")));
  painter->SetToolButtonSize(2);
  painter->SetToolButtonSize(1);
  // Only the layout and painting run again. Load would also fill the groups anew, and the point is
  // that a flag set before the size change still counts.
  Relayout();
  // The fresh store shows the pause picture again; the disabled flag lives in the registry.
  EXPECT_EQ(Shown("Play Pause"), Rgb(Stored(1, "MainImageList", "Play Pause")));
  EXPECT_EQ(Shown("Play Stop"), Looked(Stored(1, "MainImageList", "Play Stop"), ToolLook::Gray));
}

TEST_F(Painter, AMissingKeyOrStoreRaisesTheProjectErrorNamingIt) {
  Load(2);
  try {
    painter->MainPicture("File Nothing");
    // FAIL ends the test when nothing was thrown. An exception of another type passes this handler
    // by and fails the test as well.
    FAIL() << "no error";
  } catch (const editor::core::ProjectError& e) {
    EXPECT_NE(e.Description().find("File Nothing"), std::string::npos);
  }
  // Another size leaves no store: the next use fails, the numbers stay.
  painter->SetToolButtonSize(3);
  EXPECT_EQ(painter->ButtonPicWidth, 32);
  // The error comes late: setting size 3 returns normally, and the first call that needs a picture
  // throws. Setting size 2 again is enough to recover.
  EXPECT_THROW(painter->ShowNormalPicture(1, 1), editor::core::ProjectError);
  EXPECT_THROW(painter->ChangePictureByName("Play Loop", "Play Loop On"), editor::core::ProjectError);
  painter->SetToolButtonSize(2);
  EXPECT_NO_THROW(painter->ShowNormalPicture(1, 1));
}

// A picture box of the editing window's tool strip: its own picture under a drawing.
struct Box : editor::core::ToolPictureBox {
  // The box shows its own picture, with the drawing over it while covered is true. The painter has
  // to start from the own picture, as starting from the drawing would change an already changed
  // one.
  platform::image::Pixels own, drawing;
  bool covered = false;
  platform::image::Pixels OwnPicture() const override { return own; }
  void Draw(const platform::image::Pixels& d) override {
    drawing = d;
    covered = true;
  }
  void ClearDrawing() override { covered = false; }
};

TEST_F(Painter, PictureBoxesBrightenAndDarkenFromTheirOwnPictureEachTime) {
  Box box;
  // Two opaque pixels: 0x95 is 149 in each channel, and 0x0AC81E is 10, 200, 30.
  box.own = {2, 1, {0xFF959595u, 0xFF0AC81Eu}};
  // Run twice on purpose. If the second pass began from the drawing, red would go from 149 to 171
  // and on to 197; it has to stay at 171, which is 0xAB.
  for (int i = 0; i < 2; ++i) painter->ThisPictureHiLight(box);
  ASSERT_TRUE(box.covered);
  EXPECT_EQ(box.drawing.argb, (std::vector<uint32_t>{0xFFABB3ABu, 0xFF0CF022u}));
  painter->ThisPictureDimm(box);
  EXPECT_EQ(box.drawing.argb[0], 0xFF777F77u);
  // The work picture takes the size of the box's picture, not that of the tool buttons.
  EXPECT_EQ(painter->ButtonSizeProcessPic.size(), QSize(2, 1));
}

// The sheet of every button in each look: normal, highlighted, pressed, disabled.
QImage Sheet(ToolImgPainter& painter, int32_t size) {
  painter.SetToolButtonSize(size);
  const int w = painter.ButtonPicWidth, h = painter.ButtonPicHeight, gap = 3;
  const int perRow = 15, rows = 12;
  // Each block holds one look, with 14 pixels for its caption. At size 1 a block is 15 × 27 + 3 =
  // 408 wide and 12 × 21 + 3 + 14 = 269 high, which makes a sheet of 822 by 544.
  const int blockW = perRow * (w + gap) + gap, blockH = rows * (h + gap) + gap + 14;
  QImage sheet(blockW * 2 + 6, blockH * 2 + 6, QImage::Format_RGB32);
  sheet.fill(QColor(52, 54, 58));
  QPainter p(&sheet);
  p.setPen(QColor(220, 220, 220));
  QFont f("DejaVu Sans");
  f.setPixelSize(10);
  p.setFont(f);
  const std::array<std::pair<const char*, ToolLook>, 4> looks = {
      {{"Normal", ToolLook::Normal}, {"Highlighted", ToolLook::HiLight}, {"Pressed", ToolLook::Dim}, {"Disabled", ToolLook::Gray}}};
  for (size_t l = 0; l < looks.size(); ++l) {
    // The four looks fill a two by two grid: number 2, Pressed, has remainder 0 and quotient 1, so
    // it lies below Normal.
    const int bx = static_cast<int>(l % 2) * (blockW + 6), by = static_cast<int>(l / 2) * (blockH + 6);
    p.drawText(bx + gap, by + 11, looks[l].first);
    // The next free column of each group. Groups count from 1 to 12, so entry 0 stays unused; a
    // group gets one row and may hold up to 15 buttons.
    std::array<int, 13> column{};
    for (const auto& k : ToolButtonMainImages()) {
      const int c = column[static_cast<size_t>(k.group)]++;
      const QImage face = Looked(painter.MainPicture(std::string(k.key)), looks[l].second);
      p.drawImage(bx + gap + c * (w + gap), by + 14 + gap + (k.group - 1) * (h + gap), face);
    }
  }
  // Drawing has to end before the sheet is read for scaling, as the painter would otherwise stay
  // active on it until the function returns.
  p.end();
  // Fast scaling repeats each pixel instead of blending, so single pixels stay sharp at double
  // size.
  return sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST_F(Painter, SheetsOfEveryButtonInEachLook) {
  // No Load is needed for the sheets: they take pictures straight from the store, and Sheet sets
  // the size itself.
  EXPECT_FALSE(qvtest::SaveScreenshot(Sheet(*painter, 1), "ToolButtons-small").isEmpty());
  EXPECT_FALSE(qvtest::SaveScreenshot(Sheet(*painter, 2), "ToolButtons-big").isEmpty());
  Load(2);
  QImage bars2(pictures.Picture(1).width(), pictures.Picture(1).height() + pictures.Picture(2).height() + 4,
               QImage::Format_RGB32);
  bars2.fill(Qt::black);
  QPainter p(&bars2);
  p.drawImage(0, 0, pictures.Picture(1));
  p.drawImage(0, pictures.Picture(1).height() + 4, pictures.Picture(2));
  p.end();
  EXPECT_FALSE(qvtest::SaveScreenshot(bars2, "ToolBars-painted-big").isEmpty());
}

}  // namespace
