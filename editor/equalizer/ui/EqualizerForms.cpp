/*
 * Plain Qt versions of the two equalizer dialogs, each made of a band count box and one line of
 * text. The model is the source of what is shown: an edit goes into the model first, and ShowModel
 * then writes the model back into both controls, so input that was not taken is replaced by what
 * the model holds. The text is read when its editing ends and again on OK.
 */
#include "editor/equalizer/ui/EqualizerForms.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/widgets/StandInForms.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::equalizer::ui {

namespace {

using platform::ui::OkCancelRow;
using platform::ui::StandInPresenter;

// The count box and the line laid out in Dialog; the layout, for the OK and Cancel row.
QVBoxLayout* Lay(QDialog* dialog, const QString& caption, QSpinBox*& count, const QString& lineLabel,
                 QLineEdit*& line) {
  // Count and line are references to the dialog's own pointers and are set here, so Lay must run
  // before ShowModel or a connect uses them.
  dialog->setWindowTitle(caption);
  auto* layout = new QVBoxLayout(dialog);
  auto* form = new QFormLayout;
  count = new QSpinBox(dialog);
  count->setRange(2, 100);
  line = new QLineEdit(dialog);
  line->setMinimumWidth(320);
  form->addRow(QStringLiteral("Bands (2 to 100):"), count);
  form->addRow(lineLabel, line);
  layout->addLayout(form);
  return layout;
}

}  // namespace

EqualizerFrm::EqualizerFrm(EqualizerModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  auto* layout = Lay(this, QStringLiteral("Equalizer"), BandCountBox,
                     QStringLiteral("Gains (-50 to 50), lowest band first:"), GainsTxt);
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, [this] {
    // Reads the line once more on OK; fewer than two values leave Gains as they were.
    auto values = SplitValues(GainsTxt->text().toStdString());
    if (values.size() >= 2) model_.Gains = values;
    model_.SetBandCount(model_.BandCount());
  }));
  ShowModel();
  connect(BandCountBox, &QSpinBox::valueChanged, this, [this](int n) {
    if (n == model_.BandCount()) return;
    model_.SetBandCount(n);
    ShowModel();
  });
  connect(GainsTxt, &QLineEdit::editingFinished, this, [this] {
    auto values = SplitValues(GainsTxt->text().toStdString());
    if (values.size() >= 2) {
      model_.Gains = values;
      model_.SetBandCount(model_.BandCount());
    }
    ShowModel();
  });
}

void EqualizerFrm::ShowModel() {
  // Signals of the count box are blocked so that setValue does not run the valueChanged handler
  // and change the band count again.
  const QSignalBlocker block(BandCountBox);
  BandCountBox->setValue(model_.BandCount());
  GainsTxt->setText(QString::fromStdString(JoinValues(model_.Gains)));
}

BandPassFrm::BandPassFrm(BandPassModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  auto* layout = Lay(this, QStringLiteral("Band Pass/Stop Filter"), BandCountBox,
                     QStringLiteral("Passed bands, by number:"), PassedTxt);
  ShowModel();
  auto readLine = [this] {
    // Starts with every band stopped and as many flags as the model has. With 5 bands, "3,4,9"
    // sets indexes 2 and 3; the 9 is dropped, and a repeated number changes nothing.
    std::vector<bool> passed(model_.Passed.size(), false);
    for (int32_t b : SplitValues(PassedTxt->text().toStdString()))
      if (b >= 1 && b <= static_cast<int32_t>(passed.size())) passed[static_cast<size_t>(b - 1)] = true;
    model_.Passed = passed;
  };
  connect(BandCountBox, &QSpinBox::valueChanged, this, [this](int n) {
    if (n == model_.BandCount()) return;
    model_.SetBandCount(n);
    ShowModel();
  });
  connect(PassedTxt, &QLineEdit::editingFinished, this, [this, readLine] {
    readLine();
    ShowModel();
  });
  layout->addLayout(OkCancelRow(this, model_, OkBtn, CancelBtn, readLine));
}

void BandPassFrm::ShowModel() {
  const QSignalBlocker block(BandCountBox);
  BandCountBox->setValue(model_.BandCount());
  std::vector<int32_t> bands;
  // Indexes 2 and 3 are shown as bands 3 and 4.
  for (size_t i = 0; i < model_.Passed.size(); ++i)
    if (model_.Passed[i]) bands.push_back(static_cast<int32_t>(i + 1));
  PassedTxt->setText(QString::fromStdString(JoinValues(bands)));
}

void InstallEqualizerForms() {
  platform::ui::ModalPresenters<EqualizerModel>::Install(std::make_unique<StandInPresenter<EqualizerFrm, EqualizerModel>>());
  platform::ui::ModalPresenters<BandPassModel>::Install(std::make_unique<StandInPresenter<BandPassFrm, BandPassModel>>());
}

}  // namespace editor::equalizer::ui
