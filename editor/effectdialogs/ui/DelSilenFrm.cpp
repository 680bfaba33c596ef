/*
 * Edits the thresholds and the delete style for removing silence. Each text change goes straight
 * into the model and updates that box's warning label; a second check, with a message, runs when
 * the focus moves from a box to another control of the dialog or when OK is clicked. The chosen
 * style decides which balance boxes are visible. Boxes and Warnings are indexed by the model's box
 * numbers, so the loops rely on the constructor having filled each entry first.
 */
#include "editor/effectdialogs/ui/DelSilenFrm.h"

#include <QApplication>

#include "platform/help/HelpTopics.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

using platform::ui::PlaceTwips;

namespace {

const QColor kHeading(240, 240, 240);
const QColor kLabel(192, 192, 192);
const QColor kNote(140, 140, 140);
const QColor kWarning(255, 70, 70);

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

DelSilenFrm::DelSilenFrm(DelSilenModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "DelSilenFrm", 7275, 6600, parent), model_(model) {
  HelpContextID = platform::help::kTopicDelSilenFrm;
  SetCaption(QStringLiteral(" Delete Silence / Low volume"));
  auto warning = [this](Box box, int left, int top) {
    QLabel* l = AddLabel(QString::fromUtf8(DelSilenModel::WarningText(box)), left, top, kWarning, 8);
    // Hidden at first, because Warn can only decide once the texts have been read from the model.
    l->setVisible(false);
    return l;
  };
  auto box = [this](Box b, const char* name, int left, int top) {
    QLineEdit* e = AddValueBox(left, top);
    e->setObjectName(name);
    Boxes[b] = e;
    return e;
  };

  AddLabel(QStringLiteral("Silence Threshold:"), 360, 540, kHeading);
  AddLabel(QStringLiteral("Volume threshold :"), 480, 960, kLabel);
  box(DelSilenModel::Vol, "VolTxt", 2400, 915);
  AddLabel(QStringLiteral("(% of total waveform height)"), 3240, 960, kLabel);
  AddLabel(QStringLiteral("Less then this will be considered as silence "), 480, 1320, kNote, 8);
  Warnings[DelSilenModel::Vol] = warning(DelSilenModel::Vol, 480, 1560);
  AddLabel(QStringLiteral("Duration threshold :"), 480, 1980, kLabel);
  box(DelSilenModel::Dur, "DurTxt", 2400, 1935);
  AddLabel(QStringLiteral("(Seconds)"), 3240, 1980, kLabel);
  AddLabel(QStringLiteral("More then this will be taken for processing"), 480, 2340, kNote, 8);
  Warnings[DelSilenModel::Dur] = warning(DelSilenModel::Dur, 480, 2580);

  AddLabel(QStringLiteral("Delete Style:"), 360, 3000, kHeading);
  // Entry 0 is unused, so that the index is the style number, 1 or 2.
  const char* styles[3] = {"", "Reduce to fixed duration", "Percentage duration"};
  for (int i = 1; i <= 2; ++i) {
    optDetStyl[i] = new OptionBtn(this);
    optDetStyl[i]->setObjectName(QStringLiteral("optDetStyl%1").arg(i));
    // The buttons stand side by side: the first ends at 480 + 3240 = 3720 twips, just short of the
    // second at 3840.
    PlaceTwips(optDetStyl[i], i == 1 ? 480 : 3840, 3360, 3240, 330);
    optDetStyl[i]->Update(QString::fromUtf8(styles[i]));
    connect(optDetStyl[i], &OptionBtn::Toggled, this, [this, i] { ChooseStyle(i); });
  }
  AddLabel(QStringLiteral("Balance duration after deleting :"), 480, 3930, kLabel);
  box(DelSilenModel::BalDur, "BalDurTxt", 3120, 3885);
  box(DelSilenModel::BalPer, "BalPerTxt", 3120, 3885);  // in the place of the balance duration
  BalUnitLbl = AddLabel(QString(), 3960, 3930, kLabel);
  Warnings[DelSilenModel::BalDur] = warning(DelSilenModel::BalDur, 3120, 4245);
  // The two boxes share a place and are shown in turn, so one label serves both.
  Warnings[DelSilenModel::BalPer] = Warnings[DelSilenModel::BalDur];
  MinMaxLbl[0] = AddLabel(QStringLiteral("Min.:"), 1080, 4680, kLabel);
  box(DelSilenModel::BalMinDur, "BalMinDurTxt", 1680, 4635);
  MinMaxLbl[1] = AddLabel(QStringLiteral("Max.:"), 2760, 4680, kLabel);
  box(DelSilenModel::BalMaxDur, "BalMaxDurTxt", 3360, 4635);
  MinMaxLbl[2] = AddLabel(QStringLiteral("(Seconds)"), 4200, 4680, kLabel);
  Warnings[DelSilenModel::BalMinDur] = warning(DelSilenModel::BalMinDur, 1680, 4995);
  Warnings[DelSilenModel::BalMaxDur] = warning(DelSilenModel::BalMaxDur, 3360, 4995);

  AddOkButton(1440, 5760);
  AddCancelButton(3000, 5760);
  AddHelpButton(4560, 5760);
  // A click on a button leaves the focus in the box. FocusChanged therefore stays quiet, so Cancel
  // and Help bring up no message about a faulty text, and OkBtnClick can still find the box being
  // edited.
  for (QWidget* b : {static_cast<QWidget*>(btnOk), static_cast<QWidget*>(btnCancel), static_cast<QWidget*>(btnHelp)})
    b->setFocusPolicy(Qt::NoFocus);
  RaiseFrame();

  for (int b = 0; b < DelSilenModel::kBoxes; ++b) {
    const auto which = static_cast<Box>(b);
    // The text is set before the connection is made, so filling the boxes neither writes to the
    // model nor runs Warn; the loop after ShowStyle does that for the first display.
    Boxes[b]->setText(Q(model_.Text(which)));
    connect(Boxes[b], &QLineEdit::textChanged, this, [this, which](const QString& text) {
      // The model follows each change, so the checks can read the current text from it and OK has
      // nothing left to copy.
      model_.Text(which) = text.toStdString();
      Warn(which);
    });
  }
  ShowStyle();
  for (int b = 0; b < DelSilenModel::kBoxes; ++b) Warn(static_cast<Box>(b));
  connect(qApp, &QApplication::focusChanged, this, &DelSilenFrm::FocusChanged);
}

// QObject would cut this connection only in its own destructor, which runs last. Until then, focus
// changes caused by the children going away could still call FocusChanged on a partly destroyed
// dialog.
DelSilenFrm::~DelSilenFrm() { disconnect(qApp, nullptr, this, nullptr); }

void DelSilenFrm::Warn(Box box) {
  // Warning may give no verdict, and then the label stays as it is.
  if (auto shown = model_.Warning(box, model_.Text(box))) Warnings[box]->setVisible(*shown);
}

void DelSilenFrm::ChooseStyle(int style) {
  // SelectOnly gets the array from entry 1 on and a position counted from 0, so style 2 becomes
  // position 1 of 2.
  SelectOnly(optDetStyl + 1, 2, style - 1);
  model_.SelectStyle(optDetStyl[2]->checked ? 2 : 1);
  ShowStyle();
}

void DelSilenFrm::ShowStyle() {
  // Style 1 keeps a fixed duration and needs one box in seconds; style 2 keeps a percentage,
  // limited by the minimum and maximum boxes.
  const bool fixed = model_.SilenDelStyl == 1;
  Boxes[DelSilenModel::BalDur]->setVisible(fixed);
  Boxes[DelSilenModel::BalPer]->setVisible(!fixed);
  BalUnitLbl->setText(fixed ? QStringLiteral("(Seconds)") : QStringLiteral("(% of original silence duration)"));
  // The two unit texts differ in length, so the label has to be sized anew.
  BalUnitLbl->adjustSize();
  for (QWidget* w : {static_cast<QWidget*>(Boxes[DelSilenModel::BalMinDur]),
                     static_cast<QWidget*>(Boxes[DelSilenModel::BalMaxDur]), static_cast<QWidget*>(MinMaxLbl[0]),
                     static_cast<QWidget*>(MinMaxLbl[1]), static_cast<QWidget*>(MinMaxLbl[2])})
    w->setVisible(!fixed);
}

void DelSilenFrm::Activate() {
  for (int i = 1; i <= 2; ++i) {
    optDetStyl[i]->checked = model_.DetStylOpn[static_cast<size_t>(i)];
    // Each button is given its own caption again, so the update changes nothing but the checked
    // state.
    optDetStyl[i]->Update(optDetStyl[i]->Caption());
  }
}

bool DelSilenFrm::Leave(Box box) {
  const std::string fault = model_.LeaveFault(box, model_.Text(box));
  if (fault.empty()) return true;
  // The message box and setFocus both move the focus and would call FocusChanged again. Going from
  // a faulty Vol box to the Dur box, for example, the return to Vol would count as leaving Dur and
  // could bring up a second message.
  checking_ = true;
  platform::ui::MsgBox(fault);
  Boxes[box]->setFocus(Qt::OtherFocusReason);
  checking_ = false;
  return false;
}

void DelSilenFrm::FocusChanged(QWidget* old, QWidget* now) {
  // Only a move to another control of this dialog counts as leaving the box; the message box and
  // other windows taking the focus do not.
  if (checking_ || !isVisible() || !old || !now || now->window() != this) return;
  for (int b = 0; b < DelSilenModel::kBoxes; ++b)
    if (Boxes[b] == old && Boxes[b] != now) {
      Leave(static_cast<Box>(b));
      return;
    }
}

void DelSilenFrm::OkBtnClick() {
  // The click on OK did not move the focus, so the box being edited has not been checked yet. A
  // fault keeps the dialog open and puts the focus back in that box.
  for (int b = 0; b < DelSilenModel::kBoxes; ++b)
    if (Boxes[b] == focusWidget() && Boxes[b]->isVisible() && !Leave(static_cast<Box>(b))) return;
  SkinnedDialog::OkBtnClick();
}

}  // namespace editor::effectdialogs::ui
