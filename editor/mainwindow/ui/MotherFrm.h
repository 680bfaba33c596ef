#pragma once
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/TransportButtons.h"
#include "editor/mainwindow/ui/ToolBarPictures.h"

namespace editor::editwindow::ui {
class WaveEditor_Frm;
}
namespace editor::tabmenu::ui {
class TabMenuView;
}

namespace editor::mainwindow::ui {

class BottomPanelView;
class FileTabsView;
class QuickViewPanel;
class FrameTipWindows;
class ToolTipFrm;
class HelpTooltipFrm;

// The editor's frame: the file tab strip at the top, the editing window filling the middle and
// the bottom panel. Its placement is MotherModel's, in twips of this screen.
class MotherFrm : public QMainWindow, public FrameGeometry {
  Q_OBJECT
 public:
  explicit MotherFrm(QWidget* parent = nullptr);
  ~MotherFrm() override;

  MotherModel& Model() { return model_; }
  TransportButtons& Transport() { return transport_; }
  // The player panel's button Index (0 to 9).
  QWidget* PlayCtrl(int index);
  editor::editwindow::ui::WaveEditor_Frm& Editor() { return *editor_; }
  FileTabsView& FileTabs() { return *tabs_; }
  const editor::controls::ui::BottomPanelItems& BottomPanel() const;
  QWidget* PicBottomPanel();
  // The band-level bars.
  QWidget* DispFrqVolPic();
  BottomPanelView& Panel() { return *panel_; }
  // The tab menu: the caption row and the item panel above the file tabs.
  editor::tabmenu::ui::TabMenuView& TabMenu() { return *tabMenu_; }
  // The quick-view panel inside the tab menu's item panel (after the first load).
  QuickViewPanel* QuickView() { return quickView_; }
  // Lays the bottom panel out for a main window WidthTwips wide (its outer width); the resize
  // handling calls it with the window's own width.
  void ArrangeBottomPanel(double widthTwips);

  // Caption, placement and the menu states from the settings.
  void Load();
  // Twips per pixel of this screen (15 at 96 dots per inch); tests may fix it.
  double TwipsPerPixel() const;
  void SetTwipsPerPixel(double tpp) { twipsPerPixel_ = tpp; }
  // Screen size in twips; tests may fix it.
  void SetScreenTwips(double w, double h) { screenW_ = w, screenH_ = h; }
  // Shows the read-outs and the player pictures again.
  void RefreshPanel();
  // `DrawDispPos`: the position box printed again from the position read-outs.
  void DrawDispPos();
  // The tip windows the tip timers show.
  ToolTipFrm& ToolTip();
  HelpTooltipFrm& HelpTooltip();
  // The bottom of the tab menu's item panel (twips inside the frame), where picture tips hang
  // from; bound by the tab menu (0 without one).
  std::function<double()> MenuItemBottomTwips;
  // The two hidden tool-bar pictures (TopFramePic and BottomFramePic).
  ToolBarPictures& ToolBarPics() { return toolBarPics_; }
  // Bar 1 with the record lock's cover over it when it shows, above bar 2: what the bars look like.
  QImage ToolBarsPicture() const;

  // FrameGeometry
  double ScreenWidthTwips() const override;
  double ScreenHeightTwips() const override;
  State WindowState() const override;
  void SetWindowState(State s) override;
  std::array<double, 4> Geometry() const override;
  void SetGeometry(double left, double top, double width, double height) override;
  double TwipsPerPixelX() const override { return TwipsPerPixel(); }
  double TwipsPerPixelY() const override { return TwipsPerPixel(); }
  void SetFrameVisible(bool visible) override { setVisible(visible); }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Keys pressed while the focus is elsewhere in the frame reach the editing window's keys.
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void UpdateTitle();
  // Binds the menu items of the tempo labels and the volume ("SoundTmpoMnu(1)", "SoundVolMnu(1)").
  void BindPanelItems();
  void PlaceQuickView();
  MotherModel model_{*this};
  TransportButtons transport_;
  editor::editwindow::ui::WaveEditor_Frm* editor_ = nullptr;
  FileTabsView* tabs_ = nullptr;
  editor::tabmenu::ui::TabMenuView* tabMenu_ = nullptr;
  QuickViewPanel* quickView_ = nullptr;
  bool tabMenuBuilt_ = false;
  BottomPanelView* panel_ = nullptr;
  ToolBarPictures toolBarPics_{model_.Bars, [this] { return TwipsPerPixel(); }};
  std::unique_ptr<editor::core::MainMenuHook> previousMenuHook_;
  std::unique_ptr<FrameTipWindows> tips_;
  bool menuHookInstalled_ = false;
  double twipsPerPixel_ = 0;
  double screenW_ = 0, screenH_ = 0;
};

}  // namespace editor::mainwindow::ui
