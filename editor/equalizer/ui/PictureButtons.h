#pragma once
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <string>

#include "editor/equalizer/BandPassEditing.h"

namespace editor::equalizer::ui {

// A picture that answers the mouse: Clicked after a press and a release inside it, Hovered on
// every move over it. Its picture can change (SetPicture).
class ClickPicture : public QWidget {
  Q_OBJECT
 public:
  ClickPicture(const QImage& picture, QWidget* parent);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

 signals:
  void Clicked();
  void Hovered();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  virtual void OnPress() {}
  virtual void OnMove(bool inside) { (void)inside; }
  virtual void OnRelease() {}
  void leaveEvent(QEvent* event) override;

 private:
  QImage picture_;
  bool pressed_ = false;
};

// The dialogs' help picture (27 × 20): normal, hover and pressed looks from the shared skin
// (picHelp, picHelpUp, picHelpDown); a click opens help topic Topic.
class HelpPicture : public ClickPicture {
  Q_OBJECT
 public:
  HelpPicture(int32_t topic, QWidget* parent);
  HelpPictureState& State() { return state_; }

 protected:
  void OnPress() override;
  void OnMove(bool inside) override;
  void OnRelease() override;

 private:
  void ShowState();
  HelpPictureState state_;
};

// A transparent label of the dialogs at (X, Y) in Arial Points, sized to its text.
QLabel* AddDialogLabel(QWidget* parent, const QString& text, int x, int y, QColor colour, double points, bool bold);
// Writes Text into Label (sized to it) only when it differs from the shown text.
void ShowLabelText(QLabel* label, const std::string& text);

}  // namespace editor::equalizer::ui
