#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "editor/controls/skins/PixelImages.h"
#include "editor/mainwindow/ToolBars.h"
#include "platform/image/Image.h"

namespace editor::mainwindow::ui {

// The frame's two tool-bar pictures (bar 1 and bar 2, one pixel per unit, keeping what is drawn
// on them). They are never shown: the layout paints and hit-tests them, the picture manager paints
// the buttons into them, and the record lock's cover is made from bar 1. Each clear sizes a bar to
// the frame's inner width and the bar's height. The bars' tool tips belong to two hidden widgets
// of the frame, "TopFramePic" and "BottomFramePic".
class ToolBarPictures : public editor::mainwindow::ToolBarSurface {
 public:
  // Bars gives the inner width and the heights; TwipsPerPixel converts the heights.
  ToolBarPictures(const editor::mainwindow::ToolBars& bars, std::function<double()> twipsPerPixel)
      : bars_(bars), twipsPerPixel_(std::move(twipsPerPixel)) {}

  // Bar 1 or 2's picture; the picture manager paints the buttons' pictures into it.
  const QImage& Picture(int32_t bar) const { return pictures_[static_cast<size_t>(bar)]; }
  QImage& Picture(int32_t bar) { return pictures_[static_cast<size_t>(bar)]; }

  void ClearBar(int32_t bar) override;
  void FillBox(int32_t bar, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void PaintFoldArrow(int32_t bar, bool folded, int32_t x, int32_t y) override;
  QImage* BarPicture(int32_t bar) override;
  void SetBarToolTip(int32_t bar, const std::string& text) override;
  void SetStorePictures(const editor::mainwindow::ToolStorePictures& pictures) override;

  // Makes the two hidden bar widgets, children of Frame.
  void MakeBarWidgets(QWidget* frame);
  // Bar 1 or 2's widget (null before MakeBarWidgets).
  QWidget* BarWidget(int32_t bar) const { return widgets_[static_cast<size_t>(bar)]; }
  // The store's pictures the frame shows: fold arrows and the tempo panel's.
  const editor::mainwindow::ToolStorePictures& StorePictures() const { return store_; }

 private:
  const editor::mainwindow::ToolBars& bars_;
  std::function<double()> twipsPerPixel_;
  std::array<QImage, 3> pictures_;
  std::array<QPointer<QWidget>, 3> widgets_;
  editor::mainwindow::ToolStorePictures store_;
};

using editor::controls::skins::FromPixels;
using editor::controls::skins::ToPixels;

}  // namespace editor::mainwindow::ui
