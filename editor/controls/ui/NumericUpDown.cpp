/*
 * Shows a number between two arrows and keeps the value in a logic object. The arrows are bare
 * child widgets that only pass on the mouse, while the panel's surface carries the pictures. Typed
 * text reaches the logic only on Enter, through the event filter. The logic writes the text box,
 * moves the focus and reports changes through callbacks set at the end of the constructor.
 */
#include "editor/controls/ui/NumericUpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/MouseCapture.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

// One arrow of the number box: a window of its own (own mouse capture) that paints nothing; the
// panel shows its picture underneath.
class NumericArrow : public QWidget, public ControlHost {
 public:
  // Takes a function that yields the logic and not the logic itself: the logic's constructor needs
  // both arrows, so they are built before it exists. The function must not be called until then.
  NumericArrow(QWidget* parent, NumericUpDownLogic::Side side, std::function<NumericUpDownLogic&()> logic)
      : QWidget(parent), side_(side), logic_(std::move(logic)) {
    new platform::ui::CapturedMouse(
        this, {[this](QPointF p) { logic_().ArrowMove(side_, p.x(), p.y()); },
               [this](Qt::MouseButton, QPointF) { logic_().ArrowDown(side_); },
               [this](Qt::MouseButton, QPointF) { logic_().ArrowUp(side_); }});
  }
  // With the capture held, moves and the release still reach this arrow after the pointer has left
  // it.
  void CaptureMouse() override { platform::ui::SetCapture(this); }
  void ReleaseMouse() override { platform::ui::ReleaseCapture(); }
  // An arrow draws no text, so the host interface gets an empty size.
  TextSize MeasureText(const std::string&, const FontSpec&) const override { return {}; }

 private:
  NumericUpDownLogic::Side side_;
  std::function<NumericUpDownLogic&()> logic_;
};

// The order of the members matters: the arrows first, then the logic that takes them, and last the
// references into its fields.
NumericUpDown::NumericUpDown(QWidget* parent)
    : SkinnedWidget(Units::Pixels, parent),
      arrows_{new NumericArrow(this, NumericUpDownLogic::kLeft, [this]() -> NumericUpDownLogic& { return *logic_; }),
              new NumericArrow(this, NumericUpDownLogic::kRight, [this]() -> NumericUpDownLogic& { return *logic_; })},
      logic_(std::make_unique<NumericUpDownLogic>(Surface(), *arrows_[0], *arrows_[1])),
      txtNo_(new QLineEdit(this)),
      min(logic_->min),
      max(logic_->max),
      val(logic_->val) {
  const SkinEntry& panel = FindSkin("NumericUpDown", "picPnl");
  Surface().SetBackground(QColor(52, 52, 54), &SkinPicture(panel));
  // The control takes the size of its panel picture and cannot be stretched.
  setFixedSize(panel.widthPx, panel.heightPx);  // 1125 × 330 twips
  setFocusPolicy(Qt::ClickFocus);
  EnsureLaidOut();
  Surface().Clear();

  // Each arrow covers 23 pixels in width, so the left one ends just before the text box that
  // starts at x = 24.
  arrows_[0]->setGeometry(0, 0, 23, 22);
  arrows_[1]->setGeometry(static_cast<int>(NumericUpDownLogic::kRightArrowX), 0, 23, 22);
  // The text box at (360, 30) twips, 415 × 225 twips.
  txtNo_->setGeometry(24, 2, 28, 15);
  txtNo_->setFrame(false);
  txtNo_->setAlignment(Qt::AlignCenter);
  txtNo_->setFont(SkinFont(FontSpec{"Arial", 9.75, true}));
  txtNo_->setStyleSheet("QLineEdit { background: rgb(87, 87, 87); color: rgb(225, 225, 225); border: none;"
                        " padding: 0px; }");
  // Moves must arrive with no button pressed, or hovering over the text would go unnoticed.
  txtNo_->setMouseTracking(true);
  txtNo_->installEventFilter(this);

  // Writing the text does not feed back into the logic, because nothing here listens to the box's
  // change signals.
  logic_->ShowText = [this](const std::string& text) { txtNo_->setText(QString::fromStdString(text)); };
  logic_->FocusPanel = [this] { setFocus(Qt::OtherFocusReason); };
  logic_->ValueChanged = [this] { emit ValueChanged(); };
  logic_->MouseHover = [this] { emit MouseHover(); };
}

NumericUpDown::~NumericUpDown() = default;

// The side serves directly as the index, so kLeft and kRight must match the order in which the
// constructor creates the arrows.
QWidget* NumericUpDown::Arrow(NumericUpDownLogic::Side side) { return arrows_[side]; }

void NumericUpDown::showEvent(QShowEvent* event) {
  SkinnedWidget::showEvent(event);
  // Runs on the program's own show and not when the window system shows the window again, so
  // restoring a window does not clamp and report the value anew.
  if (!event->spontaneous()) logic_->ClampAndShow();
}

bool NumericUpDown::eventFilter(QObject* watched, QEvent* event) {
  // The move is only observed and still goes on to the text box.
  if (watched == txtNo_ && event->type() == QEvent::MouseMove) logic_->TextMouseMove();
  // Enter sets the value and ends there: it never reaches the dialog, whose Enter answers OK.
  if (watched == txtNo_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The text is passed on exactly as typed; making a number of it is left to the logic.
      logic_->TextEnter(txtNo_->text().toStdString());
      return true;
    }
  }
  return SkinnedWidget::eventFilter(watched, event);
}

}  // namespace editor::controls::ui
