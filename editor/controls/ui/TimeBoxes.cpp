/*
 * Joins two child parts, a face and a spin picture, into one time box driven by a single logic
 * object. Mouse presses reach the logic through the parts' callbacks, keys and focus changes
 * through an event filter on both parts. Sizes flow the other way: Settle divides the widget
 * between the parts and then tells the logic, which has to happen before anything is painted.
 */
#include "editor/controls/ui/TimeBoxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "editor/controls/skins/SkinFont.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

namespace {
constexpr int kTextRightMargin = 3;  // pixels after the text's advance, before the spin arrows
}  // namespace

TimeBoxWidget::TimeBoxWidget(TimeBoxKind kind, QWidget* parent)
    : QWidget(parent),
      face_(new SkinPart(SkinnedWidget::Units::Twips, this)),
      spin_(new SkinPart(SkinnedWidget::Units::Twips, this)),
      logic_(std::make_unique<TimeBoxLogic>(kind, face_->Surface(), spin_->Surface(), *face_, *spin_)) {
  face_->setObjectName(kind == TimeBoxKind::Clock ? "picTimer" : "picTime");
  spin_->setObjectName("picScroll");
  face_->Surface().SetPrintFont(SkinFont(FontSpec{"Arial", 9, false}));
  for (SkinPart* p : {face_, spin_}) {
    p->setFocusPolicy(Qt::StrongFocus);
    p->installEventFilter(this);
  }
  // Giving the box the focus gives it to the face.
  setFocusProxy(face_);
  face_->Pressed = [this](MouseButton, double x, double) { logic_->FaceMouseDown(x); };
  spin_->Pressed = [this](MouseButton, double, double y) { logic_->SpinMouseDown(y); };
  spin_->Moved = [this](double x, double y) { logic_->SpinMouseMove(x, y); };
  spin_->Released = [this](MouseButton, double, double y) { logic_->SpinMouseUp(y); };
  logic_->ValueChanged = [this] { emit ValueChanged(); };
  const int faceWidth = kind == TimeBoxKind::Clock ? 74 : 58;
  resize(faceWidth + 16, 24);
}

// The parts are child widgets, deleted by the QWidget destructor after logic_ is already gone.
// They are cut loose here so that no late callback or event reaches the dead logic or this
// half-destroyed filter.
TimeBoxWidget::~TimeBoxWidget() {
  face_->Detach();
  spin_->Detach();
  face_->removeEventFilter(this);
  spin_->removeEventFilter(this);
}

void TimeBoxWidget::setTime(float tm) {
  // Qt holds back resize events until a widget is shown, so the parts may not have their sizes
  // yet.
  Settle();
  logic_->setTime(tm);
}

// Does nothing while the size is unchanged, so callers can use it freely. With a width of 90 and a
// spin of 16 pixels, the face gets 74 and its text must end by 71.
void TimeBoxWidget::Settle() {
  if (size() == laidOut_) return;
  laidOut_ = size();
  const int spinPx = static_cast<int>(TimeBoxLogic::kSpinWidth / face_->TwipsPerPixel());
  face_->setGeometry(0, 0, std::max(0, width() - spinPx), height());
  // The clock's widest text, AM/PM in its last field, keeps a margin from the spin arrows.
  if (logic_->Kind() == TimeBoxKind::Clock)
    face_->Surface().SetPrintRight(std::max(1, face_->width() - kTextRightMargin));
  spin_->setGeometry(width() - spinPx, 0, spinPx, height());
  face_->Settle();
  spin_->Settle();
  logic_->Resize(face_->ToUnits(width()), face_->ToUnits(height()));
}

void TimeBoxWidget::resizeEvent(QResizeEvent*) { Settle(); }

void TimeBoxWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Settle();
  // Spontaneous show events come from the window system, as when a minimised window is restored,
  // and do not count as a new showing.
  if (!event->spontaneous()) logic_->Shown();
}

int TimeBoxWidget::KeyCode(int key) {
  // Key_7 gives 48 + 7 = 55.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 48 + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
  switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Control: return 17;
    default: return 0;
  }
}

bool TimeBoxWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != face_ && watched != spin_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int code = KeyCode(static_cast<QKeyEvent*>(event)->key());
      // Keys without a code, such as Tab, go on to the part, so moving the focus by keyboard still
      // works.
      if (code == 0) return false;
      logic_->KeyDown(code);
      // Escape goes on to the window after the box's own repaint: a dialog cancels on it.
      if (code == 27) {
        event->ignore();
        return false;
      }
      return true;
    }
    case QEvent::FocusIn:
      // The flag covers both parts together: moving between face and spin tells the logic nothing.
      if (!hasFocus_) {
        hasFocus_ = true;
        Settle();
        logic_->FocusIn();
      }
      return false;
    case QEvent::FocusOut: {
      // Qt has already switched to the new focus widget when FocusOut arrives, so this shows
      // whether the focus stays inside the box.
      QWidget* next = QApplication::focusWidget();
      if (hasFocus_ && next != face_ && next != spin_) {
        hasFocus_ = false;
        logic_->FocusOut();
      }
      return false;
    }
    default:
      return false;
  }
}

// The base is built first, so the references can bind to the logic's own fields. Writing through
// them changes the data without painting.
TimerTextBox::TimerTextBox(QWidget* parent)
    : TimeBoxWidget(TimeBoxKind::Clock, parent),
      Hr(Logic().Hr),
      min(Logic().min),
      sec(Logic().sec),
      meridian(Logic().meridian) {}

DurationTextBox::DurationTextBox(QWidget* parent)
    : TimeBoxWidget(TimeBoxKind::Duration, parent), Hr(Logic().Hr), min(Logic().min), sec(Logic().sec) {}

}  // namespace editor::controls::ui
