/*
 * Shows the visible file's waveform: two channel pictures, a ruler, a scroll strip with an arrow
 * at each end, and tool squares. The pictures paint surfaces drawn by the shared display object
 * and lay movable lines over them. Mouse and key events become plain codes and positions for the
 * model, ruler, scroll and key helpers, and the window offers methods to change lines, pointers
 * and pictures. While it lives, three installed bindings let the core and the display reach it.
 * SyncPictures copies the surfaces' geometry and visibility to the widgets, so it has to follow
 * changes to them.
 */
#include "editor/editwindow/ui/WaveEditor_Frm.h"

#include "editor/editwindow/EnterValues.h"
#include "editor/editwindow/ui/WaveToolStrips.h"

#include "editor/editwindow/WavePopup.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <cmath>
#include <filesystem>

#include "editor/controls/skins/SkinStore.h"
#include "editor/core/CommandActions.h"
#include "editor/core/Guides.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayNeighbours.h"
#include "editor/display/DisplayShared.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/widgets/MouseCapture.h"

namespace editor::editwindow::ui {

using editor::core::MonkSlot;
namespace display = editor::display;

namespace {

// Null unless the visible slot exists and holds a file, so callers need one test before they read
// FileMemo. It is looked up afresh on each call, as the visible slot can change between events.
MonkSlot* ShownSlot() {
  MonkSlot* s = editor::core::FindMonkSlot(editor::core::VisibleMonkNo);
  return s && s->FileMemo ? s : nullptr;
}

QColor EdgeColour() { return QColor(display::SchemeColor(9)); }

// The view controller drives the editing window through this.
class WindowBinding final : public editor::core::WaveEditorWindow {
 public:
  explicit WindowBinding(WaveEditor_Frm& w) : w_(w) {}
  // Turns on channel picture 1 but leaves picture 2 as it is. HideSlotParts turns off both, so the
  // second one stays hidden until something else sets its Visible.
  void ShowSlotParts() override {
    w_.Display().Wave_Pic[1].Visible = true;
    w_.Display().ScalePic.Visible = true;
    w_.Display().HScrollPic.Visible = true;
    w_.SyncPictures();
  }
  void HideSlotParts() override {
    auto& d = w_.Display();
    d.Wave_Pic[1].Visible = d.Wave_Pic[2].Visible = false;
    d.ScalePic.Visible = d.HScrollPic.Visible = false;
    w_.SyncPictures();
  }
  void SetCaption(const std::string& caption) override {
    w_.Caption = caption;
    w_.setWindowTitle(QString::fromStdString(caption));
    if (w_.OnCaption) w_.OnCaption(caption);
  }
  void Refresh() override { w_.SyncPictures(); }
  void ClearSelectionSub() override { w_.Model().ClearSelectionSub(); }
  void ResetMousePtrIcon() override { w_.Model().ResetMousePtrIcon(); }
  void MainMenuSetForSelSingleOrBothChan() override { w_.MainMenuSetForSelSingleOrBothChan(); }
  void MainMenuSetAllForThisWindow() override { w_.MainMenuSetAllForThisWindow(); }
  void MainMenuSetForDraw() override { w_.MainMenuSetForDraw(); }
  void ShowFormatOnStatusBar() override { w_.ShowFormatOnStatusBar(); }
  void HideMouseLines() override { w_.HideMouseLines(); }
  // A negative x takes the line away, since paintEvent draws it only from 0 up. Indexes other than
  // the two channels are ignored.
  void SetPlayLineLeft(int32_t index, int32_t x) override {
    if (index != 1 && index != 2) return;
    w_.PlayLineX[index] = x;
    if (auto* p = w_.Wave_Pic(index)) p->update();
  }
  // As with the play line, a negative x hides the marker.
  void SetScrollPlayMarkerLeft(double x) override {
    w_.ScrollPlayMarkX = x;
    if (auto* p = w_.HScrollPic()) p->update();
  }
  double ScrollStripWidth() override { return w_.Display().HScrollPic.Width(); }
  void SetFreqDispTimerEnabled(bool on) override {
    if (w_.Display().FreqDispTimer) w_.Display().FreqDispTimer->SetEnabled(on);
  }

 private:
  WaveEditor_Frm& w_;
};

// The core's display routines are the display's own.
class DisplayBinding final : public editor::core::WaveDisplay {
 public:
  DisplayBinding(display::DisplayMod& d, WaveEditor_Frm& w) : d_(d), w_(w) {}
  void RedrawWaveWindow() override { d_.RedrawWaveWindow(); }
  // The tip text lives on the surface, so it is copied to the widget after the draw. The surface
  // is drawn even when there is no widget to update.
  void DrawPlayScale() override {
    d_.DrawPlayScale();
    if (!w_.ScalePic()) return;
    w_.ScalePic()->setToolTip(d_.ScalePic.ToolTip);
    w_.ScalePic()->update();
  }
  void DrawScrollScale() override {
    d_.DrawScrollScale();
    if (w_.HScrollPic()) w_.HScrollPic()->update();
  }
  void ShowSelectionViewInfo(bool drag) override { d_.ShowSelectionViewInfo(drag); }
  void ShowBandLevelsAt(int32_t position, int32_t channel) override { d_.ShowBandLevelsAt(position, channel); }

 private:
  display::DisplayMod& d_;
  WaveEditor_Frm& w_;
};

// What the display calls in the windows.
class NeighbourBinding final : public display::DisplayNeighbours {
 public:
  explicit NeighbourBinding(WaveEditor_Frm& w) : w_(w) {}
  // This and DrawFileInfo end in the same OnReadOuts callback, so its receiver cannot tell which
  // of the two was asked for.
  void DrawSelViewTbl() override {
    if (w_.OnReadOuts) w_.OnReadOuts();
  }
  void DrawFileInfo() override {
    if (w_.OnReadOuts) w_.OnReadOuts();
  }
  void DrawBookmarkBar() override { w_.Display().DrawBookmarkBar(); }
  void RefreshWindow() override { w_.SyncPictures(); }

 private:
  WaveEditor_Frm& w_;
};

// The pointer of a mouse mode: the window's own pointer pictures, or a standard shape.
QCursor CursorOf(PointerKind kind) {
  // A new PointerKind needs its own case: the lookup after the switch uses the name chosen there,
  // and this starting value is null.
  const char* picture = nullptr;
  switch (kind) {
    case PointerKind::SizeWE:
      return QCursor(Qt::SizeHorCursor);
    case PointerKind::Crosshair:
      return QCursor(Qt::CrossCursor);
    case PointerKind::ZoomStart:
      picture = "ZoomStartMouseImg";
      break;
    case PointerKind::ZoomEnd:
      picture = "ZoomEndMouseImg";
      break;
    case PointerKind::ZoomIn:
      picture = "ZoomInMouseImg";
      break;
    case PointerKind::Pan:
      picture = "PanMouseImg";
      break;
    case PointerKind::PanDrag:
      picture = "PanMouseDrag";
      break;
    case PointerKind::Pen:
      picture = "DrawMouseImg";
      break;
    case PointerKind::SelStart:
      picture = "SelStartMouseImg";
      break;
    case PointerKind::SelEnd:
      picture = "SelEndMouseImg";
      break;
  }
  return editor::controls::skins::StoreNamed("WaveEditor_Frm").Pointer(picture);
}

}  // namespace

// Keeps the bindings that were in force before this window's own until the destructor hands them
// back.
struct WaveEditor_Frm::Installed {
  std::unique_ptr<editor::core::WaveEditorWindow> previousWindow;
  std::unique_ptr<editor::core::WaveDisplay> previousDisplay;
  std::unique_ptr<display::DisplayNeighbours> previousNeighbours;
};

// --- Pictures ---------------------------------------------------------------------------------

PictureView::PictureView(WaveEditor_Frm& window, display::Surface& surface, int channel, QWidget* parent)
    : QWidget(parent), window_(window), surface_(surface), channel_(channel) {
  // Qt no longer clears the background before a repaint, so paintEvent has to cover the widget
  // itself, with the image or, when there is none, with the back colour.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Channel 0 marks the ruler and the strip, which get their tracking from the window's
  // constructor. Without tracking, Qt sends moves only while a button is held, and hovering would
  // not work.
  if (channel_) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
  }
}

// The image goes first and the overlays after it, so a line can move with a plain repaint and no
// new waveform drawing. Later overlays cover earlier ones; the play line comes last and stays on
// top.
void PictureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (surface_.Image.isNull()) {
    p.fillRect(rect(), QColor(surface_.BackColor));
    return;
  }
  p.drawImage(0, 0, surface_.Image);
  // This stands before the channel test because the strip is channel 0 and would return there.
  if (this == window_.HScrollPic() && window_.ScrollPlayMarkX >= 0)
    p.fillRect(QRectF(std::nearbyint(window_.ScrollPlayMarkX), 0, 2, height()), QColor(display::SchemeColor(10)));
  if (!channel_) return;
  const auto& d = window_.Display();
  const size_t k = static_cast<size_t>(channel_);
  for (const auto* line : {&d.SelectStartLine[k], &d.SelectEndLine[k]}) {
    // Skips a line that lies wholly left of the picture. With a width of 3, a Left of -2 still
    // shows one column, while -4 is skipped.
    if (!line->Visible || line->Left < -line->Width) continue;
    p.fillRect(QRectF(std::nearbyint(line->Left), 0, line->Width, height()), EdgeColour());
  }
  // The folded squares show their pictures; an unfolded one lies under its strip.
  auto& strips = editor::controls::skins::StoreNamed("ToolStrips");
  const auto& square = d.SelFlagSqrPic[k];
  if (square.Visible && square.Left >= 0)
    p.drawImage(QRectF(std::nearbyint(square.Left), square.Top, square.Width, square.Height),
                strips.Picture("picFlagSquare"));
  const auto& bookmark = d.BookMrkSqrPic[k];
  if (bookmark.Visible)
    p.drawImage(QRectF(bookmark.Left, bookmark.Top, bookmark.Width, bookmark.Height), strips.Picture("picBmSquare"));
  if (window_.MouseLineShown[channel_] && window_.MouseLineX >= 0)
    p.fillRect(QRect(window_.MouseLineX, 0, 1, height()), QColor(window_.Model().MouseLineColor()));
  const int32_t play = window_.PlayLineX[channel_];
  if (play >= 0) p.fillRect(QRect(play, 0, 1, height()), QColor(255, 255, 255));
}

// The strip and the ruler both have channel 0, so they are told apart by comparing this widget
// with the window's own. Each branch returns, which keeps their presses away from the model.
void PictureView::mousePressEvent(QMouseEvent* e) {
  if (this == window_.HScrollPic()) {
    window_.Scroll().StripDown(e->position().x());
    // StripDown decides whether the press took hold of the grip, so GripDrag can be read only
    // after it.
    if (window_.Scroll().GripDrag) window_.SetStripIcon(PointerKind::PanDrag);
    return;
  }
  if (this == window_.ScalePic()) {
    const int button = e->button() == Qt::LeftButton    ? 1
                       : e->button() == Qt::RightButton ? 2
                       : e->button() == Qt::MiddleButton ? 4
                                                         : 0;
    if (button) window_.Ruler().MouseDown(button, e->position().x());
    return;
  }
  if (!channel_) return;
  // Unlike the ruler, a channel picture has no code for the middle button: it gives 0 and the
  // press is dropped.
  const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 0;
  if (button) window_.Model().MouseDown(channel_, button, e->position().x(), e->position().y());
}

void PictureView::mouseMoveEvent(QMouseEvent* e) {
  if (this == window_.HScrollPic()) {
    auto& scroll = window_.Scroll();
    // The second argument is the last pixel column: a strip 500 wide passes 499.
    scroll.StripMove(e->position().x(), surface_.Width() - 1);
    // Over the grip, or dragging it, the strip's own icon; elsewhere the standard pointer.
    if (scroll.GripDrag) window_.SetStripIcon(PointerKind::PanDrag);
    if (scroll.GripDrag || scroll.OnGrip(e->position().x())) setCursor(window_.StripCursor());
    else unsetCursor();
    // A pointer over the strip or a channel picture has left the arrows, so a lit arrow goes back
    // to its resting look.
    window_.RestArrows();
  }
  if (this == window_.ScalePic()) window_.Ruler().MouseMove(e->position().x());
  if (!channel_) return;
  window_.RestArrows();
  // The tool strips are asked first; when PointerAt answers true, the model does not hear of this
  // move.
  if (window_.Strips().PointerAt(channel_, e->position())) return;
  window_.Model().MouseMove(channel_, e->position().x(), e->position().y());
}

// The model is not told which button came up: any release on a channel picture reaches MouseUp,
// while the ruler hears only the left button.
void PictureView::mouseReleaseEvent(QMouseEvent* e) {
  if (this == window_.HScrollPic()) {
    window_.Scroll().StripUp();
    window_.SetStripIcon(PointerKind::Pan);
    setCursor(window_.StripCursor());
  }
  if (this == window_.ScalePic() && e->button() == Qt::LeftButton) window_.Ruler().MouseUp(e->position().x());
  if (channel_) window_.Model().MouseUp(channel_, e->position().x(), e->position().y());
}

// Qt's default handler would call mousePressEvent, which this override leaves out. The release
// that follows still arrives, so the model gets a MouseUp after DblClick.
void PictureView::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click runs only the double-click step.
  if (channel_ && e->button() == Qt::LeftButton) window_.Model().DblClick(channel_);
}

// --- View-shift arrows --------------------------------------------------------------------------

ScrollArrow::ScrollArrow(WaveEditor_Frm& window, int index, QWidget* parent)
    : QWidget(parent), window_(window), index_(index) {
  setObjectName(QString("ArrowImg(%1)").arg(index));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The size is taken once, from the picture current at construction. The lit picture is painted
  // into the same rectangle, so both pictures of an arrow need the same size.
  resize(Picture().size());
  // Held down, the arrow keeps the pointer: a move off it ends the held shift.
  new platform::ui::CapturedMouse(
      this, {[this](QPointF p) {
               window_.Scroll().ArrowMove(index_, p.x(), p.y(), width(), height());
               window_.UpdateArrows();
             },
             [this](Qt::MouseButton, QPointF p) {
               platform::ui::SetCapture(this);
               window_.Scroll().ArrowDown(index_, p.x(), p.y());
             },
             [this](Qt::MouseButton, QPointF) {
               platform::ui::ReleaseCapture();
               window_.Scroll().ArrowUp();
             }});
}

// Index 0 is the right arrow and 1 the left. Whether an arrow is lit is kept in the scroll helper,
// not here, so a change there shows only after a repaint such as UpdateArrows asks for.
const QImage& ScrollArrow::Picture() const {
  const auto& s = window_.Scroll();
  const bool lit = index_ == 0 ? s.IsRightArrowOver : s.IsLeftArrowOver;
  const char* name = index_ == 0 ? (lit ? "picScrollRightArrowO" : "picScrollRightArrow")
                                 : (lit ? "picScrollLeftArrowO" : "picScrollLeftArrow");
  return editor::controls::skins::Menuresfrm().Picture(name);
}

void ScrollArrow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Picture());
}

// --- The window -------------------------------------------------------------------------------

WaveEditor_Frm::WaveEditor_Frm(editor::mainwindow::MotherModel* frame, QWidget* parent)
    : QWidget(parent), model_(*this), keys_(model_), scroll_(Display().ScrollThumbExtent), ruler_(model_, *this), frame_(frame), installed_(std::make_unique<Installed>()) {
  setObjectName("WaveEditor_Frm");
  setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(30, 30, 32));
  setPalette(pal);
  auto& d = Display();
  // Channels count from 1 here and in the display's arrays, so element 0 is not filled.
  for (int k = 1; k <= 2; ++k) {
    wavePic_[static_cast<size_t>(k)] = new PictureView(*this, d.Wave_Pic[static_cast<size_t>(k)], k, this);
    wavePic_[static_cast<size_t>(k)]->setObjectName(QString("Wave_Pic(%1)").arg(k));
  }
  scalePic_ = new PictureView(*this, d.ScalePic, 0, this);
  scalePic_->setObjectName("ScalePic");
  scalePic_->setMouseTracking(true);
  stripPic_ = new PictureView(*this, d.HScrollPic, 0, this);
  stripPic_->setObjectName("HScrollPic");
  stripPic_->setMouseTracking(true);
  stripPic_->setCursor(StripCursor());
  arrowImg_[0] = new ScrollArrow(*this, 0, this);
  arrowImg_[1] = new ScrollArrow(*this, 1, this);
  strips_ = std::make_unique<WaveToolStrips>(*this);
  // Drops the alpha byte, so 0xFF204060 is handed over as 0x204060.
  model_.DisplayColorOf = [](int entry) { return static_cast<uint32_t>(display::SchemeColor(entry)) & 0xFFFFFFu; };
  model_.Hover = &hover_;
  d.FreqDispTimer->OnTick = [this] { FreqDispTick(); };
  setMouseTracking(true);
  BindEditKeyTable();
  BindEnterValueActions();
  // The frame may be null. These hooks then stay unset, and the menu and status methods below
  // return without doing anything.
  if (frame_) {
    strips_->ShareTipTimers(frame_);  // the tool strips' tips come from the frame's timers
    // Reads the menu item at each call, so the key handler follows the current Undo state and not
    // the one at construction.
    keys_.UndoEnabled = [this] { return frame_->Item("Undo_Mnu 1").Enabled; };
    ruler_.OnPopupState = [this] {
      frame_->Item("playscaleplay").Enabled = true;
      frame_->Item("PlayScaleReplayfrom").Enabled = ruler_.ReplayFromEnabled;
      frame_->Item("playscaleReplayupto").Enabled = ruler_.ReplayUptoEnabled;
    };
    // The right press that is no zoom: the waveform's pop-up, prepared from the frame's states.
    model_.OnPopupMenu = [this](int, double, double) { ShowMainWavPopup(frame_->Menu); };
    model_.OnPointerReset = [this](int32_t mode, int32_t subMode) {
      // A draw start ends only when both modes are back at 0. Clearing the flag first means that
      // further resets do not report the menu change again.
      if (mode == 0 && subMode == 0 && frame_->IsDrawStart) {
        frame_->IsDrawStart = false;
        frame_->MenuStateChanged(6);
      }
      frame_->ShowPanPicture(mode == 8);
    };
  }
  // Install returns the binding it replaces, and that is saved for the destructor. This has to
  // come after the pictures are built: from here on a core call can run SyncPictures, which uses
  // them without a null test.
  installed_->previousWindow = editor::core::WaveEditorWindows::Install(std::make_unique<WindowBinding>(*this));
  installed_->previousDisplay = editor::core::WaveDisplays::Install(std::make_unique<DisplayBinding>(d, *this));
  installed_->previousNeighbours = display::DisplayNeighbourServices::Install(std::make_unique<NeighbourBinding>(*this));
  SyncPictures();
}

// Puts the earlier bindings back while the members still exist, so no installed binding refers to
// a destroyed window. Windows whose lives overlap must go in the reverse order of their creation,
// or a saved binding would return for a window that is already gone.
WaveEditor_Frm::~WaveEditor_Frm() {
  editor::core::WaveEditorWindows::Install(std::move(installed_->previousWindow));
  editor::core::WaveDisplays::Install(std::move(installed_->previousDisplay));
  display::DisplayNeighbourServices::Install(std::move(installed_->previousNeighbours));
  // The timer belongs to the shared display and outlives the window, while the callback holds this
  // window's pointer.
  Display().FreqDispTimer->OnTick = {};
}

display::DisplayMod& WaveEditor_Frm::Display() { return display::WaveDisplay(); }

void WaveEditor_Frm::FreqDispTick() {
  // A held press on a channel picture delays the strip; each tick completes one fifth of it.
  if (Display().FreqStripTick(model_.MouseIsDown)) SyncPictures();
}

void WaveEditor_Frm::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The window became active: the commands act on the file it shows.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && ShownSlot()) {
    editor::core::CurrentMonkNo = editor::core::VisibleMonkNo;
    MainMenuSetAllForThisWindow();
  }
}

namespace {

// The key's code in the key table (letters and digits as their capitals, 8 Backspace, 13 Enter,
// 16 Shift, 17 Ctrl, 27 Esc, 32 Space, 35–40 End, Home and the arrows, 46 Delete, 112 and on F1
// and on, 187/219/220/221 the keys of = [ \ ]), or 0.
int32_t KeyCode(int key) {
  // Qt's codes for these keys equal the ASCII capitals and digits and do not depend on Shift, so
  // they pass unchanged: Key_A is 65.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  // F1 gives 112 and F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    // Qt names a key by the character it makes, so the same key can arrive as Equal or, with
    // Shift, as Plus. Both forms share one code here, as do the bracket and backslash pairs, and
    // Shift travels separately in ShiftState.
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    default: return 0;
  }
}

// The values add up, so Ctrl with Shift gives 3.
int32_t ShiftState(const QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers();
  return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

void WaveEditor_Frm::keyPressEvent(QKeyEvent* e) { HandleKey(e); }
void WaveEditor_Frm::keyReleaseEvent(QKeyEvent* e) { HandleKeyRelease(e); }

// One press can run two steps, in this order: plain A goes to Form_KeyDown as 65 and then to
// Form_KeyPress as 97, its typed character. Auto-repeated presses pass through both steps again.
void WaveEditor_Frm::HandleKey(QKeyEvent* e) {
  const int32_t code = KeyCode(e->key());
  if (code != 0) keys_.Form_KeyDown(code, ShiftState(e));
  // The typed character, as a key press of its own (Backspace types 8).
  const QString text = e->text();
  // Only a single ASCII character counts as typed. Arrow keys have no text, and anything held with
  // Ctrl is left out, so Ctrl+A stops after Form_KeyDown.
  if (text.size() == 1 && text[0].unicode() < 128 && !(e->modifiers() & Qt::ControlModifier))
    keys_.Form_KeyPress(text[0].unicode());
}

// A held key makes Qt send repeated releases as well as presses; skipping them leaves Form_KeyUp
// with the real one. A key missing from the table is still passed on, as code 0.
void WaveEditor_Frm::HandleKeyRelease(QKeyEvent* e) {
  if (e->isAutoRepeat()) return;
  keys_.Form_KeyUp(KeyCode(e->key()), ShiftState(e));
}

// Runs on pointer moves over the strip and the channel pictures, so it leaves early when neither
// arrow is lit and saves the repaints.
void WaveEditor_Frm::RestArrows() {
  if (!scroll_.IsLeftArrowOver && !scroll_.IsRightArrowOver) return;
  scroll_.RestArrows();
  UpdateArrows();
}

void WaveEditor_Frm::UpdateArrows() {
  for (ScrollArrow* a : arrowImg_)
    if (a) a->update();
}

// Only records the kind. The pointer itself changes when the strip's move or release handler next
// sets StripCursor on the widget.
void WaveEditor_Frm::SetStripIcon(PointerKind kind) { stripIcon_ = kind; }

QCursor WaveEditor_Frm::StripCursor() const { return CursorOf(stripIcon_); }

// The window's own surface (the bottom frame where it shows): the help line empties and the
// mouse lines hide.
void WaveEditor_Frm::mouseMoveEvent(QMouseEvent*) {
  editor::core::ShowStatusGuide("");
  HideMouseLines();
}

void WaveEditor_Frm::resizeEvent(QResizeEvent*) { ForcedFormResize(); }

// The order matters: FitToWindow sets the surface sizes, the redraw fills the surfaces at those
// sizes, and SyncPictures then places the widgets to match. Without a file the redraw is skipped
// but the layout still runs.
void WaveEditor_Frm::ForcedFormResize() {
  if (width() <= 0 || height() <= 0) return;
  Display().FitToWindow(width(), height());
  if (ShownSlot()) {
    Display().RedrawWaveWindow();
  }
  SyncPictures();
}

// A picture shows only when a file is shown, its surface is Visible and its image is not null, so
// Visible may be set before anything has been drawn.
void WaveEditor_Frm::SyncPictures() {
  auto& d = Display();
  const bool shown = ShownSlot() != nullptr;
  for (int k = 1; k <= 2; ++k) {
    const auto& s = d.Wave_Pic[static_cast<size_t>(k)];
    wavePic_[static_cast<size_t>(k)]->setGeometry(s.Left, s.Top, s.Width(), s.Height());
    wavePic_[static_cast<size_t>(k)]->setVisible(shown && s.Visible && !s.Image.isNull());
  }
  scalePic_->setGeometry(d.ScalePic.Left, d.ScalePic.Top, d.ScalePic.Width(), d.ScalePic.Height());
  scalePic_->setVisible(shown && d.ScalePic.Visible && !d.ScalePic.Image.isNull());
  scalePic_->setToolTip(d.ScalePic.ToolTip);
  // The strip's frame stands 2 pixels out on either side: the left arrow, the strip, the right arrow.
  const bool stripShown = shown && d.HScrollPic.Visible && !d.HScrollPic.Image.isNull();
  // With arrows 16 wide and a strip of 500, the left arrow stands at -2, the strip starts at 14
  // and the right arrow at 514.
  const int frameTop = d.HScrollFramTop + 1, left = -2 + arrowImg_[1]->width();
  arrowImg_[1]->move(-2, frameTop);
  stripPic_->setGeometry(left, frameTop, d.HScrollPic.Width(), d.HScrollPic.Height());
  arrowImg_[0]->move(left + d.HScrollPic.Width(), frameTop);
  stripPic_->setVisible(stripShown);
  for (ScrollArrow* a : arrowImg_) {
    a->setVisible(stripShown);
    a->update();
  }
  for (auto* p : {wavePic_[1], wavePic_[2], scalePic_, stripPic_}) p->update();
  // Runs last, when the pictures already have their new places.
  if (strips_) strips_->Sync();
}

// --- Menu and status state of the shown file ------------------------------------------------------

void WaveEditor_Frm::MainMenuSetForSelSingleOrBothChan() {
  // Index 0 stands for both channels, 1 for the first and 2 for the second. A mono file disables
  // all three choices and leaves the SelBoth button down. For a channel count other than 1 or 2
  // the items stay as they are, though the frame is still notified.
  MonkSlot* slot = ShownSlot();
  if (!slot || !frame_) return;
  const int32_t channels = slot->FileMemo->WavFmtChannel;
  auto item = [&](int i) -> editor::mainwindow::MenuItemState& {
    return frame_->Item("Edit_SelectChannel_Mnu " + std::to_string(i));
  };
  if (channels == 1) {
    for (int i = 0; i <= 2; ++i) item(i).Enabled = false;
    frame_->SetTool("SelBoth", false, true, "");
    frame_->SetTool("SelSingle1", false, false, "");
    frame_->SetTool("SelSingle2", false, false, "");
  } else if (channels == 2) {
    // BothChannelsSelected wins over SelectedChannel, which counts only for a single-channel
    // selection; any value but 1 is then taken as the second channel.
    const int down = slot->BothChannelsSelected ? 0 : slot->SelectedChannel == 1 ? 1 : 2;
    for (int i = 0; i <= 2; ++i) {
      item(i).Enabled = true;
      item(i).Checked = i == down;
    }
    frame_->SetTool("SelBoth", true, down == 0, down == 0 ? "SelBothDn" : "SelBothUp");
    frame_->SetTool("SelSingle1", true, down == 1, down == 1 ? "SelLeftDn" : "SelLeftUp");
    frame_->SetTool("SelSingle2", true, down == 2, down == 2 ? "SelRightDn" : "SelRightUp");
  }
  frame_->Changed();
  frame_->MenuStateChanged(2);
}

void WaveEditor_Frm::MainMenuSetForDraw() {
  MonkSlot* slot = ShownSlot();
  if (!slot || !frame_) return;
  // Starting and finishing a drawing are opposites, so exactly one of the two items and one of the
  // two buttons is enabled.
  const bool drawing = slot->MouseSubMode == 7;
  frame_->Item("Draw_Mnu 1").Enabled = !drawing;
  frame_->Item("Draw_Mnu 2").Enabled = drawing;
  frame_->SetTool("Draw with Pencil", !drawing, false, "");
  frame_->SetTool("Draw Done", drawing, false, "");
  frame_->Changed();
}

void WaveEditor_Frm::MainMenuSetAllForThisWindow() {
  // Both setters test the slot and the frame themselves, so they can run before the test below,
  // which guards only the ruler state.
  MainMenuSetForSelSingleOrBothChan();
  MainMenuSetForDraw();
  MonkSlot* slot = ShownSlot();
  if (!slot || !frame_) return;
  frame_->SetRulerPlayState(slot->RulerPlayStart != 0);
  frame_->Changed();
}

// A stereo file at 44100 with 16 bits reads "44100Hz", "16bits" and "Stereo"; a channel count
// other than 2 reads "Mono".
void WaveEditor_Frm::ShowFormatOnStatusBar() {
  MonkSlot* slot = ShownSlot();
  if (!slot || !frame_) return;
  frame_->FormatRate = std::to_string(slot->FileMemo->WavFmtFreq) + "Hz";
  frame_->FormatBits = std::to_string(slot->FileMemo->WavFmtBits) + "bits";
  frame_->FormatChannels = slot->FileMemo->WavFmtChannel == 2 ? "Stereo" : "Mono";
  frame_->Changed();
}

// --- Drawing between redraws -----------------------------------------------------------------

void WaveEditor_Frm::ShowDragBand(int k, int xa, int xb) {
  auto& d = Display();
  auto& pic = d.Wave_Pic[static_cast<size_t>(k)];
  const auto& bak = d.WaveBak_Pic[static_cast<size_t>(k)];
  if (bak.Image.isNull()) return;
  // Each call starts from the clean copy, which removes the band of the call before. Inverting the
  // shown image again would turn columns that were already inverted back to normal.
  pic.Image = bak.Image.copy();
  // The loop below treats a row as 32-bit pixels, so an image in another format has to be
  // converted first.
  if (pic.Image.format() != QImage::Format_RGB32 && pic.Image.format() != QImage::Format_ARGB32)
    pic.Image = pic.Image.convertToFormat(QImage::Format_RGB32);
  // The band is clipped to the image and leaves out xb: from -5 to 20 inverts columns 0 to 19. If
  // xa is not below xb, nothing is inverted.
  const int from = std::max(0, xa), to = std::min(pic.Image.width(), xb);
  for (int y = 0; y < pic.Image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(pic.Image.scanLine(y));
    // The mask flips the three colour bytes and keeps the alpha: 0xFF1E1E20 becomes 0xFFE1E1DF.
    for (int x = from; x < to; ++x) row[x] = row[x] ^ 0x00FFFFFFu;
  }
  wavePic_[static_cast<size_t>(k)]->update();
}

// The dragged range is stored in the display and the slot's own selection is not touched here.
// Both ends are set before the read-outs are drawn with the drag flag on.
void WaveEditor_Frm::ShowDragSelection(int32_t start, int32_t end) {
  auto& d = Display();
  d.DragSelStart = start;
  d.DragSelEnd = end;
  d.ShowSelectionViewInfo(true);
}

void WaveEditor_Frm::PaintPenDot(int k, int x, int y) {
  auto& d = Display();
  auto& pic = d.Wave_Pic[static_cast<size_t>(k)];
  const auto& bak = d.WaveBak_Pic[static_cast<size_t>(k)];
  if (pic.Image.isNull() || x < 0 || x >= pic.Image.width()) return;
  // Restores the column from the clean copy first, so a second dot at the same x replaces the one
  // before it. The painter ends with this block, before setPixel writes to the image.
  if (!bak.Image.isNull() && x < bak.Image.width()) {
    QPainter p(&pic.Image);
    // Copies the pixels as they are instead of blending them over the old dot.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, 0), bak.Image, QRect(x, 0, 1, bak.Image.height()));
  }
  // With y above or below the picture, the column is restored but gets no dot.
  if (y >= 0 && y < pic.Image.height()) pic.Image.setPixel(x, y, display::SchemeColor(3));
  wavePic_[static_cast<size_t>(k)]->update();
}

void WaveEditor_Frm::PaintZoomMark(int k, int x, int y) {
  auto& pic = Display().Wave_Pic[static_cast<size_t>(k)];
  if (pic.Image.isNull()) return;
  // The first-corner pointer stays where it was clicked until the next redraw.
  const QPixmap mark = editor::controls::skins::StoreNamed("WaveEditor_Frm").Pointer("ZoomStartMouseImg").pixmap();
  // The mark goes into the shown image and not into WaveBak_Pic, so ShowDragBand, which starts
  // from that copy, removes it.
  QPainter(&pic.Image).drawPixmap(x, y, mark);
  wavePic_[static_cast<size_t>(k)]->update();
}

void WaveEditor_Frm::SetEdgeLinesGrabbed(bool startEdge, bool grabbed) {
  auto& d = Display();
  MonkSlot* slot = ShownSlot();
  for (int k = 1; k <= 2; ++k) {
    auto& line = startEdge ? d.SelectStartLine[static_cast<size_t>(k)] : d.SelectEndLine[static_cast<size_t>(k)];
    if (grabbed) {
      line.Width = 3;
      line.Left -= 1;
    } else {
      line.Width = 1;
      // The line may have moved while it was held, so its place is worked out again from the
      // selection instead of adding the pixel back. Without a file, Left stays where it was.
      if (slot)
        line.Left = WaveEditorModel::PixelOf(*slot, startEdge ? slot->SelectionStart : slot->SelectionEnd);
    }
    wavePic_[static_cast<size_t>(k)]->update();
  }
}

void WaveEditor_Frm::MoveEdgeLines(bool startEdge, double left) {
  auto& d = Display();
  for (int k = 1; k <= 2; ++k) {
    (startEdge ? d.SelectStartLine : d.SelectEndLine)[static_cast<size_t>(k)].Left = left;
    wavePic_[static_cast<size_t>(k)]->update();
  }
}

void WaveEditor_Frm::SetPointer(PointerKind kind) {
  for (int k = 1; k <= 2; ++k) wavePic_[static_cast<size_t>(k)]->setCursor(CursorOf(kind));
}

// Qt stacks override cursors, so each call with true needs its own call with false, or the wait
// pointer stays over the whole application.
void WaveEditor_Frm::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// --- The ruler's pointer ---------------------------------------------------------------------------

void WaveEditor_Frm::SetDisplayPos(int index, const std::string& text) {
  // Stores the text without asking for a repaint. An index outside 1 to 4 is ignored.
  if (index >= 1 && index <= 4) Display().ReadOuts.DisplayPosLbl[index] = QString::fromStdString(text);
}

// Both channels share one x, and the flags choose which of them draw it. A negative x shows no
// line, whatever the flags say.
void WaveEditor_Frm::ShowMouseLines(int32_t x, bool first, bool second) {
  MouseLineX = x;
  MouseLineShown[1] = first;
  MouseLineShown[2] = second;
  for (int k = 1; k <= 2; ++k) wavePic_[static_cast<size_t>(k)]->update();
}

void WaveEditor_Frm::HideMouseLines() {
  MouseLineShown[1] = MouseLineShown[2] = false;
  for (int k = 1; k <= 2; ++k) wavePic_[static_cast<size_t>(k)]->update();
}

bool WaveEditor_Frm::RulerHover() { return Display().RulerHover; }

void WaveEditor_Frm::SetRulerHover(bool on) { Display().RulerHover = on; }

void WaveEditor_Frm::DrawDispPos() {
  scalePic_->update();
  if (OnDispPos) OnDispPos();
}

// --- The channel pictures' hover ---------------------------------------------------------------

void WaveEditor_Frm::LeaveTipPanels() {
  if (frame_) frame_->LeaveTipPanels();
}

void WaveEditor_Frm::ClearBandLevels() {
  Display().DispFrqVolPic.Clear();
  // The hook may be unset, and calling an empty std::function throws. It runs after the clearing,
  // so it finds the picture already empty.
  if (Display().BandLevelsDrawn) Display().BandLevelsDrawn();
}

void WaveEditor_Frm::FoldFlagStrip() {
  auto& d = Display();
  if (!d.FlagToolBarOpen) return;
  for (size_t k = 1; k <= 2; ++k) {
    // The saved lefts mean something only while FlagSquareShifted is set. The flag is therefore
    // cleared after the loop, when both channels have been restored.
    if (d.FlagSquareShifted) d.SelFlagSqrPic[k].Left = d.FlagSqrSavedLeft[k];
    d.FlagToolBarPic[k].Visible = false;
    d.SelFlagSqrPic[k].Width = d.SelFlagSqrPic[k].Height = display::kFlagSquare;
  }
  d.FlagSquareShifted = false;
  d.FlagToolBarOpen = false;
  strips_->Sync();
}

void WaveEditor_Frm::ShowBookmarkSquares(int32_t left, int32_t top) {
  auto& d = Display();
  for (size_t k = 1; k <= 2; ++k) {
    // Both channels get the same square, replaced as a whole and made visible, and their unfolded
    // bookmark strips close.
    d.BookMrkSqrPic[k] = {static_cast<double>(left), static_cast<double>(top), display::kFlagSquare, display::kFlagSquare, true};
    d.BmToolBarPic[k].Visible = false;
  }
  strips_->Sync();
}

void WaveEditor_Frm::HideBookmarkSquares() {
  auto& d = Display();
  for (size_t k = 1; k <= 2; ++k) {
    d.BookMrkSqrPic[k].Visible = false;
    d.BmToolBarPic[k].Visible = false;
  }
  strips_->Sync();
}

void WaveEditor_Frm::DrawPlayScale() {
  Display().DrawPlayScale();
  scalePic_->update();
}

// --- Drops ----------------------------------------------------------------------------------------

std::string FirstDroppedFile(const QMimeData* data) {
  // Only the first URL is looked at. No data, no URL or one that is not a local file gives an
  // empty string, which both callers take as nothing to open.
  if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile().toStdString() : std::string();
}

void WaveEditor_Frm::dragEnterEvent(QDragEnterEvent* e) {
  // Qt sends no drop after an enter event that was not accepted, so other drags are turned away
  // here.
  if (!FirstDroppedFile(e->mimeData()).empty()) e->acceptProposedAction();
}

void WaveEditor_Frm::dropEvent(QDropEvent* e) {
  const std::string path = FirstDroppedFile(e->mimeData());
  // The tests run left to right, so OnDropFile is called only when there is a path and the hook is
  // set. The drag source is told of a copy only if the hook reports success.
  const bool opened = !path.empty() && OnDropFile && OnDropFile(path);
  e->setDropAction(opened ? Qt::CopyAction : Qt::IgnoreAction);
  e->setAccepted(opened);
}

}  // namespace editor::editwindow::ui
