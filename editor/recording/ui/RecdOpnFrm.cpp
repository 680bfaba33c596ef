#include "editor/recording/ui/RecdOpnFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/recording/RecdOpnModel.h"

namespace editor::recording::ui {

RecdOpnFrm::RecdOpnFrm(RecdOpnModel& model, QWidget* parent) : ModalDialog(parent), model_(model) {
  setObjectName("RecdOpnFrm");
  setWindowTitle(" Advanced Recording Options:");
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Hot keys while recording: insert silence", this), 0, 0, 1, 3);
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<size_t>(i);
    InstSilenChk[k] = new QCheckBox(QString(" Key \"%1\": insert silence of").arg(i + 1), this);
    InstSilenChk[k]->setObjectName(QString("InstSilenChk(%1)").arg(i + 1));
    InstSilenChk[k]->setChecked(model.InstSilenChk[k]);
    InstSilenTxt[k] = new QLineEdit(QString::fromStdString(model.InstSilenTxt[k]), this);
    InstSilenTxt[k]->setObjectName(QString("InstSilenTxt(%1)").arg(i + 1));
    grid->addWidget(InstSilenChk[k], i + 1, 0);
    grid->addWidget(InstSilenTxt[k], i + 1, 1);
    grid->addWidget(new QLabel("seconds", this), i + 1, 2);
  }
  InstBkMrkChk[0] = new QCheckBox(" Key \"B\": add a bookmark", this);
  InstBkMrkChk[1] = new QCheckBox(" Key \"N\": stretch the last bookmark to here", this);
  for (size_t k = 0; k < 2; ++k) {
    InstBkMrkChk[k]->setObjectName(QString("InstBkMrkChk(%1)").arg(k + 1));
    InstBkMrkChk[k]->setChecked(model.InstBkMrkChk[k]);
    grid->addWidget(InstBkMrkChk[k], static_cast<int>(7 + k), 0, 1, 3);
  }
  InstBkMrkChk[1]->setEnabled(model.InstBkMrkNEnabled);
  connect(InstBkMrkChk[0], &QCheckBox::toggled, this, [this](bool on) {
    model_.InstBkMrkChk[0] = on;
    model_.BookmarkKeyToggled();
    InstBkMrkChk[1]->setEnabled(model_.InstBkMrkNEnabled);
    InstBkMrkChk[1]->setChecked(model_.InstBkMrkChk[1]);
  });
  auto* ok = new QPushButton("OK", this);
  auto* cancel = new QPushButton("Cancel", this);
  ok->setObjectName("OkBtn");
  cancel->setObjectName("CancelBtn");
  grid->addWidget(ok, 9, 1);
  grid->addWidget(cancel, 9, 2);
  connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cancel, &QPushButton::clicked, this, &ModalDialog::Cancel);
}

void RecdOpnFrm::Accept() {
  for (size_t k = 0; k < 5; ++k) {
    model_.InstSilenChk[k] = InstSilenChk[k]->isChecked();
    model_.InstSilenTxt[k] = InstSilenTxt[k]->text().toStdString();
  }
  model_.InstBkMrkChk[0] = InstBkMrkChk[0]->isChecked();
  model_.InstBkMrkChk[1] = InstBkMrkChk[1]->isChecked();
  Ok();
}

void RecdOpnFrm::ShowModal(RecdOpnModel& model, QWidget* parent) {
  RecdOpnFrm dialog(model, parent);
  platform::ui::RunModal(dialog);
  model.OkClicked = dialog.OkClicked;
}

}  // namespace editor::recording::ui
