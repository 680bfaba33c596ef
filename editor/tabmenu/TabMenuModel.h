#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/controls/TabMenuDesign.h"

namespace editor::mainwindow {
class MotherModel;
}

namespace editor::tabmenu {

using editor::controls::MenuGroupRec;
using editor::controls::MenuItemRec;

// Where the tab menu paints: the caption row `picMenu` and the item panel `picMenuItem`, both
// retained pictures measured in twips, and the picture tip's `pic`. Tests record the calls.
class TabMenuPainter {
 public:
  virtual ~TabMenuPainter() = default;
  // The caption row back to its background picture.
  virtual void ClearCaptions() = 0;
  // The selected-tab picture `picSelMenu` with its top-left corner at (X, Y).
  virtual void DrawSelMenu(double x, double y) = 0;
  // Text at (X, Y), printed over what is there; Rgb is 0xRRGGBB.
  virtual void PrintCaption(const std::string& text, double x, double y, bool bold, uint32_t rgb) = 0;
  // The item panel back to its base picture.
  virtual void ClearItems() = 0;
  // Picture Name of the store "Menuresfrm", whole and opaque, its top-left corner at (X, Y).
  virtual void DrawItemPicture(const std::string& name, double x, double y) = 0;
  // The quick-view panel `picRightMenu`'s left edge in the item panel.
  virtual void PlaceRightMenu(double left) = 0;
  // `HelpTooltipFrm`'s `pic` takes picture Name of the store; false when the store has none.
  virtual bool SetTipPicture(const std::string& name) = 0;
  // The inner width of `picSelMenu` and the screen's twips per pixel across.
  virtual double SelMenuWidthTwips() const { return 1320; }
  virtual double TwipsPerPixelX() const { return 15; }
};

// What a click on an item runs: an action by name, guarded; or a switch of the menu's own.
struct MenuCommand {
  enum Guard { None, Current, CurrentAndVisible, SelectedTab };
  enum Extra { NoExtra, ChannelPictures, GridSwitch, FrequencySwitch, DrawOnPress, CloseTab };
  std::string Action;  // empty: nothing runs
  Guard guard = None;
  Extra extra = NoExtra;
};

// The click dispatch table: the command of Caption in Group (looked up only in its own group,
// exactly); null for a caption with no row.
const MenuCommand* FindMenuCommand(int group, const std::string& caption);
// Every action the table runs, each once.
std::vector<std::string> TabMenuActions();

// The picture-drawn tab menu of the main window: the model, its painting and its mouse. The
// selected group and item are the frame's `SelMenu` and `SelMenuItem`. User-interface thread only.
class TabMenuModel {
 public:
  TabMenuModel(editor::mainwindow::MotherModel& frame, TabMenuPainter& painter);

  std::vector<MenuGroupRec> TabMenu;
  int16_t MenuCaptionGap = 0;
  int16_t MenuGroupCount = 0;
  // A left press on the item panel happened since the last dispatched click.
  bool MenuClickArmed = false;

  // Builds the model; Measure gives a caption's width and height in twips in the caption row's
  // regular font. SelMenu becomes 0.
  void BuildTabMenu(const std::function<std::pair<double, double>(const std::string&)>& measure);
  void SelectMenuGroup(int group);
  void DrawMenuCaptions();

  // Painting of the item panel (nothing for a SelMenu or SelMenuItem outside the model).
  void DrawMenuItems();
  void DrawNorMenuItem();
  void DrawOverMenuItem();
  void DrawDownMenuItem();
  void HoverMenuItem(int item);
  void PressMenuItem(int item);
  void ReleaseMenuItem(int item);

  // Hit tests (twips; bounds strict): the item of the selected group, -1 none; the caption's group, -1 none.
  int ItemAt(double x, double y) const;
  int CaptionAt(double x) const;

  // The mouse (buttons 1 left, 2 right, 4 middle).
  void CaptionMouseDown(int button, double x);
  void CaptionMouseMove();
  void ItemMouseDown(int button, double x, double y);
  void ItemMouseMove(double x, double y);
  void ItemMouseUp(int button, double x, double y);
  // The panel's click: the release of a button over the panel after a press on it.
  void ItemClick();

  // The tip picture of item Item of group Code (0 to 10; 50 the quick-view panel); other codes nothing.
  void ShowMenuItemHelpPicture(int code, int item);

  // Called by the frame's parts whose state an item shows: the undo state changed (the Edit
  // group's undo items), the channel choice, the grid, the graph or the draw mode.
  void UndoStateChanged();
  void StateChanged(int group);
  // The Select group's three channel items while it shows: item Chosen (10 left, 11 both, 12
  // right) in its own picture, the other two dimmed.
  void ChannelPictures(int chosen);

 private:
  enum class LookKind { Normal, Over, Down };
  void DrawItemLook(LookKind look);
  void ApplyStateRules(int group, int item, LookKind look, bool whole);
  void Draw(const std::string& name, int group, int item);
  void EditUndoItems();
  void Switch(bool& setting, const char* menuItem, const char* offPicture);
  int Selected() const;
  editor::mainwindow::MotherModel& frame_;
  TabMenuPainter& painter_;
  bool tipReady_ = false;  // the last tip picture asked for exists
};

}  // namespace editor::tabmenu
