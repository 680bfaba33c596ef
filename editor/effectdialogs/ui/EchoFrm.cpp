/*
 * Runs the echo dialog, keeping six boxes, five sliders, the model's texts and the preview in
 * agreement. The model's Texts are the reference: a changed box goes through ValidateEchoBox,
 * which offers its text to the model and then shows what the model holds. A dragged thumb writes
 * its box first and takes the same path, while a preset rewrites the model and then refreshes the
 * six boxes. Changes the model accepts mark the preview stale, and both OK and Cancel drop it
 * before closing. Boxes count from 1 and the model's texts from 0, hence the index - 1 throughout.
 */
#include "editor/effectdialogs/ui/EchoFrm.h"

#include "platform/help/HelpTopics.h"

#include "editor/core/base/Numbers.h"
#include "editor/effectdialogs/ValueTexts.h"
#include "editor/effectdialogs/ui/SliderBox.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

namespace {

const QColor kName(224, 224, 224);
const QColor kHint(128, 128, 128);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The slider number (1..5) of each box (1..6); 0 for the repeats.
constexpr int kSliderOfBox[7] = {0, 1, 2, 0, 4, 3, 5};

}  // namespace

EchoFrm::EchoFrm(EchoModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "EchoFrm", 10500, 8850, parent), model_(model) {
  HelpContextID = platform::help::kTopicEchoFrm;
  ClearsGuideLine = true;
  SetCaption(QStringLiteral("Enter Echo Parameters:"));

  struct Row {
    const char* name;
    int nameLeft, nameTop;
    int box;  // 1..6
    int top;  // of the slider and the box
    const char* low;
    const char* high;
    int highLeft;
    const char* note;
    int noteTop, noteWidth;
  };
  const Row rows[] = {
      {"First Delay:", 360, 720, 1, 1080, "0 s", "10 s", 3720,
       "This will produce a single or group of echo sounds playing cascade. \"First delay\" is the delay time from "
       "the main audio to the first echo. First delay is used once.",
       840, 4770},
      {"Next Delays:", 360, 1950, 2, 2310, "0 s", "10 s", 3720,
       "\"Next Delays\" is the time delay from one echo to the next one. Next delay is used many times depending on "
       "the number of repeats. ",
       2280, 4695},
      {"Delay variation: (%)", 360, 3210, 5, 3600, "0 %", "100 %", 3480,
       "When the sound repeats with a fixed duration it may produce an artificial resonating sound. To avoid that you "
       "can use the \"Delay variation\". Delay between one echo to the next will vary randomly with this percentage. ",
       3360, 4695},
      {"Overall Volume Reduction: (%)", 360, 4800, 4, 5130, "0 %", "100 %", 3480,
       "Percentage of volume of the first echo as compared to the original sound, and the percentage of volume of "
       "every echo as compared to the previous echo.",
       4920, 4740},
      {"Hi-Fi Volume Reduction: (%)", 360, 5880, 6, 6210, "0 %", "100 %", 3480,
       "In the case of natural echo, the hi-fi sound gets reduced more then the other sound. Use this parameter to "
       "create additional reduction.",
       6000, 4740},
  };
  for (const Row& r : rows) {
    AddLabel(QString::fromUtf8(r.name), r.nameLeft, r.nameTop, kName);
    // Slider numbers differ from box numbers: box 5, the delay variation, has slider 3, while box
    // 4, the volume, has slider 4.
    const int s = kSliderOfBox[r.box];
    Sliders[static_cast<size_t>(s)] = NewSlider(this, 0, EchoModel::SliderMax(r.box - 1), 480, r.top, 3615);
    EcoTxt[static_cast<size_t>(r.box)] = AddValueBox(4350, r.top - (r.box == 1 ? 30 : 0));
    AddLabel(QString::fromUtf8(r.low), 480, r.top + 360, kHint, 8);
    AddLabel(QString::fromUtf8(r.high), r.highLeft, r.top + 360, kHint, 8);
    AddLabel(QString::fromUtf8(r.note), 5400, r.noteTop, kHint, 8, r.noteWidth);
  }
  AddLabel(QStringLiteral("Number of repeats:"), 1200, 7350, kName);
  // The repeats box gets no slider. Its entry in kSliderOfBox is 0, and Sliders[0] stays null.
  EcoTxt[3] = AddValueBox(2880, 7320);
  AddLabel(QStringLiteral("Presets :"), 6000, 7365, kName);
  ComboBox1 = new ComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  platform::ui::PlaceTwips(ComboBox1, 6840, 7320, 2535, 300);
  ComboBox1->IsFixedHeight = true;
  ComboBox1->HeightFix = 1100;

  btnPreview = new UserImgButton(this);
  btnPreview->setObjectName("btnPreview");
  platform::ui::PlaceTwips(btnPreview, 1320, 8160, 1695, 390);
  btnPreview->Update(QStringLiteral("Short Preview"), "picEQPreview");
  AddOkButton(3720, 8160);
  AddCancelButton(5325, 8160);
  AddHelpButton(6960, 8160);
  // Later siblings stack above earlier ones in Qt, so the list is raised once the buttons below it
  // exist.
  ComboBox1->raise();
  RaiseFrame();

  for (int i = 1; i <= EchoModel::kBoxes; ++i) {
    QLineEdit* box = EcoTxt[static_cast<size_t>(i)];
    box->setObjectName(QStringLiteral("EcoTxt%1").arg(i));
    box->setText(Q(model_.Texts[static_cast<size_t>(i - 1)]));
    // editingFinished can fire without a change, for example on Return, so a text equal to the
    // model's is skipped.
    connect(box, &QLineEdit::editingFinished, this, [this, i, box] {
      if (box->text().toStdString() != model_.Texts[static_cast<size_t>(i - 1)]) ValidateEchoBox(i);
    });
    if (Slider* s = SliderOf(i))
      connect(s, &Slider::ValueChanged, this, [this, i, s] {
        // Reacts to the user's dragging alone. Changes made while SliderFollowsBox updates the
        // slider are ignored, as they would otherwise start another check from inside the first.
        if (checking_ || !s->Logic().Dragging()) return;
        SetBoxText(i, Q(SliderText(s->Value)));
        ValidateEchoBox(i);
      });
  }
  // Runs after the six boxes are filled and gives those with a slider the slider's own form of the
  // number.
  for (int i = 1; i <= EchoModel::kBoxes; ++i) SliderFollowsBox(i);
  connect(ComboBox1, &ComboBox::ItemChosen, this, [this] { PresetChosen(); });
  connect(btnPreview, &UserImgButton::Click, this, [this] { preview_.PlayEchoPreview(); });
}

// Gives null for box 3, so callers must test the result.
Slider* EchoFrm::SliderOf(int index) const { return Sliders[static_cast<size_t>(kSliderOfBox[index])]; }

// An equal text is not set again, since setText would move the cursor to the end and clear the
// undo history.
void EchoFrm::SetBoxText(int index, const QString& text) {
  QLineEdit* box = EcoTxt[static_cast<size_t>(index)];
  if (box->text() != text) box->setText(text);
}

// Moves the slider to the number in the model's text, then writes the slider's value back as text
// to both model and box. Value is read again after UpdateValue, so an adjustment made there
// reaches the text. Without a slider, the box just takes the model's text.
void EchoFrm::SliderFollowsBox(int index) {
  Slider* s = SliderOf(index);
  auto& text = model_.Texts[static_cast<size_t>(index - 1)];
  if (s) {
    s->Value = editor::core::LeadingNumber(text).value;
    checking_ = true;
    s->UpdateValue();
    checking_ = false;
    text = SliderText(s->Value);
  }
  SetBoxText(index, Q(text));
}

// The refresh runs whether or not SetText took the text, which is how a refused entry is replaced
// by the model's value. For box 5 the text goes to SetText as index 4 and the refresh moves slider
// 3.
void EchoFrm::ValidateEchoBox(int index) {
  if (index < 1 || index > EchoModel::kBoxes) return;
  if (model_.SetText(index - 1, EcoTxt[static_cast<size_t>(index)]->text().toStdString())) preview_.Stale();
  SliderFollowsBox(index);
}

// Copies the boxes to the model first, without the check in SetText, so that ChoosePreset starts
// from what the dialog shows.
void EchoFrm::PresetChosen() {
  for (int i = 1; i <= EchoModel::kBoxes; ++i)
    model_.Texts[static_cast<size_t>(i - 1)] = EcoTxt[static_cast<size_t>(i)]->text().toStdString();
  if (model_.ChoosePreset(ComboBox1->SelectedIndex)) preview_.Stale();
  for (int i = 1; i <= EchoModel::kBoxes; ++i) SliderFollowsBox(i);
}

// The list is cleared before it is filled, so a second activation does not add the presets twice.
void EchoFrm::Activate() {
  ComboBox1->Clear();
  for (int i = 0; i < EchoModel::kPresets; ++i) ComboBox1->Add(QString::fromUtf8(EchoModel::PresetName(i)));
  ComboBox1->updateCombo();
}

// A box that still has the focus may not have reported its edit yet, so it is checked here before
// the base class finishes the dialog. The preview is dropped after that check, which may still
// mark it stale.
void EchoFrm::OkBtnClick() {
  for (int i = 1; i <= EchoModel::kBoxes; ++i) {
    QLineEdit* box = EcoTxt[static_cast<size_t>(i)];
    if (focusWidget() == box && box->text().toStdString() != model_.Texts[static_cast<size_t>(i - 1)]) ValidateEchoBox(i);
  }
  preview_.Forget();
  SkinnedDialog::OkBtnClick();
}

void EchoFrm::CancelBtnClick() {
  preview_.Forget();
  SkinnedDialog::CancelBtnClick();
}

}  // namespace editor::effectdialogs::ui
