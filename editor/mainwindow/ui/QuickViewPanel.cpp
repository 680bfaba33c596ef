/*
 * Paints a panel and its six picture buttons, and turns their mouse and key events into calls on a
 * shared model. The buttons handle no input themselves: the panel filters their events, passes
 * them to the model, and repaints them when the model reports a change. Each paint asks the model
 * anew for the picture's name, so no widget keeps a picture state of its own. The panel also
 * listens in on another widget, once one is given, to tell the model about moves there.
 */
#include "editor/mainwindow/ui/QuickViewPanel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::mainwindow::ui {

namespace {

const QImage& QuickPicture(const std::string& name) {
  return editor::controls::skins::StoreNamed("QuickView").Picture(name);
}

// A button's picture box: paints the picture its panel's model names.
class QuickItem : public QWidget {
 public:
  QuickItem(QuickViewModel& model, int index, QWidget* parent) : QWidget(parent), model_(model), index_(index) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(rect(), QuickPicture(model_.Picture(index_)));
  }

 private:
  QuickViewModel& model_;
  int index_;
};

}  // namespace

QuickViewPanel::QuickViewPanel(MotherModel& frame, QWidget* parent) : QWidget(parent), model_(frame) {
  setObjectName("picRightMenu");
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setFixedSize(platform::ui::TwipsToPixelsX(QuickViewModel::kWidthTwips, this),
               platform::ui::TwipsToPixelsY(QuickViewModel::kHeightTwips, this));
  for (const auto& b : QuickViewModel::Buttons()) {
    auto* item = new QuickItem(model_, b.Index, this);
    item->setObjectName(QString("picRightMenuItem(%1)").arg(b.Index));
    platform::ui::PlaceTwips(item, b.Left, b.Top, b.Width, b.Height);
    item->installEventFilter(this);
    // The model's index is also the slot here, so it must stay within 0 to 5.
    items_[static_cast<size_t>(b.Index)] = item;
  }
  // update() only queues a repaint, so the model may report several changes in a row and the
  // pictures are read afterwards.
  model_.Changed = [this] {
    for (QWidget* item : items_) item->update();
  };
}

int QuickViewPanel::IndexOf(QObject* item) const {
  for (int i = 0; i < 6; ++i)
    if (items_[static_cast<size_t>(i)] == item) return i;
  return -1;
}

void QuickViewPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, QuickPicture("picRightMenu"));
}

void QuickViewPanel::mouseMoveEvent(QMouseEvent*) { model_.PanelMouseMove(); }

void QuickViewPanel::WatchItemPanel(QWidget* itemPanel) {
  itemPanel_ = itemPanel;
  itemPanel->installEventFilter(this);
}

bool QuickViewPanel::eventFilter(QObject* watched, QEvent* event) {
  // This widget is only observed: its events still go on to it.
  if (watched == itemPanel_) {
    if (event->type() == QEvent::MouseMove) model_.ItemPanelMouseMove();
    return QWidget::eventFilter(watched, event);
  }
  const int i = IndexOf(watched);
  if (i < 0) return QWidget::eventFilter(watched, event);
  auto* item = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      pressedOn_ = i;
      model_.MouseDown(i, e->button() == Qt::RightButton ? 2 : e->button() == Qt::MiddleButton ? 4 : 1);
      return true;  // the button's own; the panel's background sees none of it
    }
    // Qt keeps sending the mouse to the pressed widget, so a release outside still arrives here;
    // the rectangle test drops it as a click.
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      // The click follows the release over the button that was pressed.
      if (pressedOn_ == i && item->rect().contains(e->position().toPoint())) model_.Click(i);
      pressedOn_ = -1;
      return true;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      // Measures twips per pixel over a long stretch to keep rounding small: 1500 twips giving 100
      // pixels makes 15, so pixel 10 is reported as 150 twips.
      const double tpp = platform::ui::TwipsToPixelsX(1500, this) > 0 ? 1500.0 / platform::ui::TwipsToPixelsX(1500, this) : 15;
      model_.MouseMove(i, e->position().x() * tpp, x() * tpp, tpp);
      return true;
    }
    case QEvent::KeyPress:
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    case QEvent::KeyRelease:
      keyReleaseEvent(static_cast<QKeyEvent*>(event));
      return true;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

// Also called from eventFilter for keys typed on a button, so both routes end in the same
// callback.
void QuickViewPanel::keyPressEvent(QKeyEvent* e) {
  if (KeyDown) KeyDown(e);
}

void QuickViewPanel::keyReleaseEvent(QKeyEvent* e) {
  if (KeyUp) KeyUp(e);
}

}  // namespace editor::mainwindow::ui
