/*
 * Shows the undo backup items in a skinned modal dialog and leaves the meaning of each click to an
 * UndoClearModel. The presenter keeps one dialog, binds it to the caller's model before each run
 * and centres it over its owner. Row clicks are written into the model, and a clear button hides
 * the dialog only when the model agrees. The caller then finds the outcome in the model.
 */
#include "editor/store/document/ui/UndoClearFrm.h"

#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/widgets/KeptWindow.h"

namespace editor::store {
namespace {

using platform::ui::PlaceTwips;

constexpr int kWidthTwips = 5250, kHeightTwips = 4350;

QFont ArialFont(double points, bool bold) {
  QFont f("Arial");
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace

UndoClearFrm::UndoClearFrm(QWidget* parent)
    : SkinnedDialog(frameOk_, "UndoClearFrm", kWidthTwips, kHeightTwips, parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // Return and F1 stay no keys of this dialog; its Help button is its only way to the help.
  EnterAnswersOk = false;
  F1OpensHelp = false;
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(38, 40, 46));
  pal.setColor(QPalette::WindowText, QColor(204, 204, 204));
  setPalette(pal);

  // The caption, drag strip and close box belong to the base frame; here they only get this
  // dialog's names and places, so they are not created again.
  Label3 = lblCaption;
  Label3->setObjectName("Label3");
  Label3->setFont(ArialFont(11.25, true));
  SetCaption(UndoClearModel::kTitle);
  PlaceTwips(Label3, 180, 75);
  PlaceTwips(lbldrag, 0, 0, 4815, 375);
  WinClose1 = WinClosebtn1;
  WinClose1->setObjectName("WinClose1");

  Label1 = new QLabel(UndoClearModel::kListLabel, this);
  Label1->setObjectName("Label1");
  Label1->setFont(ArialFont(9, false));
  Label1->setStyleSheet("color: rgb(192, 192, 192);");
  PlaceTwips(Label1, 360, 720);

  AvailList = new editor::controls::ui::ListBox(this);
  AvailList->setObjectName("AvailList");
  AvailList->isFontChange = true;
  AvailList->fontNameU = "Arial";
  AvailList->fontSizeU = 9;
  AvailList->IsFontBold = false;
  PlaceTwips(AvailList, 360, 1080, 2055, 2280);

  connect(AvailList, &editor::controls::ui::ListBox::MouseClick, this, [this] {
    if (!model_) return;
    // A press below the rows keeps the selected row.
    if (AvailList->SelectIndex >= 0 && AvailList->SelectIndex < AvailList->ItemCount)
      model_->SelectedRow = AvailList->SelectIndex;
    // The model's row is written back to the list, so both agree after each click. With 3 rows and
    // row 1 selected, an index of 3 fails the check above and the list returns to 1.
    AvailList->SelectIndex = static_cast<int16_t>(model_->SelectedRow);
    AvailList->Update();
  });

  // Element 0 is a filler, so that i is at once the array index, the caption index and the number
  // stored in ButtonClicked.
  const int clearTops[4] = {0, 1200, 1680, 2160};
  for (int i = 1; i <= 3; ++i) {
    btnClear[i] = new userButton(this);
    btnClear[i]->setObjectName(QString("btnClear%1").arg(i));
    PlaceTwips(btnClear[i], 2640, clearTops[i], 2250, 375);
    btnClear[i]->Update(UndoClearModel::kClearCaptions[i]);
    // i is captured by value, because the loop variable is gone when the click comes.
    connect(btnClear[i], &userButton::Click, this, [this, i] { ClearBtnClick(i); });
  }
  AddHelpButton(2160, 3780, 1200, 375)->Update(UndoClearModel::kHelpCaption);
  btnClose = AddCancelButton(3600, 3780, 1200, 375);
  btnClose->setObjectName("btnClose");
  btnClose->Update(UndoClearModel::kCloseCaption);
  RaiseFrame();
}

// Any selection already in the model is dropped, so list and model both start at -1. The model is
// held by pointer and must outlive its use by the dialog.
void UndoClearFrm::Bind(UndoClearModel& model) {
  AvailList->Clear();
  for (const UndoClearModel::Row& row : model.AvailList) AvailList->Add(QString::fromStdString(row.Text));
  AvailList->SelectIndex = -1;  // no row selected
  if (AvailList->isVisible()) AvailList->Update();
  model_ = &model;
  model_->SelectedRow = -1;
}

void UndoClearFrm::paintEvent(QPaintEvent*) {}  // the flat background only

void UndoClearFrm::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  // Bind skips the redraw while the list is hidden, so the new rows are drawn here.
  AvailList->Update();
}

void UndoClearFrm::ClearBtnClick(int index) {
  if (model_ && model_->ClearBtnClick(index)) hide();
}

// Close, the close box, Escape and closing the window.
void UndoClearFrm::CancelBtnClick() {
  // Hides even with no model bound, unlike the clear buttons. The result of CloseBtnClick is
  // ignored because it is always true.
  if (model_) model_->CloseBtnClick();
  hide();
}

void UndoClearFrm::HelpBtnClick() {
  if (model_) model_->HelpBtnClick();
}

namespace {

class QtUndoClearPresenter final : public UndoClearPresenter {
 public:
  void ShowModal(UndoClearModel& model) override {
    UndoClearFrm& dialog = dialog_.Get(platform::ui::OwnerWindow());
    // The kept dialog still points at the model of the previous run, so it must be bound again
    // before it is shown.
    dialog.Bind(model);
    if (QWidget* owner = dialog.parentWidget()) {
      const QRect o = owner->frameGeometry();
      // An owner centred at (500, 400) and a dialog of 350 x 290 pixels give a top left corner of
      // (325, 255).
      dialog.move(o.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    platform::ui::RunModal(dialog);
  }
  void Unload() override { dialog_.Reset(); }

 private:
  platform::ui::KeptWindow<UndoClearFrm> dialog_;
};

}  // namespace

void InstallUndoClearDialog() {
  UndoClearDialogs::Install(std::make_unique<QtUndoClearPresenter>());
}

}  // namespace editor::store
