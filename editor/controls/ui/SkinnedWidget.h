#pragma once
#include <QWidget>
#include <optional>

#include "editor/controls/ControlHost.h"
#include "editor/controls/ui/SurfacePainter.h"

namespace editor::controls::ui {

// Base of the skinned widgets: a drawing surface in twips or pixels, the window-system side of a
// control (mouse capture with the old window system's rules, text measuring, pointers) and the
// mouse input in the surface's units.
class SkinnedWidget : public QWidget, public ControlHost {
  Q_OBJECT
 public:
  enum class Units { Twips, Pixels };
  SkinnedWidget(Units units, QWidget* parent);

  SurfacePainter& Surface() { return surface_; }
  // Records every drawing call of the control in Log as well (null: stop); for tests and review.
  void SetPaintLog(PaintLog* log) { surface_.SetLog(log); }
  // What the widget shows now, as an image.
  QImage Snapshot() { return surface_.Snapshot(); }

  void CaptureMouse() override;
  void ReleaseMouse() override;
  TextSize MeasureText(const std::string& text, const FontSpec& font) const override;
  double TwipsPerPixel() const override;
  void SetPointer(const SkinEntry& entry) override;

  // A disabled widget is drawn dimmed under a veil of the dialogs' grey (for controls whose
  // logic has no disabled look of its own).
  void SetDimmedWhenDisabled(bool dimmed) { dimmedWhenDisabled_ = dimmed; }
  // Drawn dimmed as if disabled while it still takes input (a control of a group that is off
  // but stays usable).
  void SetDimmedLook(bool dimmed) {
    if (dimmedLook_ == dimmed) return;
    dimmedLook_ = dimmed;
    update();
  }
  bool DimmedLook() const { return dimmedLook_; }

  // Surface units of a pixel length.
  double ToUnits(double pixels) const { return pixels * surface_.UnitsPerPixel(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Lays the control out when its size changed since the last layout. Qt tells a hidden widget
  // of a new size only when it is shown, while a dialog places and fills its controls before:
  // every member that paints calls this first.
  void EnsureLaidOut();
  // Lays the control out for the current size (the surface already has it).
  virtual void LayOut() = 0;
  // Mouse input as the window system would deliver it, in surface units.
  virtual void OnMouseMove(double x, double y) = 0;
  virtual void OnMouseDown(MouseButton button, double x, double y) = 0;
  virtual void OnMouseUp(MouseButton button, double x, double y) = 0;

 private:
  static std::optional<MouseButton> ButtonOf(Qt::MouseButton b);
  SurfacePainter surface_;
  QSize laidOut_{-1, -1};
  bool dimmedWhenDisabled_ = false;
  bool dimmedLook_ = false;
};

}  // namespace editor::controls::ui
