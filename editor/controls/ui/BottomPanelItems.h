#pragma once
#include <QLabel>
#include <QPointer>

#include "editor/controls/StatusProgressBar.h"
#include "editor/controls/ui/SkinnedWidget.h"

namespace editor::controls::ui {

// `ProgBarPic`: the picture of the main window's bottom panel that the progress bar draws into,
// measured in pixels: 6735 × 255 twips with a 537 × 17 pixel background picture of its own.
class ProgressPicture : public SkinnedWidget {
  Q_OBJECT
 public:
  explicit ProgressPicture(QWidget* parent = nullptr);

 protected:
  void LayOut() override {}
  void OnMouseMove(double, double) override {}
  void OnMouseDown(MouseButton, double, double) override {}
  void OnMouseUp(MouseButton, double, double) override {}
};

// The bottom panel's three items that the progress bar drives; the main window places them
// (`ProgressLbl` at the left, `ProgBarPic` 50 twips to its right, `StatusGuidsLbl` where the
// label is) and owns them.
struct BottomPanelItems {
  ProgressPicture* ProgBarPic = nullptr;
  QLabel* ProgressLbl = nullptr;     // "Progress: "
  QLabel* StatusGuidsLbl = nullptr;  // "See tips here"
};
BottomPanelItems MakeBottomPanelItems(QWidget* parent);

// The progress bar's view of the three items.
class WidgetProgressPanel final : public ProgressPanel {
 public:
  explicit WidgetProgressPanel(const BottomPanelItems& items);
  SkinPainter& BarSurface() override { return bar_->Surface(); }
  double BarInnerWidth() const override;
  double TwipsPerPixel() const override { return bar_->TwipsPerPixel(); }
  void SetBarVisible(bool visible) override;
  bool BarVisible() const override;
  void SetLabelVisible(bool visible) override;
  void SetGuideVisible(bool visible) override;
  void SetLabelCaption(const std::string& caption) override;
  void RefreshLabel() override;

 private:
  QPointer<ProgressPicture> bar_;
  QPointer<QLabel> label_;
  QPointer<QLabel> guide_;
};

// Creates the shared progress bar `AppProgressBar` over the bottom panel's items (start-up does
// this once, after loading the main window); the items must outlive it.
StatusProgressBar& CreateAppProgressBar(const BottomPanelItems& items);

}  // namespace editor::controls::ui
