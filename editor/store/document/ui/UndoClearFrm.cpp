#include "editor/store/document/ui/UndoClearFrm.h"

#include <QCloseEvent>

#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/TitleDrag.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/widgets/KeptWindow.h"

namespace editor::store {
namespace {

constexpr int kWidthTwips = 5250, kHeightTwips = 4350;

QFont ArialFont(double points, bool bold) {
  QFont f("Arial");
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace

UndoClearFrm::UndoClearFrm(QWidget* parent) : QDialog(parent) {
  setObjectName("UndoClearFrm");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(UndoClearModel::kTitle);
  setFixedSize(platform::ui::TwipsToPixelsX(kWidthTwips, this),
               platform::ui::TwipsToPixelsY(kHeightTwips, this));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(38, 40, 46));
  pal.setColor(QPalette::WindowText, QColor(204, 204, 204));
  setPalette(pal);

  Label3 = new QLabel(UndoClearModel::kTitle, this);
  Label3->setObjectName("Label3");
  Label3->setFont(ArialFont(11.25, true));
  Label3->setStyleSheet("color: rgb(255, 255, 255);");
  Place(Label3, 180, 75);

  lbldrag = new QLabel(this);
  lbldrag->setObjectName("lbldrag");
  lbldrag->setAttribute(Qt::WA_TranslucentBackground);
  new platform::ui::TitleDrag(lbldrag);
  Place(lbldrag, 0, 0, 4815, 375);

  WinClose1 = new WinClosebtn(this);
  WinClose1->setObjectName("WinClose1");
  Place(WinClose1, 4770, 45, 405, 300);

  Label1 = new QLabel(UndoClearModel::kListLabel, this);
  Label1->setObjectName("Label1");
  Label1->setFont(ArialFont(9, false));
  Label1->setStyleSheet("color: rgb(192, 192, 192);");
  Place(Label1, 360, 720);

  AvailList = new editor::controls::ui::ListBox(this);
  AvailList->setObjectName("AvailList");
  AvailList->isFontChange = true;
  AvailList->fontNameU = "Arial";
  AvailList->fontSizeU = 9;
  AvailList->IsFontBold = false;
  Place(AvailList, 360, 1080, 2055, 2280);

  connect(AvailList, &editor::controls::ui::ListBox::MouseClick, this, [this] {
    if (!model_) return;
    // A press below the rows keeps the selected row.
    if (AvailList->SelectIndex >= 0 && AvailList->SelectIndex < AvailList->ItemCount)
      model_->SelectedRow = AvailList->SelectIndex;
    AvailList->SelectIndex = static_cast<int16_t>(model_->SelectedRow);
    AvailList->Update();
  });

  const int clearTops[4] = {0, 1200, 1680, 2160};
  for (int i = 1; i <= 3; ++i) {
    btnClear[i] = new userButton(this);
    btnClear[i]->setObjectName(QString("btnClear%1").arg(i));
    Place(btnClear[i], 2640, clearTops[i], 2250, 375);
    btnClear[i]->Update(UndoClearModel::kClearCaptions[i]);
    connect(btnClear[i], &userButton::Click, this, [this, i] { ClearBtnClick(i); });
  }
  btnHelp = new userButton(this);
  btnHelp->setObjectName("btnHelp");
  Place(btnHelp, 2160, 3780, 1200, 375);
  btnHelp->Update(UndoClearModel::kHelpCaption);
  connect(btnHelp, &userButton::Click, this, [this] {
    if (model_) model_->HelpBtnClick();
  });
  btnClose = new userButton(this);
  btnClose->setObjectName("btnClose");
  Place(btnClose, 3600, 3780, 1200, 375);
  btnClose->Update(UndoClearModel::kCloseCaption);
  connect(btnClose, &userButton::Click, this, &UndoClearFrm::CloseBtnClick);
  connect(WinClose1, &WinClosebtn::Click, this, &UndoClearFrm::CloseBtnClick);

  lbldrag->raise();
  WinClose1->raise();
}

void UndoClearFrm::Place(QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  w->move(platform::ui::TwipsToPixelsX(leftTwips, this), platform::ui::TwipsToPixelsY(topTwips, this));
  if (widthTwips > 0)
    w->resize(platform::ui::TwipsToPixelsX(widthTwips, this),
              platform::ui::TwipsToPixelsY(heightTwips, this));
  else
    w->adjustSize();
}

void UndoClearFrm::Bind(UndoClearModel& model) {
  AvailList->Clear();
  for (const UndoClearModel::Row& row : model.AvailList) AvailList->Add(QString::fromStdString(row.Text));
  AvailList->SelectIndex = -1;  // no row selected
  if (AvailList->isVisible()) AvailList->Update();
  model_ = &model;
  model_->SelectedRow = -1;
}

void UndoClearFrm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  AvailList->Update();
}

void UndoClearFrm::ClearBtnClick(int index) {
  if (model_ && model_->ClearBtnClick(index)) hide();
}

void UndoClearFrm::CloseBtnClick() {
  if (model_) model_->CloseBtnClick();
  hide();
}

void UndoClearFrm::closeEvent(QCloseEvent* event) {
  if (model_) model_->CloseBtnClick();
  QDialog::closeEvent(event);
}

void UndoClearFrm::reject() {
  if (model_) model_->CloseBtnClick();
  QDialog::reject();
}

namespace {

class QtUndoClearPresenter final : public UndoClearPresenter {
 public:
  void ShowModal(UndoClearModel& model) override {
    UndoClearFrm& dialog = dialog_.Get(platform::ui::OwnerWindow());
    dialog.Bind(model);
    if (QWidget* owner = dialog.parentWidget()) {
      const QRect o = owner->frameGeometry();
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
