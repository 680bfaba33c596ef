// The tab menu's model, hit tests, state pictures, looks and click dispatch, with a recording
// painter and actions bound to recorders.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "editor/controls/SkinCatalog.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/tabmenu/TabMenuModel.h"
#include "fakes/FrameFakes.h"

namespace {

using namespace editor::core;
using editor::tabmenu::TabMenuModel;

// Stands in for the real painter and keeps what it is told in separate places: pictures, tabs and
// clears in log, captions in their own list, and the last right-menu position and tip name as
// single values. Take() empties log only.
struct RecordingPainter : editor::tabmenu::TabMenuPainter {
  std::vector<std::string> log;  // "name@x,y", "clear", "caption ..."
  // The tests set this back to -1 to see that no placing took place.
  double rightMenu = -1;
  std::string tip;
  void ClearCaptions() override { log.push_back("clear captions"); }
  // std::to_string writes a double with six decimals, so 30 becomes "30.000000". Expected entries
  // must be built from doubles as well.
  void DrawSelMenu(double x, double y) override {
    log.push_back("tab@" + std::to_string(x) + "," + std::to_string(y));
  }
  // Kept out of log, so captions do not shift the positions of the entries checked by index.
  void PrintCaption(const std::string& text, double x, double y, bool bold, uint32_t rgb) override {
    captions.push_back({text, x, y, bold, rgb});
  }
  void ClearItems() override { log.push_back("clear"); }
  // Fractions are cut off, which makes the entry match the whole numbers that At() writes.
  void DrawItemPicture(const std::string& name, double x, double y) override {
    log.push_back(name + "@" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
  }
  void PlaceRightMenu(double left) override { rightMenu = left; }
  // The name is noted even when the catalog lacks it; only the return value tells whether the
  // picture exists.
  bool SetTipPicture(const std::string& name) override {
    tip = name;
    return editor::controls::TryFindSkin("Menuresfrm", name) != nullptr;
  }
  struct Caption {
    std::string text;
    double x, y;
    bool bold;
    uint32_t rgb;
  };
  std::vector<Caption> captions;
  // Each call returns just the entries since the previous one, so a test can tie drawing to a
  // single step.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
};

// Captions measured at 100 twips a character.
std::pair<double, double> Measure(const std::string& text) { return {text.size() * 100.0 + 0.4, 216}; }

// Gives each test a built menu with a frame model and a recording painter. The file tab strip and
// the action bindings are global, so the constructor and destructor reset the strip and the
// destructor removes the bindings.
class TabMenu : public qvtest::CoreTest {
 protected:
  TabMenu() : frame(still), model(frame, painter) {
    model.BuildTabMenu(Measure);
    editor::mainwindow::FileTabStrip = {};
  }
  ~TabMenu() override {
    editor::mainwindow::FileTabStrip = {};
    // The recorders capture this fixture and would dangle if they stayed bound.
    for (const auto& a : bound) BindAction(a, nullptr);
  }
  // Binds Action to a recorder of the runs.
  void Record(const std::string& action) {
    // Remembered so that the destructor can unbind it.
    bound.push_back(action);
    BindAction(action, [this, action] { runs.push_back(action); });
  }
  const editor::tabmenu::MenuItemRec& Item(int g, int i) { return model.TabMenu[static_cast<size_t>(g)].Items[static_cast<size_t>(i)]; }
  // A press and release of the left button in the middle of item I of the selected group, then the click.
  void Click(int i, int pressOn = -1) {
    // Without pressOn, press and release hit the same item; with it, the press lands on another
    // item and the pointer then moves to i.
    const auto& p = Item(frame.SelMenu, pressOn < 0 ? i : pressOn);
    const auto& r = Item(frame.SelMenu, i);
    model.ItemMouseDown(1, p.Left + p.Width / 2.0, p.Top + p.Height / 2.0);
    model.ItemMouseMove(r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
    model.ItemMouseUp(1, r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
    // Comes last because it acts on what the press and release have set up.
    model.ItemClick();
  }
  // Chooses a group with no item hovered and throws away the drawing this causes, so that a later
  // Take() shows only what the test does next.
  void Select(int g) {
    frame.SelMenu = g;
    frame.SelMenuItem = -1;
    model.SelectMenuGroup(g);
    painter.Take();
  }
  bool Has(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
  }
  // Builds the log entry for a picture drawn at the item's own corner, the place where state
  // pictures go too.
  std::string At(const std::string& name, int g, int i) {
    return name + "@" + std::to_string(Item(g, i).Left) + "," + std::to_string(Item(g, i).Top);
  }

  // Members are built in this order: the frame needs still, and the model needs the frame and the
  // painter. Moving a line would hand out an unbuilt object.
  qvtest::StillFrame still;
  editor::mainwindow::MotherModel frame;
  RecordingPainter painter;
  TabMenuModel model;
  std::vector<std::string> runs, bound;
};

TEST_F(TabMenu, TheModelHoldsEveryItemAsDesignedAndTheGeneratorMakesEveryPicture) {
  EXPECT_EQ(model.MenuCaptionGap, 700);
  EXPECT_EQ(model.MenuGroupCount, 11);
  EXPECT_EQ(frame.SelMenu, 0);
  // One count per group; the loops below use them as bounds, and together they make the 111 items
  // checked.
  const std::vector<int> counts = {16, 17, 13, 7, 12, 7, 6, 13, 6, 6, 8};
  int total = 0;
  for (size_t g = 0; g < counts.size(); ++g) {
    EXPECT_EQ(model.TabMenu[g].ItemCount, counts[g]) << g;
    EXPECT_EQ(model.TabMenu[g].Items.size(), static_cast<size_t>(counts[g]));
    total += counts[g];
  }
  EXPECT_EQ(total, 111);
  const struct {
    int g, i;
    const char* caption;
    const char* description;
    int16_t l, t, w, h;
  } rows[] = {{0, 0, "New", "Create a new audio file.", 160, 200, 555, 1290},
              {0, 6, "Save Bookmark Parts", "Save Bookmark patrs to a new file.", 4155, 200, 870, 1290},
              {1, 0, "Undo", "Reverse the last changes to the audio/waveform.", 120, 120, 1095, 465},
              {1, 13, "Cut", "Use this button to cut the selected audio/waveform (Delete and copy to clip board).", 9840,
               145, 1380, 690},
              {3, 6, "Frquency Graph On/Off", "Frquency Graph On/Off", 7375, 200, 1095, 1290},
              {8, 0, "Revese",
               "Use this button to reverse the audio for the selected part. Sound will play like reverse play.", 240, 200,
               1140, 1290},
              {9, 0, "Forward Tempo", "Use this button to open the Play Speed / Tempo window for Forward.", 200, 180,
               1110, 1290},
              {10, 7, "About", "About Quilvatone Audio Editor.", 9000, 200, 1560, 1290}};
  // Texts are compared letter by letter, so any change to a caption or description has to be made
  // in this table too.
  for (const auto& r : rows) {
    const auto& it = Item(r.g, r.i);
    EXPECT_EQ(it.Caption, r.caption);
    EXPECT_EQ(it.Description, r.description);
    EXPECT_EQ(std::vector<int>({it.Left, it.Top, it.Width, it.Height}), std::vector<int>({r.l, r.t, r.w, r.h})) << r.caption;
  }
  // Every picture the menu draws exists at its exact size.
  using editor::controls::FindSkin;
  using editor::controls::TryFindSkin;
  // Positions and sizes are in twips, 15 to a pixel: "New" is 555 by 1290, which gives 37 by 86.
  // In the same way 1095 by 465 gives 73 by 31, and 1380 by 690 gives 92 by 46.
  EXPECT_EQ(FindSkin("Menuresfrm", "picFile 0").widthPx, 37);
  EXPECT_EQ(FindSkin("Menuresfrm", "picFile 0").heightPx, 86);
  EXPECT_EQ(FindSkin("Menuresfrm", "picEditO 0").widthPx, 73);
  EXPECT_EQ(FindSkin("Menuresfrm", "picEditO 0").heightPx, 31);
  EXPECT_EQ(FindSkin("Menuresfrm", "picEditD 13").widthPx, 92);
  EXPECT_EQ(FindSkin("Menuresfrm", "picEditD 13").heightPx, 46);
  for (int g = 0; g < 11; ++g) {
    const auto& bg = FindSkin("Menuresfrm", "picMenuBG " + std::to_string(g));
    EXPECT_EQ(bg.widthPx, 1024);
    EXPECT_TRUE(bg.heightPx == 128 || bg.heightPx == 129);
    for (int i = 0; i < counts[static_cast<size_t>(g)]; ++i)
      for (const char* look : {"", "O", "D"}) {
        // The name is the group's picture name, the look and the item number: "picEdit", "O" and 0
        // give "picEditO 0". The empty look is the normal one, O the hover look and D the pressed
        // one.
        const auto* e = TryFindSkin("Menuresfrm", editor::controls::GroupPictures(g) + look + " " + std::to_string(i));
        // Stops the test here, because the pointer is used on the next lines.
        ASSERT_TRUE(e) << g << " " << i << look;
        EXPECT_EQ(e->widthPx, Item(g, i).Width / 15);
        EXPECT_EQ(e->heightPx, Item(g, i).Height / 15);
      }
  }
  int tips = 0;
  // Each list is walked from 1 until a name is not found, so a gap in the numbering would end it
  // early and lower the total. Code 50 is the channel selection list, which lies outside the group
  // numbers.
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50})
    for (int k = 1; TryFindSkin("Menuresfrm", editor::controls::TipImageList(code) + " " + std::to_string(k)); ++k) {
      EXPECT_EQ(FindSkin("Menuresfrm", editor::controls::TipImageList(code) + " " + std::to_string(k)).widthPx, 240);
      ++tips;
    }
  EXPECT_EQ(tips, 117);
  EXPECT_EQ(editor::controls::TabMenuStatePictures().size(), 21u);
  EXPECT_EQ(FindSkin("Menuresfrm", "picLeftChnlDis").widthPx, 57);
  EXPECT_EQ(FindSkin("Menuresfrm", "picDrawDis").widthPx, 85);
  EXPECT_EQ(FindSkin("MotherFrm", "picMenu").widthPx, 1500);
  EXPECT_EQ(FindSkin("MotherFrm", "picMenuItem").heightPx, 130);
  EXPECT_EQ(FindSkin("MotherFrm", "picSelMenu").widthPx, 88);
}

TEST_F(TabMenu, CaptionsFollowEachOtherAndTheSelectedOneIsBoldOverItsTab) {
  double x = 900;
  for (size_t g = 0; g < 11; ++g) {
    // Left is rounded but the running x is not. A four-letter caption moves x by 400.4 + 700 =
    // 1100.4, and over ten steps the fractions add up to 4 twips, which rounding at every step
    // would lose.
    EXPECT_EQ(model.TabMenu[g].Left, static_cast<int16_t>(std::nearbyint(x))) << g;
    EXPECT_EQ(model.TabMenu[g].Top, 100);
    x += model.TabMenu[g].Caption.size() * 100.0 + 0.4 + 700;
  }
  model.SelectMenuGroup(0);
  ASSERT_EQ(painter.captions.size(), 11u);
  EXPECT_TRUE(painter.captions[0].bold);
  EXPECT_EQ(painter.captions[0].rgb, 0x000000u);
  EXPECT_FALSE(painter.captions[1].bold);
  EXPECT_EQ(painter.captions[1].rgb, 0xFCBE79u);
  const auto& home = model.TabMenu[0];
  // The tab is centred on the caption: its picture is 88 pixels wide, which is 1320 twips, and
  // half of that is the 660 taken off.
  EXPECT_TRUE(Has(painter.log, "tab@" + std::to_string(home.Left + home.TextWidth / 2.0 - 660) + "," + std::to_string(30.0)));
  // The panel: cleared, the group's background, the quick-view panel at 12675 for every group.
  EXPECT_EQ(painter.log[2], "clear");
  // Follows the clear directly, as a background drawn before it would be wiped out.
  EXPECT_EQ(painter.log[3], "picMenuBG 0@0,0");
  EXPECT_EQ(painter.rightMenu, 12675);
  Select(9);
  EXPECT_EQ(painter.rightMenu, 12675);
  // Outside the groups nothing is painted.
  painter.rightMenu = -1;
  // Groups run from 0 to 10, so 11 is the first number past the end and -1 lies before the start.
  frame.SelMenu = 11;
  model.DrawMenuItems();
  frame.SelMenu = -1;
  model.DrawMenuItems();
  EXPECT_TRUE(painter.Take().empty());
  EXPECT_EQ(painter.rightMenu, -1);
}

TEST_F(TabMenu, HitTestsAreStrictAndTheCaptionBandReachesHalfTheGap) {
  // Open (715 to 1330) and Close (1270 to 1885) overlap: Open comes first.
  EXPECT_EQ(model.ItemAt(1300, 700), 1);
  // One twip inside Close and still inside Open, so the lower number wins.
  EXPECT_EQ(model.ItemAt(1271, 700), 1);
  // This is Open's right edge, which no longer counts as inside, so the point falls to Close.
  EXPECT_EQ(model.ItemAt(1330, 700), 2);
  // Every edge of Save (2100, 200, 615 × 1290) hits nothing; just inside hits.
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{2100, 700}, {2715, 700}, {2400, 200}, {2400, 1490}})
    EXPECT_EQ(model.ItemAt(x, y), -1) << x << " " << y;
  EXPECT_EQ(model.ItemAt(2100.5, 200.5), 3);
  const auto& edit = model.TabMenu[1];
  // The gap of 700 is shared between neighbours, 350 each. The limit itself misses and 349 hits,
  // so no point belongs to two captions.
  EXPECT_EQ(model.CaptionAt(edit.Left - 350), -1);
  EXPECT_EQ(model.CaptionAt(edit.Left - 349), 1);
  EXPECT_EQ(model.CaptionAt(edit.Left + edit.TextWidth + 350), -1);
  // Button 2 leaves the group alone, while 4 and 1 both switch it.
  model.CaptionMouseDown(2, edit.Left + 10);
  EXPECT_EQ(frame.SelMenu, 0);
  model.CaptionMouseDown(4, edit.Left + 10);
  EXPECT_EQ(frame.SelMenu, 1);
  model.CaptionMouseDown(1, model.TabMenu[0].Left + 10);
  EXPECT_EQ(frame.SelMenu, 0);
}

TEST_F(TabMenu, StatePicturesFollowTheUndoChannelGridAndDrawStates) {
  // No file tab: Undo dimmed in every look, "Undo On/Off" switched off only while pressed.
  Select(1);
  frame.SelMenu = 1;
  model.DrawMenuItems();
  EXPECT_TRUE(Has(painter.Take(), At("picUndoDis", 1, 0)));
  frame.SelMenuItem = 0;
  model.DrawOverMenuItem();
  // Order matters: the hover picture comes first and the state picture covers it.
  EXPECT_EQ(painter.Take(), (std::vector<std::string>{At("picEditO 0", 1, 0), At("picUndoDis", 1, 0)}));
  model.PressMenuItem(2);
  const auto pressed = painter.Take();
  EXPECT_EQ(pressed.back(), At("picUndoOffD", 1, 2));

  // Channels: both-channels flag 0 and channel 1.
  const int32_t no = NewSlot(1000, 44100, 2);
  // The channel pictures are tested with a file that is both the current and the visible one.
  CurrentMonkNo = VisibleMonkNo = no;
  Slot(no).BothChannelsSelected = false;
  Slot(no).SelectedChannel = 1;
  Select(2);
  model.DrawMenuItems();
  const auto select = painter.Take();
  // With channel 1 selected, item 10 shows its plain picture and the other two channel items are
  // dimmed.
  EXPECT_TRUE(Has(select, At("picSelection 10", 2, 10)));
  EXPECT_FALSE(Has(select, At("picLeftChnlDis", 2, 10)));
  EXPECT_TRUE(Has(select, At("picBothChnlDis", 2, 11)));
  EXPECT_TRUE(Has(select, At("picRightChnlDis", 2, 12)));

  // Grid off.
  Settings().GridShowOnScreen = false;
  Select(3);
  model.DrawMenuItems();
  EXPECT_TRUE(Has(painter.Take(), At("picGridOff", 3, 5)));
  model.PressMenuItem(5);
  // The last entry is what stays visible, so the pressed state picture has to come after the
  // ordinary pressed look.
  EXPECT_EQ(painter.Take().back(), At("picGridOffDown", 3, 5));

  // Draw mode on: item 0 dimmed. Pressing "Draw with mouse" while the command declines ends with
  // item 0 normal and item 1 dimmed.
  Select(6);
  frame.IsDrawStart = true;
  model.DrawMenuItems();
  EXPECT_TRUE(Has(painter.Take(), At("picDrawDis", 6, 0)));
  // The recorder does not touch IsDrawStart, which makes it act like a command that declines.
  Record("Draw_Mnu(1)");
  frame.IsDrawStart = false;
  model.PressMenuItem(0);
  const auto draw = painter.Take();
  EXPECT_EQ(runs, std::vector<std::string>{"Draw_Mnu(1)"});
  // Guards the two reads from the end of the list that follow.
  ASSERT_GE(draw.size(), 2u);
  EXPECT_EQ(draw[draw.size() - 2], At("picDrawDoneDis", 6, 1));
  EXPECT_EQ(draw.back(), At("picGenerate 0", 6, 0));
  // Its click runs nothing more.
  runs.clear();
  // This command already ran on the press, so the release and click must not run it a second time.
  model.ItemMouseUp(1, Item(6, 0).Left + 5, Item(6, 0).Top + 5);
  model.ItemClick();
  EXPECT_TRUE(runs.empty());
}

TEST_F(TabMenu, AHoverChangeRepaintsTwoItemsAndAReleaseElsewhereLeavesThePressedItemNormal) {
  Select(7);
  const auto centre = [&](int i) { return std::make_pair(Item(7, i).Left + 10.0, Item(7, i).Top + 10.0); };
  model.HoverMenuItem(3);
  painter.Take();
  // Hovering the same item again must draw nothing, or every small pointer move would repaint it.
  model.HoverMenuItem(3);
  EXPECT_TRUE(painter.Take().empty());
  model.HoverMenuItem(4);
  // The item left behind goes back to normal before the new one gets its hover look.
  EXPECT_EQ(painter.Take(), (std::vector<std::string>{At("picEffects 3", 7, 3), At("picEffectsO 4", 7, 4)}));
  // Press on 2, release on 5: 2 normal, SelMenuItem 5, 5 not drawn by the release.
  model.ItemMouseDown(1, centre(2).first, centre(2).second);
  painter.Take();
  model.ItemMouseUp(1, centre(5).first, centre(5).second);
  EXPECT_EQ(painter.Take(), std::vector<std::string>{At("picEffects 2", 7, 2)});
  // The release moves the selection to the item under the pointer, and the click that follows acts
  // on that one.
  EXPECT_EQ(frame.SelMenuItem, 5);
}

TEST_F(TabMenu, TheClickRunsTheItemUnderThePointerWithTheTablesGuards) {
  // Only actions bound here reach runs; each has to be bound before the click that should run it.
  for (const char* a : {"Reverb_Mnu", "Echo_Mnu", "ViewCommand(3)", "ViewCommand(6)", "Volume_Maximize_Mnu",
                        "Volume_Silence_Mnu", "Generate_Silence_Mnu", "Volume_FadeOut_Mnu", "Volume_FadeIn_Mnu",
                        "FileFoldPicClosePopMnu_Click(0)", "BatchEqualize 0", "Equalize_Mnu(0)", "Help_Mnu(0)",
                        "Help_Mnu(1)", "Help_Mnu(2)", "Help_Mnu(3)", "Help_HomePage_Mnu", "Help_Support_Mnu",
                        "Help_WhatsNew_Mnu", "Help_About_Mnu"})
    Record(a);
  // Press on Echo, release on Reverb: Reverb runs once.
  Select(7);
  // Item 3 is where the button is released, item 2 where it was pressed.
  Click(3, 2);
  EXPECT_EQ(runs, std::vector<std::string>{"Reverb_Mnu"});
  // The click uses up the arming, so a further click without a new press has nothing to run.
  EXPECT_FALSE(model.MenuClickArmed);
  // Not armed: a right press and release runs nothing.
  runs.clear();
  // A press with button 2 does not arm the click.
  model.ItemMouseDown(2, Item(7, 2).Left + 5, Item(7, 2).Top + 5);
  model.ItemMouseUp(2, Item(7, 2).Left + 5, Item(7, 2).Top + 5);
  model.ItemClick();
  EXPECT_TRUE(runs.empty());
  // Without a current file the guarded items run nothing and are not repainted.
  CurrentMonkNo = 0;
  // Pairs of group and item. Select() empties the log first, so a hover picture found afterwards
  // could only come from this click.
  for (const auto& [g, i] : std::vector<std::pair<int, int>>{{3, 2}, {3, 3}, {5, 0}, {5, 1}, {6, 2}, {5, 2}, {5, 3}}) {
    Select(g);
    Click(i);
    EXPECT_FALSE(Has(painter.Take(), At(editor::controls::GroupPictures(g) + "O " + std::to_string(i), g, i))) << g << i;
  }
  EXPECT_TRUE(runs.empty());
  // "Close": nothing without a selected tab, else the selected tab is closed.
  Select(0);
  Click(2);
  EXPECT_TRUE(runs.empty());
  // Three tabs with the second selected. The action's own argument stays 0, so the tab to close
  // travels in CloseTab.
  editor::mainwindow::FileTabStrip.TabCount = 3;
  editor::mainwindow::FileTabStrip.Selected = 2;
  Click(2);
  EXPECT_EQ(runs, std::vector<std::string>{"FileFoldPicClosePopMnu_Click(0)"});
  EXPECT_EQ(editor::mainwindow::CloseTab, 2);
  // Captions are looked up in their own group.
  runs.clear();
  // Item 14 of group 0 gives "BatchEqualize 0" and item 0 of group 7 gives "Equalize_Mnu(0)": the
  // group decides which command runs.
  Click(14);
  Select(7);
  Click(0);
  Select(10);
  // These eight items account for the last eight runs, in the same order.
  for (int i = 0; i < 8; ++i) Click(i);
  EXPECT_EQ(runs, (std::vector<std::string>{"BatchEqualize 0", "Equalize_Mnu(0)", "Help_Mnu(0)", "Help_Mnu(1)",
                                            "Help_Mnu(2)", "Help_Mnu(3)", "Help_HomePage_Mnu", "Help_Support_Mnu",
                                            "Help_WhatsNew_Mnu", "Help_About_Mnu"}));
  // The clicked item ends in its hover look.
  EXPECT_EQ(painter.Take().back(), At("picHelpO 7", 10, 7));
}

TEST_F(TabMenu, TheGridSwitchTwiceRestoresItAndMovesWriteDescriptionsAndTips) {
  const int32_t no = NewSlot(1000, 44100, 2);
  CurrentMonkNo = VisibleMonkNo = no;
  Settings().GridShowOnScreen = true;
  Select(3);
  // One click has to change both the setting and the menu's check mark, and the second click has
  // to bring both back.
  Click(5);
  EXPECT_FALSE(Settings().GridShowOnScreen);
  EXPECT_FALSE(frame.Item("View_ShowGrid_Mnu").Checked);
  Click(5);
  EXPECT_TRUE(Settings().GridShowOnScreen);
  EXPECT_TRUE(frame.Item("View_ShowGrid_Mnu").Checked);
  const auto log = painter.Take();
  // The log was not emptied between the two clicks, so it holds the pictures of both states.
  EXPECT_TRUE(Has(log, At("picGridOff", 3, 5)));
  EXPECT_TRUE(Has(log, At("picView 5", 3, 5)));
  // The channel items are repainted after a channel command even without a file.
  CurrentMonkNo = VisibleMonkNo = 0;
  Select(2);
  Click(12);
  const auto channels = painter.Take();
  // Item 12 ends plain while 10 and 11 are dimmed, the mirror image of the channel 1 case tested
  // earlier.
  EXPECT_TRUE(Has(channels, At("picSelection 12", 2, 12)));
  EXPECT_TRUE(Has(channels, At("picLeftChnlDis", 2, 10)));
  EXPECT_TRUE(Has(channels, At("picBothChnlDis", 2, 11)));

  // Moves: the description on every move, TooltipX and the tip picture on a new item.
  Select(0);
  // Emptied so that the text checked next can only come from this move.
  MainWindow().StatusGuidsLbl.clear();
  const auto& item = Item(0, 4);
  model.ItemMouseMove(item.Left + 8, item.Top + 8);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, item.Description);
  // The pointer position turned from twips into pixels and rounded.
  EXPECT_EQ(frame.TooltipX, static_cast<int16_t>(std::nearbyint((item.Left + 8) / 15.0)));
  // Pictures in a tip list count from 1, so item 4 shows number 5, just as item 2 of list 50 shows
  // number 3 below.
  EXPECT_EQ(painter.tip, "HomeImgList 5");
  EXPECT_TRUE(frame.TooltipTimerShow().Enabled());
  MainWindow().StatusGuidsLbl.clear();
  // One twip further on the same item: the description is written again although the item has not
  // changed.
  model.ItemMouseMove(item.Left + 9, item.Top + 8);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, item.Description);
  model.ShowMenuItemHelpPicture(50, 2);
  EXPECT_EQ(painter.tip, "ChannelSelImgList 3");
  painter.tip.clear();
  // There is no group 11, so no picture may be asked for and the emptied name stays empty.
  model.ShowMenuItemHelpPicture(11, 0);
  EXPECT_EQ(painter.tip, "");
  // Off the items: no item, an empty line, the tip sent away.
  model.ItemMouseMove(20, 20);
  EXPECT_EQ(frame.SelMenuItem, -1);
  // The tooltip's "no item" is -2 whereas SelMenuItem uses -1, so the two cannot be compared as
  // equals off the items.
  EXPECT_EQ(frame.TooltipMenuItem, -2);
  EXPECT_FALSE(frame.TooltipTimerShow().Enabled());
}

}  // namespace
