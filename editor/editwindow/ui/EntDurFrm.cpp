/*
 * Builds the dialog that asks for a length as a time or as a sample count. The constructor lays
 * out the widgets, ties the two boxes together in a DurationPair whose callbacks pass typed text
 * to the model, and ends with Activate, which fills the labels and boxes from the model. The
 * reference labels are filled only there, so a change to the model's texts shows after the next
 * Activate.
 */
#include "editor/editwindow/ui/EntDurFrm.h"

#include <memory>

#include "editor/core/base/TimeText.h"
#include "editor/editwindow/ui/ValueDialogParts.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::editwindow::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

EntDurFrm::EntDurFrm(EntDurModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "EntDurFrm", 6000, 3000, parent), model_(model) {
  HelpContextID = platform::help::kTopicEntDurFrm;
  ClearsGuideLine = true;
  SetCaption(Q(model_.Caption));
  PromptLbl = AddLabel(Q(model_.PromptLbl), 360, 540, kHeadingColour);
  RefSizeLbl = AddLabel(Q(model_.RefSizeLbl), 4200, 540, kHeadingColour);
  AddLabel(QStringLiteral("Duration:"), 480, 975, kLabelColour);
  DurationTextBox1 = NewDurationBox(this, "DurationTextBox1", 2160, 915);
  AddLabel(QStringLiteral("(hh:mm:ss)"), 3330, 975, kLabelColour, 8);
  CurSizeDurLbl = ReferenceLabel(this, "CurSizeDurLbl", 4200, 930, 1440, QColor(51, 51, 51));
  AddLabel(QStringLiteral("Number of Samples:"), 480, 1485, kLabelColour);
  EnterSmpTxt = AddValueBox(2160, 1440, 1110, 315);
  EnterSmpTxt->setObjectName("EnterSmpTxt");
  CurSizeSmpLbl = ReferenceLabel(this, "CurSizeSmpLbl", 4200, 1440, 1440, QColor(51, 51, 51));
  ClearGuideLineOver(CurSizeDurLbl);
  ClearGuideLineOver(CurSizeSmpLbl);
  AddOkButton(1560, 2340);
  AddCancelButton(3120, 2340);
  RaiseFrame();
  EntDurModel* m = &model_;  // outlives the window
  // Made after both boxes, which it is given, and before Activate, which uses pair_.
  pair_ = new editor::controls::ui::DurationPair(
      DurationTextBox1, EnterSmpTxt,
      {[m](const std::string& t) { return m->SetEnterDurTxt(t); },
       [m](const std::string& t) { return m->SetEnterSmpTxt(t); }, [m] { return m->EnterSmpTxt(); }},
      this);
  // A virtual call in a constructor runs this class's own version, so a later subclass's Activate
  // would not be reached here.
  Activate();
}

void EntDurFrm::Activate() {
  SetCaption(Q(model_.Caption));
  PromptLbl->setText(Q(model_.PromptLbl));
  // Refits the label to its new text, which could otherwise be cut off.
  PromptLbl->adjustSize();
  RefSizeLbl->setText(Q(model_.RefSizeLbl));
  RefSizeLbl->adjustSize();
  CurSizeDurLbl->setText(Q(model_.CurSizeDurLbl));
  CurSizeSmpLbl->setText(Q(model_.CurSizeSmpLbl));
  pair_->ShowSamples();
  // The model keeps the duration as text, while the pair takes seconds.
  pair_->ShowSeconds(editor::core::TimeTextToSeconds(model_.EnterDurTxt()));
}

void InstallEntDurFrm() {
  platform::ui::ModalPresenters<EntDurModel>::Install(
      std::make_unique<SkinnedPresenterOf<EntDurFrm, EntDurModel>>());
}

}  // namespace editor::editwindow::ui
