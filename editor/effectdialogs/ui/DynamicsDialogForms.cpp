/*
 * Builds three plain dialogs from standard Qt layouts, one for dynamic compression, one for pitch
 * shift and one for time stretch. A constructor reads its model once to fill the widgets, then
 * hands OkCancelRow a function that copies the widgets back. Until that function runs, edits stay
 * in the widgets and the model keeps its old values. The texts are passed on as typed, without a
 * range check. The install function at the end registers a presenter for each of the three model
 * types.
 */
#include "editor/effectdialogs/ui/DynamicsDialogForms.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/ui/widgets/StandInForms.h"

namespace editor::effectdialogs::ui {

using platform::ui::OkCancelRow;
using platform::ui::StandInPresenter;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* box) { return box->text().toStdString(); }
}  // namespace

DynCompFrm::DynCompFrm(DynCompModel& model, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Dynamic Compress/Expand"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter Dynamic Compress / Expand Parameters:"), this));
  auto* form = new QFormLayout;
  SampDurTxt = new QLineEdit(Q(model.SampDurTxt), this);
  TargetVolTxt = new QLineEdit(Q(model.TargetVolTxt), this);
  CutOffVolTxt = new QLineEdit(Q(model.CutOffVolTxt), this);
  form->addRow(QStringLiteral("Sampling duration, seconds (0.1 to 4.0)"), SampDurTxt);
  form->addRow(QStringLiteral("Target volume, % (10 to 200)"), TargetVolTxt);
  form->addRow(QStringLiteral("Cut off volume, % ( 0 to 10)"), CutOffVolTxt);
  layout->addLayout(form);
  // The function holds the model by reference and the form keeps no other link to it, so the model
  // has to outlive the dialog.
  layout->addLayout(OkCancelRow(this, model, OkBtn, CancelBtn, [this, &model] {
    model.SampDurTxt = S(SampDurTxt);
    model.TargetVolTxt = S(TargetVolTxt);
    model.CutOffVolTxt = S(CutOffVolTxt);
  }));
}

EntPitchShiftFrm::EntPitchShiftFrm(EntPitchShiftModel& model, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral(" Choose the Pitch Shift value"));
  auto* layout = new QVBoxLayout(this);
  ShiftTypeOpn[0] = new QRadioButton(QStringLiteral("Shift by Keys"), this);
  ShiftTypeOpn[1] = new QRadioButton(QStringLiteral("Shift by Percentage"), this);
  // Index 1 is chosen for the value 1 and index 0 for anything else, so an odd value cannot index
  // outside the array. Both buttons have the dialog as parent, which makes Qt treat them as
  // exclusive without a button group.
  ShiftTypeOpn[model.ShiftTypeOpn == 1 ? 1 : 0]->setChecked(true);
  KeyNosCmb = new QComboBox(this);
  for (int32_t row = 0; row < EntPitchShiftModel::kKeyRows; ++row)
    KeyNosCmb->addItem(Q(EntPitchShiftModel::KeyRowText(row)), row + 1);
  // The row is selected after the list is filled, because an empty combo box has no row to select.
  // The model holds the zero-based row, not the item data: the first item has row 0 and data 1.
  KeyNosCmb->setCurrentIndex(model.KeyNosCmb);
  KeySideCmb = new QComboBox(this);
  KeySideCmb->addItems({QStringLiteral("Shift Right"), QStringLiteral("Shift Left")});
  KeySideCmb->setCurrentIndex(model.KeySideCmb);
  EnterPerValTxt = new QLineEdit(Q(model.EnterPerValTxt), this);
  auto* keys = new QHBoxLayout;
  keys->addWidget(ShiftTypeOpn[0]);
  keys->addWidget(KeyNosCmb);
  keys->addWidget(KeySideCmb);
  auto* percent = new QHBoxLayout;
  percent->addWidget(ShiftTypeOpn[1]);
  percent->addWidget(EnterPerValTxt);
  percent->addWidget(new QLabel(QStringLiteral("% (50 to 200)"), this));
  layout->addLayout(keys);
  layout->addLayout(percent);
  // Both ways of giving the shift are copied back whichever button is checked, so the values of
  // the unselected way are kept too; ShiftTypeOpn tells which one applies.
  layout->addLayout(OkCancelRow(this, model, OkBtn, CancelBtn, [this, &model] {
    model.ShiftTypeOpn = ShiftTypeOpn[1]->isChecked() ? 1 : 0;
    model.KeyNosCmb = KeyNosCmb->currentIndex();
    model.KeySideCmb = KeySideCmb->currentIndex();
    model.EnterPerValTxt = S(EnterPerValTxt);
  }));
}

EntTimeStretchFrm::EntTimeStretchFrm(EntTimeStretchModel& model, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral(" Choose the Time Stretch value"));
  auto* layout = new QVBoxLayout(this);
  StretchTypeOpn[0] = new QRadioButton(QStringLiteral("Stretch by Time"), this);
  StretchTypeOpn[1] = new QRadioButton(QStringLiteral("Stretch by Percentage"), this);
  StretchTypeOpn[model.StretchTypeOpn == 1 ? 1 : 0]->setChecked(true);
  CurTimeValLbl = new QLabel(Q(model.CurTimeValLbl), this);
  TimeLimitLbl = new QLabel(Q(model.TimeLimitLbl), this);
  EnterTimeValTxt = new QLineEdit(Q(model.EnterTimeValTxt), this);
  EnterPerValTxt = new QLineEdit(Q(model.EnterPerValTxt), this);
  MoveAudioChk = new QCheckBox(QStringLiteral("Move the following audio"), this);
  // The model's flag is a number: 1 checks the box, other values leave it clear, and the copy back
  // writes 1 or 0.
  MoveAudioChk->setChecked(model.MoveAudioChk == 1);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Current duration"), CurTimeValLbl);
  auto* time = new QHBoxLayout;
  time->addWidget(EnterTimeValTxt);
  time->addWidget(TimeLimitLbl);
  // The radio button itself serves as the row's label, so the choice and its box share a line; the
  // percentage row below does the same.
  form->addRow(StretchTypeOpn[0], time);
  auto* percent = new QHBoxLayout;
  percent->addWidget(EnterPerValTxt);
  percent->addWidget(new QLabel(QStringLiteral("% (50 to 200)"), this));
  form->addRow(StretchTypeOpn[1], percent);
  layout->addLayout(form);
  layout->addWidget(MoveAudioChk);
  layout->addLayout(OkCancelRow(this, model, OkBtn, CancelBtn, [this, &model] {
    model.StretchTypeOpn = StretchTypeOpn[1]->isChecked() ? 1 : 0;
    model.EnterTimeValTxt = S(EnterTimeValTxt);
    model.EnterPerValTxt = S(EnterPerValTxt);
    model.MoveAudioChk = MoveAudioChk->isChecked() ? 1 : 0;
  }));
}

void InstallDynamicsDialogForms() {
  using platform::ui::ModalPresenters;
  // The model type selects the presenter, and ownership of the presenter passes to Install.
  ModalPresenters<DynCompModel>::Install(std::make_unique<StandInPresenter<DynCompFrm, DynCompModel>>());
  ModalPresenters<EntPitchShiftModel>::Install(
      std::make_unique<StandInPresenter<EntPitchShiftFrm, EntPitchShiftModel>>());
  ModalPresenters<EntTimeStretchModel>::Install(
      std::make_unique<StandInPresenter<EntTimeStretchFrm, EntTimeStretchModel>>());
}

}  // namespace editor::effectdialogs::ui
