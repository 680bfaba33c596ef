#pragma once
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "editor/mainwindow/TooltipTimers.h"

namespace editor::mainwindow::ui {

// `ToolTipFrm`: a frameless, stay-on-top tip window with one text label `ToolTipLbl`; shown
// without taking the focus.
class ToolTipFrm : public QWidget {
  Q_OBJECT
 public:
  explicit ToolTipFrm(QWidget* parent = nullptr);
  QLabel* ToolTipLbl() { return label_; }

 private:
  QLabel* label_;
};

// `HelpTooltipFrm`: a frameless, stay-on-top tip window showing one picture `pic` at its own size;
// shown without taking the focus.
class HelpTooltipFrm : public QWidget {
  Q_OBJECT
 public:
  explicit HelpTooltipFrm(QWidget* parent = nullptr);
  // The picture box: setting a picture sizes box and window to it.
  void SetPicture(const QImage& picture);
  QLabel* pic() { return pic_; }

 private:
  QLabel* pic_;
};

// The frame's two tip windows as the tip timers place them.
class FrameTipWindows : public TipWindows {
 public:
  // Frame: the main window; MenuItemBottom gives the bottom of the tab menu's item panel (twips).
  FrameTipWindows(QWidget* frame, std::function<double()> menuItemBottom, std::function<double()> twipsPerPixel);
  ToolTipFrm& ToolTip() { return *toolTip_; }
  HelpTooltipFrm& HelpTooltip() { return *helpTooltip_; }

  void ShowToolTip(const std::string& text, int left, int top, int width, int height) override;
  void HideToolTip() override;
  std::pair<double, double> ToolTipLabelTwips(const std::string& text) const override;
  void ShowHelpTooltip(int left, int top) override;
  void HideHelpTooltip() override;
  int MainLeftPixels() const override;
  double MainTopTwips() const override;
  double MenuItemBottomTwips() const override { return menuItemBottom_ ? menuItemBottom_() : 0; }
  double TwipsPerPixelX() const override { return twipsPerPixel_(); }
  double TwipsPerPixelY() const override { return twipsPerPixel_(); }

 private:
  QWidget* frame_;
  std::function<double()> menuItemBottom_;
  std::function<double()> twipsPerPixel_;
  ToolTipFrm* toolTip_;          // parented to the frame
  HelpTooltipFrm* helpTooltip_;  // parented to the frame
};

}  // namespace editor::mainwindow::ui
