#include "editor/recording/ui/RecdDx9_Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include "editor/controls/skins/SkinStore.h"
#include "editor/core/base/TimeText.h"
#include "editor/recording/ui/RecordingWidgets.h"
#include "platform/error/ProjectError.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/TitleDrag.h"

namespace editor::recording::ui {
namespace {

// Twips of the window's design to pixels (15 a pixel).
int Px(int twips) { return (twips + 7) / 15; }

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int leftTw, int topTw, int widthPx = 0) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->move(Px(leftTw), Px(topTw));
  if (widthPx > 0) l->setFixedWidth(widthPx);
  else l->adjustSize();
  return l;
}

QColor ColorOf(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

void SetTextColor(QLabel* l, const QColor& c) {
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, c);
  l->setPalette(pal);
}

struct OptionRow {
  const char* check;
  const char* caption;
  int topTw;
  const char* box;  // nullptr: no time box
  int boxLeftTw, boxTopTw;
  const char* kind;
};
constexpr OptionRow kRows[] = {
    {"chkStartRecAt", " Start Recording at", 6120, "txtStartRec", 6240, 6105, "(Clock Time)"},
    {"ChkStopAftRec", " Stop after Recording for", 6600, "txtStopAftRec", 6690, 6630, "(Duration)"},
    {"chkSwitchifSil", " Switch to New file if Silent for", 7080, "txtSwitchIfSil", 7200, 7110, "(Duration)"},
    {"chkStopifSil", " Stop if Silent for", 7560, "txtStopifSil", 6000, 7560, "(Duration)"},
    {"chkPauseifSil", " Pause if Silent for", 8040, "txtPauseifsil", 6150, 8070, "(Duration)"},
    {"chkContinueIfNoSil", " (if Paused) Continue to Record if not Silent", 8520, nullptr, 0, 0, nullptr},
};

}  // namespace

int32_t WindowsKeyCode(int qtKey, bool keypad) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  return 0;
}

RecdDx9_Frm::RecdDx9_Frm() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("RecdDx9_Frm");
  setFixedSize(742, 620);
  Build();
  model_.hooks.Changed = [this] { Refresh(); };
  model_.hooks.LevelsChanged = [this] {
    picLlvl->Show(model_.ChannelLevel[0], model_.LevelState == 2);
    if (model_.RecordChannels == 2) picRlvl->Show(model_.ChannelLevel[1], model_.LevelState == 2);
    else picRlvl->Clear();
  };
  model_.hooks.SetVisible = [this](bool on) { setVisible(on); };
  model_.hooks.Unload = [this] { UnloadWindow(); };
  model_.MeterHeight = picLlvl->height();
  model_.MeterWidth = picLlvl->width();
  model_.Load();
  setWindowTitle(QString::fromStdString(model_.Caption));
  SilenthresSlider->blockSignals(true);
  SilenthresSlider->setValue(model_.SilenthresSliderValue);
  SilenthresSlider->blockSignals(false);
  CapBufSizSlid->blockSignals(true);
  CapBufSizSlid->setValue(model_.Options.CapBuffSize);
  CapBufSizSlid->blockSignals(false);
  ShowTimes();
  Refresh();
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

RecdDx9_Frm::~RecdDx9_Frm() = default;

void RecdDx9_Frm::Build() {
  lblDrag = MakeLabel(this, "lblDrag", "", 2160, 120);
  lblDrag->setGeometry(Px(2160), Px(120), Px(7050), Px(555));
  new platform::ui::TitleDrag(lblDrag);
  Label6 = MakeLabel(this, "Label6", "Quilvatone Recording Window", 3600, 240);
  QFont title = Label6->font();
  title.setBold(true);
  title.setPointSize(11);
  Label6->setFont(title);
  Label6->adjustSize();
  Label6->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblDrag->raise();
  picHelp = new PictureButton(this, "picHelp", Px(9855), 3);
  picMinimize = new PictureButton(this, "picMinimize", Px(10260), 3);
  picClose = new PictureButton(this, "picClose", Px(10665), 3);
  picHelp->Paint(1, "picHelp");
  picMinimize->Paint(1, "picMinimize");
  picClose->Paint(1, "picClose");
  picHelp->OnClick = [] { platform::help::ShowHelpTopic(platform::help::kTopicRecdDx9Frm); };
  picMinimize->OnClick = [this] { showMinimized(); };
  picClose->OnClick = [this] { Guarded([this] { model_.picClose_Click(); }); };

  picLlvl = new LevelBar(this, "picLlvl", Px(120), Px(960));
  picRlvl = new LevelBar(this, "picRlvl", Px(840), Px(960));
  MakeLabel(this, "LblL", "L", 200, 3480);
  MakeLabel(this, "LblR", "R", 920, 3480);
  auto* wave = new QLabel(this);
  wave->setObjectName("picWave");
  wave->setGeometry(Px(1290), Px(840), 594, 121);
  wave->setPixmap(QPixmap::fromImage(editor::controls::skins::ResourceFrm().Picture("picWavBG")));

  Rec_Stat_Lbl = MakeLabel(this, "Rec_Stat_Lbl", "Ready", 1320, 2880, 160);
  QFont state = Rec_Stat_Lbl->font();
  state.setBold(true);
  Rec_Stat_Lbl->setFont(state);
  picDone = new PictureButton(this, "picDone", Px(3840), Px(3015));
  picPause = new PictureButton(this, "picPause", Px(4560), Px(3015));
  picRecord = new PictureButton(this, "picRecord", Px(5280), Px(2880));
  picStop = new PictureButton(this, "picStop", Px(6285), Px(3015));
  picCancel = new PictureButton(this, "picCancel", Px(6990), Px(3015));
  picRecord->setToolTip("Record");
  picPause->setToolTip("Pause/Continue");
  picStop->setToolTip("Stop");
  picDone->setToolTip("Done");
  picCancel->setToolTip("Cancel");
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
  Fmt_Lbl->setToolTip("Current Format");
  InsertLbl->setToolTip("Insert position");
  Dur_Lbl[0]->setToolTip("Actual recorded duration.");
  Dur_Lbl[1]->setToolTip("Total time passed after the recording was started. (pause time is also counted)");

  MakeLabel(this, "LblThreshold", "Silence Threshold", 4260, 4320);
  SilenthresSlider = new QSlider(Qt::Horizontal, this);
  SilenthresSlider->setObjectName("SilenthresSlider");
  SilenthresSlider->setRange(1, 100);
  SilenthresSlider->setGeometry(Px(5880), Px(4320), 154, 17);
  connect(SilenthresSlider, &QSlider::valueChanged, this, [this](int v) {
    model_.SilenthresSliderValue = v;
    model_.SilenthresSlider_Scroll();
  });
  btnMoreOption = new QPushButton("More Options..", this);
  btnMoreOption->setObjectName("btnMoreOption");
  btnMoreOption->setGeometry(Px(9000), Px(4680), Px(1695), Px(375));
  connect(btnMoreOption, &QPushButton::clicked, this, [this] { Guarded([this] { model_.MoreOpnsBtn_Click(); }); });

  MakeLabel(this, "LblSource", "Recording Source:", 360, 6059);
  lstMixerResSrc = new QListWidget(this);
  lstMixerResSrc->setObjectName("lstMixerResSrc");
  lstMixerResSrc->setGeometry(Px(360), Px(6437), Px(3375), Px(2484));
  BuildOptions();

  // The plain controls the pictures stand for, kept out of sight.
  const char* captions[] = {"Start", "Pause", "Stop"};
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

void RecdDx9_Frm::BuildOptions() {
  MakeLabel(this, "LblAdvanced", "Advanced Options:", 4260, 5625);
  MakeLabel(this, "LblTimeHint", "Enter in hh:mm:ss", 9120, 5520);
  for (size_t row = 0; row < 6; ++row) {
    const OptionRow& r = kRows[row];
    auto* c = new QCheckBox(r.caption, this);
    c->setObjectName(r.check);
    c->move(Px(4320), Px(r.topTw));
    c->adjustSize();
    connect(c, &QCheckBox::toggled, this, [this, row](bool) { OptionChanged(row); });
    OptionChk[row] = c;
    if (!r.box) continue;
    auto* t = new QLineEdit(this);
    t->setObjectName(r.box);
    t->setGeometry(Px(std::max(r.boxLeftTw, 4320 + 15 * c->width() + 60)), Px(r.boxTopTw) - 2, 72, 22);
    connect(t, &QLineEdit::editingFinished, this, [this, row] { TimeEdited(row); });
    connect(t, &QLineEdit::textEdited, this, [t] { t->setStyleSheet("color: rgb(255, 80, 80);"); });
    OptionTxt[row] = t;
    auto* kind = new QLabel(r.kind, this);
    kind->move(t->geometry().right() + 6, t->y() + 3);
    kind->adjustSize();
  }
  const RecordSettings& o = model_.Options;
  const bool on[] = {o.StartRecordAt, o.StopAfterRecfor, o.SwitchIfSilentfor, o.StopIfSilentfor, o.PauseIfSilentfor,
                     o.ContinWhenNotSilen};
  for (size_t row = 0; row < 6; ++row) {
    OptionChk[row]->blockSignals(true);
    OptionChk[row]->setChecked(on[row]);
    OptionChk[row]->blockSignals(false);
  }
}

void RecdDx9_Frm::OptionChanged(size_t row) {
  RecordSettings& o = model_.Options;
  bool* flags[] = {&o.StartRecordAt, &o.StopAfterRecfor, &o.SwitchIfSilentfor, &o.StopIfSilentfor, &o.PauseIfSilentfor,
                   &o.ContinWhenNotSilen};
  *flags[row] = OptionChk[row]->isChecked();
  if (row == 5) model_.SendSilenceThreshold();
}

void RecdDx9_Frm::TimeEdited(size_t row) {
  RecordSettings& o = model_.Options;
  const float seconds = editor::core::TimeTextToSeconds(OptionTxt[row]->text().toStdString());
  switch (row) {
    case 0: o.StartRecAtTime = ClampStartTime(seconds); break;
    case 1: o.RecordTime = ClampRecordTime(seconds); break;
    case 2: o.SwitchTime = ClampSilenceTime(seconds); break;
    case 3: o.StopTime = ClampSilenceTime(seconds); break;
    default: o.PauseTime = ClampSilenceTime(seconds); break;
  }
  ShowTimes();
}

void RecdDx9_Frm::ShowTimes() {
  const RecordSettings& o = model_.Options;
  const float times[] = {o.StartRecAtTime, o.RecordTime, o.SwitchTime, o.StopTime, o.PauseTime};
  for (size_t row = 0; row < 5; ++row) {
    OptionTxt[row]->setText(QString::fromStdString(editor::core::SecondsToTimeText(times[row])));
    OptionTxt[row]->setStyleSheet({});
  }
}

void RecdDx9_Frm::Refresh() {
  const RecdDx9Model& m = model_;
  Rec_Stat_Lbl->setText(QString::fromStdString(m.Rec_Stat_Lbl.Text));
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
  btnMoreOption->setEnabled(m.MoreOpnsBtn.Enabled);
  Done_Btn->setEnabled(m.Done_Btn.Enabled);
  Cancel_Btn->setEnabled(m.Cancel_Btn.Enabled);
  CapBufSizSlid->setEnabled(m.CapBufSizSlidEnabled);
  RefreshSkinButtons();
}

void RecdDx9_Frm::RefreshSkinButtons() {
  const RecdDx9Model& m = model_;
  m.RecordLocked ? picRecord->Paint(4, "picRecordDis") : picRecord->Paint(1, "picRecord");
  if (m.PauseLocked) picPause->Paint(4, "picPauseDis");
  else if (m.PauseShowsContinue) picPause->Paint(5, "picContinue");
  else picPause->Paint(1, "picPause");
  m.DoneLocked ? picDone->Paint(4, "picDoneDis") : picDone->Paint(1, "picDone");
  m.StopLocked ? picStop->Paint(4, "picStopDis") : picStop->Paint(1, "picStop");
  m.CancelLocked ? picCancel->Paint(4, "picCancelDis") : picCancel->Paint(1, "picCancel");
}

void RecdDx9_Frm::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const qv::ProjectError& e) {
    platform::ui::MsgBox(e.Description());
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
}

void RecdDx9_Frm::UnloadWindow() {
  if (model_.Unloaded) return;
  if (model_.QueryUnload(1)) return;
  model_.Unloaded = true;
  hide();
  deleteLater();
}

void RecdDx9_Frm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, editor::controls::skins::StoreNamed("RecdDx9_Frm").Picture("Picture"));
}

void RecdDx9_Frm::closeEvent(QCloseEvent* event) {
  if (model_.Unloaded) {
    event->accept();
    return;
  }
  if (model_.QueryUnload(0)) {
    event->ignore();
    return;
  }
  model_.Unloaded = true;
  event->accept();
  deleteLater();
}

void RecdDx9_Frm::changeEvent(QEvent* event) {
  // Shown again or restored: the service gets the level trigger again.
  if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized)) {
    model_.MeasureLevelMeters();
    model_.SendSilenceThreshold();
  }
  QWidget::changeEvent(event);
}

bool RecdDx9_Frm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // A key goes first to the control with the focus, then up to its parents: it counts once.
  QWidget* first = QApplication::focusWidget();
  if (!first || first->window() != this) first = this;
  if (watched != first) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_F1) {
    platform::help::ShowHelpTopic(platform::help::kTopicRecdDx9Frm);
    return true;
  }
  if (const int32_t code = WindowsKeyCode(key->key(), key->modifiers() & Qt::KeypadModifier))
    model_.Form_KeyDown(code);
  return false;
}

}  // namespace editor::recording::ui
