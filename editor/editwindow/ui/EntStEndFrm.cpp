/*
 * Builds the dialog that asks for the start and the end of a selection, each as a time and as a
 * sample count, beside the file's size. Two DurationPair objects, one for each position, send
 * typed text to the model under index 0 for the start or 1 for the end. The constructor makes the
 * widgets first, then the pairs, and then calls Activate, which loads both positions and the size
 * labels from the model.
 */
#include "editor/editwindow/ui/EntStEndFrm.h"

#include <memory>

#include "editor/core/base/TimeText.h"
#include "editor/editwindow/ui/ValueDialogParts.h"
#include "platform/help/HelpTopics.h"

namespace editor::editwindow::ui {

EntStEndFrm::EntStEndFrm(EntStEndModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "EntStEndFrm", 7950, 3300, parent), model_(model) {
  HelpContextID = platform::help::kTopicEntStEndFrm;
  ClearsGuideLine = true;
  SetCaption(QStringLiteral(" Enter Start/End Positions"));
  AddLabel(QStringLiteral("Start Select Position"), 2040, 540, kHeadingColour);
  AddLabel(QStringLiteral("End Select Position"), 3840, 540, kHeadingColour);
  AddLabel(QStringLiteral("Current File Size"), 5880, 540, kHeadingColour);
  AddLabel(QStringLiteral("Duration:"), 360, 945, kLabelColour);
  AddLabel(QStringLiteral("[hh:mm:ss]"), 360, 1185, kLabelColour, 8);
  DurationTextBox1 = NewDurationBox(this, "DurationTextBox1", 2040, 900);
  DurationTextBox2 = NewDurationBox(this, "DurationTextBox2", 3840, 900);
  CurSizeDurLbl = ReferenceLabel(this, "CurSizeDurLbl", 5880, 915, 1560, QColor(77, 77, 77));
  AddLabel(QStringLiteral("Number of Samples:"), 360, 1665, kLabelColour);
  EnterSmp1Txt = AddValueBox(2040, 1620, 1560, 315);
  EnterSmp1Txt->setObjectName("EnterSmp1Txt");
  EnterSmp2Txt = AddValueBox(3840, 1620, 1560, 315);
  EnterSmp2Txt->setObjectName("EnterSmp2Txt");
  CurSizeSmpLbl = ReferenceLabel(this, "CurSizeSmpLbl", 5880, 1620, 1560, QColor(77, 77, 77));
  ClearGuideLineOver(CurSizeDurLbl);
  ClearGuideLineOver(CurSizeSmpLbl);
  AddOkButton(2040, 2640);
  AddCancelButton(3600, 2640);
  AddHelpButton(5160, 2640);
  RaiseFrame();
  DurationTextBox* boxes[2] = {DurationTextBox1, DurationTextBox2};
  QLineEdit* samples[2] = {EnterSmp1Txt, EnterSmp2Txt};
  EntStEndModel* m = &model_;  // outlives the window
  // The callbacks capture i by value: they run long after the loop, and each pair must keep its
  // own index. A reference would point at a variable that is gone.
  for (int i = 0; i < 2; ++i)
    pairs_[i] = new editor::controls::ui::DurationPair(
        boxes[i], samples[i],
        {[m, i](const std::string& t) { return m->SetDur(i, t); },
         [m, i](const std::string& t) { return m->SetSmp(i, t); },
         [m, i] { return m->Positions[static_cast<size_t>(i)].Smp; }},
        this);
  Activate();
}

void EntStEndFrm::Activate() {
  CurSizeDurLbl->setText(QString::fromStdString(model_.CurSizeDurLbl));
  CurSizeSmpLbl->setText(QString::fromStdString(model_.CurSizeSmpLbl));
  // The index used here matches the one captured by the callbacks, so box and model entry stay
  // together: pair 1 shows Positions[1] and writes back through SetDur(1, ...) and SetSmp(1, ...).
  for (int i = 0; i < 2; ++i) {
    pairs_[i]->ShowSamples();
    pairs_[i]->ShowSeconds(editor::core::TimeTextToSeconds(model_.Positions[static_cast<size_t>(i)].Dur));
  }
}

void InstallEntStEndFrm() {
  platform::ui::ModalPresenters<EntStEndModel>::Install(
      std::make_unique<SkinnedPresenterOf<EntStEndFrm, EntStEndModel>>());
}

}  // namespace editor::editwindow::ui
