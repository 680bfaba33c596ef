/*
 * Copies the display's band-level picture to the screen, takes its fixed size from that picture
 * when made, and repaints whenever the display reports new bars through its BandLevelsDrawn
 * callback.
 */
#include "editor/mainwindow/ui/BandLevelsView.h"

#include <QPainter>

#include "editor/core/Guides.h"
#include "editor/display/DisplayMod.h"

namespace editor::mainwindow::ui {

BandLevelsView::BandLevelsView(QWidget* parent) : QWidget(parent) {
  setObjectName("DispFrqVolPic");
  const auto& pic = editor::display::WaveDisplay().DispFrqVolPic;
  setFixedSize(pic.Width(), pic.Height());
  setMouseTracking(true);
  editor::display::WaveDisplay().BandLevelsDrawn = [this] { update(); };
}

// The callback holds a pointer to this widget, so it is emptied before the widget is gone.
BandLevelsView::~BandLevelsView() { editor::display::WaveDisplay().BandLevelsDrawn = {}; }

void BandLevelsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, editor::display::WaveDisplay().DispFrqVolPic.Image);
}

void BandLevelsView::mouseMoveEvent(QMouseEvent*) {
  setToolTip("Frequency graph for current mouse cursor");
  editor::core::ShowStatusGuide("Graphical audio volume of different bands at mouse position.");
}

}  // namespace editor::mainwindow::ui
