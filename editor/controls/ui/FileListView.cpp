/*
 * Joins four child parts (rows, two scroll strips and the corner between them) to a logic object
 * that does the selecting, scrolling and drawing. Mouse input reaches the logic through callbacks
 * on the parts, and Ctrl through an event filter on the list. The logic answers through PlacePart,
 * which moves, shows or hides a part by name. The logic must know the current size before it
 * updates or clears, so both go through Settle first.
 */
#include "editor/controls/ui/FileListView.h"

#include <QKeyEvent>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

namespace {
constexpr int kTextShift = 6;   // pixels: past the selection marker (4 pixels from the edge)
constexpr int kCheckShift = 4;  // pixels
}  // namespace

// The public members are references into the logic's own fields. They can be bound only after
// logic_ exists, so logic_ has to stay declared ahead of them in the class, and the parts ahead of
// logic_.
FileListView::FileListView(QWidget* parent)
    : QWidget(parent),
      list_(new SkinPart(SkinnedWidget::Units::Twips, this)),
      vstrip_(new ScrollStrip(true, FileListViewLogic::kBar, this)),
      hstrip_(new ScrollStrip(false, FileListViewLogic::kBar, this)),
      corner_(new SkinPart(SkinnedWidget::Units::Twips, this)),
      logic_(std::make_unique<FileListViewLogic>(list_->Surface(), vstrip_->Surface(), hstrip_->Surface(), *list_)),
      ItemCount(logic_->ItemCount),
      SelectedCount(logic_->SelectedCount),
      IsCheckBox(logic_->IsCheckBox) {
  list_->setObjectName("picList");
  vstrip_->setObjectName("picScroll");
  hstrip_->setObjectName("picHScroll");
  corner_->setObjectName("picScrollBox");
  // The bars and the corner stay hidden until the logic places them as visible.
  for (QWidget* w : {static_cast<QWidget*>(vstrip_), static_cast<QWidget*>(hstrip_), static_cast<QWidget*>(corner_)})
    w->hide();
  corner_->Surface().SetBackground(QColor(44, 44, 46), &SkinPicture(FindSkin("FileListView", "picScrollBox")));
  list_->setFocusPolicy(Qt::ClickFocus);
  // A click gives the focus to the list and not to this widget, so the key events have to be
  // watched there.
  list_->installEventFilter(this);
  list_->Surface().SetPrintFont(SkinFont(FontSpec{"Arial", 9, false}));
  // The rows keep clear of the list's edge: the text starts after the selected row's marker, and
  // the check boxes stand a few pixels in, one pixel smaller on every side so rows keep a gap.
  list_->Surface().SetPrintShift(kTextShift);
  // Changes only the two check pictures. A 13 × 13 picture at (0, 0) moves to x = 4 and then loses
  // a pixel on each side, which leaves 11 × 11 at (5, 1).
  list_->Surface().SetPlacement([](const SkinEntry& entry, QRect r) {
    if (entry.name == "picCheck" || entry.name == "picUnCheck") return r.translated(kCheckShift, 0).adjusted(1, 1, -1, -1);
    return r;
  });
  logic_->PlacePart = [this](std::string_view part, const Rect& r, bool visible) {
    PlaceNamedPart({{"picList", list_}, {"picScroll", vstrip_}, {"picHScroll", hstrip_}, {"picScrollBox", corner_}},
                   part, r, visible);
  };
  logic_->ItemMouseDown = [this] { emit ItemMouseDown(); };
  list_->Pressed = [this](MouseButton, double, double y) { logic_->ListMouseDown(y); };
  // One loop wires both strips; the captured flag tells the logic which bar a call is about.
  for (bool vertical : {true, false}) {
    ScrollStrip* s = vertical ? vstrip_ : hstrip_;
    s->ArrowClicked = [this, vertical](int d) { logic_->ArrowClick(vertical, d); };
    s->ThumbPressed = [this, vertical](double p) { logic_->BarMouseDown(vertical, p); };
    s->ThumbMoved = [this, vertical](double p) { logic_->BarMouseMove(vertical, p); };
    s->ThumbReleased = [this, vertical] { logic_->BarMouseUp(vertical); };
  }
  resize(324, 377);
}

// The parts are child widgets, which the QWidget destructor deletes after logic_ is already gone.
// Their callbacks are therefore cut here, while both sides still exist.
FileListView::~FileListView() {
  logic_->PlacePart = nullptr;
  list_->Detach();
  vstrip_->Detach();
  hstrip_->Detach();
}

void FileListView::Settle() {
  // Repeated calls at the same size cost nothing. The first call gets through because laidOut_
  // starts at (-1, -1).
  if (size() == laidOut_) return;
  laidOut_ = size();
  logic_->Resize(list_->ToUnits(width()), list_->ToUnits(height()));
}

void FileListView::Update() {
  // Qt holds back the resize event of a hidden widget, so a list filled before it is shown would
  // otherwise be updated with an old size.
  Settle();
  logic_->Update();
}

void FileListView::Clear() {
  Settle();
  logic_->Clear();
}

void FileListView::resizeEvent(QResizeEvent*) { Settle(); }

bool FileListView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
      logic_->KeyDown(17);
    if (event->type() == QEvent::KeyRelease) logic_->KeyUp();
  }
  // The keys are only observed; the list still receives them.
  return QWidget::eventFilter(watched, event);
}

}  // namespace editor::controls::ui
