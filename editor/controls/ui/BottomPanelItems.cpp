/*
 * Builds the progress picture and the two labels of the bottom panel and adapts them to the
 * ProgressPanel interface that the progress bar drives. MakeBottomPanelItems creates the widgets
 * under the given parent, and CreateAppProgressBar wraps them in a WidgetProgressPanel and passes
 * that on to the function of the same name in the outer namespace.
 */
#include "editor/controls/ui/BottomPanelItems.h"

#include <memory>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

ProgressPicture::ProgressPicture(QWidget* parent) : SkinnedWidget(Units::Pixels, parent) {
  setObjectName("ProgBarPic");
  Surface().SetBackground(QColor(32, 32, 34), &SkinPicture(FindSkin("MotherFrm", "ProgBarPic")));
  Surface().SetPrintFont(SkinFont(FontSpec{"Arial", 8, false}));
  // At 15 twips per pixel this is 449 × 17 pixels.
  setFixedSize(platform::ui::TwipsToPixelsX(6735, this), platform::ui::TwipsToPixelsY(255, this));
  EnsureLaidOut();
}

BottomPanelItems MakeBottomPanelItems(QWidget* parent) {
  BottomPanelItems items;
  items.ProgBarPic = new ProgressPicture(parent);
  auto label = [parent](const char* name, const char* caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setFont(SkinFont(FontSpec{"Arial", 9, false}));
    l->setStyleSheet("QLabel { color: rgb(204, 204, 204); background: transparent; }");
    // Sizes the label to its starting text, since no layout is set up here to do it.
    l->adjustSize();
    return l;
  };
  items.ProgressLbl = label("ProgressLbl", "Progress: ");
  items.StatusGuidsLbl = label("StatusGuidsLbl", "See tips here");
  return items;
}

// The members are QPointers, which turn null when their widget is deleted; the tests in the
// methods below rely on that.
WidgetProgressPanel::WidgetProgressPanel(const BottomPanelItems& items)
    : bar_(items.ProgBarPic), label_(items.ProgressLbl), guide_(items.StatusGuidsLbl) {}

double WidgetProgressPanel::BarInnerWidth() const { return bar_ ? bar_->contentsRect().width() : 0; }

void WidgetProgressPanel::SetBarVisible(bool visible) {
  if (bar_) bar_->setVisible(visible);
}

// isHidden reflects the bar's own setting, so the bar still counts as visible while its window has
// not been shown.
bool WidgetProgressPanel::BarVisible() const { return bar_ && !bar_->isHidden(); }

void WidgetProgressPanel::SetLabelVisible(bool visible) {
  if (label_) label_->setVisible(visible);
}

void WidgetProgressPanel::SetGuideVisible(bool visible) {
  if (guide_) guide_->setVisible(visible);
}

void WidgetProgressPanel::SetLabelCaption(const std::string& caption) {
  if (label_) label_->setText(QString::fromStdString(caption));
}

void WidgetProgressPanel::RefreshLabel() {
  // repaint draws at once, where update would wait for the event loop.
  if (label_) label_->repaint();
}

StatusProgressBar& CreateAppProgressBar(const BottomPanelItems& items) {
  // Static, so the panel is still alive after this function returns its progress bar.
  static std::unique_ptr<WidgetProgressPanel> panel;
  panel = std::make_unique<WidgetProgressPanel>(items);
  return controls::CreateAppProgressBar(*panel);
}

}  // namespace editor::controls::ui
