#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/tabmenu/TabMenuModel.h"

namespace editor::tabmenu::ui {

// A picture box of the tab menu that keeps what is drawn into it (a retained picture at the
// panel's pixel size) and hands its mouse to the model in twips.
class TabMenuCanvas : public QWidget {
  Q_OBJECT
 public:
  TabMenuCanvas(const char* name, QWidget* parent);
  QImage& Image() { return image_; }
  // Buttons 1 left, 2 right, 4 middle; places in twips.
  std::function<void(int button, double x, double y)> OnMouseDown, OnMouseUp;
  std::function<void(double x, double y)> OnMouseMove;
  // A release of any button inside the canvas after a press on it.
  std::function<void()> OnClick;
  double TwipsPerPixel() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QImage image_;
  bool pressed_ = false;
};

// The main window's tab menu: the caption row `picMenu` (390 twips high) over the item panel
// `picMenuItem`, painted by the tab-menu model through the painter below. SetTip puts a tip
// picture into `HelpTooltipFrm`'s `pic` (bound by the frame).
class TabMenuView : public QWidget, public TabMenuPainter {
  Q_OBJECT
 public:
  TabMenuView(editor::mainwindow::MotherModel& frame, QWidget* parent);
  TabMenuModel& Model() { return model_; }
  TabMenuCanvas* picMenu() { return captions_; }
  TabMenuCanvas* picMenuItem() { return items_; }
  // The quick-view panel's place in the item panel (twips); nothing is drawn there yet.
  double RightMenuLeft() const { return rightMenuLeft_; }
  // Builds the model from the caption row's real font metrics.
  void BuildTabMenu();
  std::function<void(const QImage&)> SetTip;
  // What was drawn into the item panel since the last look: "name@x,y" (twips).
  std::vector<std::string> TakeLog();

  // TabMenuPainter
  void ClearCaptions() override;
  void DrawSelMenu(double x, double y) override;
  void PrintCaption(const std::string& text, double x, double y, bool bold, uint32_t rgb) override;
  void ClearItems() override;
  void DrawItemPicture(const std::string& name, double x, double y) override;
  void PlaceRightMenu(double left) override { rightMenuLeft_ = left; }
  bool SetTipPicture(const std::string& name) override;
  double SelMenuWidthTwips() const override;
  double TwipsPerPixelX() const override { return captions_->TwipsPerPixel(); }

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void Fit(TabMenuCanvas* canvas, int height);
  TabMenuModel model_;
  TabMenuCanvas* captions_;
  TabMenuCanvas* items_;
  double rightMenuLeft_ = 0;
  std::vector<std::string> log_;
};

// The caption row's font: Verdana 9 pt (DejaVu Sans), regular or bold.
QFont CaptionFont(bool bold);

}  // namespace editor::tabmenu::ui
