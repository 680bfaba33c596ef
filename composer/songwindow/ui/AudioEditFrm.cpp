/*
 * Connects the audio editor's widgets to its model. Buttons, mouse and scroll bar call small
 * handlers that pass the action to model_, then redraw the waveform from model_.EditedWave and
 * model_.View and, where the selection may have changed, test it again. Edits change EditedWave,
 * and the track is written when OK calls WriteBack. UpdateFormWithCurrentTrack has to run before
 * ShowModally, because it puts the track into the model. The song window reaches the editor
 * through the maker and the hook bound at the end.
 */
#include "composer/songwindow/ui/AudioEditFrm.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "composer/engine/PlayMod.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/songwindow/ui/SongWindowHooks.h"
#include "composer/songwindow/ui/WaveImage.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;
using composer::songwindow::EditResult;

namespace {

constexpr const char* kStore = "AudioEditFrm";
constexpr int kTw = 15;  // twips per pixel of the window's design
constexpr int kHintEdge = 10;  // pixels the hint's text keeps clear of the window's right edge
// Set as the constructor's last step and cleared by the destructor, so the play-pointer hook does
// not reach a half-built or destroyed window.
AudioEditFrm* live = nullptr;

// Red is the lowest byte and blue the third: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor ColorOf(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

void AskForSelection() { ShowMsgBox("Make a selection on the waveform", "(by mouse drag) to adjust volume or delete."); }

}  // namespace

// The size is in twips: 8535 by 3480 is 569 by 232 pixels at 15 a pixel. The hint label, at 400
// and 169 wide, therefore ends exactly at the right edge.
AudioEditFrm::AudioEditFrm(QWidget* parent) : ComposerMessageFrm(kStore, 8535, 3480, parent) {
  SetCaption(" Audio Editor:");
  Label1[1] = WhiteLabel(this, "Label1(1)", 8, 4, " Audio Track's source (Waveform display):", 12);
  WavePic = new DrawingSurface("WavePic", this);
  WavePic->setGeometry(8, 28, 377, 117);
  WavePic->setCursor(Qt::CrossCursor);
  SelShp = new QFrame(WavePic);
  SelShp->setObjectName("SelShp");
  SelShp->setStyleSheet("QFrame#SelShp { border: 1px solid rgb(255, 255, 0); background: transparent; }");
  // The frame lies over the waveform as its child; with this attribute the mouse events over it go
  // to the waveform beneath. The play pointer has it for the same reason.
  SelShp->setAttribute(Qt::WA_TransparentForMouseEvents);
  SelShp->hide();
  PlayPointerShp = new QWidget(WavePic);
  PlayPointerShp->setObjectName("PlayPointerShp");
  PlayPointerShp->setAutoFillBackground(true);
  PlayPointerShp->setAttribute(Qt::WA_TransparentForMouseEvents);
  HScroll = new QScrollBar(Qt::Horizontal, this);
  HScroll->setObjectName("HScroll");
  HScroll->setGeometry(8, 144, 377, 22);
  HScroll->setRange(0, 100);
  HScroll->setPageStep(10);
  HScroll->setSingleStep(1);
  HScroll->setTracking(false);  // acts when the thumb is let go, not while it is dragged
  HScroll->setFocusPolicy(Qt::NoFocus);
  Label1[4] = WhiteLabel(this, "Label1(4)", 396, 24, "Zoom", 12);
  Label1[0] = WhiteLabel(this, "Label1(0)", 448, 24, "Volume", 12);
  Label1[3] = WhiteLabel(this, "Label1(3)", 504, 24, "Delete", 12);
  SelectOkLbl = WhiteLabel(this, "SelectOkLbl", 400, 124,
                           "Make a selection on the waveform (by mouse drag) to adjust volume or delete", 9.75);
  SelectOkLbl->setWordWrap(true);
  // WhiteLabel sized the label to its text on one line; the wrapped text needs this fixed box
  // instead.
  SelectOkLbl->setGeometry(400, 124, 169, 54);
  SelectOkLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The box ends at the window's right edge: the text wraps short of it, so no glyph runs into
  // the edge (the stand-in font is narrower than the design's, and would fill the box's width).
  SelectOkLbl->setContentsMargins(0, 0, kHintEdge, 0);

  // Registered in this order.
  OkBtn = AddButton("OkBtn", 104 * kTw, 184 * kTw, 80 * kTw, 34 * kTw, -1);
  // Places are written in pixels and handed over in twips: 216 * 15 = 3240.
  CancelBtn = AddButton("CancelBtn", 216 * kTw, 184 * kTw, 80 * kTw, 34 * kTw, -1);
  HelpBtn = AddButton("HelpBtn", 320 * kTw, 184 * kTw, 80 * kTw, 34 * kTw, -1);
  TestPlayBtn = AddButton("TestPlayBtn", 24 * kTw, 184 * kTw, 38 * kTw, 38 * kTw, -1);
  ZoomInBtn = AddButton("ZoomInBtn", 400 * kTw, 48 * kTw, 32 * kTw, 32 * kTw, -1);
  ZoomOutBtn = AddButton("ZoomOutBtn", 400 * kTw, 88 * kTw, 32 * kTw, 32 * kTw, -1);
  VolumeUpBtn = AddButton("VolumeUpBtn", 456 * kTw, 48 * kTw, 32 * kTw, 32 * kTw, -1);
  VolumeDnBtn = AddButton("VolumeDnBtn", 456 * kTw, 88 * kTw, 32 * kTw, 32 * kTw, -1);
  DeleteBtn = AddButton("DeleteBtn", 512 * kTw, 48 * kTw, 32 * kTw, 32 * kTw, -1);
  FinishButtons();
  TestPlayBtn->setToolTip("Play Tune");
  ZoomInBtn->setToolTip("Zoom In");
  ZoomOutBtn->setToolTip("Zoom Out");
  VolumeUpBtn->setToolTip("Increase Volume");
  VolumeDnBtn->setToolTip("Decrease Volume");
  DeleteBtn->setToolTip("Delete Selection");
  // Runs each click through Guarded, as the scroll bar, key and close handlers also do.
  auto command = [](std::function<void()> f) { return [f] { Guarded(f); }; };
  OkBtn->onClick = command([this] { OkClick(); });
  CancelBtn->onClick = command([this] { CancelClick(); });
  HelpBtn->onClick = command([this] { HelpClick(); });
  TestPlayBtn->onClick = command([this] { TestPlayWave(); });
  ZoomInBtn->onClick = command([this] { ZoomView(true); });
  ZoomOutBtn->onClick = command([this] { ZoomView(false); });
  VolumeUpBtn->onClick = command([this] { ChangeSelVolume(true); });
  VolumeDnBtn->onClick = command([this] { ChangeSelVolume(false); });
  DeleteBtn->onClick = command([this] { DeleteClick(); });
  auto& buttons = Buttons();
  buttons.OnMove("HelpBtn", [] { ShowHelpClue(""); });
  buttons.OnMove("TestPlayBtn", [] { ShowHelpClue("Play button, click on it to play this audio"); });
  buttons.OnMove("ZoomInBtn", [] { ShowHelpClue("Zoom In Button, click on it to zoom in the waveform display"); });
  buttons.OnMove("ZoomOutBtn", [] { ShowHelpClue("Zoom Out Button, click on it to zoom out the waveform display"); });
  buttons.OnMove("VolumeUpBtn",
                 [] { ShowHelpClue("Select an audio part and use this up arrow to increase the volume"); });
  buttons.OnMove("VolumeDnBtn",
                 [] { ShowHelpClue("Select an audio part and use this down arrow to reduce the volume"); });
  buttons.OnMove("DeleteBtn", [] { ShowHelpClue("Select the unwanted audio and use this button to delete it."); });

  // The handlers take x alone, since a selection spans the waveform's height, and they do not look
  // at which button was pressed.
  WavePic->onPress = [this](Qt::MouseButton, QPointF p) { WavePress(p.x()); };
  WavePic->onMove = [this](QPointF p) { WaveMove(p.x()); };
  WavePic->onRelease = [this](Qt::MouseButton, QPointF p) { WaveRelease(p.x()); };
  connect(HScroll, &QScrollBar::valueChanged, this, [this](int value) { Guarded([this, value] { ScrollTo(value); }); });
  // Moving onto a label or the bare window clears the help clue that a button or the waveform
  // left; eventFilter does it.
  for (QLabel* l : {Label1[0], Label1[1], Label1[3], Label1[4], SelectOkLbl}) l->installEventFilter(this);
  // Without tracking, Qt reports moves only while a button is held, and the old clue would stay.
  setMouseTracking(true);
  installEventFilter(this);

  // The load step.
  const WaveColors& colours = WaveColorsNow();
  QPalette pointer = PlayPointerShp->palette();
  pointer.setColor(QPalette::Window, ColorOf(colours.PlayPosIndi));
  PlayPointerShp->setPalette(pointer);
  PlayPointerShp->setGeometry(kPointerParked, 0, 1, WavePic->height());
  // Gives the surface its background until the first Redraw.
  WavePic->Canvas().fill(ColorOf(colours.NormalBack));
  SelShp->setGeometry(0, 1, 1, WavePic->height() - 2);
  live = this;
}

// A newer editor may have taken over the pointer, so it is cleared only when it still names this
// window.
AudioEditFrm::~AudioEditFrm() {
  if (live == this) live = nullptr;
}

AudioEditFrm* AudioEditFrm::Live() { return live; }

void AudioEditFrm::UpdateFormWithCurrentTrack(int32_t newTrack) {
  // Mutes ScrollTo while the bar returns to 0: setValue emits valueChanged when the value differs,
  // and that would scroll the newly filled model.
  filling_ = true;
  model_.UpdateFormWithCurrentTrack(newTrack);
  HScroll->setValue(0);
  filling_ = false;
  PlacePointer(kPointerParked);
  Redraw();
  model_.Filled();
  CheckSelection();
}

void AudioEditFrm::ShowModally() {
  // Set before the window is shown, because Qt does not apply a change of modality to a visible
  // window.
  setWindowModality(Qt::ApplicationModal);
  platform::ui::CenterOnParent(*this);
  platform::ui::RunModal(*this);
}

// Draws the edited wave through the current view into the surface's canvas, then asks for a
// repaint. Call it after a change to either one, or the window keeps showing the old waveform.
void AudioEditFrm::Redraw() {
  WaveImageCanvas canvas(WavePic->Canvas());
  DrawWaveForm(canvas, model_.EditedWave, model_.View);
  WavePic->update();
}

void AudioEditFrm::PlacePointer(int32_t x) { PlayPointerShp->move(x, 0); }

void AudioEditFrm::UpdatePlayPointer() {
  // Mode 2 matches the 2 that TestPlayWave passes, so the pointer follows this window's own
  // playback and is parked when the sound stops or another mode plays.
  if (eng::PlayState != eng::PlayStopped && eng::PlayMode == 2) {
    eng::ComposerPlayer().UpdatePlayPosition();
    PlacePointer(PlayPointerX(eng::PlayPosition, model_.View, DrawWidth()));
  } else {
    PlacePointer(kPointerParked);
  }
}

// Also refreshes the hint, so it is called after a selection change even where the result is not
// used.
bool AudioEditFrm::CheckSelection() {
  const bool valid = model_.CheckSelection();
  SelectOkLbl->setVisible(!valid);
  return valid;
}

// Starts a drag. The frame begins one pixel wide at the anchor the model has just set, and leaves
// one pixel row free above and below: 115 high on a waveform of 117.
void AudioEditFrm::WavePress(double x) {
  pressing_ = true;
  model_.Press(x, DrawWidth());
  SelShp->setGeometry(model_.Anchor, 1, 1, WavePic->height() - 2);
  SelShp->show();
}

void AudioEditFrm::WaveMove(double x) {
  ShowHelpClue("Your recorded sound looks like this");
  // Moves also arrive with no button down; those show the clue but must not touch the selection.
  if (!pressing_) return;
  const Band band = model_.Drag(x, DrawWidth());
  // Left is set afresh with every move, so the frame's left edge need not stay at the anchor.
  SelShp->setGeometry(band.Left, 1, band.Width, WavePic->height() - 2);
}

// The frame serves the drag alone. The model settles the selection from the last x first, so that
// the redraw and the hint both see the final one.
void AudioEditFrm::WaveRelease(double x) {
  pressing_ = false;
  model_.Release(x, DrawWidth());
  SelShp->hide();
  Redraw();
  CheckSelection();
}

void AudioEditFrm::ScrollTo(int value) {
  if (filling_) return;
  model_.Scroll(value);
  Redraw();
}

void AudioEditFrm::ZoomView(bool zoomIn) {
  // The zoom does not move the scroll bar, so its present value goes to the model along with the
  // width.
  model_.Zoom(zoomIn, HScroll->value(), DrawWidth());
  Redraw();
}

// Without a usable selection this shows the message and leaves the wave alone. After a change the
// edited wave is played at once, so the child hears the result.
void AudioEditFrm::ChangeSelVolume(bool up) {
  if (!CheckSelection()) {
    AskForSelection();
    return;
  }
  model_.ChangeSelVolume(up);
  Redraw();
  TestPlayWave();
}

void AudioEditFrm::DeleteClick() {
  if (!CheckSelection()) {
    AskForSelection();
    return;
  }
  // Stops the sound first, so that nothing is playing while the wave is cut.
  eng::ComposerPlayer().StopPlay();
  // On WholeWave neither the redraw nor the playback follows, and the sound stopped above stays
  // stopped.
  if (model_.DeleteSelected() == EditResult::WholeWave) {
    ShowMsgBox("Can not delete all,", "Select a part and delete.");
    return;
  }
  Redraw();
  TestPlayWave();
}

// Plays the edited wave and not the track's own, so changes can be heard before OK.
void AudioEditFrm::TestPlayWave() { eng::PlayAudioWave(model_.EditedWave, 2, false); }

void AudioEditFrm::OkClick() {
  // Hiding closes the window, so the write comes first: the track is up to date when ShowModally's
  // caller goes on.
  model_.WriteBack();
  ShowHelpClue("");
  hide();
}

// Drops the edits simply by not calling WriteBack.
void AudioEditFrm::CancelClick() {
  ShowHelpClue("");
  model_.OKClicked = false;
  hide();
}

void AudioEditFrm::HelpClick() {
  ShowHelpClue("");
  platform::help::ShowHelpTopic(platform::help::kTopicComposerAudioEditFrm);
}

// The close box counts as Cancel: after the base class has handled the event, CancelClick resets
// OKClicked and hides the window.
void AudioEditFrm::closeEvent(QCloseEvent* e) {
  ComposerMessageFrm::closeEvent(e);
  Guarded([this] { CancelClick(); });
}

// Keys other than F1 end here and are not passed to the base class.
void AudioEditFrm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1)
    Guarded([] { platform::help::ShowHelpTopic(platform::help::kTopicComposerAudioEditFrm); });
}

bool AudioEditFrm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseMove && (watched == this || qobject_cast<QLabel*>(watched)))
    Guarded([] { ShowHelpClue(""); });
  // False lets the watched widget go on to handle the event itself.
  return false;
}

// Run once at start-up. The maker builds a new window per call, owned by the caller; the hook
// looks up the open editor each time, so it does nothing when there is none.
void BindAudioEditor() {
  Companions().LoadAudioEditFrm = []() -> std::unique_ptr<AudioEditorPort> {
    return std::make_unique<AudioEditFrm>(platform::ui::OwnerWindow());
  };
  Hooks().UpdatePlayPointer = [] {
    if (AudioEditFrm* editor = AudioEditFrm::Live()) editor->UpdatePlayPointer();
  };
}

}  // namespace composer::songwindow::ui
