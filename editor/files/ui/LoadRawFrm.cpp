/*
 * Shows the reading options for a headerless file in a skinned window and keeps the model current
 * at every press, so OK and Cancel have nothing left to collect. A press on an option runs a small
 * callback that writes one model field, and ShowModel then redraws all the choices from the model.
 * The offset list writes its index through its own signal. Closing by the close box is remembered
 * in a flag, which the modal service reads afterwards to unload the model. A second service passes
 * number questions on to the editor's text question.
 */
#include "editor/files/ui/LoadRawFrm.h"

#include <QCloseEvent>

#include "editor/controls/TextQuestion.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::files::ui {
namespace {

// At 96 dots per inch a pixel is 15 twips, which makes the window 440 by 324 pixels.
constexpr int kWidthTwips = 6600, kHeightTwips = 4860;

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

LoadRawFrm::LoadRawFrm(LoadRawModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName("LoadRawFrm");
  setWindowTitle(LoadRawModel::kCaption);
  // This call replaces all the window flags, so the dialog type is repeated along with the border
  // and close button.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setFixedSize(platform::ui::TwipsToPixelsX(kWidthTwips, this),
               platform::ui::TwipsToPixelsY(kHeightTwips, this));
  editor::controls::ui::ApplySkinPalette(*this);

  auto* label1 = NewLabel(
      "Since there is not header in the this file, you need to choose the format for this file.", this, false);
  label1->setWordWrap(true);
  platform::ui::PlaceTwips(label1, 240, 120, 6120, 480);

  platform::ui::PlaceTwips(NewLabel("Sampling rate:", this, true), 240, 720);
  platform::ui::PlaceTwips(NewLabel("Channel:", this, true), 2400, 720);
  platform::ui::PlaceTwips(NewLabel("Bits per sample:", this, true), 4320, 720);

  const char* rateTexts[4] = {"11,025 Hz", "22,050 Hz", "44,100 Hz", "Other Hz"};
  for (int i = 0; i < 4; ++i) {
    // The callback copies i, since it runs on a later press when the loop variable no longer
    // exists. The same i is the option's freqOption value.
    optFreq[i] = NewOption(rateTexts[i], 360, 1020 + 300 * i, [this, i] { model_.freqOption = i; });
  }
  btnOther = NewButton("Other", 360, 2280);
  optChn[2] = NewOption("Stereo", 2520, 1020, [this] { model_.stereo = true; });
  optChn[1] = NewOption("Mono", 2520, 1320, [this] { model_.stereo = false; });
  optBits[2] = NewOption("16 Bits", 4440, 1020, [this] { model_.sixteenBits = true; });
  optBits[1] = NewOption(" 8 Bits", 4440, 1320, [this] { model_.sixteenBits = false; });

  platform::ui::PlaceTwips(NewLabel("Data read offset:", this, false), 240, 2910);
  DataOffsetCmb = new ComboBox(this);
  DataOffsetCmb->setObjectName("DataOffsetCmb");
  platform::ui::PlaceTwips(DataOffsetCmb, 1800, 2850, 2100, 300);
  // The order of the items is part of the meaning: the chosen index is stored as the model's
  // offset, so "Offset 3 bytes" must stay at index 3.
  for (const char* text : {"No Offset", "Offset 1 byte", "Offset 2 bytes", "Offset 3 bytes"}) DataOffsetCmb->Add(text);
  auto* label3 = NewLabel(
      "Data read offset can be zero in case of normal raw/snd audio file. But if you are trying to "
      "load other (any binary) file as audio file, you can play with read offset to look for audio data.",
      this, false);
  label3->setWordWrap(true);
  platform::ui::PlaceTwips(label3, 240, 3360, 6120, 720);

  btnOK = NewButton("OK", 1920, 4260);
  btnCancel = NewButton("Cancel", 3330, 4260);
  btnHelp = NewButton("Help", 4740, 4260);

  // ShowModel touches every option and the list, so it runs only once they all exist. It comes
  // before the list is connected, so this first showing cannot write back to the model.
  ShowModel();
  connect(DataOffsetCmb, &ComboBox::ItemChosen, this, [this] {
    const int index = DataOffsetCmb->SelectedIndex;
    // An index outside the rows, such as -1, is ignored and the model keeps its offset.
    if (index >= 0 && index < DataOffsetCmb->ItemCount) model_.offset = index;
  });
  connect(btnHelp, &userButton::Click, this, [this] { model_.HelpBtnClick(); });
  // hide sends no close event, so closedByBox_ stays false and the model stays loaded, which is
  // what sets OK and Cancel apart from the close box.
  connect(btnOK, &userButton::Click, this, [this] {
    model_.OKBtnClick();
    hide();
  });
  connect(btnCancel, &userButton::Click, this, [this] {
    model_.CancelBtnClick();
    hide();
  });
  connect(btnOther, &userButton::Click, this, [this] {
    model_.FmtFreqOthBtnClick();
    // The handler may have changed the model, so every control is shown again, including the
    // caption of the fourth rate.
    ShowModel();
  });
}

OptionBtn* LoadRawFrm::NewOption(const QString& caption, int leftTwips, int topTwips,
                                 std::function<void()> choose) {
  auto* option = new OptionBtn(this);
  platform::ui::PlaceTwips(option, leftTwips, topTwips, 1800, 255);
  option->Update(caption);
  // The press writes the choice into the model; every option then shows the model again, which
  // keeps each group exclusive.
  connect(option, &OptionBtn::Toggled, this, [this, choose = std::move(choose)] {
    choose();
    ShowModel();
  });
  return option;
}

userButton* LoadRawFrm::NewButton(const QString& caption, int leftTwips, int topTwips) {
  auto* button = new userButton(this);
  platform::ui::PlaceTwips(button, leftTwips, topTwips, 1275, 375);
  button->Update(caption);
  return button;
}

// Each check mark is worked out by comparison: freqOption 2 checks only "44,100 Hz", and a value
// outside 0 to 3 leaves all four rates unchecked.
void LoadRawFrm::ShowModel() {
  auto show = [](OptionBtn* option, bool checked, const QString& caption) {
    option->checked = checked;
    if (option->Caption() != caption) {
      option->Update(caption);
    } else {
      option->show();
    }
  };
  const QString rateTexts[3] = {"11,025 Hz", "22,050 Hz", "44,100 Hz"};
  for (int i = 0; i < 3; ++i) show(optFreq[i], model_.freqOption == i, rateTexts[i]);
  show(optFreq[3], model_.freqOption == 3, QString::fromStdString(model_.otherOptionCaption));
  // Must follow the show call above, which can make the option visible; in the other order a
  // hidden fourth rate would reappear.
  optFreq[3]->setVisible(model_.otherOptionVisible);
  show(optChn[2], model_.stereo, "Stereo");
  show(optChn[1], !model_.stereo, "Mono");
  show(optBits[2], model_.sixteenBits, "16 Bits");
  show(optBits[1], !model_.sixteenBits, " 8 Bits");
  // After a choice in the list both sides already agree, so the list is refreshed only when the
  // model differs from it.
  if (DataOffsetCmb->SelectedIndex != model_.offset) {
    DataOffsetCmb->SelectedIndex = static_cast<int16_t>(model_.offset);
    DataOffsetCmb->updateCombo();
  }
}

// For a visible window QDialog::closeEvent calls reject, so the close box also runs the model's
// Cancel handler. The flag is set only here, so a plain Escape does not unload the model.
void LoadRawFrm::closeEvent(QCloseEvent* event) {
  closedByBox_ = true;
  model_.OkClicked = false;
  QDialog::closeEvent(event);
}

void LoadRawFrm::mousePressEvent(QMouseEvent* event) {
  DataOffsetCmb->HideList();
  QDialog::mousePressEvent(event);
}

// QDialog calls this for Escape and from its closeEvent. The Cancel and OK buttons hide the window
// directly and do not pass through here.
void LoadRawFrm::reject() {
  model_.CancelBtnClick();
  QDialog::reject();
}

namespace {

// Builds a new window for each call. The close flag is read after the modal run, while the window
// still exists.
class WidgetRawFormatDialog final : public RawFormatDialog {
 public:
  void ShowModal(LoadRawModel& model) override {
    LoadRawFrm dialog(model);
    platform::ui::RunModal(dialog);
    if (dialog.closedByCloseBox()) LoadRawModel::Unload();  // the next load starts from defaults
  }
};

class WidgetNumberQuestion final : public NumberQuestion {
 public:
  // AskText takes the caption before the prompt, the reverse of this method's order. Both are
  // strings, so a swap would still compile. Every int32_t value fits a double exactly, so the
  // slider limits lose nothing.
  std::optional<std::string> Ask(const std::string& prompt, const std::string& caption, int32_t min,
                                 int32_t max, int32_t value) override {
    // Asked through the editor's one text question, which shows the box with a slider.
    return editor::controls::AskText(caption, prompt, std::to_string(value),
                                     editor::controls::QuestionSlider{static_cast<double>(min),
                                                                      static_cast<double>(max),
                                                                      static_cast<double>(value)});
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
