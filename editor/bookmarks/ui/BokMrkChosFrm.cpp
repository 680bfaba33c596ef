/*
 * Asks whether loaded bookmarks are added to the present ones or replace them, and passes each
 * choice straight to the bound model. Construction places the controls, Bind then attaches the
 * model and shows its message and option, and the modal run follows. The caller reads the answer
 * from the model, not from a dialog result code.
 */
#include "editor/bookmarks/ui/BokMrkChosFrm.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <algorithm>
#include <memory>

#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::bookmarks {

BokMrkChosFrm::BokMrkChosFrm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(BokMrkChosModel::kCaption);
  // CustomizeWindowHint switches off Qt's default title bar buttons, which leaves just the title
  // and the close box named here.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFixedSize(platform::ui::TwipsToPixelsX(4110, this), platform::ui::TwipsToPixelsY(1920, this));
  // The small dialog font the twips layout was made for.
  QFont small("Liberation Sans");
  small.setPixelSize(11);
  setFont(small);
  MsgLbl = new QLabel("Message:", this);
  MsgLbl->setWordWrap(true);
  MsgLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AddOpn1 = new QRadioButton(BokMrkChosModel::kAddCaption, this);
  AddOpn2 = new QRadioButton(BokMrkChosModel::kReplaceCaption, this);
  AddOpn1->setChecked(true);
  OKBtn = new QPushButton("OK", this);
  CancelBtn = new QPushButton("Cancel", this);
  OKBtn->setDefault(true);
  platform::ui::PlaceTwips(MsgLbl, 120, 120, 3855, 720);
  platform::ui::PlaceTwips(AddOpn1, 120, 870, 3255, 255);
  platform::ui::PlaceTwips(AddOpn2, 120, 1170, 3855, 255);
  platform::ui::PlaceTwips(OKBtn, 1800, 1500, 975, 315);
  platform::ui::PlaceTwips(CancelBtn, 2880, 1500, 975, 315);
  // An option whose caption is wider than its place grows to show it whole, and the dialog with
  // it, keeping the left margin on the right too; the buttons keep their place from the right edge.
  const int margin = AddOpn1->x();
  int grow = 0;
  for (QRadioButton* o : {AddOpn1, AddOpn2}) {
    if (o->width() < o->sizeHint().width()) o->resize(o->sizeHint().width(), o->height());
    // The option reaching furthest right decides: in a window 274 wide, an option at 8 that needs
    // 270 gives 8 + 270 + 8 - 274 = 12. When both fit, the result stays 0.
    grow = std::max(grow, o->x() + o->width() + margin - width());
  }
  if (grow > 0) {
    setFixedSize(width() + grow, height());
    for (QWidget* b : {static_cast<QWidget*>(OKBtn), static_cast<QWidget*>(CancelBtn)}) b->move(b->x() + grow, b->y());
  }

  // Choosing one radio button also toggles the other one off, so only the "on" signal is passed to
  // the model.
  connect(AddOpn1, &QRadioButton::toggled, this, [this](bool on) {
    if (on && model_) model_->AddOpnClick(1);
  });
  connect(AddOpn2, &QRadioButton::toggled, this, [this](bool on) {
    if (on && model_) model_->AddOpnClick(2);
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    if (model_) model_->OKBtnClick();
    hide();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    if (model_) model_->CancelBtnClick();
    hide();
  });
}

void BokMrkChosFrm::Bind(BokMrkChosModel& model) {
  // Set before the option is checked: if that changes the selection, the toggled handler already
  // reports to the new model, with the option it holds itself.
  model_ = &model;
  MsgLbl->setText(QString::fromStdString(model.MsgLbl));
  (model.SelectedOption() == 2 ? AddOpn2 : AddOpn1)->setChecked(true);
}

void BokMrkChosFrm::closeEvent(QCloseEvent* event) {
  if (model_) model_->CloseBoxClick();
  hide();
  // The window is already hidden by hand; ignoring the event keeps Qt from closing it as well.
  event->ignore();
}

// Esc arrives here through QDialog's key handling and counts as the close box, not as the Cancel
// button.
void BokMrkChosFrm::reject() {
  if (model_) model_->CloseBoxClick();
  hide();
}

void BokMrkChosFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    platform::help::ShowHelpTopic(platform::help::kTopicBokMrkChosFrm);
    return;
  }
  // Other keys go on to QDialog, which gives Enter (the default button OK) and Esc their effect.
  QDialog::keyPressEvent(event);
}

namespace {

class QtBokMrkChosPresenter final : public BokMrkChosPresenter {
 public:
  void ShowModal(BokMrkChosModel& model) override {
    // A fresh window each time, as the question starts with "add" selected.
    BokMrkChosFrm dialog(platform::ui::OwnerWindow());
    dialog.Bind(model);
    platform::ui::CenterOnParent(dialog);
    platform::ui::RunModal(dialog);
  }
};

}  // namespace

void InstallBokMrkChosDialog() {
  BokMrkChosPresenters::Install(std::make_unique<QtBokMrkChosPresenter>());
}

}  // namespace editor::bookmarks
