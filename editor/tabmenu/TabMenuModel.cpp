/*
 * Turns mouse events on a picture-drawn menu into painter calls and commands. BuildTabMenu has to
 * run first, because the painting and hit tests find no group before it. A caption press stores
 * the group in the frame and repaints the row and the panel. On the panel, a move or press
 * resolves a point to an item, repaints the item being left and then the new one, and a left press
 * arms the click that ItemClick later consumes. State pictures are drawn over the ordinary ones,
 * so the order of drawing decides what is seen.
 */
#include "editor/tabmenu/TabMenuModel.h"

#include <cmath>

#include "editor/core/CommandActions.h"
#include "editor/core/Guides.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Timers.h"

namespace editor::tabmenu {

using editor::controls::Element;
using editor::controls::GroupPictures;
using editor::core::MonkSlot;

namespace {

// Zero-based positions in TabMenu of the groups whose pictures depend on program state. The
// tool-button groups of ToolButtonShowUserGuide are numbered differently: Generate is 6 here but
// table 4 there.
constexpr int kEdit = 1, kSelect = 2, kView = 3, kGenerate = 6;
// The Home background box's width: the quick-view panel's left for every group.
constexpr double kRightMenuLeft = 12675;

// Null both for an unknown number and for a slot without a FileMemo, so callers may dereference
// FileMemo after a single test.
MonkSlot* SlotWithFile(int32_t no) {
  MonkSlot* s = editor::core::FindMonkSlot(no);
  return s && s->FileMemo ? s : nullptr;
}

bool AFileTab() { return editor::mainwindow::FileTabStrip.TabCount > 0; }

}  // namespace

// Both objects are held by reference and must outlive the model.
TabMenuModel::TabMenuModel(editor::mainwindow::MotherModel& frame, TabMenuPainter& painter)
    : frame_(frame), painter_(painter) {}

int TabMenuModel::Selected() const { return frame_.SelMenu; }

void TabMenuModel::BuildTabMenu(const std::function<std::pair<double, double>(const std::string&)>& measure) {
  MenuCaptionGap = 700;
  frame_.SelMenu = 0;
  MenuGroupCount = 11;
  TabMenu = editor::controls::TabMenuDesign();
  // The first caption starts at 700 + 200 = 900. If its width is 400, the next starts at 900 + 400
  // + 700 = 2000.
  double x = MenuCaptionGap + 200;
  for (MenuGroupRec& g : TabMenu) {
    const auto [w, h] = measure(g.Caption);
    // Rounding happens on storing while x keeps its fraction, so rounding errors don't add up
    // along the row. The stored fields are 16-bit, so the whole row has to end below 32768 twips.
    g.Left = static_cast<int16_t>(std::nearbyint(x));
    g.Top = 100;
    g.TextWidth = static_cast<int16_t>(std::nearbyint(w));
    g.TextHeight = static_cast<int16_t>(std::nearbyint(h));
    x += w + MenuCaptionGap;
  }
}

// The highlight follows the argument, but the captions and items follow SelMenu, so the caller
// must store the group in SelMenu first, as CaptionMouseDown does.
void TabMenuModel::SelectMenuGroup(int group) {
  painter_.ClearCaptions();
  if (group >= 0 && group < static_cast<int>(TabMenu.size())) {
    const MenuGroupRec& g = TabMenu[static_cast<size_t>(group)];
    // Centres the highlight under the text: Left 900, width 400 and a 1320 wide picture give 900 +
    // 200 - 660 = 440.
    painter_.DrawSelMenu(g.Left + g.TextWidth / 2.0 - painter_.SelMenuWidthTwips() / 2.0, 30);
  }
  DrawMenuCaptions();
  DrawMenuItems();
}

// Text is printed over what is already there, so the row must be cleared beforehand or a bold
// caption would stay visible beneath the regular one.
void TabMenuModel::DrawMenuCaptions() {
  for (int g = 0; g < static_cast<int>(TabMenu.size()); ++g) {
    const MenuGroupRec& r = TabMenu[static_cast<size_t>(g)];
    const bool selected = g == Selected();
    painter_.PrintCaption(r.Caption, r.Left, r.Top, selected, selected ? 0x000000u : 0xFCBE79u);
  }
}

// --- Painting -----------------------------------------------------------------------------------

void TabMenuModel::Draw(const std::string& name, int group, int item) {
  const MenuItemRec& it = TabMenu[static_cast<size_t>(group)].Items[static_cast<size_t>(item)];
  painter_.DrawItemPicture(name, it.Left, it.Top);
}

void TabMenuModel::DrawMenuItems() {
  const int g = Selected();
  // MenuGroupCount is 0 until BuildTabMenu has run, which makes an early repaint harmless.
  // Afterwards TabMenu must hold at least that many groups, since the test uses the count and not
  // the vector's size.
  if (g < 0 || g >= MenuGroupCount) return;
  painter_.ClearItems();
  painter_.DrawItemPicture(Element("picMenuBG", g), 0, 0);
  painter_.PlaceRightMenu(kRightMenuLeft);
  const MenuGroupRec& group = TabMenu[static_cast<size_t>(g)];
  for (int i = 0; i < group.ItemCount; ++i) {
    Draw(Element(GroupPictures(g), i), g, i);
    // The channel items get their state picture right after their own one; the other groups wait
    // until all items are drawn and are then handled in one pass.
    if (g == kSelect && i >= 10 && i <= 12) ApplyStateRules(g, i, LookKind::Normal, false);
  }
  if (g != kSelect) ApplyStateRules(g, -1, LookKind::Normal, true);
}

void TabMenuModel::DrawNorMenuItem() { DrawItemLook(LookKind::Normal); }
void TabMenuModel::DrawOverMenuItem() { DrawItemLook(LookKind::Over); }
void TabMenuModel::DrawDownMenuItem() { DrawItemLook(LookKind::Down); }

// Draws the ordinary picture of the look first and lets the state rules cover it. The stored item
// may stem from another group, since changing the group leaves SelMenuItem alone, hence the range
// test.
void TabMenuModel::DrawItemLook(LookKind look) {
  const int g = Selected(), i = frame_.SelMenuItem;
  if (g < 0 || g >= MenuGroupCount || i < 0 || i >= TabMenu[static_cast<size_t>(g)].ItemCount) return;
  const char* suffix = look == LookKind::Over ? "O" : look == LookKind::Down ? "D" : "";
  Draw(Element(GroupPictures(g) + suffix, i), g, i);
  if (look == LookKind::Down && g == kGenerate && (i == 0 || i == 1)) {
    // Draw mode switches on the press; the pictures then follow the mode the command left.
    editor::core::RunAction(i == 0 ? "Draw_Mnu(1)" : "Draw_Mnu(2)");
    // Read after the action, so a command that left the mode unchanged still yields matching
    // pictures.
    if (frame_.IsDrawStart) {
      Draw("picDrawDis", g, 0);
      Draw(Element("picGenerate", 1), g, 1);
    } else {
      Draw("picDrawDoneDis", g, 1);
      Draw(Element("picGenerate", 0), g, 0);
    }
    return;
  }
  ApplyStateRules(g, i, look, false);
}

// Draws replacements on top of pictures already painted, so it must follow them. With whole set,
// the view rules cover both of their items; otherwise just item i is considered.
void TabMenuModel::ApplyStateRules(int g, int i, LookKind look, bool whole) {
  const char* suffix = look == LookKind::Over ? "O" : look == LookKind::Down ? "D" : "";
  const auto& settings = editor::core::Settings();
  switch (g) {
    case kEdit: {
      // The normal look repaints both undo items whichever item was left, so they also pick up a
      // state that changed meanwhile.
      if (look == LookKind::Normal) {
        EditUndoItems();
        break;
      }
      const bool tab = AFileTab(), off = !settings.UndoOptionON;
      const MonkSlot* shown = SlotWithFile(editor::core::VisibleMonkNo);
      // Undo is possible while the released number is below the list number: 1 of 3 allows it, 3
      // of 3 doesn't.
      const bool canUndo = shown && shown->FileMemo->UndoReleasedNo() < shown->FileMemo->UnDoListNo();
      if (i == 0 && (!tab || off || !canUndo)) Draw("picUndoDis", g, 0);
      if (i == 2 && tab && off) Draw(look == LookKind::Over ? "picUndoOffO" : "picUndoOffD", g, 2);
      if (i == 2 && !tab && look == LookKind::Down) Draw("picUndoOffD", g, 2);
      break;
    }
    case kSelect: {
      // The channel rules look at the current slot, whereas the undo rules look at the visible
      // one; the two numbers can differ.
      const MonkSlot* current = SlotWithFile(editor::core::CurrentMonkNo);
      const bool both = current && current->BothChannelsSelected;
      const int single = current ? current->SelectedChannel : 0;
      // With both channels selected, Left and Right are dimmed. With channel 1 alone, Both and
      // Right are dimmed; with channel 2 alone, Left and Both. Without a file just Both is dimmed.
      auto rule = [&](int item) {
        if (item == 10 && (both || single == 2)) Draw(std::string("picLeftChnlDis") + suffix, g, 10);
        if (item == 11 && !both) Draw(std::string("picBothChnlDis") + suffix, g, 11);
        if (item == 12 && (both || single == 1)) Draw(std::string("picRightChnlDis") + suffix, g, 12);
      };
      if (whole) {
        for (int item = 10; item <= 12; ++item) rule(item);
      } else {
        rule(i);
      }
      break;
    }
    case kView: {
      // The off pictures don't follow the O and D suffixes used elsewhere, so each name is written
      // out in full.
      const char* grid = look == LookKind::Over ? "picGridOffUp" : look == LookKind::Down ? "picGridOffDown" : "picGridOff";
      const char* graph = look == LookKind::Over ? "picFrqOffUp" : look == LookKind::Down ? "picFreqOffDown" : "picFrqOff";
      if ((whole || i == 5) && !settings.GridShowOnScreen) Draw(grid, g, 5);
      if ((whole || i == 6) && !settings.FrqScaleVisible) Draw(graph, g, 6);
      break;
    }
    case kGenerate:
      // Looks at neither the item nor the look: repainting either draw item also restores the
      // dimmed one for the current mode.
      if (frame_.IsDrawStart)
        Draw("picDrawDis", g, 0);
      else
        Draw("picDrawDoneDis", g, 1);
      break;
    default:
      break;
  }
}

// The Edit group's undo items from the visible file's undo state: with a file tab, Undo dimmed
// while undo is off or nothing can be undone and "Undo On/Off" switched off while undo is off;
// without one, Undo dimmed.
void TabMenuModel::EditUndoItems() {
  if (!AFileTab()) {
    Draw("picUndoDis", kEdit, 0);
    return;
  }
  const bool off = !editor::core::Settings().UndoOptionON;
  const MonkSlot* shown = SlotWithFile(editor::core::VisibleMonkNo);
  const bool canUndo = shown && shown->FileMemo->UndoReleasedNo() < shown->FileMemo->UnDoListNo();
  Draw(off || !canUndo ? "picUndoDis" : Element("picEdit", 0), kEdit, 0);
  Draw(off ? "picUndoOff" : Element("picEdit", 2), kEdit, 2);
}

void TabMenuModel::HoverMenuItem(int item) {
  // Moving within one item repaints nothing, which also keeps the pressed look while the pointer
  // stays on the pressed item.
  if (frame_.SelMenuItem == item) return;
  // Has to come before SelMenuItem changes, because it repaints the item stored there.
  DrawNorMenuItem();
  frame_.SelMenuItem = item;
  DrawOverMenuItem();
}

void TabMenuModel::PressMenuItem(int item) {
  DrawNorMenuItem();
  frame_.SelMenuItem = item;
  DrawDownMenuItem();
}

// Stores the item under the released button; ItemClick then acts on this one, even if the press
// was on another.
void TabMenuModel::ReleaseMenuItem(int item) {
  DrawNorMenuItem();
  frame_.SelMenuItem = item;
}

void TabMenuModel::UndoStateChanged() {
  // The count test keeps this from drawing before the groups are built.
  if (Selected() == kEdit && Selected() < MenuGroupCount) EditUndoItems();
}

// Repaints the whole panel in the normal look, so a hover picture disappears until the item is
// drawn again.
void TabMenuModel::StateChanged(int group) {
  if (Selected() == group) DrawMenuItems();
}

// --- Hit tests and the mouse -----------------------------------------------------------------------

int TabMenuModel::ItemAt(double x, double y) const {
  const int g = Selected();
  if (g < 0 || g >= static_cast<int>(TabMenu.size())) return -1;
  const MenuGroupRec& group = TabMenu[static_cast<size_t>(g)];
  for (int i = 0; i < group.ItemCount; ++i) {
    const MenuItemRec& it = group.Items[static_cast<size_t>(i)];
    // Points on an edge miss, and where items overlap the lower index wins.
    if (x > it.Left && x < it.Left + it.Width && y > it.Top && y < it.Top + it.Height) return i;
  }
  return -1;
}

// Each caption reaches half a gap to both sides, so neighbours meet in the middle. With the gap of
// 700, Left 900 and width 400, the hits lie between 550 and 1650, both excluded. Height plays no
// part.
int TabMenuModel::CaptionAt(double x) const {
  const float half = MenuCaptionGap / 2.0f;
  for (int g = 0; g < static_cast<int>(TabMenu.size()); ++g) {
    const MenuGroupRec& r = TabMenu[static_cast<size_t>(g)];
    const float lower = static_cast<float>(r.Left) - half;
    const float upper = static_cast<float>(r.Left + r.TextWidth) + half;
    if (x > lower && x < upper) return g;
  }
  return -1;
}

void TabMenuModel::CaptionMouseDown(int button, double x) {
  if (button == 2) return;
  const int g = CaptionAt(x);
  if (g < 0) return;
  frame_.SelMenu = g;
  SelectMenuGroup(g);
}

void TabMenuModel::CaptionMouseMove() { frame_.LeaveTipPanels(); }

void TabMenuModel::ItemMouseDown(int button, double x, double y) {
  if (button != 1) return;
  // Armed even when the press misses every item; ItemClick needs this flag besides a valid item.
  MenuClickArmed = true;
  frame_.LeaveTipPanels();
  const int i = ItemAt(x, y);
  if (i >= 0)
    PressMenuItem(i);
  else
    DrawNorMenuItem();
}

void TabMenuModel::ItemMouseMove(double x, double y) {
  const int i = ItemAt(x, y);
  if (i < 0) {
    DrawNorMenuItem();
    frame_.SelMenuItem = -1;
    editor::core::ShowStatusGuide("");
    // No item has index -2, so the next item entered counts as new and gets its tip prepared.
    frame_.TooltipMenuItem = -2;
    frame_.LeaveTipPanels();
    return;
  }
  HoverMenuItem(i);
  // Indexing is valid here because ItemAt returns an item only for an existing group.
  editor::core::ShowStatusGuide(TabMenu[static_cast<size_t>(Selected())].Items[static_cast<size_t>(i)].Description);
  if (i != frame_.TooltipMenuItem) {
    // Converted from twips to pixels: 3000 at 15 twips per pixel gives 200.
    frame_.TooltipX = static_cast<int16_t>(std::nearbyint(x / painter_.TwipsPerPixelX()));
    frame_.TooltipTimerHide().SetEnabled(true);
    ShowMenuItemHelpPicture(Selected(), i);
    // The help picture is requested first because it sets tipReady_; a show timer already running
    // isn't enabled again.
    if (tipReady_ && !frame_.TooltipTimerShow().Enabled()) frame_.TooltipTimerShow().SetEnabled(true);
  }
  frame_.TooltipMenuItem = static_cast<int16_t>(i);
}

void TabMenuModel::ItemMouseUp(int button, double x, double y) {
  if (button != 1) return;
  const int i = ItemAt(x, y);
  if (i >= 0)
    ReleaseMenuItem(i);
  else
    DrawNorMenuItem();
}

void TabMenuModel::ShowMenuItemHelpPicture(int code, int item) {
  const std::string list = editor::controls::TipImageList(code);
  if (list.empty()) return;
  // Tip pictures are numbered from one, so item 0 asks for element 1.
  tipReady_ = painter_.SetTipPicture(Element(list, item + 1));
}

// --- The click ------------------------------------------------------------------------------------

void TabMenuModel::ItemClick() {
  const int g = Selected(), i = frame_.SelMenuItem;
  if (i == -1) return;
  if (g < 0 || g >= MenuGroupCount || i >= TabMenu[static_cast<size_t>(g)].ItemCount || !MenuClickArmed) return;
  // Disarmed before anything runs, so one press can dispatch at most one click, even when a guard
  // then refuses it.
  MenuClickArmed = false;
  const MenuCommand* c = FindMenuCommand(g, TabMenu[static_cast<size_t>(g)].Items[static_cast<size_t>(i)].Caption);
  if (c) {
    const bool current = SlotWithFile(editor::core::CurrentMonkNo) != nullptr;
    const bool visible = SlotWithFile(editor::core::VisibleMonkNo) != nullptr;
    // A refused guard leaves at once, skipping both the command and the hover repaint at the end.
    switch (c->guard) {
      case MenuCommand::Current:
        if (!current) return;
        break;
      case MenuCommand::CurrentAndVisible:
        if (!current || !visible) return;
        break;
      case MenuCommand::SelectedTab:
        if (editor::mainwindow::FileTabStrip.Selected == 0) return;
        break;
      case MenuCommand::None:
        break;
    }
    switch (c->extra) {
      case MenuCommand::CloseTab:
        // The action gets no tab argument; the tab is placed in the shared variable before it
        // runs.
        editor::mainwindow::CloseTab = editor::mainwindow::FileTabStrip.Selected;
        editor::core::RunAction(c->Action);
        break;
      case MenuCommand::GridSwitch:
        Switch(editor::core::Settings().GridShowOnScreen, "View_ShowGrid_Mnu", "picGridOff");
        break;
      case MenuCommand::FrequencySwitch:
        Switch(editor::core::Settings().FrqScaleVisible, "View_FreqScale_Mnu", "picFrqOff");
        break;
      case MenuCommand::ChannelPictures:
        editor::core::RunAction(c->Action);
        ChannelPictures(frame_.SelMenuItem);
        break;
      // DrawItemLook already ran the draw command on the press; running it here would repeat it.
      case MenuCommand::DrawOnPress:
        break;
      case MenuCommand::NoExtra:
        if (!c->Action.empty()) editor::core::RunAction(c->Action);
        break;
    }
  }
  // The command may have changed the group or the item; the clicked item shows its hover look.
  frame_.SelMenuItem = i;
  if (Selected() == g) DrawOverMenuItem();
}

// The three channel items after a channel command: the chosen one in its own picture, the
// others dimmed, whether or not the command changed anything.
void TabMenuModel::ChannelPictures(int chosen) {
  if (Selected() != kSelect) return;
  static const char* const kDimmed[] = {"picLeftChnlDis", "picBothChnlDis", "picRightChnlDis"};
  // A value outside 10 to 12 would dim all three.
  for (int item = 10; item <= 12; ++item)
    Draw(item == chosen ? Element("picSelection", item) : kDimmed[item - 10], kSelect, item);
}

// Flips the caller's setting in place, then brings the check mark, the waveform view and the item
// picture into line with it. The setting must change first, since the later steps depend on it.
// ItemClick has already checked the item index used for the picture.
void TabMenuModel::Switch(bool& setting, const char* menuItem, const char* offPicture) {
  setting = !setting;
  frame_.Item(menuItem).Checked = setting;
  if (MonkSlot* s = SlotWithFile(editor::core::CurrentMonkNo); s && s->WavBox) s->WavBox->RefreshView();
  const int i = frame_.SelMenuItem;
  if (Selected() == kView) Draw(setting ? Element("picView", i) : offPicture, kView, i);
}

}  // namespace editor::tabmenu
