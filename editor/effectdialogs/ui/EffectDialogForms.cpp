/*
 * Builds the plain frequency dialog, whose edits go to the model at once. After a change to the
 * first box or the check box, ShowModel copies the model's state back to the widgets, so the rule
 * linking the two values stays in the model.
 */
#include "editor/effectdialogs/ui/EffectDialogForms.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/widgets/StandInForms.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effectdialogs::ui {

using platform::ui::OkCancelRow;
using platform::ui::StandInPresenter;

EntFrqFrm::EntFrqFrm(EntFrqModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QStringLiteral(" Enter Frequency"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Frequency (Hz):"), this));
  top->addStretch();
  top->addWidget(new QLabel(QStringLiteral("(2 to 20000 Hz)"), this));
  layout->addLayout(top);
  auto* form = new QFormLayout;
  EnterFrqTxt[1] = new QLineEdit(this);
  EnterFrqTxt[2] = new QLineEdit(this);
  form->addRow(QStringLiteral("Start:"), EnterFrqTxt[1]);
  form->addRow(QStringLiteral("End:"), EnterFrqTxt[2]);
  layout->addLayout(form);
  UseTwoChk = new QCheckBox(QStringLiteral("Use Two Values"), this);
  layout->addWidget(UseTwoChk);
  // The copy function is empty because the handlers below have already stored the edits.
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, [] {}));
  ShowModel();
  // textEdited reports typing but not setText, so the refresh in ShowModel does not call back into
  // this handler.
  connect(EnterFrqTxt[1], &QLineEdit::textEdited, this, [this](const QString& t) {
    model_.SetFirstText(t.toStdString());
    ShowModel();
  });
  connect(EnterFrqTxt[2], &QLineEdit::textEdited, this,
          [this](const QString& t) { model_.SetSecondText(t.toStdString()); });
  connect(UseTwoChk, &QCheckBox::toggled, this, [this](bool on) {
    model_.SetUseTwo(on ? 1 : 0);
    ShowModel();
  });
}

void EntFrqFrm::ShowModel() {
  for (int i : {1, 2}) {
    // Setting an unchanged text would throw the cursor to the end while the user types in the
    // middle.
    const QString text = QString::fromStdString(model_.EnterFrqTxt[i]);
    if (EnterFrqTxt[i]->text() != text) EnterFrqTxt[i]->setText(text);
  }
  EnterFrqTxt[2]->setEnabled(model_.SecondEnabled());
  // Unlike textEdited, toggled also fires on a change made by code; the blocker keeps this refresh
  // from calling SetUseTwo again.
  const QSignalBlocker block(UseTwoChk);
  UseTwoChk->setChecked(model_.SecondEnabled());
}

void InstallEffectDialogForms() {
  platform::ui::ModalPresenters<EntFrqModel>::Install(std::make_unique<StandInPresenter<EntFrqFrm, EntFrqModel>>());
}

}  // namespace editor::effectdialogs::ui
