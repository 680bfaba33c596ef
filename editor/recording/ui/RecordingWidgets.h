#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

namespace editor::recording::ui {

// A picture button of the recording window: shows one picture of the skin store ResourceFrm,
// keeps the face code it was painted with and changes the picture only when the code changes
// (a disabled face is painted again every time). Its Face function names the picture of a look:
// the normal, hover or pressed face, or the disabled one while the button is locked. The pointer
// moving in gives the hover face, a press the pressed one, the release the hover face (the help
// button its normal face) and leaving the normal one; a press and release inside is a click.
class PictureButton : public QWidget {
  Q_OBJECT
 public:
  enum class Look { Normal, Hover, Pressed };
  struct FaceChoice {
    int code = 1;
    std::string picture;
  };
  using FaceFn = std::function<FaceChoice(Look)>;

  PictureButton(QWidget* parent, const QString& name, int leftPx, int topPx, FaceFn face);
  // Face Code from picture Name; nothing when Code is already shown (4, disabled, always paints).
  void Paint(int code, std::string_view name);
  // The look's face as the button's state gives it.
  void PaintButtonState(Look look) {
    const FaceChoice f = face_(look);
    Paint(f.code, f.picture);
  }
  int Face() const { return code_; }
  const std::string& Picture() const { return picture_; }
  int Assignments() const { return assignments_; }
  bool Hovering() const { return hover_; }
  bool releaseShowsNormal = false;  // the help button
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  FaceFn face_;
  int code_ = 0;
  std::string picture_;
  QImage image_;
  int assignments_ = 0;
  bool pressed_ = false, hover_ = false;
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

// A strip with an arrow that the mouse drags along it (pixels): the threshold pickers and the
// capture picker. The arrow shows its normal, hover ("Up") or pressed ("Down") picture; Position
// gives its place, Press and Drag report the pointer's place along the strip with the point of
// the arrow that was taken hold of.
class ArrowStrip : public QWidget {
  Q_OBJECT
 public:
  ArrowStrip(QWidget* parent, const QString& name, QRect place, bool vertical, std::string background,
             std::string arrow);
  std::function<int()> Position;                       // the arrow's left (or top) edge
  std::function<void(double at, double grab)> Moved;   // a drag moved the pointer to At
  std::function<void(double at)> PressedOff;           // a press beside the arrow
  std::string ArrowPicture() const { return arrow_ + look_; }
  bool Dragging() const { return dragging_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  double Along(const QPointF& p) const { return vertical_ ? p.y() : p.x(); }
  bool OnArrow(const QPointF& p) const;
  void SetLook(const char* look);
  bool vertical_;
  std::string background_, arrow_, look_;
  bool dragging_ = false;
  double grab_ = 0;
};

// The record-volume strip: the arrow at ArrowTop (twips), the strip tiled below it and its foot.
class VolumeStrip : public QWidget {
  Q_OBJECT
 public:
  VolumeStrip(QWidget* parent, QRect place);
  std::function<int()> ArrowTopTwips;
  std::function<void(double yTwips)> Picked;  // a press or a drag at Y

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool dragging_ = false;
};

}  // namespace editor::recording::ui
