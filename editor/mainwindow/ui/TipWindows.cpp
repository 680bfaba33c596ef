/*
 * Builds a text tip and a picture tip for a main window, then places, shows and hides them.
 * Positions and sizes come in as pixels, while text measurements and the frame's top go back in
 * twips through the twipsPerPixel callback. The help tip takes its size from its picture, so the
 * picture has to be set before it is shown.
 */
#include "editor/mainwindow/ui/TipWindows.h"

#include <QPixmap>
#include <QVBoxLayout>

#include "editor/controls/skins/SkinFont.h"

namespace editor::mainwindow::ui {

namespace {

// Qt::ToolTip makes the widget a window of its own even with a parent, so later setGeometry calls
// use screen coordinates, not the frame's.
void MakeTipWindow(QWidget* w, const char* name) {
  w->setObjectName(name);
  w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

ToolTipFrm::ToolTipFrm(QWidget* parent) : QWidget(parent) {
  MakeTipWindow(this, "ToolTipFrm");
  label_ = new QLabel(this);
  label_->setObjectName("ToolTipLbl");
  label_->setFont(editor::controls::skins::SkinFont({"Verdana", 8.25, false}));
  label_->setStyleSheet("QLabel { color: rgb(0, 0, 0); background: rgb(255, 255, 225); border: 1px solid rgb(0, 0, 0); }");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_);
}

HelpTooltipFrm::HelpTooltipFrm(QWidget* parent) : QWidget(parent) {
  MakeTipWindow(this, "HelpTooltipFrm");
  pic_ = new QLabel(this);
  pic_->setObjectName("pic");
  pic_->move(0, 0);
}

void HelpTooltipFrm::SetPicture(const QImage& picture) {
  pic_->setPixmap(QPixmap::fromImage(picture));
  pic_->resize(picture.size());
  resize(picture.size());
}

// The frame is the Qt parent of both tips and deletes them with itself, so they must not be used
// after it is gone. twipsPerPixel must hold a function, as it is called without a check.
FrameTipWindows::FrameTipWindows(QWidget* frame, std::function<double()> menuItemBottom,
                                 std::function<double()> twipsPerPixel)
    : frame_(frame),
      menuItemBottom_(std::move(menuItemBottom)),
      twipsPerPixel_(std::move(twipsPerPixel)),
      toolTip_(new ToolTipFrm(frame)),
      helpTooltip_(new HelpTooltipFrm(frame)) {}

void FrameTipWindows::ShowToolTip(const std::string& text, int left, int top, int width, int height) {
  toolTip_->ToolTipLbl()->setText(QString::fromStdString(text));
  toolTip_->setGeometry(left, top, width, height);
  toolTip_->show();
  toolTip_->raise();
}

void FrameTipWindows::HideToolTip() { toolTip_->hide(); }

std::pair<double, double> FrameTipWindows::ToolTipLabelTwips(const std::string& text) const {
  // A label like ToolTipLbl measures the text; the shown label keeps its text until the tip shows.
  QLabel probe;
  probe.setFont(toolTip_->ToolTipLbl()->font());
  // The sheet's one-pixel border counts in the size hint, so it is copied along with the font. A
  // hint of 100 by 17 pixels at 15 twips per pixel returns 1500 by 255.
  probe.setStyleSheet(toolTip_->ToolTipLbl()->styleSheet());
  probe.setText(QString::fromStdString(text));
  probe.ensurePolished();
  const QSize size = probe.sizeHint();
  return {size.width() * twipsPerPixel_(), size.height() * twipsPerPixel_()};
}

void FrameTipWindows::ShowHelpTooltip(int left, int top) {
  helpTooltip_->setGeometry(left, top, helpTooltip_->pic()->width(), helpTooltip_->pic()->height());
  helpTooltip_->show();
  helpTooltip_->raise();
}

void FrameTipWindows::HideHelpTooltip() { helpTooltip_->hide(); }

int FrameTipWindows::MainLeftPixels() const { return frame_->frameGeometry().x(); }

double FrameTipWindows::MainTopTwips() const { return frame_->frameGeometry().y() * twipsPerPixel_(); }

}  // namespace editor::mainwindow::ui
