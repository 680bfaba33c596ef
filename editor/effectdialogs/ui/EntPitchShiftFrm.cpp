/*
 * Runs the pitch shift window, where the shift is given by keys or by percentage. ShiftTypeOpn in
 * the model decides which group of controls is visible, and ShowMode applies it. Choices and typed
 * text go to the model as they happen, so OK has nothing to collect. Activate fills the lists,
 * which the constructor leaves empty, and selects the model's rows in them.
 */
#include "editor/effectdialogs/ui/EntPitchShiftFrm.h"

#include "platform/help/HelpTopics.h"

#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

using platform::ui::PlaceTwips;

namespace {
const QColor kText(192, 192, 192);
}  // namespace

EntPitchShiftFrm::EntPitchShiftFrm(EntPitchShiftModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "EntPitchShiftFrm", 4410, 2850, parent), model_(model) {
  HelpContextID = platform::help::kTopicTimePitchFrm;
  ClearsGuideLine = true;
  SetCaption(QStringLiteral(" Choose the Pitch Shift value"));
  // The position is given in twips, like the sizes, and has to be converted to pixels separately
  // for each axis.
  OpenAt(QPoint(platform::ui::TwipsToPixelsX(6570, this), platform::ui::TwipsToPixelsY(4890, this)));
  const char* types[2] = {"Shift by Keys", "Shift by Percentage"};
  for (int i = 0; i < 2; ++i) {
    optShiftType[i] = new OptionBtn(this);
    optShiftType[i]->setObjectName(QStringLiteral("optShiftType%1").arg(i));
    PlaceTwips(optShiftType[i], 240, i == 0 ? 660 : 1140, 2040, 330);
    optShiftType[i]->Update(QString::fromUtf8(types[i]));
    connect(optShiftType[i], &OptionBtn::Toggled, this, [this, i] { ChooseType(i); });
  }
  cmbKeyNos = new ComboBox(this);
  cmbKeyNos->setObjectName("cmbKeyNos");
  PlaceTwips(cmbKeyNos, 2400, 660, 1740, 330);
  cmbKeySide = new ComboBox(this);
  cmbKeySide->setObjectName("cmbKeySide");
  PlaceTwips(cmbKeySide, 2400, 1140, 1740, 330);
  connect(cmbKeyNos, &ComboBox::ItemChosen, this, [this] { model_.KeyNosCmb = cmbKeyNos->SelectedIndex; });
  connect(cmbKeySide, &ComboBox::ItemChosen, this, [this] { model_.KeySideCmb = cmbKeySide->SelectedIndex; });

  PerLbl[1] = AddLabel(QStringLiteral("Enter Percentage:"), 360, 1665, kText);
  EnterPerValTxt = AddValueBox(1980, 1620);
  EnterPerValTxt->setObjectName("EnterPerValTxt");
  PerLbl[2] = AddLabel(QStringLiteral("%"), 2790, 1665, kText);
  PerLbl[0] = AddLabel(QStringLiteral("(50.00 to 200.00 %)"), 1980, 1965, kText, 8);
  // The box is filled before its signal is connected, so the fill does not write back to the
  // model.
  EnterPerValTxt->setText(QString::fromStdString(model_.EnterPerValTxt));
  connect(EnterPerValTxt, &QLineEdit::textChanged, this,
          [this](const QString& t) { model_.EnterPerValTxt = t.toStdString(); });

  AddOkButton(840, 2280);
  AddCancelButton(2400, 2280);
  // The lists open downward over what lies below them; the lower one first so the upper one's
  // list covers it.
  cmbKeySide->raise();
  cmbKeyNos->raise();
  RaiseFrame();
  ShowMode();
}

// Percentage mode needs exactly 1; other values show the key lists. Hidden controls keep their
// contents, so switching back and forth loses nothing.
void EntPitchShiftFrm::ShowMode() {
  const bool byKeys = model_.ShiftTypeOpn != 1;
  cmbKeyNos->setVisible(byKeys);
  cmbKeySide->setVisible(byKeys);
  for (QWidget* w : {static_cast<QWidget*>(PerLbl[0]), static_cast<QWidget*>(PerLbl[1]),
                     static_cast<QWidget*>(PerLbl[2]), static_cast<QWidget*>(EnterPerValTxt)})
    w->setVisible(!byKeys);
}

// The model is set first because ShowMode reads the type from it, not from the buttons.
void EntPitchShiftFrm::ChooseType(int index) {
  model_.ShiftTypeOpn = index;
  SelectOnly(optShiftType, 2, index);
  ShowMode();
}

void EntPitchShiftFrm::Activate() {
  for (int i = 0; i < 2; ++i) {
    optShiftType[i]->checked = model_.ShiftTypeOpn == i;
    // The button is given its own caption again, so the text stays the same while the checked
    // state is brought up to date.
    optShiftType[i]->Update(optShiftType[i]->Caption());
  }
  ShowMode();
  // Both lists are emptied first so that activating again does not double their rows.
  cmbKeySide->Clear();
  for (int32_t row = 0; row < 2; ++row) cmbKeySide->Add(QString::fromUtf8(EntPitchShiftModel::SideRowText(row)));
  cmbKeyNos->Clear();
  for (int32_t row = 0; row < EntPitchShiftModel::kKeyRows; ++row)
    cmbKeyNos->Add(QString::fromStdString(EntPitchShiftModel::KeyRowText(row)));
  cmbKeyNos->IsFixedHeight = true;
  cmbKeyNos->HeightFix = 1400;
  // The rows are selected after filling, so that the model's zero-based index refers to an
  // existing row when updateCombo runs.
  cmbKeySide->SelectedIndex = static_cast<int16_t>(model_.KeySideCmb);
  cmbKeySide->updateCombo();
  cmbKeyNos->SelectedIndex = static_cast<int16_t>(model_.KeyNosCmb);
  cmbKeyNos->updateCombo();
}

}  // namespace editor::effectdialogs::ui
