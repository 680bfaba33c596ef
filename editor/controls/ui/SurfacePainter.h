#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/controls/PaintLog.h"
#include "editor/controls/SkinPainter.h"

namespace editor::controls::ui {

// The drawing surface of one skinned widget: drawing persists in an image of the widget's size
// (a picture box with a persistent image); picture areas and labels are layers above it, drawn
// by Render in the widget's paint event. Positions arrive in the surface's units and are taken
// to whole pixels (halves to even).
class SurfacePainter final : public SkinPainter {
 public:
  // UnitsPerPixel: 1 for a surface measured in pixels, the twips per pixel for one in twips.
  SurfacePainter(QWidget* owner, double unitsPerPixel);
  ~SurfacePainter() override;

  void SetUnitsPerPixel(double unitsPerPixel) { unitsPerPixel_ = unitsPerPixel; }
  double UnitsPerPixel() const { return unitsPerPixel_; }
  // What Clear shows: Colour, with Picture (if any) at the top-left at its natural size.
  void SetBackground(QColor colour, const QImage* picture = nullptr);
  void SetPrintFont(const QFont& font) { printFont_ = font; }
  // Painting adjustments of one control's look (the logic's positions stay as they are): printed
  // text moves PrintShift pixels to the right, and Place may move or resize the pixel rectangle a
  // picture is drawn in (the rectangle the control asked for, the picture's entry).
  void SetPrintShift(int pixels) { printShift_ = pixels; }
  // The right end of the printed text's area in pixels (0: the whole surface): a text that would
  // run past it moves left so that it ends there.
  void SetPrintRight(int pixels) { printRight_ = pixels; }
  void SetPlacement(std::function<QRect(const SkinEntry&, QRect)> place) { place_ = std::move(place); }
  // Labels drawn in Colour (text or background) are shown in Shown instead: a colour the skin
  // keeps for a look that reads too faintly on this surface.
  void ShowLabelColour(QColor colour, QColor shown) { labelColours_.push_back({colour, shown}); }
  // Also records every call in Log (null: stop).
  void SetLog(PaintLog* log) { log_ = log; }
  // New size in pixels: the drawing keeps what fits, new parts show the background.
  void Resize(QSize pixels);

  // Draws the surface, its areas and its labels.
  void Render(QPainter& p);
  // The surface as it would be shown now.
  QImage Snapshot();

  void Draw(const SkinEntry& entry, const Rect& target) override;
  void DrawPart(const SkinEntry& entry, const Rect& sourcePx, const Rect& target) override;
  void Show(std::string_view area, const SkinEntry* entry, const Rect& at) override;
  void Print(const std::string& text, double x, double y, Rgb colour) override;
  void Label(std::string_view label, const std::string& text, const Rect& box, Rgb colour,
             const LabelStyle& style) override;
  void Clear() override;
  void Refresh() override;

 private:
  struct Area {
    std::string name;
    const QImage* picture;
    QPoint at;
  };
  struct TextLabel {
    std::string name;
    QString text;
    QRect box;
    QColor colour;
    QFont font;
    std::optional<QColor> back;
  };
  int Px(double units) const;
  QRect PxRect(const Rect& r) const;
  QPainter& Painter();
  void EndPainting();
  void Changed();

  QPointer<QWidget> owner_;
  double unitsPerPixel_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;  // open while drawing calls follow one another
  QColor backColour_{65, 65, 65};
  const QImage* backPicture_ = nullptr;
  QFont printFont_;
  std::vector<Area> areas_;
  std::vector<TextLabel> labels_;
  PaintLog* log_ = nullptr;
  int printShift_ = 0;
  int printRight_ = 0;
  std::function<QRect(const SkinEntry&, QRect)> place_;
  std::vector<std::pair<QColor, QColor>> labelColours_;
};

}  // namespace editor::controls::ui
