/*
 * Asks the user how a headerless audio file should be read, and offers a second service that asks
 * for a number through an input box. Hidden standard buttons hold the state, while skinned ones
 * placed in the same window show it and pass presses on to them. State travels from the model to
 * the controls in ShowModel and back in TakeChoices, which runs before the model's OK, Cancel and
 * Other handlers so that they see the current choices. The factory functions at the end hand both
 * services out behind their interfaces.
 */
#include "editor/files/ui/LoadRawDialog.h"

#include <QCloseEvent>

#include "editor/controls/ui/InputBoxFrm.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::files::ui {
namespace {

// A twip is 1/1440 inch, so at 96 dots per inch there are 15 to a pixel and the window comes to
// 440 by 324 pixels.
constexpr int kWidthTwips = 6600, kHeightTwips = 4860;

// The caption flag picks bold white for headings and plain grey for running text. The parent owns
// the label.
QLabel* NewLabel(const QString& text, QWidget* parent, bool caption) {
  auto* l = new QLabel(text, parent);
  QFont f("Arial");
  f.setPointSizeF(9);
  f.setBold(caption);
  l->setFont(f);
  l->setStyleSheet(caption ? "color: rgb(255, 255, 255);" : "color: rgb(192, 192, 192);");
  return l;
}

}  // namespace

LoadRawDialog::LoadRawDialog(LoadRawFrm& model, QWidget* parent)
    : ModalDialog(parent), model_(model) {
  setObjectName("LoadRawFrm");
  setWindowTitle(LoadRawFrm::kCaption);
  // setWindowFlags replaces the whole set of flags, so Qt::Dialog has to be named again beside the
  // fixed border and the close button.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setFixedSize(platform::ui::TwipsToPixelsX(kWidthTwips, this),
               platform::ui::TwipsToPixelsY(kHeightTwips, this));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(65, 65, 65));
  pal.setColor(QPalette::WindowText, QColor(204, 204, 204));
  setPalette(pal);

  auto* label1 = NewLabel(
      "Since there is not header in the this file, you need to choose the format for this file.", this, false);
  label1->setWordWrap(true);
  platform::ui::PlaceTwips(label1, 240, 120, 6120, 480);

  platform::ui::PlaceTwips(NewLabel("Sampling rate:", this, true), 240, 720);
  platform::ui::PlaceTwips(NewLabel("Channel:", this, true), 2400, 720);
  platform::ui::PlaceTwips(NewLabel("Bits per sample:", this, true), 4320, 720);

  // Radio buttons with one parent exclude each other by default. Without a group for each
  // question, choosing "Mono" would clear the sampling rate.
  auto* rates = new QButtonGroup(this);
  const char* rateTexts[4] = {"11,025 Hz", "22,050 Hz", "44,100 Hz", "Other Hz"};
  // The index i is also the value of the model's freqOption, so the order of the texts matters.
  // The rows land at 1020, 1320, 1620 and 1920 twips.
  for (int i = 0; i < 4; ++i) {
    FmtFreqOpn[i] = new QRadioButton(rateTexts[i], this);
    optFreq[i] = NewOption(FmtFreqOpn[i], rates, 360, 1020 + 300 * i);
  }
  FmtFreqOthBtn = new QPushButton("Other", this);
  btnOther = NewButton(FmtFreqOthBtn, 360, 2280);

  auto* chans = new QButtonGroup(this);
  FmtChnOpn[0] = nullptr;
  FmtChnOpn[2] = new QRadioButton("Stereo", this);
  FmtChnOpn[1] = new QRadioButton("Mono", this);
  optChn[2] = NewOption(FmtChnOpn[2], chans, 2520, 1020);
  optChn[1] = NewOption(FmtChnOpn[1], chans, 2520, 1320);

  auto* bits = new QButtonGroup(this);
  FmtBitsOpn[0] = nullptr;
  FmtBitsOpn[2] = new QRadioButton("16 Bits", this);
  FmtBitsOpn[1] = new QRadioButton(" 8 Bits", this);
  optBits[2] = NewOption(FmtBitsOpn[2], bits, 4440, 1020);
  optBits[1] = NewOption(FmtBitsOpn[1], bits, 4440, 1320);

  platform::ui::PlaceTwips(NewLabel("Data read offset:", this, false), 240, 2910);
  DataOffsetCmb = new QComboBox(this);
  DataOffsetCmb->addItems({"No Offset", "Offset 1 byte", "Offset 2 bytes", "Offset 3 bytes"});
  platform::ui::PlaceTwips(DataOffsetCmb, 1800, 2850, 2100, 330);
  auto* label3 = NewLabel(
      "Data read offset can be zero in case of normal raw/snd audio file. But if you are trying to "
      "load other (any binary) file as audio file, you can play with read offset to look for audio data.",
      this, false);
  label3->setWordWrap(true);
  platform::ui::PlaceTwips(label3, 240, 3360, 6120, 720);

  OKBtn = new QPushButton("OK", this);
  CancelBtn = new QPushButton("Cancel", this);
  HelpBtn = new QPushButton("Help", this);
  btnOK = NewButton(OKBtn, 1920, 4260);
  btnCancel = NewButton(CancelBtn, 3330, 4260);
  btnHelp = NewButton(HelpBtn, 4740, 4260);

  connect(OKBtn, &QPushButton::clicked, this, [this] {
    TakeChoices();
    model_.OKBtnClick();
    Ok();
  });
  // Cancel also writes the choices into the model before its handler runs.
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    TakeChoices();
    model_.CancelBtnClick();
    Cancel();
  });
  // ShowModel sets every control from the model, so the choices must be stored first. Otherwise a
  // channel or offset picked just before pressing Other would jump back to its older value.
  connect(FmtFreqOthBtn, &QPushButton::clicked, this, [this] {
    TakeChoices();
    model_.FmtFreqOthBtnClick();
    ShowModel();
  });
  ShowModel();
}

// Pairs a skinned option with the hidden radio button that holds its state; the skinned one starts
// with the hidden one's text.
OptionBtn* LoadRawDialog::NewOption(QRadioButton* hidden, QButtonGroup* group, int leftTwips,
                                    int topTwips) {
  hidden->hide();
  group->addButton(hidden);
  auto* visible = new OptionBtn(this);
  platform::ui::PlaceTwips(visible, leftTwips, topTwips, 1800, 255);
  visible->Update(hidden->text());
  // A press checks its hidden button (the group keeps the others unchecked); then every skinned
  // button shows its hidden one's state again.
  connect(visible, &OptionBtn::Toggled, this, [this, hidden] {
    hidden->setChecked(true);
    ShowOptions();
  });
  return visible;
}

userButton* LoadRawDialog::NewButton(QPushButton* hidden, int leftTwips, int topTwips) {
  hidden->hide();
  auto* visible = new userButton(this);
  platform::ui::PlaceTwips(visible, leftTwips, topTwips, 1275, 375);
  visible->Update(hidden->text());
  // click() makes the hidden button emit clicked, so the handlers connected to it run the same way
  // whether the press comes from the skinned button or from code.
  connect(visible, &userButton::Click, hidden, &QPushButton::click);
  return visible;
}

// freqOption is used as an array index and must lie in 0 to 3. The fourth caption is set on the
// hidden button first, because ShowOptions copies captions from there.
void LoadRawDialog::ShowModel() {
  FmtFreqOpn[3]->setText(QString::fromStdString(model_.otherOptionCaption));
  FmtFreqOpn[model_.freqOption]->setChecked(true);
  FmtChnOpn[model_.stereo ? 2 : 1]->setChecked(true);
  FmtBitsOpn[model_.sixteenBits ? 2 : 1]->setChecked(true);
  DataOffsetCmb->setCurrentIndex(model_.offset);
  optFreq[3]->setVisible(model_.otherOptionVisible);
  ShowOptions();
}

// Both ShowModel and a press on an option end here, so the hidden buttons' state overwrites
// whatever the skinned ones held.
void LoadRawDialog::ShowOptions() {
  auto sync = [](OptionBtn* visible, QRadioButton* hidden) {
    visible->checked = hidden->isChecked();
    if (visible->Caption() != hidden->text()) {
      visible->Update(hidden->text());
    } else {
      visible->show();
    }
  };
  for (int i = 0; i < 4; ++i) sync(optFreq[i], FmtFreqOpn[i]);
  // Starts at 1 because element 0 of the channel and bits arrays is null.
  for (int i = 1; i <= 2; ++i) {
    sync(optChn[i], FmtChnOpn[i]);
    sync(optBits[i], FmtBitsOpn[i]);
  }
}

// Reads the hidden buttons, not the skinned ones. If no rate is checked, freqOption keeps its
// value. The list position equals the number of bytes to skip, so "Offset 2 bytes" stores 2.
void LoadRawDialog::TakeChoices() {
  for (int i = 0; i < 4; ++i) {
    if (FmtFreqOpn[i]->isChecked()) model_.freqOption = i;
  }
  model_.stereo = FmtChnOpn[2]->isChecked();
  model_.sixteenBits = FmtBitsOpn[2]->isChecked();
  model_.offset = DataOffsetCmb->currentIndex();
}

// Unlike OK and Cancel, this path does not call TakeChoices. The flag tells ShowModal, after the
// modal run, that the model is to be unloaded.
void LoadRawDialog::closeEvent(QCloseEvent* event) {
  closedByBox_ = true;
  model_.OkClicked = false;
  ModalDialog::closeEvent(event);
}

namespace {

// The window lives on the stack for one call, so each showing builds its controls afresh from the
// model.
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
    // The range goes in before the value, because a Qt slider clamps a new value to the range it
    // has at that moment.
    box.Slider1->setMaximum(max);
    box.Slider1->setMinimum(min);
    box.lbl->setText(QString::fromStdString(prompt));
    box.lblCaption->setText(QString::fromStdString(caption));
    box.Text1->setText(QString::number(value));
    box.Slider1->setValue(value);
    platform::ui::RunModal(box);
    // An empty optional means the box was not answered with OK. Otherwise the caller gets the text
    // as it stands in the box, not a parsed number.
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
