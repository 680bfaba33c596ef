/*
 * Provides plain Qt forms for the mono, percentage and lap dialogs and registers each as the
 * presenter of its model type. The mono and lap forms read the model once when built and write the
 * chosen options back when a button is pressed. The percentage form instead writes every edit into
 * the model at once and redraws itself from the model where one control affects another.
 */
#include "editor/effectdialogs/ui/FormatDialogForms.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/ui/widgets/StandInForms.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effectdialogs::ui {

using platform::ui::OkCancelRow;
using platform::ui::StandInPresenter;

// The radio buttons share the dialog as parent, so Qt makes them exclusive without a button group.
// The choice stays in the buttons until the function given to OkCancelRow copies the checked index
// into the model.
CompMonoFrm::CompMonoFrm(CompMonoModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QStringLiteral("Convert to Mono"));
  auto* layout = new QVBoxLayout(this);
  for (size_t k = 0; k < MonoOpn.size(); ++k) {
    MonoOpn[k] = new QRadioButton(QString::fromUtf8(CompMonoModel::MonoOpnCaptions[k]), this);
    layout->addWidget(MonoOpn[k]);
  }
  // The clamp keeps the index inside the array: a stored 7 selects the last option, 2, and a
  // stored -1 selects option 0.
  MonoOpn[static_cast<size_t>(std::clamp(model_.MonoOpn, 0, 2))]->setChecked(true);
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, [this] {
    for (size_t k = 0; k < MonoOpn.size(); ++k)
      if (MonoOpn[k]->isChecked()) model_.MonoOpn = static_cast<int32_t>(k);
  }));
}

EntStrchFrm::EntStrchFrm(EntStrchModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QString::fromStdString(model_.Caption));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  EnterValTxt[1] = new QLineEdit(this);
  EnterValTxt[2] = new QLineEdit(this);
  form->addRow(QStringLiteral("Start (%)"), EnterValTxt[1]);
  form->addRow(QStringLiteral("End (%)"), EnterValTxt[2]);
  layout->addLayout(form);
  UseTwoChk = new QCheckBox(QStringLiteral("Use Two Values"), this);
  MoveAudioChk = new QCheckBox(QStringLiteral("Move the following audio"), this);
  layout->addWidget(UseTwoChk);
  layout->addWidget(MoveAudioChk);
  // The function for OK is empty because the edits are already in the model by then.
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, [] {}));
  ShowModel();
  // textEdited fires for typing but not for setText, so the refresh cannot call this handler
  // again. The refresh is needed because SetStart may change the end text as well as the start.
  connect(EnterValTxt[1], &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.SetStart(text.toStdString());
    ShowModel();
  });
  connect(EnterValTxt[2], &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.EnterValTxt[2] = text.toStdString(); });
  connect(UseTwoChk, &QCheckBox::toggled, this, [this](bool on) {
    model_.SetUseTwo(on);
    ShowModel();
  });
  connect(MoveAudioChk, &QCheckBox::toggled, this, [this](bool on) { model_.MoveAudioChk = on ? 1 : 0; });
}

// Redraws all controls from the model. The blockers silence the four controls until the function
// returns, so setting a check box here does not run its handler and write to the model again.
void EntStrchFrm::ShowModel() {
  const QSignalBlocker a(EnterValTxt[1]), b(EnterValTxt[2]), c(UseTwoChk), d(MoveAudioChk);
  for (int k : {1, 2}) {
    const QString text = QString::fromStdString(model_.EnterValTxt[static_cast<size_t>(k)]);
    // Only a differing text is set, because setText moves the cursor to the end and would disturb
    // someone typing in the middle of the box.
    if (EnterValTxt[static_cast<size_t>(k)]->text() != text) EnterValTxt[static_cast<size_t>(k)]->setText(text);
  }
  EnterValTxt[2]->setEnabled(model_.UseTwoChk != 0);
  UseTwoChk->setChecked(model_.UseTwoChk != 0);
  MoveAudioChk->setChecked(model_.MoveAudioChk != 0);
}

LapFrm::LapFrm(LapModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QStringLiteral(" Lap (Cut and overlap)"));
  auto* layout = new QVBoxLayout(this);
  // The buttons and captions are generic parameters, so the same code fills the group of three and
  // the group of two.
  auto group = [this, layout](const QString& title, auto& buttons, const auto& captions, int32_t chosen) {
    auto* box = new QGroupBox(title, this);
    auto* inner = new QVBoxLayout(box);
    // Each call makes its own exclusive group, so a choice of selection does not clear the choice
    // of transition.
    auto* exclusive = new QButtonGroup(box);
    for (size_t k = 0; k < buttons.size(); ++k) {
      buttons[k] = new QRadioButton(QString::fromUtf8(captions[k]), box);
      exclusive->addButton(buttons[k]);
      inner->addWidget(buttons[k]);
    }
    // The upper limit follows the array size: a stored 2 stays 2 among the three selection options
    // but becomes 1 among the two transitions.
    buttons[static_cast<size_t>(std::clamp<int32_t>(chosen, 0, static_cast<int32_t>(buttons.size()) - 1))]->setChecked(true);
    layout->addWidget(box);
  };
  group(QStringLiteral("Selection"), SelcOpn, LapModel::SelcOpnCaptions, model_.SelcOpn);
  group(QStringLiteral("Transition"), TransOpn, LapModel::TransOpnCaptions, model_.TransOpn);
  // Captures only the dialog pointer, so the copies given to OK and to Cancel both read the
  // buttons as they stand at the click.
  auto take = [this] {
    for (size_t k = 0; k < SelcOpn.size(); ++k)
      if (SelcOpn[k]->isChecked()) model_.SelcOpn = static_cast<int32_t>(k);
    for (size_t k = 0; k < TransOpn.size(); ++k)
      if (TransOpn[k]->isChecked()) model_.TransOpn = static_cast<int32_t>(k);
  };
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, take));
  // The choices are kept after Cancel too: the dialog writes them back whatever the answer.
  connect(CancelBtn, &QPushButton::clicked, this, take);
}

// Each presenter is created here and handed over as a unique_ptr, with the model type deciding
// which dialog it serves.
void InstallFormatDialogForms() {
  using platform::ui::ModalPresenters;
  ModalPresenters<CompMonoModel>::Install(std::make_unique<StandInPresenter<CompMonoFrm, CompMonoModel>>());
  ModalPresenters<LapModel>::Install(std::make_unique<StandInPresenter<LapFrm, LapModel>>());
  ModalPresenters<EntStrchModel>::Install(std::make_unique<StandInPresenter<EntStrchFrm, EntStrchModel>>());
}

}  // namespace editor::effectdialogs::ui
