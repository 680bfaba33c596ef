/*
 * Builds the recording window in code and ties it to a model that holds the recording state and
 * settings. User actions go from widget callbacks through Guarded into the model, and the model
 * answers through hooks that repaint the labels, buttons, meters and pickers. Many controls exist
 * twice, a skinned visible one and a hidden plain twin, and both must show the same setting. The
 * window must be built before the hooks are set, and the hooks before the model is loaded. A 10 ms
 * timer drives the wave strip on its own until the window is unloaded.
 */
#include "editor/recording/ui/RecdDx9_Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include "editor/controls/skins/SkinStore.h"
#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/TimeBoxes.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/core/Guides.h"
#include "editor/recording/ui/RecPopups.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "editor/core/base/TimeText.h"
#include "editor/recording/ui/RecordingWidgets.h"
#include "platform/error/ProjectError.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"
#include "platform/ui/widgets/TitleDrag.h"

namespace editor::recording::ui {
namespace {

// Twips of the window's design to pixels (15 a pixel).
int Px(int twips) { return (twips + 7) / 15; }

// Without a width the label is fitted once to the text given here. Labels whose text Refresh
// changes later pass a width, since nothing fits them again.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int leftTw, int topTw, int widthPx = 0) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->move(Px(leftTw), Px(topTw));
  if (widthPx > 0) l->setFixedWidth(widthPx);
  else l->adjustSize();
  return l;
}

// Red is in the lowest byte, the order of a Windows COLORREF, not Qt's own: 0xFF8040 gives red 64,
// green 128, blue 255.
QColor ColorOf(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// Changes one role in a copy of the label's palette, so its other colours stay as they were.
void SetTextColor(QLabel* l, const QColor& c) {
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, c);
  l->setPalette(pal);
}

// One line of the advanced options: where the skinned check box and its time box go, and the
// object names of both and of their hidden twins. Positions are in twips.
struct OptionRow {
  const char* check;  // the skinned box
  const char* caption;
  int topTw;
  const char* box;  // its time box (nullptr: none)
  int boxLeftTw, boxTopTw;
  const char* kind;
  const char* plainCheck;  // the hidden plain twins
  const char* plainBox;
};
// The position in this table is the option's identity: Flags, Times, the switch in TimeEdited and
// the tests for row 5 all count on this order. A row with a time box must come before the one
// without, because the time loops run over rows 0 to 4.
constexpr OptionRow kRows[] = {
    {"chkStartRecAt", " Start Recording at", 6120, "txtStartRec", 6240, 6105, "(Clock Time)", "StartRecAtChk",
     "StartRecAtTxt"},
    {"ChkStopAftRec", " Stop after Recording for", 6600, "txtStopAftRec", 6690, 6630, "(Duration)", "StopAftRecChk",
     "StopAftRecTxt"},
    {"chkSwitchifSil", " Switch to New file if Silent for", 7080, "txtSwitchIfSil", 7200, 7110, "(Duration)",
     "SwitchIfSilenChk", "SwitchIfSilenTxt"},
    {"chkStopifSil", " Stop if Silent for", 7560, "txtStopifSil", 6000, 7560, "(Duration)", "StopIfSilenChk",
     "StopIfSilenTxt"},
    {"chkPauseifSil", " Pause if Silent for", 8040, "txtPauseifsil", 6150, 8070, "(Duration)", "PauseIfSilenChk",
     "PauseIfSilenTxt"},
    {"chkContinueIfNoSil", " (if Paused) Continue to Record if not Silent", 8520, nullptr, 0, 0, nullptr,
     "ContnIfNoSilenChk", nullptr},
};

// Pointers into the given settings, in the order of kRows, so one row number reaches both the
// widget and its flag. They are valid as long as the settings object is.
std::array<bool*, 6> Flags(RecordSettings& o) {
  return {&o.StartRecordAt, &o.StopAfterRecfor, &o.SwitchIfSilentfor, &o.StopIfSilentfor, &o.PauseIfSilentfor,
          &o.ContinWhenNotSilen};
}
// The same order as the first five rows of kRows; row 5 has no time, so index 5 must not be used
// here.
std::array<float*, 5> Times(RecordSettings& o) {
  return {&o.StartRecAtTime, &o.RecordTime, &o.SwitchTime, &o.StopTime, &o.PauseTime};
}

using Look = PictureButton::Look;
using Face = PictureButton::FaceChoice;

// The faces of a transport button: 1 normal, 2 hover, 3 pressed, 4 disabled while Locked.
PictureButton::FaceFn Transport(const RecdDx9Model& m, const bool RecdDx9Model::*locked, std::string stem,
                                std::string pressed) {
  // The lock is a pointer to member read at each call, so a button repainted after the model
  // changes shows the new state without being told. The model is held by reference and must
  // outlive the calls.
  return [&m, locked, stem, pressed](Look look) -> Face {
    if (m.*locked) return {4, stem + "Dis"};
    switch (look) {
      case Look::Hover: return {2, stem + "Up"};
      case Look::Pressed: return {3, pressed};
      default: return {1, stem};
    }
  };
}

// The faces of a title-strip button (never locked).
PictureButton::FaceFn TitleButton(std::string stem) {
  // The picture name is made from the stem: "picHelp" gives "picHelpUp" under the mouse and
  // "picHelpDown" while pressed.
  return [stem](Look look) -> Face {
    switch (look) {
      case Look::Hover: return {2, stem + "Up"};
      case Look::Pressed: return {3, stem + "Down"};
      default: return {1, stem};
    }
  };
}

// The wave strip: shows the wave picture.
class WaveStrip : public QWidget {
 public:
  // Holds a reference and no copy: the wave timer changes the picture and then asks the strip to
  // repaint.
  WaveStrip(QWidget* parent, const WavePicture& picture) : QWidget(parent), picture_(picture) {
    setObjectName("picWave");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, picture_.Image());
  }

 private:
  const WavePicture& picture_;
};

}  // namespace

// Maps digits and letters to Windows virtual key codes: 5 is 53 on the top row and 101 on the
// keypad, A is 65. Any other key gives 0, which eventFilter takes as nothing to pass on.
int32_t WindowsKeyCode(int qtKey, bool keypad) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  return 0;
}

// The order matters: Build makes the widgets the hooks use, the hooks are in place before Load can
// call them, and the widgets are filled from the loaded settings afterwards.
RecdDx9_Frm::RecdDx9_Frm() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("RecdDx9_Frm");
  setFixedSize(742, 620);
  Build();
  model_.hooks.Changed = [this] { Refresh(); };
  // With one channel the right bar is cleared, so it can't keep the last level of an earlier
  // stereo format.
  model_.hooks.LevelsChanged = [this] {
    picLlvl->Show(model_.ChannelLevel[0], model_.LevelState == 2);
    if (model_.RecordChannels == 2) picRlvl->Show(model_.ChannelLevel[1], model_.LevelState == 2);
    else picRlvl->Clear();
  };
  model_.hooks.SetVisible = [this](bool on) { setVisible(on); };
  model_.hooks.Unload = [this] { UnloadWindow(); };
  model_.hooks.PickersChanged = [this] {
    picSilenceThresHor->update();
    picSilenceThresVer->update();
    picCaptureBuff->update();
    picVolume->update();
    const std::string& speaker = model_.VolSpeakerPicture;
    // The face number is the last character of the picture's name, a name ending in 2 giving 2;
    // the mute picture has no digit and takes 4. The name must therefore not be empty. The face
    // function in BuildPickers uses the same rule, and the two must agree.
    const int code = speaker == "picVolMute" ? 4 : speaker.back() - '0';
    picVolSpeaker->Paint(code, speaker);
  };
  model_.hooks.ShowPresetPopup = [this](int index, RecPopupValues& v) { ShowPresetPopup(index, v); };
  // The meter's size in pixels is given before Load, so the model has it from its first
  // calculation on.
  model_.MeterHeight = picLlvl->height();
  model_.MeterWidth = picLlvl->width();
  model_.Load();
  setWindowTitle(QString::fromStdString(model_.Caption));
  // Blocked, as setting the value would otherwise run the slider's handler and send the loaded
  // threshold back into the model as if the user had moved it.
  SilenthresSlider->blockSignals(true);
  SilenthresSlider->setValue(model_.SilenthresSliderValue);
  SilenthresSlider->blockSignals(false);
  CapBufSizSlid->blockSignals(true);
  CapBufSizSlid->setValue(model_.Options.CapBuffSize);
  CapBufSizSlid->blockSignals(false);
  ShowTimes();
  RefreshOptionBoxes();
  FillSourceList();
  Refresh();
  // Each tick computes seven column heights, draws them into the picture and repaints the strip.
  // Capture state 2 alone counts as recording here; in other states the wave gets silence and runs
  // flat.
  waveTimer_ = platform::ui::NewTimer(10, [this] {
    wavePicture_.Tick(wave_.Tick(model_.LastLevel, model_.CaptureState == 2, platform::ui::Randoms::Get()));
    picWave->update();
  });
  waveTimer_->SetEnabled(true);
  // Installed last, since findChildren sees just the widgets that exist now. A control added to
  // the window later needs its own installEventFilter, or its keys and status guide are missed.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// The timer's callback uses members of this window, so it is stopped before they go.
RecdDx9_Frm::~RecdDx9_Frm() { waveTimer_->SetEnabled(false); }

// Creates the controls as children of the window, which owns them. It must run once, before
// anything that reads the widget pointers; the texts set here are placeholders until Refresh.
void RecdDx9_Frm::Build() {
  lblDrag = MakeLabel(this, "lblDrag", "", 2160, 120);
  lblDrag->setGeometry(Px(2160), Px(120), Px(7050), Px(555));
  // Needs no pointer kept here: the drag helper is created on the label it serves.
  new platform::ui::TitleDrag(lblDrag);
  Label6 = MakeLabel(this, "Label6", "Quilvatone Recording Window", 3600, 240);
  QFont title = Label6->font();
  title.setBold(true);
  title.setPointSize(11);
  Label6->setFont(title);
  Label6->adjustSize();
  // The title text lies in the drag area. It lets the mouse through, and the drag label is raised
  // above it, so a press on the words also moves the window.
  Label6->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblDrag->raise();
  picHelp = new PictureButton(this, "picHelp", Px(9855), 3, TitleButton("picHelp"));
  picMinimize = new PictureButton(this, "picMinimize", Px(10260), 3, TitleButton("picMinimize"));
  picClose = new PictureButton(this, "picClose", Px(10665), 3, TitleButton("picClose"));
  picHelp->releaseShowsNormal = true;
  picHelp->OnClick = [] { platform::help::ShowHelpTopic(platform::help::kTopicRecdDx9Frm); };
  picMinimize->OnClick = [this] { showMinimized(); };
  picClose->OnClick = [this] { Guarded([this] { model_.picClose_Click(); }); };

  picLlvl = new LevelBar(this, "picLlvl", Px(120), Px(960));
  picRlvl = new LevelBar(this, "picRlvl", Px(840), Px(960));
  MakeLabel(this, "LblL", "L", 200, 3480);
  MakeLabel(this, "LblR", "R", 920, 3480);
  picWave = new WaveStrip(this, wavePicture_);
  picWave->setGeometry(Px(1290), Px(840), 594, 121);

  Rec_Stat_Lbl = MakeLabel(this, "Rec_Stat_Lbl", "Ready", 1320, 2880, 160);
  QFont state = Rec_Stat_Lbl->font();
  state.setBold(true);
  Rec_Stat_Lbl->setFont(state);
  const RecdDx9Model& m = model_;
  picDone = new PictureButton(this, "picDone", Px(3840), Px(3015),
                              Transport(m, &RecdDx9Model::DoneLocked, "picDone", "picdoneDown"));
  // Its own face function, because this button has two sets: faces 1 to 3 for Pause and 5 to 7 for
  // Continue. The lock is tested first, so a locked button shows face 4 whichever set is due.
  picPause = new PictureButton(this, "picPause", Px(4560), Px(3015), [&m](Look look) -> Face {
    if (m.PauseLocked) return {4, "picPauseDis"};
    const bool c = m.PauseShowsContinue;
    switch (look) {
      case Look::Hover: return c ? Face{6, "picContinueUp"} : Face{2, "picPauseUp"};
      case Look::Pressed: return c ? Face{7, "picContinueDown"} : Face{3, "picPauseDown"};
      default: return c ? Face{5, "picContinue"} : Face{1, "picPause"};
    }
  });
  picRecord = new PictureButton(this, "picRecord", Px(5280), Px(2880),
                                Transport(m, &RecdDx9Model::RecordLocked, "picRecord", "picRecordDown"));
  picStop = new PictureButton(this, "picStop", Px(6285), Px(3015),
                              Transport(m, &RecdDx9Model::StopLocked, "picStop", "picStopDown"));
  picCancel = new PictureButton(this, "picCancel", Px(6990), Px(3015),
                                Transport(m, &RecdDx9Model::CancelLocked, "picCancel", "picCancelDown"));
  picRecord->setToolTip("Record");
  picPause->setToolTip("Pause/Continue");
  picStop->setToolTip("Stop");
  picDone->setToolTip("Done");
  picCancel->setToolTip("Cancel");
  // The visible buttons call the model directly and not through the hidden twins, so disabling a
  // twin in Refresh does not by itself stop a click here.
  picRecord->OnClick = [this] { Guarded([this] { model_.picRecord_Click(); }); };
  picPause->OnClick = [this] { Guarded([this] { model_.picPause_Click(); }); };
  picStop->OnClick = [this] { Guarded([this] { model_.picStop_Click(); }); };
  picDone->OnClick = [this] { Guarded([this] { model_.picDone_Click(); }); };
  picCancel->OnClick = [this] { Guarded([this] { model_.picCancel_Click(); }); };

  Dur_Lbl[0] = MakeLabel(this, "Dur_Lbl(0)", "0:00:00", 8040, 2820, 150);
  QFont big = Dur_Lbl[0]->font();
  big.setPointSize(18);
  big.setBold(true);
  Dur_Lbl[0]->setFont(big);
  Dur_Lbl[0]->setFixedHeight(34);
  MakeLabel(this, "LblElapsed", "Elapsed Duration: ", 7800, 3480);
  Dur_Lbl[1] = MakeLabel(this, "Dur_Lbl(1)", "0:00:00", 9480, 3510, 90);

  MakeLabel(this, "LblFormat", "Current recording format:", 360, 4165);
  Fmt_Lbl = MakeLabel(this, "Fmt_Lbl", "", 840, 4423, 200);
  SwitchFilesLbl = MakeLabel(this, "SwitchFilesLbl", "", 360, 4726, 200);
  MakeLabel(this, "LblInsert", "Insert position in file:", 360, 5150);
  InsertLbl = MakeLabel(this, "InsertLbl", "", 840, 5422, 200);

  MakeLabel(this, "LblThreshold", "Silence Threshold", 4260, 4320);
  // Not shown: the arrow strips are the visible control for the same threshold. A value set on
  // this slider from code still reaches the model through the signal.
  SilenthresSlider = new QSlider(Qt::Horizontal, this);
  SilenthresSlider->setObjectName("SilenthresSlider");
  SilenthresSlider->setRange(1, 100);
  SilenthresSlider->hide();
  connect(SilenthresSlider, &QSlider::valueChanged, this, [this](int v) {
    model_.SilenthresSliderValue = v;
    model_.SilenthresSlider_Scroll();
  });
  btnMoreOption = new QPushButton("More Options..", this);
  btnMoreOption->setObjectName("btnMoreOption");
  btnMoreOption->setGeometry(Px(9000), Px(4680), Px(1695), Px(375));
  connect(btnMoreOption, &QPushButton::clicked, this, [this] { Guarded([this] { model_.MoreOpnsBtn_Click(); }); });

  MakeLabel(this, "LblSource", "Recording Source:", 360, 6059);
  lstMixerResSrc = new editor::controls::ui::ListBox(this);
  lstMixerResSrc->setObjectName("lstMixerResSrc");
  platform::ui::PlaceTwips(lstMixerResSrc, 360, 6437, 3375, 2484);
  connect(lstMixerResSrc, &editor::controls::ui::ListBox::MouseClick, this, [this] {
    const int16_t row = lstMixerResSrc->SelectIndex;
    // A click that leaves no row selected, or one past the model's list, is dropped before it can
    // be used as an index.
    if (row < 0 || row >= static_cast<int16_t>(model_.MixerSources.size())) return;
    Guarded([this, row] { model_.lstMixerResSrc_MouseClick(row); });
    // Guarded swallows a failure, so this runs in either case and puts the selection back to what
    // the model really holds.
    FillSourceList();
  });
  MakeLabel(this, "LblPreset", "Preset Options ", 4260, 4800);
  cmbPreset = new editor::controls::ui::ComboBox(this);
  cmbPreset->setObjectName("cmbPreset");
  platform::ui::PlaceTwips(cmbPreset, 5640, 4770, 2775, 300);
  for (const char* name : kPresetNames) cmbPreset->Add(name);
  cmbPreset->SelectedIndex = 0;
  // The choice goes into the model and is read back, as the model may settle on another entry. A
  // preset can change the options, so times and check boxes are refreshed too, also after an
  // error.
  connect(cmbPreset, &editor::controls::ui::ComboBox::ItemChosen, this, [this] {
    model_.PresetSelectedIndex = cmbPreset->SelectedIndex;
    Guarded([this] { model_.cmbPreset_ItemChosen(); });
    cmbPreset->SelectedIndex = model_.PresetSelectedIndex;
    cmbPreset->updateCombo();
    ShowTimes();
    RefreshOptionBoxes();
  });
  BuildPickers();
  BuildOptions();

  // The plain controls the pictures stand for, kept out of sight.
  const char* captions[] = {"Start", "Pause", "Stop"};
  // The index i is both the place in Start_Btn and the number given to the model: 0 Start, 1
  // Pause, 2 Stop. It is captured by value because the loop variable is gone when a click comes.
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(captions[i], this);
    b->setObjectName(QString("Start_Btn(%1)").arg(i));
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, i] { Guarded([this, i] { model_.Start_Btn_Click(i); }); });
    Start_Btn[static_cast<size_t>(i)] = b;
  }
  Done_Btn = new QPushButton("Done", this);
  Cancel_Btn = new QPushButton("Cancel", this);
  HelpBtn = new QPushButton("Help", this);
  MoreOpnsBtn = new QPushButton("More Options", this);
  Done_Btn->setObjectName("Done_Btn");
  Cancel_Btn->setObjectName("Cancel_Btn");
  HelpBtn->setObjectName("HelpBtn");
  MoreOpnsBtn->setObjectName("MoreOpnsBtn");
  Done_Btn->setToolTip("Inserts recorded wave to main waveform, and closes the recording window.");
  Cancel_Btn->setToolTip("Close ignoring the recording.");
  for (QPushButton* b : {Done_Btn, Cancel_Btn, HelpBtn, MoreOpnsBtn}) b->hide();
  connect(Done_Btn, &QPushButton::clicked, this, [this] { Guarded([this] { model_.Done_Btn_Click(); }); });
  connect(Cancel_Btn, &QPushButton::clicked, this, [this] { Guarded([this] { model_.Cancel_Btn_Click(); }); });
  connect(HelpBtn, &QPushButton::clicked, this, [] { platform::help::ShowHelpTopic(platform::help::kTopicRecdDx9Frm); });
  connect(MoreOpnsBtn, &QPushButton::clicked, this, [this] { Guarded([this] { model_.MoreOpnsBtn_Click(); }); });
  CapBufSizSlid = new QSlider(Qt::Horizontal, this);
  CapBufSizSlid->setObjectName("CapBufSizSlid");
  CapBufSizSlid->setRange(1, 5);
  CapBufSizSlid->hide();
}

// Makes, for each row of kRows, the skinned check box and time box and their hidden plain twins.
// Every one of them writes to the model's settings through the row number captured in its
// callback.
void RecdDx9_Frm::BuildOptions() {
  MakeLabel(this, "LblAdvanced", "Advanced Options:", 4260, 5625);
  MakeLabel(this, "LblTimeHint", "Enter in hh:mm:ss", 9120, 5520);
  using editor::controls::ui::CheckBox;
  using editor::controls::ui::TimeBoxWidget;
  for (size_t row = 0; row < 6; ++row) {
    const OptionRow& r = kRows[row];
    auto* box = new CheckBox(this);
    box->setObjectName(r.check);
    // The box ends 60 twips (4 pixels) before its time box and is at least 600 wide. Row 0: 6240 -
    // 4320 - 60 = 1860 twips, 124 pixels.
    const int width = r.box ? std::max(600, r.boxLeftTw - 4320 - 60) : 6000;
    platform::ui::PlaceTwips(box, 4320, r.topTw, width, 285);
    box->Update(r.caption);
    connect(box, &CheckBox::Toggled, this, [this, row] {
      *Flags(model_.Options)[row] = OptionBox[row]->checked;
      // The twin is set with its signals blocked; otherwise its toggle would run OptionChanged,
      // which writes the same flag again and for row 5 sends the threshold twice.
      OptionChk[row]->blockSignals(true);
      OptionChk[row]->setChecked(OptionBox[row]->checked);
      OptionChk[row]->blockSignals(false);
      // The level trigger follows "continue if not silent" at once.
      if (row == 5) model_.SendSilenceThreshold();
    });
    OptionBox[row] = box;
    auto* plain = new QCheckBox(r.caption, this);
    plain->setObjectName(r.plainCheck);
    plain->hide();
    connect(plain, &QCheckBox::toggled, this, [this, row](bool) { OptionChanged(row); });
    OptionChk[row] = plain;
    // Row 5 stops here, so it gets no TimeBox and no OptionTxt; code that walks those must end at
    // row 4.
    if (!r.box) continue;
    // Row 0 is a time of day and the rest are durations. The cast gives both branches of the
    // conditional one common type.
    TimeBoxWidget* t = row == 0 ? static_cast<TimeBoxWidget*>(new editor::controls::ui::TimerTextBox(this))
                                : new editor::controls::ui::DurationTextBox(this);
    t->setObjectName(r.box);
    platform::ui::PlaceTwips(t, r.boxLeftTw, r.boxTopTw - 30, row == 0 ? 1350 : 1110, 360);
    // Writes the box's time straight into the settings. ShowTimes blocks this signal when it fills
    // the boxes itself.
    connect(t, &TimeBoxWidget::ValueChanged, this, [this, row] {
      *Times(model_.Options)[row] = TimeBox[row]->GetTime();
    });
    TimeBox[row] = t;
    auto* kind = new QLabel(r.kind, this);
    kind->move(t->geometry().right() + 6, t->y() + 4);
    kind->adjustSize();
    auto* text = new QLineEdit(this);
    text->setObjectName(r.plainBox);
    text->hide();
    connect(text, &QLineEdit::editingFinished, this, [this, row] { TimeEdited(row); });
    // textEdited comes from typing and not from setText, so red marks an entry that is not yet
    // taken over. ShowTimes clears the colour once TimeEdited has stored the value.
    connect(text, &QLineEdit::textEdited, this, [text] { text->setStyleSheet("color: rgb(255, 80, 80);"); });
    OptionTxt[row] = text;
  }
  OptionChk[4]->setToolTip("Pauses the recording if silent for the preset time.");
  OptionTxt[4]->setToolTip("Silence pause time. Enter the time in seconds or Hours:Minutes:Seconds.");
  OptionChk[5]->setToolTip("Continues the recording if not silent when it is paused.");
}

// Copies the flags from the settings to both sets of boxes, needed after anything but a click has
// changed them, such as a preset. The plain twins are blocked so that this copy does not come back
// as a user's change.
void RecdDx9_Frm::RefreshOptionBoxes() {
  auto flags = Flags(model_.Options);
  for (size_t row = 0; row < 6; ++row) {
    OptionBox[row]->checked = *flags[row];
    OptionBox[row]->show();
    OptionChk[row]->blockSignals(true);
    OptionChk[row]->setChecked(*flags[row]);
    OptionChk[row]->blockSignals(false);
  }
}

// The way back from the plain twin: setting and skinned box follow it, and row 5 sends the level
// trigger just as a click on the skinned box does.
void RecdDx9_Frm::OptionChanged(size_t row) {
  *Flags(model_.Options)[row] = OptionChk[row]->isChecked();
  OptionBox[row]->checked = OptionChk[row]->isChecked();
  OptionBox[row]->show();
  if (row == 5) model_.SendSilenceThreshold();
}

// Reads the typed text as seconds and limits it by the rule of its row before storing it. For the
// pause time 0.2 becomes 1 and 7200 becomes 3600. The default case is row 4, the last one with a
// text box.
void RecdDx9_Frm::TimeEdited(size_t row) {
  RecordSettings& o = model_.Options;
  const float seconds = editor::core::TimeTextToSeconds(OptionTxt[row]->text().toStdString());
  switch (row) {
    case 0: o.StartRecAtTime = ClampStartTime(seconds); break;
    case 1: o.RecordTime = ClampRecordTime(seconds); break;
    case 2: o.SwitchTime = ClampSilenceTime(seconds); break;
    case 3: o.StopTime = ClampSilenceTime(seconds); break;
    default: o.PauseTime = std::clamp(seconds, 1.0f, 3600.0f); break;
  }
  // Writes the stored value back, so the user sees the limited time in its normal form and not
  // what was typed.
  ShowTimes();
}

// Fills both sets of time controls from the settings. The skinned boxes are blocked because their
// ValueChanged would write to the settings being shown; the plain ones need no block, as setText
// raises neither textEdited nor editingFinished.
void RecdDx9_Frm::ShowTimes() {
  auto times = Times(model_.Options);
  for (size_t row = 0; row < 5; ++row) {
    const float t = *times[row];
    OptionTxt[row]->setText(QString::fromStdString(editor::core::SecondsToTimeText(t)));
    OptionTxt[row]->setStyleSheet({});
    TimeBox[row]->blockSignals(true);
    TimeBox[row]->setTime(t);
    TimeBox[row]->blockSignals(false);
  }
}

// The pickers keep no value of their own: they ask the model for the arrow's position through a
// callback and report a drag to it. The two silence strips turn their pixel position into a step
// and end in the same call, so they edit one shared threshold.
void RecdDx9_Frm::BuildPickers() {
  picSilenceThresHor = new ArrowStrip(this, "picSilenceThresHor", QRect(Px(5880), Px(4320), 154, 17), false,
                                      "picSilenceThresHorzBG", "picSilenceHorzAr");
  picSilenceThresHor->Position = [this] { return model_.ThresholdArrowX; };
  picSilenceThresHor->Moved = [this](double x, double grab) {
    model_.ApplySilenceThreshold(RecdDx9Model::StepFromX(x, grab));
    picSilenceThresHor->setToolTip(QString::number(model_.SilenthresSliderValue));
  };
  picSilenceThresVer = new ArrowStrip(this, "picSilenceThresVer", QRect(Px(480), Px(1030), 17, 153), true,
                                      "picSilenceThresVerBG", "picSilenceVerAr");
  picSilenceThresVer->Position = [this] { return model_.ThresholdArrowY; };
  picSilenceThresVer->Moved = [this](double y, double grab) {
    model_.ApplySilenceThreshold(RecdDx9Model::StepFromY(y, grab));
    picSilenceThresVer->setToolTip(QString::number(model_.SilenthresSliderValue));
  };
  // The capture picker lies below the client area, as designed.
  picCaptureBuff = new ArrowStrip(this, "picCaptureBuff", QRect(Px(8520), Px(9330), 97, 21), false, "picCaptureBuff",
                                  "picSilenceHorzAr");
  // The model keeps this position in twips and the strip works in pixels, 15 twips each: 40 twips
  // is 2.67 and gives pixel 3. Moved and PressedOff multiply by 15 on the way back.
  picCaptureBuff->Position = [this] { return static_cast<int>(std::nearbyint(model_.CapturePickerX / 15.0)); };
  picCaptureBuff->Moved = [this](double x, double) { Guarded([&] { model_.CapturePickerDrag(x * 15); }); };
  picCaptureBuff->PressedOff = [this](double x) { Guarded([&] { model_.CapturePickerPress(x * 15); }); };
  picCaptureBuff->hide();
  picVolume = new VolumeStrip(this, QRect(Px(10560), Px(960), 15, Px(2445)));
  picVolume->ArrowTopTwips = [this] { return model_.VolumeArrowY; };
  picVolume->Picked = [this](double y) { Guarded([&] { model_.VolumePick(y); }); };
  // The look is ignored: this picture tells the volume state and does not change under the mouse.
  picVolSpeaker = new PictureButton(this, "picVolSpeaker", Px(10560), Px(3480), [this](Look) -> Face {
    const std::string& p = model_.VolSpeakerPicture;
    return {p == "picVolMute" ? 4 : p.back() - '0', p};
  });
  picVolSpeaker->setGeometry(Px(10560), Px(3480), 20, 15);
  picVolSpeaker->OnClick = [this] { Guarded([this] { model_.picVolSpeaker_Click(); }); };
}

// Rebuilds the list from the model. The selection is set after the rows are added, as it is an
// index into them.
void RecdDx9_Frm::FillSourceList() {
  lstMixerResSrc->Clear();
  for (const std::string& name : model_.MixerSources) lstMixerResSrc->Add(QString::fromStdString(name));
  lstMixerResSrc->SelectIndex = model_.MixerSelectIndex;
  lstMixerResSrc->focusSelectedItem();
}

void RecdDx9_Frm::ShowPresetPopup(int index, RecPopupValues& v) {
  // Loaded anew for every showing, from the recorder's current values.
  std::unique_ptr<RecPopupFrm> popup;
  // Index 3 asks for start and duration, 4 for the start alone, any other for the duration alone.
  // The pop-up has this window as its parent, yet the unique_ptr deletes it on return, which also
  // takes it off the parent's list of children.
  if (index == 3) popup = std::make_unique<RecPopup1>(v.StRecat, v.Dur, this);
  else if (index == 4) popup = std::make_unique<RecPopUp2>(v.StRecat, this);
  else popup = std::make_unique<RecPopup3>(v.Dur, this);
  platform::ui::RunModal(*popup);
  // Read after the modal run has ended and before the pop-up is destroyed. The times are copied
  // after Cancel as well, so OkClicked is what tells the two endings apart.
  v.OkClicked = popup->OkFlag;
  v.StRecat = popup->StRecat;
  v.Dur = popup->Dur;
}

// Runs each time the window becomes active, not just the first time, so whatever is added here
// must bear repetition.
void RecdDx9_Frm::Activated() {
  Guarded([this] { model_.Form_Activate(); });
  lstMixerResSrc->Update();
  picMinimize->PaintButtonState(Look::Normal);
  picHelp->PaintButtonState(Look::Normal);
  btnMoreOption->setText("More Options..");
  // Saved because the list is emptied and filled again; the same names go back in the same order,
  // so the index still means the same preset.
  const int16_t chosen = cmbPreset->SelectedIndex;
  cmbPreset->Clear();
  for (const char* name : kPresetNames) cmbPreset->Add(name);
  cmbPreset->SelectedIndex = chosen;
  cmbPreset->updateCombo();
}

void RecdDx9_Frm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The skinned list lays its rows out once it shows.
  FillSourceList();
}

// A press on the window's bare area closes an open preset list.
void RecdDx9_Frm::mousePressEvent(QMouseEvent* event) {
  cmbPreset->HideList();
  QWidget::mousePressEvent(event);
}

// Clears the guide text that eventFilter set for a label, once the mouse moves over the window
// itself.
void RecdDx9_Frm::mouseMoveEvent(QMouseEvent* event) {
  editor::core::ShowStatusGuide("");
  QWidget::mouseMoveEvent(event);
}

// Copies the model's state to the widgets and never the other way, so it can be called at any time
// after Build. It is the Changed hook; a new field of the model that should be visible must be
// added here.
void RecdDx9_Frm::Refresh() {
  const RecdDx9Model& m = model_;
  Rec_Stat_Lbl->setText(QString::fromStdString(m.Rec_Stat_Lbl.Text));
  // "Ready" uses the window's own text colour; any other state takes the colour the model gives.
  SetTextColor(Rec_Stat_Lbl, m.Rec_Stat_Lbl.Text == "Ready" ? palette().color(QPalette::WindowText)
                                                             : ColorOf(m.Rec_Stat_Lbl.Color));
  for (size_t i = 0; i < 2; ++i) Dur_Lbl[i]->setText(QString::fromStdString(m.Dur_Lbl[i]));
  Fmt_Lbl->setText(QString::fromStdString(m.Fmt_Lbl));
  InsertLbl->setText(QString::fromStdString(m.InsertLbl));
  SwitchFilesLbl->setText(QString::fromStdString(m.SwitchFilesLbl));
  SwitchFilesLbl->setVisible(m.SwitchFilesLblVisible);
  for (size_t i = 0; i < 3; ++i) {
    Start_Btn[i]->setText(QString::fromStdString(m.Start_Btn[i].Caption));
    Start_Btn[i]->setEnabled(m.Start_Btn[i].Enabled);
  }
  MoreOpnsBtn->setText(QString::fromStdString(m.MoreOpnsBtn.Caption));
  MoreOpnsBtn->setEnabled(m.MoreOpnsBtn.Enabled);
  // The visible button and its hidden twin follow the same flag.
  btnMoreOption->setEnabled(m.MoreOpnsBtn.Enabled);
  Done_Btn->setEnabled(m.Done_Btn.Enabled);
  Cancel_Btn->setEnabled(m.Cancel_Btn.Enabled);
  CapBufSizSlid->setEnabled(m.CapBufSizSlidEnabled);
  RefreshSkinButtons();
}

// Repaints after the locks or the Pause/Continue state may have changed. Hovering is asked again
// so that a button under the mouse keeps its hover face; a locked one shows its disabled face
// whatever is passed.
void RecdDx9_Frm::RefreshSkinButtons() {
  for (PictureButton* b : {picRecord, picPause, picDone, picStop, picCancel})
    b->PaintButtonState(b->Hovering() ? Look::Hover : Look::Normal);
}

// Runs a handler and turns an exception into a message box, because Qt does not support exceptions
// passing through its event loop. It then returns normally, so callers go on with their next line
// after a failure too. Exceptions of types other than these two are not caught.
void RecdDx9_Frm::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const qv::ProjectError& e) {
    platform::ui::MsgBox(e.Description());
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
}

// The model's way of closing the window. A true result from QueryUnload means the window must
// stay, and then nothing has been changed yet.
void RecdDx9_Frm::UnloadWindow() {
  if (model_.Unloaded) return;
  if (model_.QueryUnload(1)) return;
  waveTimer_->SetEnabled(false);
  model_.Unloaded = true;
  hide();
  // Not deleted at once: this is reached from a call inside model_, a member of this window, which
  // must still exist when that call returns.
  deleteLater();
}

// Draws the background picture at its own size; the child widgets paint over it.
void RecdDx9_Frm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, editor::controls::skins::StoreNamed("RecdDx9_Frm").Picture("Picture"));
}

// Closing from outside, by the window system or close(). If UnloadWindow has already done its work
// the event is accepted without asking the model a second time.
void RecdDx9_Frm::closeEvent(QCloseEvent* event) {
  if (model_.Unloaded) {
    event->accept();
    return;
  }
  // As in UnloadWindow, true keeps the window open. Unloaded is set just after consent, so a
  // refused close can be tried again.
  if (model_.QueryUnload(0)) {
    event->ignore();
    return;
  }
  model_.Unloaded = true;
  waveTimer_->SetEnabled(false);
  event->accept();
  deleteLater();
}

void RecdDx9_Frm::changeEvent(QEvent* event) {
  // ActivationChange arrives on gaining and on losing the focus; isActiveWindow leaves just the
  // gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  // Shown again or restored: the service gets the level trigger again.
  if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized)) {
    model_.MeasureLevelMeters();
    model_.SendSilenceThreshold();
  }
  QWidget::changeEvent(event);
}

// Sees the events of the window and of the children made in Build. The guide texts are a side
// effect that takes nothing away from the label; returning false lets the event go on to its
// target.
bool RecdDx9_Frm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    if (watched == Fmt_Lbl) editor::core::ShowStatusGuide("Current Format");
    else if (watched == InsertLbl) editor::core::ShowStatusGuide("Insert position");
    else if (watched == Dur_Lbl[0]) editor::core::ShowStatusGuide("Actual recorded duration.");
    else if (watched == Dur_Lbl[1])
      editor::core::ShowStatusGuide("Total time passed after the recording was started. (pause time is also counted)");
    else if (watched == Rec_Stat_Lbl) editor::core::ShowStatusGuide("");
  }
  if (event->type() != QEvent::KeyPress) return false;
  // A key goes first to the control with the focus, then up to its parents: it counts once.
  QWidget* first = QApplication::focusWidget();
  // With no focus, or with the focus in another window, the key is counted at this window instead.
  if (!first || first->window() != this) first = this;
  if (watched != first) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Returning true ends the key here, so the focused control does not get F1 as well.
  if (key->key() == Qt::Key_F1) {
    platform::help::ShowHelpTopic(platform::help::kTopicRecdDx9Frm);
    return true;
  }
  // Code 0 is skipped. A key passed to the model still goes on to the control, so typing in a time
  // box works, but each digit or letter typed there reaches Form_KeyDown too.
  if (const int32_t code = WindowsKeyCode(key->key(), key->modifiers() & Qt::KeypadModifier))
    model_.Form_KeyDown(code);
  return false;
}

}  // namespace editor::recording::ui
