/*
 * Builds a modal options dialog whose controls are filled from a RecdOpnModel and copied back to
 * it on OK. ShowModal clears the answer and runs the dialog; ValidateLength corrects the silence
 * lengths, both when a box loses the focus and again on OK. The dialog holds only a reference, so
 * the model must outlive it.
 */
#include "editor/recording/ui/RecdOpnFrm.h"

#include <QEvent>
#include <QLineEdit>

#include "editor/core/base/Numbers.h"
#include "editor/recording/RecdOpnModel.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::recording::ui {

using editor::controls::ui::CheckBox;

namespace {
const QColor kText(204, 204, 204);

CheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption, bool on, int top) {
  auto* c = new CheckBox(parent);
  c->setObjectName(name);
  platform::ui::PlaceTwips(c, 360, top, 3000, 285);
  c->checked = on;
  c->Update(caption);
  return c;
}
}  // namespace

RecdOpnFrm::RecdOpnFrm(RecdOpnModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "RecdOpnFrm", 330 * 15, 387 * 15, parent), model_(model) {
  setObjectName("RecdOpnFrm");
  setWindowTitle(" Advanced Recording Options:");
  SetCaption("Advanced Recording Options:");
  HelpContextID = platform::help::kTopicRecdDx9Frm;
  AddLabel("Insert silence while recording:", 360, 600, kText);
  for (size_t k = 0; k < 5; ++k) {
    const int top = 960 + static_cast<int>(k) * 420;
    InstSilenChk[k] = MakeCheck(this, QString("InstSilenChk(%1)").arg(k + 1),
                                QString(" Hot key \"%1\", seconds:").arg(k + 1), model.InstSilenChk[k], top);
    InstSilenTxt[k] = AddValueBox(3480, top - 15, 900, 315);
    InstSilenTxt[k]->setObjectName(QString("InstSilenTxt(%1)").arg(k + 1));
    InstSilenTxt[k]->setText(QString::fromStdString(model.InstSilenTxt[k]));
    InstSilenTxt[k]->installEventFilter(this);
  }
  AddLabel("Bookmarks while recording:", 360, 3180, kText);
  InstBkMrkChk[0] = MakeCheck(this, "InstBkMrkChk(1)", " Hot key \"B\": add a bookmark", model.InstBkMrkChk[0], 3540);
  InstBkMrkChk[1] =
      MakeCheck(this, "InstBkMrkChk(2)", " Hot key \"N\": stretch it to here", model.InstBkMrkChk[1], 3960);
  InstBkMrkChk[1]->Enabled = model.InstBkMrkNEnabled;
  InstBkMrkChk[1]->show();
  // The model decides what the first key's setting does to the second; the second box is then
  // redrawn from the model, both its tick and whether it can be used.
  connect(InstBkMrkChk[0], &CheckBox::Toggled, this, [this] {
    model_.InstBkMrkChk[0] = InstBkMrkChk[0]->checked;
    model_.BookmarkKeyToggled();
    InstBkMrkChk[1]->Enabled = model_.InstBkMrkNEnabled;
    InstBkMrkChk[1]->checked = model_.InstBkMrkChk[1];
    InstBkMrkChk[1]->show();
  });
  AddOkButton(240, 4980);
  AddCancelButton(1800, 4980);
  AddHelpButton(3360, 4980);
  RaiseFrame();
}

// Only the number at the start of the text counts: "0.05" and "abc" become "0.10", "250" becomes
// "100.00", and "2.5" stays as typed.
bool RecdOpnFrm::ValidateLength(size_t index) {
  QLineEdit* box = InstSilenTxt[index];
  const std::string text = box->text().toStdString();
  const auto n = editor::core::LeadingNumber(text);
  const bool number = n.consumed > 0;
  const char* fix = !number || n.value < 0.1 ? "0.10" : (n.value > 100 ? "100.00" : nullptr);
  if (!fix) return true;
  box->setText(fix);
  box->setFocus();
  return false;
}

bool RecdOpnFrm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    for (size_t k = 0; k < 5; ++k)
      if (watched == InstSilenTxt[k]) ValidateLength(k);
  // The event still goes on to the base class, so the box finishes its own focus handling.
  return SkinnedDialog::eventFilter(watched, event);
}

// The lengths are checked again here and a corrected one is stored without stopping the OK.
void RecdOpnFrm::OkBtnClick() {
  for (size_t k = 0; k < 5; ++k) {
    ValidateLength(k);
    model_.InstSilenChk[k] = InstSilenChk[k]->checked;
    model_.InstSilenTxt[k] = InstSilenTxt[k]->text().toStdString();
  }
  model_.InstBkMrkChk[0] = InstBkMrkChk[0]->checked;
  // A ticked but disabled second box is stored as off.
  model_.InstBkMrkChk[1] = InstBkMrkChk[1]->checked && InstBkMrkChk[1]->Enabled;
  SkinnedDialog::OkBtnClick();
}

void RecdOpnFrm::ShowModal(RecdOpnModel& model, QWidget* parent) {
  // The model may still hold an earlier answer, so it starts as not accepted.
  model.OkClicked = false;
  RecdOpnFrm dialog(model, parent);
  platform::ui::RunModal(dialog);
}

}  // namespace editor::recording::ui
