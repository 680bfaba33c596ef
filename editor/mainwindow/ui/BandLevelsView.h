#pragma once
#include <QWidget>

namespace editor::mainwindow::ui {

// `DispFrqVolPic`: the bottom panel's band-level picture. It shows the display's picture of the
// same name (the display draws the bars into it); a pointer over it sets its tip and the tips line;
// keys pass on to the frame, which hands them to the editing window.
class BandLevelsView : public QWidget {
  Q_OBJECT
 public:
  explicit BandLevelsView(QWidget* parent = nullptr);
  ~BandLevelsView() override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
};

}  // namespace editor::mainwindow::ui
