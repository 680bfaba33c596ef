/*
 * Shows the recorder window and passes its clicks, edits and keys to a recording model and to the
 * engines object that handles the devices. Both report back through hooks, most of which end in
 * Refresh, which redraws the controls from their state. The constructor builds the controls, sets
 * the hooks, loads the saved settings and only then installs the event filter that serves hints,
 * time checks and keys. Closing goes through one shared flag, so the devices are released and the
 * settings saved once, whether the window is unloaded, closed by the user or ended with the
 * session.
 */
#include "editor/recording/ui/Recd_Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/core/CheckDx7Model.h"
#include "editor/core/Guides.h"
#include "editor/core/Recorders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/recording/RecordSettings.h"
#include "editor/recording/VolumeControl.h"
#include "editor/recording/ui/RecdDx9_Frm.h"
#include "editor/recording/ui/RecdOpnFrm.h"
#include "editor/recording/ui/RecorderWindows.h"
#include "editor/store/FileCarrBuffClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/Pointer.h"

namespace editor::recording::ui {
namespace {

// The window's client area and the places of its parts, in pixels.
constexpr int kWidth = 400, kHeight = 479;
constexpr int kMeterTop = 48, kMeterWidth = 15;
const QColor kMeterWhite(255, 255, 255), kMeterGrey(192, 192, 192);
const QColor kRecordingBar(255, 0, 0), kReadyBar(0, 0, 255);
const QColor kStateText(0, 0, 255), kStateBack(255, 255, 192);

// Without a width the label takes the size of its text; with a width but no height it takes the
// height its text asks for. Labels whose text changes later are given a width, so that longer text
// has room.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 0, int h = 0) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  if (w > 0) l->setGeometry(x, y, w, h > 0 ? h : l->sizeHint().height());
  else {
    l->move(x, y);
    l->adjustSize();
  }
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, h);
  b->setAutoDefault(false);
  return b;
}

void SetTextColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(role, c);
  w->setPalette(pal);
}

// The silence-threshold arrow beside the left meter: a small triangle pointing right.
class ThresholdArrow : public QWidget {
 public:
  explicit ThresholdArrow(QWidget* parent) : QWidget(parent) { setObjectName("SilenArrowImg"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(0, 0);
    // The tip lies at half the height, which is why ArrowTop takes half the arrow's height off the
    // level it points to.
    path.lineTo(width(), height() / 2.0);
    path.lineTo(0, height());
    path.closeSubpath();
    p.fillPath(path, QColor(255, 153, 51));
  }
};

// One option row: object name and caption of its check box, then object name of its time box and
// the note beside it. A null box means that the row has no time box.
struct OptionRow {
  const char* check;
  const char* caption;
  const char* box;
  const char* kind;
};
// The order is a contract: the row number also indexes OptionChk, TimeTxt, the flag lists in
// BuildOptions and Load, and the model's time-box calls. The row without a time box must stay
// last, because TimeTxt has only five places.
constexpr OptionRow kRows[] = {
    {"StartRecAtChk", "Start recording at", "StartRecAtTxt", "(Clock time)"},
    {"StopAftRecChk", "Stop after recording for", "StopAftRecTxt", "(Duration)"},
    {"SwitchIfSilenChk", "Switch to new file if silent for", "SwitchIfSilenTxt", "(Duration)"},
    {"StopIfSilenChk", "Stop if silent for", "StopIfSilenTxt", "(Duration)"},
    {"PauseIfSilenChk", "Pause if silent for", "PauseIfSilenTxt", "(Duration)"},
    {"ContnIfNoSilenChk", "[if paused] Continue to record if not silent", nullptr, nullptr},
};

}  // namespace

// ---- meters ----

MeterPicture::MeterPicture(QWidget* parent, const char* name, QColor background)
    : QWidget(parent), background_(background) {
  setObjectName(name);
  setFocusPolicy(Qt::ClickFocus);
}

void MeterPicture::SetBackground(QColor c) {
  background_ = c;
  update();
}

// Rounds to whole pixels and keeps the bar within the picture: at a height of 365, 400 draws a
// full bar and -3 draws none. Painting happens later, in paintEvent, from the stored bar and
// colour.
void MeterPicture::Draw(float pixels, QColor colour) {
  bar_ = std::clamp(static_cast<int>(std::nearbyint(pixels)), 0, height());
  colour_ = colour;
  update();
}

void MeterPicture::Clear() {
  bar_ = 0;
  update();
}

void MeterPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), background_);
  // The bar grows from the bottom edge: 100 pixels in a height of 365 fill from y 265 down.
  if (bar_ > 0) p.fillRect(0, height() - bar_, width(), bar_, colour_);
}

// ---- the window ----

QColor Recd_Frm::SupportedColour() { return QColor(110, 160, 255); }
QColor Recd_Frm::NotSupportedColour() { return QColor(255, 0, 0); }
QColor Recd_Frm::EditedColour() { return QColor(255, 110, 110); }

// The order matters: the hooks use controls that Build creates, and Load ends in Refresh, which
// needs them too.
Recd_Frm::Recd_Frm() : QWidget(nullptr, Qt::Window), engines_(model_) {
  setObjectName("Recd_Frm");
  editor::controls::ui::ApplySkinPalette(*this);
  resize(kWidth, kHeight);
  setMinimumSize(kWidth, 120);
  setMaximumWidth(kWidth);
  Build();
  model_.hooks.Changed = [this] { Refresh(); };
  // The bars are red in capture state 2 and blue in the others. A negative right level means there
  // is nothing to draw for that channel, so its picture is left as it is.
  model_.hooks.Meters = [this](float left, float right) {
    const QColor c = model_.CaptureState == 2 ? kRecordingBar : kReadyBar;
    RecShowLPic->Draw(left, c);
    if (right >= 0) RecShowRPic->Draw(right, c);
  };
  model_.hooks.SetVisible = [this](bool on) { setVisible(on); };
  model_.hooks.Unload = [this] { UnloadWindow(); };
  model_.hooks.ShowMoreOptions = [this](RecdOpnModel& m) { RecdOpnFrm::ShowModal(m, this); };
  engines_.hooks.ShowCheckDx7 = [] {
    editor::core::CheckDx7Model check;
    check.Load();
    platform::ui::ShowModal(check);
  };
  engines_.hooks.ClearMeters = [this] {
    RecShowLPic->Clear();
    RecShowRPic->Clear();
  };
  engines_.hooks.Changed = [this] { Refresh(); };
  Load();
  installEventFilter(this);
  // The search goes through the frames to the controls inside them, but covers only what exists
  // now; a control created later needs its own filter to get hints and keys.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// The hooks hold this window's pointer. They are emptied first, so that the model and the engines
// cannot call into controls while they are being destroyed.
Recd_Frm::~Recd_Frm() {
  model_.hooks = {};
  engines_.hooks = {};
}

void Recd_Frm::Build() {
  RecShowLPic = new MeterPicture(this, "RecShowLPic", kMeterWhite);
  RecShowRPic = new MeterPicture(this, "RecShowRPic", kMeterWhite);
  RecShowLPic->setGeometry(12, kMeterTop, kMeterWidth, 365);
  RecShowRPic->setGeometry(28, kMeterTop, kMeterWidth, 365);
  LabelLR[0] = MakeLabel(this, "LabelLR(1)", "L", 16, 414);
  LabelLR[1] = MakeLabel(this, "LabelLR(2)", "R", 32, 414);
  SilenArrowImg = new ThresholdArrow(this);
  SilenArrowImg->setGeometry(0, 404, 11, 9);
  ShowGraphChk = new QCheckBox("Show Volume", this);
  ShowGraphChk->setObjectName("ShowGraphChk");
  ShowGraphChk->setGeometry(12, 432, 100, 17);
  // Both bars are emptied at either setting, so the last level drawn does not stay on the
  // pictures.
  connect(ShowGraphChk, &QCheckBox::clicked, this, [this](bool on) {
    model_.ShowMeters = on;
    RecShowLPic->Clear();
    RecShowRPic->Clear();
  });

  BuildSource();
  BuildOptions();
  BuildCapture();

  DoneBtnFramPic = new QWidget(this);
  DoneBtnFramPic->setObjectName("DoneBtnFramPic");
  DoneBtnFramPic->setGeometry(155, 448, 241, 32);
  Done_Btn = MakeButton(DoneBtnFramPic, "Done_Btn", "Done", 4, 4, 73, 24);
  Cancel_Btn = MakeButton(DoneBtnFramPic, "Cancel_Btn", "Cancel", 84, 4, 73, 24);
  HelpBtn = MakeButton(DoneBtnFramPic, "HelpBtn", "Help", 164, 4, 73, 24);
  connect(Done_Btn, &QPushButton::clicked, this, [this] { model_.Done_Btn_Click(); });
  connect(Cancel_Btn, &QPushButton::clicked, this, [this] { model_.Cancel_Btn_Click(); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] {
    // Help sends F1 to the window.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The event is handled before sendEvent returns, so it can live on the stack. With the focus
    // on a control of this window, eventFilter lets it through and keyPressEvent shows the topic;
    // with no such focus the filter shows it itself.
    QCoreApplication::sendEvent(this, &f1);
  });

  // The keys are the control pointers, so the table can be filled only after the three Build parts
  // above have created them. A control without an entry leaves the status line as it was.
  tips_ = {{Done_Btn, "Inserts recorded wave to main waveform, and closes the recording window."},
           {Cancel_Btn, "Close ignoring the recording."},
           {Start_Btn[0], "Starts fresh recording."},
           {Start_Btn[1], "Pauses of Continues the recording."},
           {Start_Btn[2], "Stops the recording."},
           {Dur_Lbl[0], "Actual recorded duration."},
           {Dur_Lbl[1], "Total time passed after the recording was started. (pause time is also counted)"},
           {InsertLbl, "Insert position"},
           {Fmt_Lbl, "Current Format"},
           {RecShowLPic, "Volume - Left channel"},
           {SilenArrowImg, "Silence threshold pointer."},
           {SilenthresSlider, "Silence threshold slider."},
           {OptionChk[0], "Starts the recording after the preset time (PC's clock time)."},
           {TimeTxt[0], "Record start time. Enter the time (PC's clock time) in 24hrs format HH:MM:SS."},
           {OptionChk[1], "Stops the recording after the preset duration."},
           {TimeTxt[1], "Record stop time. Enter the time in seconds or Hours:Minutes:Seconds."},
           {TimeTxt[2], "Switch file silence time. Enter the time in seconds or Hours:Minutes:Seconds."},
           {OptionChk[3], "Stops the recording if silent for the preset time."},
           {TimeTxt[3], "Silence stop time. Enter the time in seconds or Hours:Minutes:Seconds."},
           {OptionChk[4], "Pauses the recording if silent for the preset time."},
           {TimeTxt[4], "Silence pause time. Enter the time in seconds or Hours:Minutes:Seconds."},
           {OptionChk[5], "Continues the recording if not silent when it is paused."},
           {RecSrcBtn[0], "Use this to choose the playing output."},
           {RecSrcBtn[1], "Use this to choose the recording source. Mic or Line in etc.."},
           {Dx7OrApiOpn[0], "To record using DirectX"},
           {Dx7OrApiOpn[1], "To record using WinAPI"},
           {ShowFmtBtn, "This will show the formats supported by the current device."},
           // These clear the line.
           {this, ""},
           {SrcFrame, ""},
           {AdvFrame, ""},
           {CaptureFrame, ""},
           {DoneBtnFramPic, ""},
           {HelpBtn, ""},
           {HintLbl, ""},
           {Rec_Stat_Lbl, ""},
           {FmtSup_Lbl, ""}};
}

void Recd_Frm::BuildSource() {
  SrcFrame = new QGroupBox("Source:", this);
  SrcFrame->setObjectName("SrcFrame");
  SrcFrame->setGeometry(48, 4, 345, 161);
  Dx7OrApiOpn[0] = new QRadioButton("Use DirectX7 Sound Device", SrcFrame);
  Dx7OrApiOpn[1] = new QRadioButton("Use old Win Api Device", SrcFrame);
  for (size_t i = 0; i < 2; ++i) {
    Dx7OrApiOpn[i]->setObjectName(QString("Dx7OrApiOpn(%1)").arg(i + 1));
    Dx7OrApiOpn[i]->setGeometry(i == 0 ? 10 : 190, 20, i == 0 ? 178 : 150, 18);
    // The engines count the two choices from 1, the array from 0. The clicked signal comes from
    // the user's choice and not from the setChecked calls in Refresh.
    connect(Dx7OrApiOpn[i], &QRadioButton::clicked, this,
            [this, i] { engines_.Dx7OrApiOpnClick(static_cast<int32_t>(i) + 1); });
  }
  MakeLabel(SrcFrame, "DriveLbl", "Drive:", 10, 46);
  DxDivLstCmb = new QComboBox(SrcFrame);
  DxDivLstCmb->setObjectName("DxDivLstCmb");
  DxDivLstCmb->setGeometry(50, 42, 285, 22);
  // This signal comes only when the user picks an entry, so filling the list from the engines does
  // not choose a device.
  connect(DxDivLstCmb, &QComboBox::activated, this, [this](int i) { engines_.DxDivLstCmbClick(i); });
  MakeLabel(SrcFrame, "FmtCaptionLbl", "Current recording format:", 10, 70);
  Fmt_Lbl = MakeLabel(SrcFrame, "Fmt_Lbl", "Stereo, 00000 Hz, 0 Bits", 160, 70, 175);
  FmtSup_Lbl = MakeLabel(SrcFrame, "FmtSup_Lbl", "---", 160, 88, 175);
  ChunkLbl = MakeLabel(SrcFrame, "ChunkLbl", "Capture chunk: 0.2 s", 10, 110, 118);
  CapBufSizSlid = new QSlider(Qt::Horizontal, SrcFrame);
  CapBufSizSlid->setObjectName("CapBufSizSlid");
  // The label writes the value as the digit after "0.", so the range must stay within one digit: 3
  // reads 0.3 s.
  CapBufSizSlid->setRange(1, 5);
  CapBufSizSlid->setPageStep(1);
  CapBufSizSlid->setGeometry(128, 108, 60, 20);
  auto chunkClick = [this] { engines_.CapBufSizSlidClick(CapBufSizSlid->value()); };
  // While the handle is dragged only the label follows; the engines get the value once, on
  // release. A step by key or wheel has no release, so it is passed on at once, unless Load is
  // setting the slider.
  connect(CapBufSizSlid, &QSlider::valueChanged, this, [this, chunkClick] {
    ChunkLbl->setText(QString("Capture chunk: 0.%1 s").arg(CapBufSizSlid->value()));
    if (!CapBufSizSlid->isSliderDown() && !engines_.SettingBufferSlider) chunkClick();
  });
  connect(CapBufSizSlid, &QSlider::sliderReleased, this, chunkClick);
  ShowFmtBtn = MakeButton(SrcFrame, "ShowFmtBtn", "Show Supported Formats", 195, 106, 140, 24);
  ShowFmtBtn->setToolTip("Formats Supported");
  connect(ShowFmtBtn, &QPushButton::clicked, this, [this] { engines_.ShowFmtBtnClick(); });
  RecSrcBtn[1] = MakeButton(SrcFrame, "RecSrcBtn(2)", "Recording Source && Volume", 10, 132, 160, 24);
  RecSrcBtn[0] = MakeButton(SrcFrame, "RecSrcBtn(1)", "Playing Devices && Volume", 175, 132, 160, 24);
  // Index 0 is the playing side and opens the volume control with 1; index 1 is the recording side
  // and uses 2. The doubled ampersand in the captions shows as a single one.
  connect(RecSrcBtn[0], &QPushButton::clicked, this, [] { StartVolumeControl(1); });
  connect(RecSrcBtn[1], &QPushButton::clicked, this, [] { StartVolumeControl(2); });
}

void Recd_Frm::BuildOptions() {
  AdvFrame = new QGroupBox("Advanced options:", this);
  AdvFrame->setObjectName("AdvFrame");
  AdvFrame->setGeometry(48, 168, 345, 156);
  HintLbl = MakeLabel(AdvFrame, "Label1(8)", "Enter in seconds or hh:mm:ss ", 160, 0, 175);
  HintLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The label lies over the frame's title row; its own filled background keeps what is drawn there
  // from showing through the text.
  HintLbl->setAutoFillBackground(true);
  SetTextColour(HintLbl, QPalette::WindowText, QColor(170, 170, 170));
  for (size_t i = 0; i < 6; ++i) {
    const OptionRow& row = kRows[i];
    const int y = 17 + 20 * static_cast<int>(i);
    OptionChk[i] = new QCheckBox(row.caption, AdvFrame);
    OptionChk[i]->setObjectName(row.check);
    OptionChk[i]->setGeometry(10, y, i == 5 ? 240 : 178, 18);
    connect(OptionChk[i], &QCheckBox::clicked, this, [this, i](bool on) {
      // These fields stand in the order of kRows, and Load lists the same six in the same order. A
      // changed order here would make a check box switch another row's option.
      bool* fields[] = {&model_.StartAtOn,     &model_.StopAfterOn,   &model_.SwitchOn,
                        &model_.StopSilentOn, &model_.PauseSilentOn, &model_.ResumeOnSound};
      *fields[i] = on;
    });
    if (!row.box) continue;
    TimeTxt[i] = new QLineEdit("01:30", AdvFrame);
    TimeTxt[i]->setObjectName(row.box);
    TimeTxt[i]->setGeometry(190, y - 1, 62, 19);
    // Only typing raises this signal; setText does not. Texts written by Load and CheckTimeBox
    // therefore do not count as edited.
    connect(TimeTxt[i], &QLineEdit::textEdited, this, [this, i] { SetTimeColour(i, true); });
    MakeLabel(AdvFrame, "KindLbl", row.kind, 258, y + 1);
  }
  TimeTxt[0]->setToolTip("(Clock time 0:0:0 to 23:59:59)");
  MakeLabel(AdvFrame, "ThresholdLbl", "Silence threshold:", 10, 137);
  SilenthresSlider = new QSlider(Qt::Horizontal, AdvFrame);
  SilenthresSlider->setObjectName("SilenthresSlider");
  SilenthresSlider->setRange(1, 100);
  SilenthresSlider->setSingleStep(1);
  SilenthresSlider->setPageStep(5);
  SilenthresSlider->setTickInterval(10);
  SilenthresSlider->setGeometry(112, 136, 128, 18);
  // The model takes the new value first, because PlaceArrow reads the threshold back from it.
  connect(SilenthresSlider, &QSlider::valueChanged, this, [this](int v) {
    model_.SilenthresSlider_Scroll(v);
    PlaceArrow();
  });
  MoreOpnsBtn = MakeButton(AdvFrame, "MoreOpnsBtn", "More Options", 248, 126, 90, 24);
  connect(MoreOpnsBtn, &QPushButton::clicked, this, [this] { model_.MoreOpnsBtn_Click(); });
}

void Recd_Frm::BuildCapture() {
  CaptureFrame = new QGroupBox("Capture:", this);
  CaptureFrame->setObjectName("CaptureFrame");
  CaptureFrame->setGeometry(48, 327, 345, 117);
  const char* captions[] = {"Start", "Pause", "Stop"};
  for (size_t i = 0; i < 3; ++i) {
    Start_Btn[i] = MakeButton(CaptureFrame, "", captions[i], 10 + 75 * static_cast<int>(i), 18, 70, 24);
    // The three buttons count from 0 in both the name and the model's click, unlike the device
    // choices, which count from 1.
    Start_Btn[i]->setObjectName(QString("Start_Btn(%1)").arg(i));
    connect(Start_Btn[i], &QPushButton::clicked, this, [this, i] { model_.Start_Btn_Click(static_cast<int>(i)); });
  }
  SwitchFilesLbl = MakeLabel(CaptureFrame, "SwitchFilesLbl", "Switched new files:", 238, 22, 102);
  SwitchFilesLbl->hide();
  MakeLabel(CaptureFrame, "RecDurCaption", "Recorded Duration:", 10, 48);
  Dur_Lbl[0] = MakeLabel(CaptureFrame, "Dur_Lbl(0)", "0.0", 120, 48, 58);
  MakeLabel(CaptureFrame, "ElapsedCaption", "Total elapsed Dur.:", 182, 48);
  Dur_Lbl[1] = MakeLabel(CaptureFrame, "Dur_Lbl(1)", "0.0", 290, 48, 50);
  MakeLabel(CaptureFrame, "InsertCaption", "Insert position in file:", 10, 66);
  InsertLbl = MakeLabel(CaptureFrame, "InsertLbl", "000000 (0000sec)", 140, 66, 195);
  Rec_Stat_Lbl = MakeLabel(CaptureFrame, "Rec_Stat_Lbl", "Ready", 10, 88, 325, 22);
  QFont bold = Rec_Stat_Lbl->font();
  bold.setBold(true);
  bold.setPointSize(12);
  Rec_Stat_Lbl->setFont(bold);
  Rec_Stat_Lbl->setAlignment(Qt::AlignCenter);
  Rec_Stat_Lbl->setAutoFillBackground(true);
  QPalette pal = Rec_Stat_Lbl->palette();
  pal.setColor(QPalette::WindowText, kStateText);
  pal.setColor(QPalette::Window, kStateBack);
  Rec_Stat_Lbl->setPalette(pal);
}

// Fills the engines and the model from the saved settings and then the controls from them. Arrange
// and Refresh come last, since they read the threshold, scale and states set before.
void Recd_Frm::Load() {
  // Arrange divides by this value, so it has to be set before the first layout.
  model_.FullScale = 1;
  setWindowTitle(QString::fromStdString(platform::ui::ProgramTitle() + " - Record Audio"));
  const RecordSettings s = RecordSettings::Load();
  engines_.Dx7DeviceNo = s.Dx7Div;
  engines_.ApiDeviceNo = s.ApiDiv;
  engines_.CapBuffSteps = ClampCapBuffSize(s.CapBuffSize);
  // The flag keeps the slider's handler from reporting a user's change to the engines. The signals
  // are not blocked, so a changed value still rewrites the label.
  engines_.SettingBufferSlider = true;
  CapBufSizSlid->setValue(engines_.CapBuffSteps);
  engines_.SettingBufferSlider = false;
  // One step is a tenth of a second, so 3 steps give 0.3.
  engines_.ChunkSecs = engines_.ChunkSecsForBuffer = static_cast<float>(engines_.CapBuffSteps) * 0.1f;
  model_.LoadOptions(s);
  const bool flags[] = {model_.StartAtOn,     model_.StopAfterOn,   model_.SwitchOn,
                        model_.StopSilentOn, model_.PauseSilentOn, model_.ResumeOnSound};
  // The check boxes report through clicked, which setChecked does not raise, so nothing is written
  // back to the model here.
  for (size_t i = 0; i < 6; ++i) OptionChk[i]->setChecked(flags[i]);
  for (size_t i = 0; i < 5; ++i) {
    TimeTxt[i]->setText(QString::fromStdString(model_.TimeBoxText(static_cast<int>(i))));
    SetTimeColour(i, false);
  }
  // The value comes from the model, so the scroll handler must not send it back; the arrow is
  // placed by Arrange below.
  SilenthresSlider->blockSignals(true);
  SilenthresSlider->setValue(model_.SilenthresSliderValue);
  SilenthresSlider->blockSignals(false);
  ShowGraphChk->setChecked(model_.ShowMeters);
  Arrange();
  Refresh();
}

// Keeps the edited mark and the text colour together. An unedited box takes the window's own text
// colour, so it follows the skin palette.
void Recd_Frm::SetTimeColour(size_t box, bool edited) {
  edited_[box] = edited;
  SetTextColour(TimeTxt[box], QPalette::Text, edited ? EditedColour() : palette().color(QPalette::Text));
}

void Recd_Frm::CheckTimeBox(size_t box) {
  const std::string text = TimeTxt[box]->text().toStdString();
  // Read before SetTimeColour clears it. If the model's message box then takes the focus and the
  // box is checked a second time, that check finds the text unedited.
  const bool edited = edited_[box];
  // The colour returns first: the hint's message box takes the focus from the box.
  SetTimeColour(box, false);
  TimeTxt[box]->setText(QString::fromStdString(model_.CheckTimeBox(static_cast<int>(box), text, edited)));
}

// Brings the drive list in line with the engines. The entries are replaced only when they differ,
// because Refresh calls this at every reported change.
void Recd_Frm::FillDeviceList() {
  QStringList items;
  for (const std::string& d : engines_.DxDivLstCmb) items << QString::fromStdString(d);
  QStringList shown;
  for (int i = 0; i < DxDivLstCmb->count(); ++i) shown << DxDivLstCmb->itemText(i);
  DxDivLstCmb->blockSignals(true);
  if (items != shown) {
    DxDivLstCmb->clear();
    DxDivLstCmb->addItems(items);
  }
  // An index beyond the list selects nothing: with 2 entries, index 2 gives -1 and an empty box.
  DxDivLstCmb->setCurrentIndex(engines_.DxDivLstIndex < DxDivLstCmb->count() ? engines_.DxDivLstIndex : -1);
  DxDivLstCmb->blockSignals(false);
}

// Redraws the controls from the model and the engines. It runs from both Changed hooks, so it must
// not set off handlers that would report a change again.
void Recd_Frm::Refresh() {
  Rec_Stat_Lbl->setText(QString::fromStdString(model_.Rec_Stat_Lbl));
  Fmt_Lbl->setText(QString::fromStdString(model_.Fmt_Lbl));
  InsertLbl->setText(QString::fromStdString(model_.InsertLbl));
  SwitchFilesLbl->setText(QString::fromStdString(model_.SwitchFilesLbl));
  SwitchFilesLbl->setVisible(model_.SwitchFilesLblVisible);
  for (size_t i = 0; i < 2; ++i) Dur_Lbl[i]->setText(QString::fromStdString(model_.Dur_Lbl[i]));
  for (size_t i = 0; i < 3; ++i) {
    Start_Btn[i]->setText(QString::fromStdString(model_.Start_Btn_Caption[i]));
    Start_Btn[i]->setEnabled(model_.Start_Btn_Enabled[i]);
  }
  Done_Btn->setEnabled(model_.Done_Btn_Enabled);
  Cancel_Btn->setEnabled(model_.Cancel_Btn_Enabled);
  MoreOpnsBtn->setEnabled(model_.MoreOpnsBtn_Enabled);
  MoreOpnsBtn->setText(QString::fromStdString(model_.MoreOpnsBtn_Caption));
  for (QWidget* w : {static_cast<QWidget*>(Dx7OrApiOpn[0]), static_cast<QWidget*>(Dx7OrApiOpn[1]),
                     static_cast<QWidget*>(DxDivLstCmb), static_cast<QWidget*>(CapBufSizSlid)})
    w->setEnabled(model_.DeviceChoicesEnabled);
  // A disabled frame disables the controls inside it, whatever was set on them above; their own
  // settings show again once the frame is enabled.
  for (QWidget* w : {static_cast<QWidget*>(SrcFrame), static_cast<QWidget*>(CaptureFrame), DoneBtnFramPic})
    w->setEnabled(engines_.SourceEnabled);
  for (size_t i = 0; i < 2; ++i) {
    Dx7OrApiOpn[i]->blockSignals(true);
    // Qt does not uncheck the checked button of such a pair directly; checking the other one does
    // it. The loop therefore ends right whichever of the two choices is current.
    Dx7OrApiOpn[i]->setChecked(engines_.EngineOption == static_cast<int32_t>(i) + 1);
    Dx7OrApiOpn[i]->blockSignals(false);
  }
  FillDeviceList();
  FmtSup_Lbl->setText(QString::fromStdString(engines_.FmtSup_Lbl));
  SetTextColour(FmtSup_Lbl, QPalette::WindowText, engines_.FmtSupRed ? NotSupportedColour() : SupportedColour());
  RecShowRPic->SetBackground(engines_.RightMeterWhite ? kMeterWhite : kMeterGrey);
}

int Recd_Frm::ArrowTop() const {
  const int h = RecShowLPic->height();
  return static_cast<int>(std::nearbyint(RecShowLPic->y() + h - h * model_.SilenceThreshold -
                                         SilenArrowImg->height() / 2.0 + 2));
}

void Recd_Frm::PlaceArrow() { SilenArrowImg->move(SilenArrowImg->x(), ArrowTop()); }

// Fits the parts to the window height. At 479 the meters are 479 - 48 - 40 = 391 high and the
// frames stand 3 pixels apart below the source frame. In a lower window the option and capture
// frames move up over it to keep the buttons in view: at 400 they start at 92 and 251, and the
// button row at 368 ends exactly at 400.
void Recd_Frm::Arrange() {
  const int h = height();
  const int meter = std::max(40, h - kMeterTop - 40);
  RecShowLPic->setGeometry(RecShowLPic->x(), kMeterTop, kMeterWidth, meter);
  RecShowRPic->setGeometry(RecShowRPic->x(), kMeterTop, kMeterWidth, meter);
  model_.MeterHeight = meter;
  model_.MeterWidth = kMeterWidth;
  // Pixels for one unit of level; with a full scale of 1 it equals the meter height. It has to
  // change with every layout, or levels would be drawn for the old height.
  model_.MeterScale = static_cast<float>(meter) / static_cast<float>(model_.FullScale);
  PlaceArrow();
  for (QLabel* l : LabelLR) l->move(l->x(), kMeterTop + meter);
  ShowGraphChk->move(ShowGraphChk->x(), LabelLR[0]->y() + LabelLR[0]->height() + 4);
  const int srcBottom = SrcFrame->y() + SrcFrame->height();
  const int adv = AdvFrame->height(), cap = CaptureFrame->height(), done = DoneBtnFramPic->height();
  // The first value is the lowest place that leaves room for the frames below, not less than 0;
  // the second is the normal place under the source frame. The higher position wins.
  AdvFrame->move(AdvFrame->x(), std::min(std::max(0, h - adv - cap - done - 3), srcBottom + 3));
  CaptureFrame->move(CaptureFrame->x(), std::min(std::max(0, h - cap - done), AdvFrame->y() + adv + 3));
  DoneBtnFramPic->move(DoneBtnFramPic->x(), CaptureFrame->y() + cap);
}

void Recd_Frm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A minimized window keeps its last layout and meter scale.
  if (!isMinimized()) Arrange();
}

// Shared by the three ways of ending, each of which sets the Unloaded flag first. The engines are
// released before the state is cleared and the carriers are dropped.
void Recd_Frm::ReleaseAndSave() {
  platform::ui::WaitPointerScope hourglass;
  engines_.Release();
  model_.CaptureState = 0;
  model_.Rec_Stat_Lbl.clear();
  // The settings are read afresh and only this window's values replaced, so other saved values
  // keep what they have now.
  RecordSettings s = RecordSettings::Load();
  model_.SaveOptions(s);
  s.Dx7Div = engines_.Dx7DeviceNo;
  s.ApiDiv = engines_.ApiDeviceNo;
  s.CapBuffSize = engines_.CapBuffSteps;
  s.Save(true);
  model_.CarrierL.reset();
  model_.CarrierR.reset();
}

void Recd_Frm::ReturnToMainWindow() {
  editor::core::MonkSlot* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  // The current slot may be missing or have no wave box; the return to the main window goes on
  // without it.
  if (slot && slot->WavBox) slot->WavBox->MakeVisible();
  editor::core::Recorders().LeaveRecordMode();
  ReturnMainWindow();
}

// Ends the window from the program's side, without asking the model whether closing is refused.
// The flag is set before any work, so a second call made meanwhile returns at once.
void Recd_Frm::UnloadWindow() {
  if (model_.Unloaded) return;
  model_.Unloaded = true;
  ReleaseAndSave();
  ReturnToMainWindow();
  closing_ = true;
  hide();
  // The call can come through the model's Unload hook, and the model is part of this window;
  // deleting at once would destroy the object whose code is still running.
  deleteLater();
}

// Releases and saves but leaves the windows as they are. Afterwards UnloadWindow does nothing and
// closeEvent accepts without saving again.
void Recd_Frm::EndSession() {
  if (model_.Unloaded) return;
  model_.Unloaded = true;
  ReleaseAndSave();
}

// A close after an unload is simply accepted. Otherwise the model may refuse it, and then nothing
// has been released or saved; if it agrees, the same steps as in UnloadWindow follow.
void Recd_Frm::closeEvent(QCloseEvent* event) {
  if (closing_ || model_.Unloaded) {
    event->accept();
    return;
  }
  if (model_.UserCloseRefused()) {
    event->ignore();
    return;
  }
  model_.Unloaded = true;
  ReleaseAndSave();
  ReturnToMainWindow();
  event->accept();
  deleteLater();
}

// Serves an F1 that eventFilter has let through, such as the one the Help button sends. An F1
// typed at the focused control is used up by the filter, so the topic opens once.
void Recd_Frm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    platform::help::ShowHelpTopic(platform::help::kTopicRecdFrm);
    return;
  }
  QWidget::keyPressEvent(event);
}

// Sees the events of the window and its controls before they do. Hints, focus moves and time
// checks only look on and return false; Return in a time box and F1 at the focused control are
// used up.
bool Recd_Frm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
      if (auto it = tips_.find(watched); it != tips_.end()) editor::core::ShowStatusGuide(it->second);
      return false;
    case QEvent::MouseButtonPress:
      // A click on a frame moves the focus to the left meter.
      if (watched == SrcFrame || watched == AdvFrame || watched == CaptureFrame) RecShowLPic->setFocus();
      return false;
    case QEvent::FocusOut:
      // Leaving a time box checks it, so the model gets the text without a separate confirmation.
      for (size_t i = 0; i < TimeTxt.size(); ++i)
        if (watched == TimeTxt[i]) CheckTimeBox(i);
      return false;
    case QEvent::KeyPress: break;
    default: return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    for (size_t i = 0; i < TimeTxt.size(); ++i)
      if (watched == TimeTxt[i]) {
        // Return confirms the time and stops here, so neither the box nor the model's key handler
        // gets it.
        CheckTimeBox(i);
        return true;
      }
  }
  // A key goes first to the control with the focus, then up to its parents: it counts once.
  QWidget* first = QApplication::focusWidget();
  // With no focus, or the focus in another window, the window itself counts as the first receiver.
  if (!first || first->window() != this) first = this;
  if (watched != first) return false;
  if (key->key() == Qt::Key_F1) {
    platform::help::ShowHelpTopic(platform::help::kTopicRecdFrm);
    return true;
  }
  // Code 0 marks a key without a Windows code and is not passed on. The digit 5 goes out as 53 and
  // the keypad's 5 as 101. Returning false afterwards lets the focused control handle the key as
  // well.
  if (const int32_t code = WindowsKeyCode(key->key(), key->modifiers() & Qt::KeypadModifier))
    model_.Form_KeyDown(code);
  return false;
}

}  // namespace editor::recording::ui
