/*
 * Records one stereo take into two temporary channel files while a timer polls the capture service
 * and paints peaks, duration and progress. InitilizeForm sets the meter scale, InitilizeDriver
 * opens the capture and starts the polling, and CaptureStartRemote starts the take and shows the
 * window modally, so they belong in that order. Finish stops the take and loads both files into
 * RecordedWave, with OKClicked telling the caller whether that worked. Source and volume changes
 * go to the mixer, after which the whole source list is read back.
 */
#include "composer/songwindow/ui/RecdFrm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "composer/engine/Globals.h"
#include "composer/engine/Std1.h"
#include "composer/songwindow/FormatSeconds.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/RecorderTake.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "editor/recording/CaptureService.h"
#include "editor/recording/RecordMixer.h"
#include "platform/error/ProjectError.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/Messages.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;
namespace rec = editor::recording;

namespace {

constexpr const char* kStore = "Recd_Frm";
const QColor kRed(255, 0, 0), kBlue(0, 0, 255);

// The name is both the object name and the picture's key in the store. Mouse tracking delivers
// moves with no button held, which the help clues in eventFilter depend on.
QLabel* AddPicture(QWidget* parent, const char* name, const QRect& px) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(px);
  l->setPixmap(QPixmap::fromImage(StorePicture(kStore, name)));
  l->setScaledContents(true);
  l->setMouseTracking(true);
  return l;
}

DrawingSurface* AddBox(QWidget* parent, const char* name, const QRect& px) {
  auto* s = new DrawingSurface(name, parent);
  s->setGeometry(px);
  s->Canvas().fill(Qt::white);
  return s;
}

}  // namespace

// FillRecordSources touches the combo box, the volume pointer, its slider and the percentage
// label, so it has to stay below their creation.
Recd_Frm::Recd_Frm(QWidget* parent) : ComposerMessageFrm(kStore, 8910, 3945, parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  Label1[0] = WhiteLabel(this, "Label1(0)", 72, 16, "Recording Source:", 9.75);
  Label1[2] = WhiteLabel(this, "Label1(2)", 72, 62, "(Choose Microphone here)", 9.75);
  for (int i : {0, 2}) Label1[i]->setToolTip("Recording Source");
  MixerRecSrcCmb = new QComboBox(this);
  MixerRecSrcCmb->setObjectName("MixerRecSrcCmb");
  MixerRecSrcCmb->setFont(ComicFont(9.75));
  MixerRecSrcCmb->setGeometry(72, 36, 185, 26);
  MixerRecSrcCmb->setEnabled(false);
  Label1[1] = WhiteLabel(this, "Label1(1)", 272, 16, "Recording Volume:", 9.75);
  Label1[1]->setToolTip("Recording Source");
  VolumeSliderImg = AddPicture(this, "VolumeSliderImg", {272, 44, 196, 3});
  VolumePrtImg = new MouseControl("VolumePrtImg", this);
  VolumePrtImg->setGeometry(360, 36, 9, 19);
  VolumePrtImg->setCursor(Qt::SizeHorCursor);
  auto* pointerPic = AddPicture(VolumePrtImg, "VolumePrtImg", {0, 0, 9, 19});
  // The picture covers the whole MouseControl, so it must let the mouse through for the control's
  // own handlers to get the drag.
  pointerPic->setAttribute(Qt::WA_TransparentForMouseEvents);
  VolumeLbl = WhiteLabel(this, "VolumeLbl", 456, 16, "Vol%", 9.75);
  RecShowLPic = AddBox(this, "RecShowLPic", {12, 16, 39, 225});
  RecShowRPic = AddBox(this, "RecShowRPic", {528, 16, 39, 225});
  RecProgressPic = AddBox(this, "RecProgressPic", {64, 88, 447, 33});
  Rec_Stat_Lbl = new QLabel("Ready", this);
  Rec_Stat_Lbl->setObjectName("Rec_Stat_Lbl");
  Rec_Stat_Lbl->setFont(ComicFont(14.25));
  Rec_Stat_Lbl->setAlignment(Qt::AlignCenter);
  Rec_Stat_Lbl->setStyleSheet("color: rgb(255, 0, 0); background: rgb(255, 255, 192);");
  Rec_Stat_Lbl->setGeometry(232, 136, 280, 24);
  Rec_Stat_Lbl->setMouseTracking(true);
  AnimImg[0] = AddPicture(this, "AnimImg(0)", {64, 124, 128, 72});
  AnimImg[1] = AddPicture(this, "AnimImg(1)", {300, 124, 128, 72});
  Label1[5] = WhiteLabel(this, "Label1(5)", 64, 198, "Recorded Duration:", 9.75);
  Dur_Lbl = new QLabel("0.0", this);
  Dur_Lbl->setObjectName("Dur_Lbl(0)");
  Dur_Lbl->setFont(ComicFont(12));
  Dur_Lbl->setFrameShape(QFrame::Box);
  Dur_Lbl->setStyleSheet("background: rgb(255, 255, 255); color: rgb(0, 0, 0);");
  Dur_Lbl->setGeometry(64, 216, 121, 29);
  Dur_Lbl->setMouseTracking(true);
  RecFinishBtn = AddButton("RecFinishBtn", 3000, 2760, 2025, 540, -1);
  Cancel_Btn = AddButton("Cancel_Btn", 5160, 2760, 1200, 510, -1);
  HelpBtn = AddButton("HelpBtn", 6480, 2760, 1200, 510, -1);
  RecFinishBtn->onClick = [this] { Guarded([this] { FinishClick(); }); };
  Cancel_Btn->onClick = [this] { Guarded([this] { CancelClick(); }); };
  HelpBtn->onClick = [] {
    Guarded([] {
      ShowHelpClue("");
      platform::help::ShowHelpTopic(platform::help::kTopicComposerRecdFrm);
    });
  };
  captureTimer_ = platform::ui::NewTimer(50, [this] { CaptureTimerTick(); });
  animTimer_ = platform::ui::NewTimer(80, [this] { AnimTimerTick(); });

  // The load step.
  SetCaption(eng::ProductName + " - Record Audio");
  progressWidth_ = RecProgressPic->width();
  progressHeight_ = RecProgressPic->height();
  RecProgressPic->Canvas().fill(Qt::white);
  // The two bird pictures are laid out apart, at x 64 and 300, and stacked here so that
  // AnimTimerTick can flap the bird by swapping which one is visible.
  AnimImg[1]->move(AnimImg[0]->pos());
  AnimImg[0]->show();
  AnimImg[1]->hide();
  FillRecordSources();
  // Registered in this order: Help, Finish, Cancel.
  auto& buttons = Buttons();
  buttons.Register({HelpBtn, RecFinishBtn, Cancel_Btn});
  for (ImageButton* b : {HelpBtn, RecFinishBtn, Cancel_Btn})
    b->SetPicture(StorePicture(kStore, b->objectName().toStdString() + "Normal"));
  buttons.OnMove("HelpBtn", [] { ShowHelpClue(""); });
  buttons.OnMove("RecFinishBtn", [] { ShowHelpClue("This will stop and bring the recording to track"); });
  buttons.OnMove("Cancel_Btn", [] { ShowHelpClue("This will stop and cancel the recording"); });

  connect(MixerRecSrcCmb, qOverload<int>(&QComboBox::activated), this,
          [this](int row) { Guarded([this, row] { SourceClick(row); }); });
  VolumePrtImg->onPress = [this](Qt::MouseButton, QPointF p) { VolumePointerDown(static_cast<int>(p.x())); };
  VolumePrtImg->onMove = [this](QPointF p) { VolumePointerMove(static_cast<int>(p.x())); };
  VolumePrtImg->onRelease = [this](Qt::MouseButton, QPointF) { VolumePointerUp(); };
  for (QWidget* w : std::initializer_list<QWidget*>{AnimImg[0], AnimImg[1], Dur_Lbl, Rec_Stat_Lbl, RecShowLPic,
                                                    RecShowRPic, VolumeSliderImg})
    w->installEventFilter(this);
  setMouseTracking(true);
  installEventFilter(this);
}

Recd_Frm::~Recd_Frm() { Release(); }

// Does its work once, though closeEvent and the destructor both call it. The timers go off before
// Service03 so that no later tick polls a capture that has been let go. The exception is swallowed
// because one leaving a destructor would end the program.
void Recd_Frm::Release() {
  if (released_) return;
  released_ = true;
  captureTimer_->SetEnabled(false);
  animTimer_->SetEnabled(false);
  platform::ui::WaitPointerScope wait;
  try {
    rec::Capture().Service03();
  } catch (const std::exception&) {
    // No capture library: nothing was captured, so nothing is to release.
  }
}

// Has to run before the first meter is drawn: until then the scale and both sizes are 0 and a bar
// would have no area. The scale turns a 16-bit peak into pixels, so 32767 fills the full 225 of
// the meter.
bool Recd_Frm::InitilizeForm() {
  RecordedWave.Bits = kTakeBits;
  RecordedWave.Channels = kTakeChannels;
  RecordedWave.Rate = kTakeRate;
  meterHeight_ = RecShowLPic->height();
  meterWidth_ = RecShowLPic->width();
  meterScale_ = meterHeight_ / 32767.0;
  return true;
}

// Gives true only when both calls answer 1; a failed Service02 keeps Service04 from being called.
// Failures and exceptions alike end in a message and false.
bool Recd_Frm::InitilizeDriver() {
  try {
    RecShowLPic->Canvas().fill(Qt::white);
    RecShowLPic->update();
    rec::CaptureService& capture = rec::Capture();
    capture.Service05();
    const int32_t window = 0;  // the capture thread needs no window here
    if (capture.Service02(window, kTakeChannels, kTakeRate, kTakeBits, kCaptureBufferBytes) == 1 &&
        capture.Service04() == 1) {
      captureStop_ = false;
      captureTimer_->SetEnabled(true);
      return true;
    }
    ShowMsgBox("Failed to create DirectX Sound Capture Buffer.");
  } catch (const std::exception& e) {
    const auto* pe = dynamic_cast<const qv::ProjectError*>(&e);
    platform::ui::MsgBox(pe ? pe->Description() : e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         eng::ProductName);
  }
  return false;
}

// OKClicked is reset first, so leaving by anything but a successful Finish reads as a cancel. The
// take starts before the window is shown, without waiting for a click.
void Recd_Frm::CaptureStartRemote() {
  OKClicked = false;
  StartTake();
  setWindowModality(Qt::ApplicationModal);
  platform::ui::CenterOnParent(*this);
  platform::ui::RunModal(*this);
}

void Recd_Frm::StartTake() {
  left_ = eng::NewTempFileName("WavL");
  right_ = eng::NewTempFileName("WavR");
  seconds_ = 0;
  // A take that cannot be read must never hand over the samples of an earlier one.
  RecordedWave.Left.clear();
  RecordedWave.Right.clear();
  RecordedWave.Count = 0;
  RecProgressPic->Canvas().fill(Qt::white);
  RecProgressPic->update();
  if (rec::Capture().Service09(left_.c_str(), right_.c_str()) == 1) {
    Dur_Lbl->setText("0.0");
    Rec_Stat_Lbl->setText("Now Recording");
    animTimer_->SetEnabled(true);
  } else {
    ShowMsgBox("Recording Failed.");
  }
}

// Reached from Finish and from the time limit in ShowCaptureStatus. A take ended by the limit
// comes through here again on Finish, so these steps must bear repeating.
void Recd_Frm::StopTake() {
  rec::Capture().Service10();
  Rec_Stat_Lbl->setText("Recording Done");
  animTimer_->SetEnabled(false);
}

// The timer is off during the work, so a nested event loop, such as that of a message box, cannot
// start a second tick inside the first. If Release ran meanwhile, the timer stays off; otherwise
// polling would go on after the capture was let go.
void Recd_Frm::CaptureTimerTick() {
  captureTimer_->SetEnabled(false);
  Guarded([this] { ShowCaptureStatus(); });
  if (!captureStop_ && !released_) captureTimer_->SetEnabled(true);
}

void Recd_Frm::ShowCaptureStatus() {
  int32_t state = 0, captured = 0, armed = 0, written = 0;
  rec::Capture().Service01(&state, &captured, &armed, &written);
  // An idle poll ends here without drawing. A change in the written count alone also waits until
  // the captured count or the state moves.
  if (captured == lastCaptured_ && state == lastState_) return;
  lastCaptured_ = captured;
  seconds_ = kChunkSeconds * static_cast<float>(written);
  Dur_Lbl->setText(QString::fromStdString(FormatSeconds(seconds_)));
  int16_t peakLeft = 0, peakRight = 0;
  rec::Capture().Service07(&peakLeft, &peakRight);
  const QColor colour = state == 2 ? kRed : kBlue;
  DrawMeter(RecShowLPic, peakLeft, colour);
  DrawMeter(RecShowRPic, peakRight, colour);
  {
    QPainter p(&RecProgressPic->Canvas());
    // The cap keeps a duration past the limit from painting beyond the box. Half the limit fills
    // 0.5 * 447 = 223.5 pixels. Each bar is painted over the last one; only StartTake whitens the
    // box again.
    const double w = std::min<double>(seconds_ / kRecordLimitSeconds, 1.0) * progressWidth_;
    p.fillRect(QRectF(0, 0, w, progressHeight_), kBlue);
  }
  RecProgressPic->update();
  // State 1 reads as done only after 2 or 3. A step from the initial 0 to 1 leaves "Ready"
  // standing, since nothing has been recorded yet.
  if (state != lastState_) {
    if (state == 2) Rec_Stat_Lbl->setText("Now Recording");
    else if (state == 1 && (lastState_ == 2 || lastState_ == 3)) Rec_Stat_Lbl->setText("Recording Done");
    lastState_ = state;
  }
  // Ends the take but leaves the window open, so the user still chooses between Finish and Cancel.
  if (state == 2 && seconds_ >= kRecordLimitSeconds) StopTake();
}

void Recd_Frm::DrawMeter(DrawingSurface* meter, int peak, QColor colour) {
  QImage& canvas = meter->Canvas();
  canvas.fill(Qt::white);
  QPainter p(&canvas);
  // Canvas y grows downward, so the bar reaches from here to the bottom edge. At height 225 a peak
  // of 16384 gives about 225 - 112.5 = 112.5, a half-full meter. The peak arrives widened to int,
  // so the absolute value of -32768 does not overflow.
  const double top = meterHeight_ - std::abs(peak) * meterScale_;
  p.fillRect(QRectF(QPointF(0, top), QPointF(meterWidth_, meterHeight_)), colour);
  meter->update();
}

// The counter runs from 0 to 4 and round again. Picture 0 appears at 3 and stays for two ticks,
// picture 1 appears at 0 and stays for three, so one flap takes five ticks.
void Recd_Frm::AnimTimerTick() {
  animCount_ = animCount_ >= 4 ? 0 : animCount_ + 1;
  if (animCount_ == 3) {
    AnimImg[0]->show();
    AnimImg[1]->hide();
  } else if (animCount_ == 0) {
    AnimImg[0]->hide();
    AnimImg[1]->show();
  }
}

// The take is stopped before its files are read, and OKClicked turns true only once both are in
// RecordedWave. The inner block takes the wait pointer away before the owner is repainted.
void Recd_Frm::FinishClick() {
  {
    platform::ui::WaitPointerScope wait;
    StopTake();
    hide();
    if (!ReadTakeFiles(left_, right_, RecordedWave)) {
      // Nothing to hand over: the take's files are missing or empty.
      ShowHelpClue("");
      ShowMsgBox("Recording Failed.");
      OKClicked = false;
      return;
    }
    OKClicked = true;
    ShowHelpClue("");
  }
  if (QWidget* owner = parentWidget()) owner->repaint();
}

// OKClicked is still false from CaptureStartRemote, so hiding is enough to report a cancel. The
// capture service is let go later, in Release.
void Recd_Frm::CancelClick() {
  ShowHelpClue("");
  hide();
  if (QWidget* owner = parentWidget()) owner->repaint();
}

void Recd_Frm::closeEvent(QCloseEvent* e) {
  ComposerMessageFrm::closeEvent(e);
  OKClicked = false;
  Release();
}

void Recd_Frm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) Guarded([] { platform::help::ShowHelpTopic(platform::help::kTopicComposerRecdFrm); });
}

void Recd_Frm::FillRecordSources() {
  const auto list = rec::ListRecordSources();
  MixerRecSrcCmb->clear();
  sourceOfRow_.clear();
  // A missing list, no selected source or no names all lead to the disabled "Failed" row.
  // sourceOfRow_ is then empty, so SourceClick rejects that row.
  if (list && list->Selected >= 0 && list->Count > 0 && !list->Names.empty()) {
    MixerRecSrcCmb->setEnabled(true);
    VolumePrtImg->setEnabled(true);
    filling_ = true;
    for (const std::string& name : list->Names) MixerRecSrcCmb->addItem(QString::fromStdString(name));
    sourceOfRow_ = list->Indexes;
    currentSource_ = list->Selected;
    // Rows and source numbers differ: sourceOfRow_ maps a row to its source, while Volumes is
    // indexed by source. With Indexes 0, 2, 5 and Selected 2, the combo box shows row 1 but the
    // volume comes from Volumes[2]. A selected source not in Indexes shows no row.
    const auto row = std::find(sourceOfRow_.begin(), sourceOfRow_.end(), list->Selected);
    MixerRecSrcCmb->setCurrentIndex(row == sourceOfRow_.end() ? -1 : static_cast<int>(row - sourceOfRow_.begin()));
    if (list->Selected < static_cast<int32_t>(list->Volumes.size()))
      ShowRecordVolume(list->Volumes[static_cast<size_t>(list->Selected)]);
    filling_ = false;
  } else {
    MixerRecSrcCmb->addItem("Failed");
    MixerRecSrcCmb->setEnabled(false);
    VolumePrtImg->setEnabled(false);
  }
}

void Recd_Frm::SourceClick(int listIndex) {
  if (filling_ || listIndex < 0 || listIndex >= static_cast<int>(sourceOfRow_.size())) return;
  RecProgressPic->setFocus();
  rec::SelectRecordSource(sourceOfRow_[static_cast<size_t>(listIndex)]);
  FillRecordSources();
}

void Recd_Frm::ShowRecordVolume(int32_t volume) {
  const int32_t p = VolumePercent(volume);
  VolumePrtImg->move(PointerLeft(p, VolumeSliderImg->x(), VolumeSliderImg->width(), VolumePrtImg->width()),
                     VolumePrtImg->y());
  VolumeLbl->setText(QString::number(p) + "%");
  VolumeLbl->adjustSize();
}

void Recd_Frm::VolumePointerDown(int x) {
  dragging_ = true;
  dragX_ = x;
}

// The sum below treats x as relative to the pointer, not the window. Pressed at 4 and now at 10
// with the pointer at 360, it moves to 366, which puts the mouse back at 4 inside it. The clamp
// keeps the whole pointer on the slider, from 272 to 272 + 196 - 9 = 459. The mixer is not touched
// until release.
void Recd_Frm::VolumePointerMove(int x) {
  ShowHelpClue("Slide this pointer to adjust Recording Volume");
  if (!dragging_) return;
  const int lo = VolumeSliderImg->x(), hi = lo + VolumeSliderImg->width() - VolumePrtImg->width();
  VolumePrtImg->move(std::clamp(x - dragX_ + VolumePrtImg->x(), lo, hi), VolumePrtImg->y());
  const int32_t p = PointerPercent(VolumePrtImg->x(), lo, VolumeSliderImg->width(), VolumePrtImg->width());
  VolumeLbl->setText(QString::number(p) + "%");
  VolumeLbl->adjustSize();
}

// Sends the volume once per drag. Reading the sources back then places the pointer by the volume
// the mixer reports rather than by where it was dropped.
void Recd_Frm::VolumePointerUp() {
  dragging_ = false;
  const int32_t p =
      PointerPercent(VolumePrtImg->x(), VolumeSliderImg->x(), VolumeSliderImg->width(), VolumePrtImg->width());
  VolumeLbl->setText(QString::number(p) + "%");
  VolumeLbl->adjustSize();
  rec::SetRecordSourceVolume(currentSource_, PercentVolume(p));
  FillRecordSources();
}

bool Recd_Frm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::MouseMove) return false;
  Guarded([&] {
    if (watched == AnimImg[0] || watched == AnimImg[1]) ShowHelpClue("Recording bird");
    else if (watched == Dur_Lbl) ShowHelpClue("Shows the recorded duration");
    else if (watched == Rec_Stat_Lbl) ShowHelpClue("Recording status");
    else if (watched == RecShowLPic || watched == RecShowRPic)
      ShowHelpClue("This should show moving up-down when you sing");
    else if (watched == VolumeSliderImg) ShowHelpClue("Recording Volume slider");
    else if (watched == this) ShowHelpClue("");
  });
  return false;
}

// The caller owns each recorder through the unique_ptr, and destroying it releases the capture.
// The owner window is looked up when the maker runs, not at binding.
void BindRecorder() {
  Companions().LoadRecdFrm = []() -> std::unique_ptr<RecorderPort> {
    return std::make_unique<Recd_Frm>(platform::ui::OwnerWindow());
  };
}

}  // namespace composer::songwindow::ui
