/*
 * Builds three modal Qt dialogs, each over a model it holds by reference, and registers them as
 * the presenters of those models. A constructor creates the widgets, fills them from the model and
 * hands OkCancelRow a function that copies boxes back. The delete form stores a clicked style at
 * once but its texts in that function. The insert form sends typed sizes through the model's
 * setters at once and redraws from the model, so one box can change another. A model must outlive
 * its form.
 */
#include "editor/effectdialogs/ui/SpaceDialogForms.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <functional>

#include "platform/ui/widgets/StandInForms.h"
#include "editor/effectdialogs/ui/FormatDialogForms.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effectdialogs::ui {

using platform::ui::OkCancelRow;
using platform::ui::StandInPresenter;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

DelSilenFrm::DelSilenFrm(DelSilenModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QStringLiteral("Delete Silence"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  VolTxt = new QLineEdit(Q(model_.VolTxt), this);
  DurTxt = new QLineEdit(Q(model_.DurTxt), this);
  form->addRow(QStringLiteral("Volume threshold (%)"), VolTxt);
  form->addRow(QStringLiteral("Duration threshold (seconds)"), DurTxt);
  auto* group = new QButtonGroup(this);
  StyleOpt[1] = new QRadioButton(QStringLiteral("Reduce each silence to a fixed duration"), this);
  StyleOpt[2] = new QRadioButton(QStringLiteral("Keep a percentage of each silence"), this);
  // The button ids are the style numbers kept in SilenDelStyl, so the id from idClicked can be
  // stored as it is. Entry 0 of StyleOpt stays null.
  group->addButton(StyleOpt[1], 1);
  group->addButton(StyleOpt[2], 2);
  BalDurTxt = new QLineEdit(Q(model_.BalDurTxt), this);
  BalPerTxt = new QLineEdit(Q(model_.BalPerTxt), this);
  BalMinDurTxt = new QLineEdit(Q(model_.BalMinDurTxt), this);
  BalMaxDurTxt = new QLineEdit(Q(model_.BalMaxDurTxt), this);
  form->addRow(StyleOpt[1]);
  form->addRow(QStringLiteral("Balance duration (seconds)"), BalDurTxt);
  form->addRow(StyleOpt[2]);
  form->addRow(QStringLiteral("Balance (%)"), BalPerTxt);
  form->addRow(QStringLiteral("Min. duration (seconds)"), BalMinDurTxt);
  form->addRow(QStringLiteral("Max. duration (seconds)"), BalMaxDurTxt);
  layout->addLayout(form);
  // idClicked comes from user clicks and not from setChecked, so the setChecked in ShowStyle can't
  // call this handler again.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    model_.SilenDelStyl = id;
    ShowStyle();
  });
  ShowStyle();
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, [this] {
    model_.VolTxt = VolTxt->text().toStdString();
    model_.DurTxt = DurTxt->text().toStdString();
    model_.BalDurTxt = BalDurTxt->text().toStdString();
    model_.BalPerTxt = BalPerTxt->text().toStdString();
    model_.BalMinDurTxt = BalMinDurTxt->text().toStdString();
    model_.BalMaxDurTxt = BalMaxDurTxt->text().toStdString();
  }));
}

void DelSilenFrm::ShowStyle() {
  // Any style but 2 is shown as style 1, so a button is checked even when the model holds neither
  // number. With style 2 the fixed duration box is disabled and the percentage, minimum and
  // maximum boxes are enabled.
  const bool fixed = model_.SilenDelStyl != 2;
  StyleOpt[fixed ? 1 : 2]->setChecked(true);
  BalDurTxt->setEnabled(fixed);
  BalPerTxt->setEnabled(!fixed);
  BalMinDurTxt->setEnabled(!fixed);
  BalMaxDurTxt->setEnabled(!fixed);
}

InstSilenFrm::InstSilenFrm(InstSilenModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QStringLiteral("Insert Silence"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  CurSizeDurLbl = new QLabel(this);
  CurSizeSmpLbl = new QLabel(this);
  EnterDurTxt = new QLineEdit(this);
  EnterSmpTxt = new QLineEdit(this);
  RepeatChk = new QCheckBox(QStringLiteral("Repeat"), this);
  RepeatDurTxt = new QLineEdit(this);
  RepeatSmpTxt = new QLineEdit(this);
  RepeatTimesTxt = new QLineEdit(this);
  form->addRow(QStringLiteral("Current size"), CurSizeDurLbl);
  form->addRow(QStringLiteral("Current size (samples)"), CurSizeSmpLbl);
  form->addRow(QStringLiteral("Silence duration"), EnterDurTxt);
  form->addRow(QStringLiteral("Silence (samples)"), EnterSmpTxt);
  form->addRow(RepeatChk);
  form->addRow(QStringLiteral("Repeat interval"), RepeatDurTxt);
  form->addRow(QStringLiteral("Repeat interval (samples)"), RepeatSmpTxt);
  form->addRow(QStringLiteral("Number of repeats"), RepeatTimesTxt);
  layout->addLayout(form);
  // Runs before the connections below: setChecked emits toggled when it changes the box, and here
  // no handler is attached yet.
  ShowModel();
  Follow(EnterDurTxt, &InstSilenModel::SetEnterDur);
  Follow(EnterSmpTxt, &InstSilenModel::SetEnterSmp);
  Follow(RepeatDurTxt, &InstSilenModel::SetRepeatDur);
  Follow(RepeatSmpTxt, &InstSilenModel::SetRepeatSmp);
  connect(RepeatChk, &QCheckBox::toggled, this, [this](bool on) {
    model_.RepeatChk = on ? 1 : 0;
    ShowModel();
  });
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, [this] {
    model_.RepeatTimesTxt = RepeatTimesTxt->text().toStdString();
  }));
}

// The setter comes in as a member pointer, so one handler serves the four size and interval boxes.
// textEdited fires on typing but not on setText, so boxes rewritten by ShowModel don't call their
// setters in turn.
void InstSilenFrm::Follow(QLineEdit* box, void (InstSilenModel::*set)(const std::string&)) {
  InstSilenModel* model = &model_;
  connect(box, &QLineEdit::textEdited, this, [this, model, set](const QString& text) {
    (model->*set)(text.toStdString());
    ShowModel();
  });
}

void InstSilenFrm::ShowModel() {
  CurSizeDurLbl->setText(Q(model_.CurSizeDurLbl));
  CurSizeSmpLbl->setText(Q(model_.CurSizeSmpLbl));
  auto show = [](QLineEdit* box, const std::string& text) {
    // QLineEdit::setText moves the cursor to the end, so a box that already holds the model's text
    // is left alone. Without the test, typing in the middle of a number would throw the cursor to
    // its end.
    if (box->text() != Q(text)) box->setText(Q(text));
  };
  show(EnterDurTxt, model_.EnterDurTxt);
  show(EnterSmpTxt, model_.EnterSmpTxt);
  show(RepeatDurTxt, model_.RepeatDurTxt);
  show(RepeatSmpTxt, model_.RepeatSmpTxt);
  show(RepeatTimesTxt, model_.RepeatTimesTxt);
  // When the toggled handler calls this, the box already matches the model, so no further signal
  // comes and the two don't loop.
  RepeatChk->setChecked(model_.RepeatChk == 1);
  for (QLineEdit* box : {RepeatDurTxt, RepeatSmpTxt, RepeatTimesTxt}) box->setEnabled(model_.RepeatChk == 1);
}

ChnMixFrm::ChnMixFrm(ChnMixModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QStringLiteral("Channel Mix"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  LeftSrcCmb = new QComboBox(this);
  RightSrcCmb = new QComboBox(this);
  // Both lists get the same rows in the same order, so a list index is also the model's row number
  // and needs no translation in either direction.
  for (int32_t row = 0; row < ChnMixModel::kRows; ++row) {
    LeftSrcCmb->addItem(QString::fromUtf8(ChnMixModel::RowText(row)));
    RightSrcCmb->addItem(QString::fromUtf8(ChnMixModel::RowText(row)));
  }
  LeftSrcCmb->setCurrentIndex(model_.LeftSrc);
  RightSrcCmb->setCurrentIndex(model_.RightSrc);
  form->addRow(QStringLiteral("New left channel"), LeftSrcCmb);
  form->addRow(QStringLiteral("New right channel"), RightSrcCmb);
  layout->addLayout(form);
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, [this] {
    model_.LeftSrc = LeftSrcCmb->currentIndex();
    model_.RightSrc = RightSrcCmb->currentIndex();
  }));
}

// Each presenter is handed over as a unique_ptr, so ModalPresenters owns it. The last call adds
// the format dialogs, so one call sets up both groups.
void InstallSpaceDialogForms() {
  using platform::ui::ModalPresenters;
  ModalPresenters<DelSilenModel>::Install(std::make_unique<StandInPresenter<DelSilenFrm, DelSilenModel>>());
  ModalPresenters<InstSilenModel>::Install(std::make_unique<StandInPresenter<InstSilenFrm, InstSilenModel>>());
  ModalPresenters<ChnMixModel>::Install(std::make_unique<StandInPresenter<ChnMixFrm, ChnMixModel>>());
  InstallFormatDialogForms();
}

}  // namespace editor::effectdialogs::ui
