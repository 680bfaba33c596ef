#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "editor/mainwindow/QuickView.h"

class QKeyEvent;

namespace editor::mainwindow::ui {

// The quick-view panel `picRightMenu` (2715 × 1935 twips on its background picture) with its six
// picture buttons `picRightMenuItem(0..5)`, over a QuickViewModel. The tab menu places it at the
// right of its item panel. Keys pressed while one of its pictures has the focus go to Keys (the
// editing window's keys).
class QuickViewPanel : public QWidget {
  Q_OBJECT
 public:
  QuickViewPanel(MotherModel& frame, QWidget* parent = nullptr);
  QuickViewModel& Model() { return model_; }
  // Button I's picture box.
  QWidget* Item(int i) const { return items_[static_cast<size_t>(i)]; }
  std::function<void(QKeyEvent*)> KeyDown, KeyUp;
  // A move over the tab menu's item panel gives the hovered button its resting picture back.
  void WatchItemPanel(QWidget* itemPanel);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  int IndexOf(QObject* item) const;
  QuickViewModel model_;
  std::array<QWidget*, 6> items_{};
  int pressedOn_ = -1;
  QWidget* itemPanel_ = nullptr;
};

}  // namespace editor::mainwindow::ui
