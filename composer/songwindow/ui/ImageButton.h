#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composer/songwindow/ImageButtonFamily.h"
#include "composer/songwindow/ui/Surfaces.h"

namespace composer::songwindow::ui {

// A picture control with mouse events and no button behaviour of its own: it shows one picture,
// scaled to its size, and never takes the keyboard focus.
class ImageButton : public MouseControl {
  Q_OBJECT
 public:
  ImageButton(const QString& name, QWidget* parent);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  std::function<void()> onClick;  // after the release of a left press that ends over the control

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QImage picture_;
};

// A window's registered picture buttons: the image-button family over its controls, each
// picture taken from the window's store under "<name><state word>". The buttons' MouseDown,
// MouseMove and MouseUp press, hover and release; Click runs the button's command, and a move
// then runs the button's own extra (its help clue, say).
class ImageButtonSet {
 public:
  // ResetOnTick: the ButtonAllOffTimer's tick lowers raised buttons (song window, tune window).
  ImageButtonSet(std::string store, bool resetOnTick);
  // Registers Buttons in this order (numbered from 1), wiring their mouse events. Paints nothing.
  void Register(const std::vector<ImageButton*>& buttons);
  ImageButton* Button(const std::string& name) const;
  ImageButtonFamily& Family() { return family_; }
  // Click action and the extra of a move over the button.
  void OnClick(const std::string& name, std::function<void()> action);
  void OnMove(const std::string& name, std::function<void()> extra);

 private:
  std::string store_;
  std::vector<ImageButton*> buttons_;
  ImageButtonFamily family_;
};

}  // namespace composer::songwindow::ui
