#include "editor/files/ui/LoadRawDialog.h"

#include "editor/controls/ui/InputBoxFrm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace editor::files::ui {

LoadRawDialog::LoadRawDialog(LoadRawFrm& model, QWidget* parent)
    : ModalDialog(parent), model_(model) {
  setWindowTitle(LoadRawFrm::kCaption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* explain = new QLabel("Since there is not header in the this file, you need to choose the format for this file.");
  explain->setWordWrap(true);
  layout->addWidget(explain);

  auto* rates = new QGroupBox("Sampling rate:");
  auto* rl = new QVBoxLayout(rates);
  const char* rateTexts[4] = {"11,025 Hz", "22,050 Hz", "44,100 Hz", "Other Hz"};
  for (int i = 0; i < 4; ++i) rl->addWidget(FmtFreqOpn[i] = new QRadioButton(rateTexts[i]));
  rl->addWidget(FmtFreqOthBtn = new QPushButton("Other"));
  auto* chans = new QGroupBox("Channel:");
  auto* cl = new QVBoxLayout(chans);
  FmtChnOpn[0] = nullptr;
  cl->addWidget(FmtChnOpn[2] = new QRadioButton("Stereo"));
  cl->addWidget(FmtChnOpn[1] = new QRadioButton("Mono"));
  auto* bitsBox = new QGroupBox("Bits per sample:");
  auto* bl = new QVBoxLayout(bitsBox);
  FmtBitsOpn[0] = nullptr;
  bl->addWidget(FmtBitsOpn[2] = new QRadioButton("16 Bits"));
  bl->addWidget(FmtBitsOpn[1] = new QRadioButton(" 8 Bits"));
  auto* row = new QHBoxLayout;
  row->addWidget(rates);
  row->addWidget(chans);
  row->addWidget(bitsBox);
  layout->addLayout(row);

  auto* offsetRow = new QHBoxLayout;
  offsetRow->addWidget(new QLabel("Data read offset:"));
  DataOffsetCmb = new QComboBox;
  DataOffsetCmb->addItems({"No Offset", "Offset 1 byte", "Offset 2 bytes", "Offset 3 bytes"});
  offsetRow->addWidget(DataOffsetCmb);
  layout->addLayout(offsetRow);
  auto* explain2 = new QLabel(
      "Data read offset can be zero in case of normal raw/snd audio file. But if you are trying to "
      "load other (any binary) file as audio file, you can play with read offset to look for audio data.");
  explain2->setWordWrap(true);
  layout->addWidget(explain2);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn = new QPushButton("OK"));
  buttons->addWidget(CancelBtn = new QPushButton("Cancel"));
  buttons->addWidget(HelpBtn = new QPushButton("Help"));
  layout->addLayout(buttons);

  connect(OKBtn, &QPushButton::clicked, this, [this] {
    TakeChoices();
    model_.OKBtnClick();
    Ok();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    TakeChoices();
    model_.CancelBtnClick();
    Cancel();
  });
  connect(FmtFreqOthBtn, &QPushButton::clicked, this, [this] {
    TakeChoices();
    model_.FmtFreqOthBtnClick();
    ShowModel();
  });
  ShowModel();
}

void LoadRawDialog::ShowModel() {
  FmtFreqOpn[3]->setText(QString::fromStdString(model_.otherOptionCaption));
  FmtFreqOpn[3]->setVisible(model_.otherOptionVisible);
  FmtFreqOpn[model_.freqOption]->setChecked(true);
  FmtChnOpn[model_.stereo ? 2 : 1]->setChecked(true);
  FmtBitsOpn[model_.sixteenBits ? 2 : 1]->setChecked(true);
  DataOffsetCmb->setCurrentIndex(model_.offset);
}

void LoadRawDialog::TakeChoices() {
  for (int i = 0; i < 4; ++i) {
    if (FmtFreqOpn[i]->isChecked()) model_.freqOption = i;
  }
  model_.stereo = FmtChnOpn[2]->isChecked();
  model_.sixteenBits = FmtBitsOpn[2]->isChecked();
  model_.offset = DataOffsetCmb->currentIndex();
}

void LoadRawDialog::closeEvent(QCloseEvent* event) {
  closedByBox_ = true;
  model_.OkClicked = false;
  ModalDialog::closeEvent(event);
}

namespace {

class WidgetRawFormatDialog final : public RawFormatDialog {
 public:
  void ShowModal(LoadRawFrm& model) override {
    LoadRawDialog dialog(model);
    platform::ui::RunModal(dialog);
    if (dialog.closedByCloseBox()) LoadRawFrm::Unload();  // the next load starts from defaults
  }
};

class WidgetNumberQuestion final : public NumberQuestion {
 public:
  std::optional<std::string> Ask(const std::string& prompt, const std::string& caption, int32_t min,
                                 int32_t max, int32_t value) override {
    editor::controls::ui::InputBoxFrm box;
    box.Slider1->setMaximum(max);
    box.Slider1->setMinimum(min);
    box.lbl->setText(QString::fromStdString(prompt));
    box.lblCaption->setText(QString::fromStdString(caption));
    box.Text1->setText(QString::number(value));
    box.Slider1->setValue(value);
    platform::ui::RunModal(box);
    if (!box.OkClicked) return std::nullopt;
    return box.Text1->text().toStdString();
  }
};

}  // namespace

std::unique_ptr<RawFormatDialog> MakeWidgetRawFormatDialog() {
  return std::make_unique<WidgetRawFormatDialog>();
}

std::unique_ptr<NumberQuestion> MakeWidgetNumberQuestion() {
  return std::make_unique<WidgetNumberQuestion>();
}

}  // namespace editor::files::ui
