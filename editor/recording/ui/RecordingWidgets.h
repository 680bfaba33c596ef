#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <string_view>

namespace editor::recording::ui {

// A picture button of the recording window: shows one picture of the skin store ResourceFrm,
// keeps the face code it was painted with and changes the picture only when the code changes.
// A press and release inside it is a click.
class PictureButton : public QWidget {
  Q_OBJECT
 public:
  PictureButton(QWidget* parent, const QString& name, int leftPx, int topPx);
  // Face Code from picture Name; nothing when Code is already shown.
  void Paint(int code, std::string_view name);
  int Face() const { return face_; }
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int face_ = 0;
  QImage picture_;
  bool pressed_ = false;
};

// A level bar: the skin's green (recording) or blue bitmap shown from row
// round(h − 2 − (h − 2) × level) to the bottom, so the bar rises from the bottom; cleared when off.
class LevelBar : public QWidget {
  Q_OBJECT
 public:
  LevelBar(QWidget* parent, const QString& name, int leftPx, int topPx);
  void Show(float level, bool recording);
  void Clear();
  int TopRow() const { return top_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool on_ = false, recording_ = false;
  int top_ = 0;
};

}  // namespace editor::recording::ui
