#include "editor/files/ui/FileNewFrm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <memory>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/TitleDrag.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/widgets/KeptWindow.h"

namespace editor::files::ui {

namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;
using editor::controls::skins::StoreNamed;

constexpr int kWidthTwips = 5400, kHeightTwips = 4500;
const char* const kFieldStyle =
    "background: rgb(97, 97, 97); color: rgb(255, 255, 255); border: 1px solid rgb(40, 40, 40);"
    "selection-background-color: rgb(255, 153, 51); selection-color: rgb(0, 0, 0);";

}  // namespace

FileNewFrm::FileNewFrm(QWidget* parent) : QDialog(parent) {
  setObjectName("FileNewFrm");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setWindowTitle(FileNewModel::kCaption);
  setFixedSize(platform::ui::TwipsToPixelsX(kWidthTwips, this), platform::ui::TwipsToPixelsY(kHeightTwips, this));

  TitleLbl = NewLabel("Create New Wave File", 180, 60);
  TitleLbl->setFont(SkinFont(FontSpec{"Arial", 11.25, true}));
  TitleLbl->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
  TitleLbl->adjustSize();
  NewLabel("Sample Rate:", 240, 540);
  NewLabel("Channels:", 2760, 540);
  NewLabel("Resolution:", 2760, 1380);
  NewLabel("Duration:", 2760, 2220);
  NewLabel("in Seconds or mm:ss", 2760, 2880);

  SampleRateLst = new editor::controls::ui::ListBox(this);
  SampleRateLst->setObjectName("SampleRateLst");
  SampleRateLst->isFontChange = true;
  SampleRateLst->fontNameU = "Arial";
  SampleRateLst->fontSizeU = 9;
  SampleRateLst->IsFontBold = false;
  for (int32_t row = 0; row < FileNewModel::kRowCount; ++row) SampleRateLst->Add(FileNewModel::RowCaption(row));
  platform::ui::PlaceTwips(SampleRateLst, 240, 840, 2160, 2610);
  UserSampleRateTxt = new QLineEdit(this);
  UserSampleRateTxt->setObjectName("UserSampleRateTxt");
  platform::ui::PlaceTwips(UserSampleRateTxt, 240, 3510, 2160, 315);
  DurationTxt = new QLineEdit(this);
  DurationTxt->setObjectName("DurationTxt");
  platform::ui::PlaceTwips(DurationTxt, 2760, 2520, 1500, 315);
  for (QLineEdit* e : {UserSampleRateTxt, DurationTxt}) {
    e->setStyleSheet(kFieldStyle);
    e->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  }

  optMono = NewOption("Mono", 2760, 840);
  optStereo = NewOption("Stereo", 3960, 840);
  opt8bit = NewOption("8-bit", 2760, 1680);
  opt16bit = NewOption("16-bit", 3960, 1680);
  btnOK = NewButton("OK", 1200, 3990);
  btnCancel = NewButton("Cancel", 2580, 3990);
  btnHelp = NewButton("Help", 3960, 3990);

  lbldrag = new QLabel(this);
  lbldrag->setObjectName("lbldrag");
  lbldrag->setAttribute(Qt::WA_TranslucentBackground);
  new platform::ui::TitleDrag(lbldrag);
  platform::ui::PlaceTwips(lbldrag, 0, 0, 4920, 375);
  WinClosebtn1 = new WinClosebtn(this);
  WinClosebtn1->setObjectName("WinClosebtn1");
  platform::ui::PlaceTwips(WinClosebtn1, 4950, 45, 405, 300);
  lbldrag->raise();
  WinClosebtn1->raise();

  connect(SampleRateLst, &editor::controls::ui::ListBox::MouseClick, this, [this] {
    if (!model_) return;
    const int row = SampleRateLst->SelectIndex;
    // A press below the rows keeps the chosen row.
    if (row >= 0 && row < SampleRateLst->ItemCount) model_->SelectRow(row);
    ShowModel();
  });
  connect(UserSampleRateTxt, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (model_) model_->UserSampleRateTxt = t.toStdString();
  });
  connect(DurationTxt, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (model_) model_->DurationTxt = t.toStdString();
  });
  auto choose = [this](bool FileNewModel::*field, bool value) {
    if (!model_) return;
    model_->*field = value;
    ShowModel();
  };
  connect(optMono, &OptionBtn::Toggled, this, [choose] { choose(&FileNewModel::Stereo, false); });
  connect(optStereo, &OptionBtn::Toggled, this, [choose] { choose(&FileNewModel::Stereo, true); });
  connect(opt8bit, &OptionBtn::Toggled, this, [choose] { choose(&FileNewModel::Bits8, true); });
  connect(opt16bit, &OptionBtn::Toggled, this, [choose] { choose(&FileNewModel::Bits8, false); });
  connect(btnOK, &userButton::Click, this, [this] { Answer(true); });
  connect(btnCancel, &userButton::Click, this, [this] { Answer(false); });
  connect(WinClosebtn1, &WinClosebtn::Click, this, [this] { Answer(false); });
  connect(btnHelp, &userButton::Click, this, [this] {
    if (model_) model_->HelpBtnClick();
  });
}

QLabel* FileNewFrm::NewLabel(const QString& text, int leftTwips, int topTwips) {
  auto* l = new QLabel(text, this);
  l->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  l->setStyleSheet("color: rgb(220, 220, 220); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  platform::ui::PlaceTwips(l, leftTwips, topTwips);
  l->adjustSize();
  return l;
}

OptionBtn* FileNewFrm::NewOption(const QString& caption, int leftTwips, int topTwips) {
  auto* o = new OptionBtn(this);
  o->setObjectName(caption);
  platform::ui::PlaceTwips(o, leftTwips, topTwips, 1140, 315);
  o->Update(caption);
  return o;
}

userButton* FileNewFrm::NewButton(const QString& caption, int leftTwips, int topTwips) {
  auto* b = new userButton(this);
  b->setObjectName("btn" + caption);
  platform::ui::PlaceTwips(b, leftTwips, topTwips, 1275, 375);
  b->Update(caption);
  return b;
}

void FileNewFrm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowModel();
}

void FileNewFrm::Bind(FileNewModel& model) {
  model_ = &model;
  ShowModel();
}

void FileNewFrm::ShowModel() {
  if (!model_) return;
  SampleRateLst->SelectIndex = static_cast<int16_t>(model_->SelectedRow());
  if (SampleRateLst->isVisible()) SampleRateLst->Update();
  UserSampleRateTxt->setText(QString::fromStdString(model_->UserSampleRateTxt));
  DurationTxt->setText(QString::fromStdString(model_->DurationTxt));
  optMono->checked = !model_->Stereo;
  optStereo->checked = model_->Stereo;
  opt8bit->checked = model_->Bits8;
  opt16bit->checked = !model_->Bits8;
  for (OptionBtn* o : {optMono, optStereo, opt8bit, opt16bit}) o->Update(o->Caption());
}

void FileNewFrm::Answer(bool ok) {
  if (model_) ok ? model_->OKBtnClick() : model_->CancelBtnClick();
  hide();
}

void FileNewFrm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, StoreNamed("FileNewFrm").Picture("Picture"));
}

void FileNewFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    if (model_) model_->HelpBtnClick();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Answer(true);
    return;
  }
  QDialog::keyPressEvent(event);
}

void FileNewFrm::closeEvent(QCloseEvent* event) {
  if (model_) model_->CancelBtnClick();
  QDialog::closeEvent(event);
}

void FileNewFrm::reject() {
  if (model_) model_->CancelBtnClick();
  QDialog::reject();
}

namespace {

class QtFileNewDialog final : public FileNewDialog {
 public:
  void ShowModal(FileNewModel& model) override {
    // Hidden, not unloaded, between uses.
    FileNewFrm& dialog = dialog_.Get(platform::ui::OwnerWindow());
    dialog.Bind(model);
    platform::ui::CenterOnParent(dialog);
    platform::ui::RunModal(dialog);
  }

 private:
  platform::ui::KeptWindow<FileNewFrm> dialog_;
};

}  // namespace

void InstallFileNewDialog() { FileNewDialogs::Install(std::make_unique<QtFileNewDialog>()); }

}  // namespace editor::files::ui
