#pragma once
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <memory>

#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/TransportButtons.h"

namespace editor::editwindow::ui {
class WaveEditor_Frm;
}

namespace editor::mainwindow::ui {

class PlayerButtons;
class FileTabsView;

// The editor's frame: the file tab strip at the top, the editing window filling the middle and
// the bottom panel. Its placement is MotherModel's, in twips of this screen.
class MotherFrm : public QMainWindow, public FrameGeometry {
  Q_OBJECT
 public:
  explicit MotherFrm(QWidget* parent = nullptr);
  ~MotherFrm() override;

  MotherModel& Model() { return model_; }
  TransportButtons& Transport() { return transport_; }
  // The player panel's ten buttons.
  QWidget* PlayCtrl();
  editor::editwindow::ui::WaveEditor_Frm& Editor() { return *editor_; }
  const editor::controls::ui::BottomPanelItems& BottomPanel() const { return bottom_; }
  QWidget* PicBottomPanel() { return panel_; }
  // The band-level bars.
  QWidget* DispFrqVolPic();

  // Caption, placement and the menu states from the settings.
  void Load();
  // Twips per pixel of this screen (15 at 96 dots per inch); tests may fix it.
  double TwipsPerPixel() const;
  void SetTwipsPerPixel(double tpp) { twipsPerPixel_ = tpp; }
  // Screen size in twips; tests may fix it.
  void SetScreenTwips(double w, double h) { screenW_ = w, screenH_ = h; }
  // Shows the read-outs and the player pictures again.
  void RefreshPanel();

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
  MotherModel model_{*this};
  TransportButtons transport_;
  editor::editwindow::ui::WaveEditor_Frm* editor_ = nullptr;
  FileTabsView* tabs_ = nullptr;
  QWidget* panel_ = nullptr;
  PlayerButtons* player_ = nullptr;
  QWidget* bandLevels_ = nullptr;
  QLabel* selectionLbl_ = nullptr;
  QLabel* viewLbl_ = nullptr;
  QLabel* formatLbl_ = nullptr;
  QLabel* speedLbl_ = nullptr;
  editor::controls::ui::BottomPanelItems bottom_;
  double twipsPerPixel_ = 0;
  double screenW_ = 0, screenH_ = 0;
};

}  // namespace editor::mainwindow::ui
