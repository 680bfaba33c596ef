#pragma once
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>

#include "platform/ui/ModalPresenter.h"

namespace platform::ui {

// The OK and Cancel row of a stand-in form (a plain dialog standing in for a window still to be
// skinned): OK runs Take, then each sets the model's flag and
// hides the dialog.
template <class Model>
QHBoxLayout* OkCancelRow(QDialog* dialog, Model& model, QPushButton*& ok, QPushButton*& cancel,
                         std::function<void()> take, const QString& okCaption = QStringLiteral("Ok")) {
  auto* row = new QHBoxLayout;
  ok = new QPushButton(okCaption, dialog);
  cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
  ok->setDefault(true);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, &model, take] {
    take();
    model.Ok();
    dialog->hide();
    dialog->done(QDialog::Accepted);
  });
  QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog, &model] {
    model.Cancel();
    dialog->hide();
    dialog->done(QDialog::Rejected);
  });
  return row;
}

// Shows Form over the model modally.
template <class Form, class Model>
class StandInPresenter : public platform::ui::ModalPresenter<Model> {
 public:
  void Show(Model& model) override {
    Form form(model);
    form.exec();
  }
};

}  // namespace platform::ui
