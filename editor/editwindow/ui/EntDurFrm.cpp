#include "editor/editwindow/ui/EntDurFrm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/StandInForms.h"

namespace editor::editwindow::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

EntDurFrm::EntDurFrm(EntDurModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(Q(model_.Caption));
  auto* layout = new QVBoxLayout(this);
  PromptLbl = new QLabel(Q(model_.PromptLbl), this);
  layout->addWidget(PromptLbl);
  auto* form = new QFormLayout;
  CurSizeDurLbl = new QLabel(Q(model_.CurSizeDurLbl), this);
  CurSizeSmpLbl = new QLabel(Q(model_.CurSizeSmpLbl), this);
  EnterDurTxt = new QLineEdit(this);
  EnterSmpTxt = new QLineEdit(this);
  form->addRow(QStringLiteral("Current File Size:"), CurSizeDurLbl);
  form->addRow(QString(), CurSizeSmpLbl);
  form->addRow(QStringLiteral("Duration (h:mm:ss)"), EnterDurTxt);
  form->addRow(QStringLiteral("Samples"), EnterSmpTxt);
  layout->addLayout(form);
  layout->addLayout(platform::ui::OkCancelRow(this, model_, OkBtn, CancelBtn, [] {}));
  ShowEntries();
  connect(EnterDurTxt, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.SetEnterDurTxt(text.toStdString());
    ShowEntries();
  });
  connect(EnterSmpTxt, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.SetEnterSmpTxt(text.toStdString());
    ShowEntries();
  });
}

void EntDurFrm::ShowEntries() {
  if (EnterDurTxt->text() != Q(model_.EnterDurTxt())) EnterDurTxt->setText(Q(model_.EnterDurTxt()));
  if (EnterSmpTxt->text() != Q(model_.EnterSmpTxt())) EnterSmpTxt->setText(Q(model_.EnterSmpTxt()));
}

void InstallEntDurFrm() {
  platform::ui::ModalPresenters<EntDurModel>::Install(std::make_unique<platform::ui::StandInPresenter<EntDurFrm, EntDurModel>>());
}

}  // namespace editor::editwindow::ui
