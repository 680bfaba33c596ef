#include "editor/files/commands/ui/BatchForms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <memory>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/editwindow/ui/ChosFldrFrm.h"
#include "editor/files/ui/SkinnedFrame.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::files::commands::ui {

namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;
using editor::controls::skins::StoreNamed;

constexpr int kListWidth = 520, kListHeight = 410;
constexpr int kConvWidth = 400, kConvHeight = 190;

QLabel* Label(QWidget* parent, const QString& text, int x, int y, bool title = false) {
  auto* l = new QLabel(text, parent);
  l->setFont(SkinFont(FontSpec{"Arial", title ? 11.25 : 9, title}));
  l->setStyleSheet(title ? "color: rgb(255, 255, 255); background: transparent;"
                         : "color: rgb(220, 220, 220); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->move(x, y);
  l->adjustSize();
  return l;
}

userButton* Button(QWidget* parent, const QString& caption, int x, int y) {
  auto* b = new userButton(parent);
  b->setObjectName("btn" + caption);
  b->setGeometry(x, y, 100, 25);
  b->Update(caption);
  return b;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

BatchFileListFrm::BatchFileListFrm(BatchFileListModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("BatchFileListFrm");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setWindowTitle(Q(model_.Caption));
  setFixedSize(kListWidth, kListHeight);

  TitleLbl = Label(this, BatchFileListModel::kTitle, 12, 3, true);
  CaptionLbl = Label(this, Q(model_.Caption), 12, 32);
  CaptionLbl->setStyleSheet("color: rgb(255, 153, 51); background: transparent;");
  Label(this, "Files to process", 12, 54);

  FileListView1 = new FileListView(this);
  FileListView1->setObjectName("FileListView1");
  FileListView1->setGeometry(12, 72, 378, 236);

  btnAddFile = NewImageButton("Add", "picAddFile", 72);
  btnAddFolder = NewImageButton("Add Folder", "picAddFolder", 110);
  btnRemoveFile = NewImageButton("Remove", "picRemove", 148);
  btnRemoveAllFile = NewImageButton("Remove All", "picRemoveAll", 186);

  Label(this, "Output file name:", 12, 322);
  const char* naming[2] = {"Same (Overwrite)", "Make new adding suffix"};
  for (int i = 0; i < 2; ++i) {
    optOutName[i] = new OptionBtn(this);
    optOutName[i]->setObjectName(QString("optOutName%1").arg(i));
    optOutName[i]->setGeometry(i == 0 ? 124 : 270, 318, i == 0 ? 140 : 200, 22);
    optOutName[i]->Update(naming[i]);
    connect(optOutName[i], &OptionBtn::Toggled, this, [this, i] {
      model_.ChooseOutName(i);
      ShowNaming();
    });
  }
  Label(this, "Suffix:", 12, 354);
  SufixTxt = new QLineEdit(this);
  SufixTxt->setObjectName("SufixTxt");
  SufixTxt->setGeometry(124, 350, 140, 22);
  SufixTxt->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  SufixTxt->setStyleSheet(
      "QLineEdit { color: rgb(204, 204, 204); background: rgb(97, 97, 97); border: 1px solid rgb(40, 40, 40); }"
      "QLineEdit:disabled { color: rgb(140, 140, 140); background: rgb(80, 80, 80); }");

  btnOk = Button(this, "Continue", 196, 376);
  btnCancel = Button(this, "Cancel", 304, 376);
  btnHelp = Button(this, "Help", 412, 376);

  const auto chrome = editor::files::ui::AddFrameChrome(this);
  lbldrag = chrome.lbldrag;
  WinClosebtn1 = chrome.WinClosebtn1;
  lbldrag->raise();
  WinClosebtn1->raise();

  connect(SufixTxt, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (model_.SetSufixTxt(text.toStdString())) {
      SufixTxt->setText(Q(model_.SufixTxt));
      SufixTxt->setCursorPosition(static_cast<int>(SufixTxt->text().size()));
    }
  });
  connect(btnAddFile, &UserImgButton::Click, this, [this] { model_.AddFiles(); });
  connect(btnAddFolder, &UserImgButton::Click, this, [this] { model_.AddFolder(); });
  connect(btnRemoveFile, &UserImgButton::Click, this, [this] {
    int16_t count = 0;
    const std::vector<int16_t> picked = FileListView1->GetSelectedIndex(count);
    std::vector<int32_t> rows;
    for (int16_t i = 0; i < count && i < static_cast<int16_t>(picked.size()); ++i) rows.push_back(picked[static_cast<size_t>(i)]);
    model_.Remove(rows);
  });
  connect(btnRemoveAllFile, &UserImgButton::Click, this, [this] { model_.RemoveAll(); });
  connect(btnOk, &userButton::Click, this, [this] {
    if (model_.Continue()) hide();
  });
  connect(btnCancel, &userButton::Click, this, [this] { Cancel(); });
  connect(WinClosebtn1, &WinClosebtn::Click, this, [this] { Cancel(); });
  connect(btnHelp, &userButton::Click, this, [this] { model_.HelpBtnClick(); });

  model_.OnListChange = [this] { RefreshBatchFileList(); };
  RefreshBatchFileList();
  ShowNaming();
}

BatchFileListFrm::~BatchFileListFrm() { model_.OnListChange = nullptr; }

UserImgButton* BatchFileListFrm::NewImageButton(const QString& caption, const char* icon, int y) {
  auto* b = new UserImgButton(this);
  b->setObjectName(QString("btn") + QString(caption).remove(' '));
  b->setGeometry(402, y, 106, 32);
  b->Update(caption, icon);
  return b;
}

void BatchFileListFrm::RefreshBatchFileList() {
  FileListView1->Clear();
  for (const std::string& path : model_.FileListLstView) FileListView1->Add(Q(path));
  FileListView1->Update();
}

void BatchFileListFrm::ShowNaming() {
  for (int i = 0; i < 2; ++i) {
    optOutName[i]->checked = model_.OutNameOpn == i;
    optOutName[i]->Update(optOutName[i]->Caption());
  }
  if (SufixTxt->text() != Q(model_.SufixTxt)) SufixTxt->setText(Q(model_.SufixTxt));
  SufixTxt->setEnabled(model_.SufixEnabled());
}

void BatchFileListFrm::Cancel() {
  model_.Cancel();
  hide();
}

void BatchFileListFrm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, StoreNamed("BatchFileListFrm").Picture("Picture"));
}

void BatchFileListFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    model_.HelpBtnClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void BatchFileListFrm::closeEvent(QCloseEvent* event) {
  model_.Cancel();
  QDialog::closeEvent(event);
}

void BatchFileListFrm::reject() {
  model_.Cancel();
  QDialog::reject();
}

BatchConvFrm::BatchConvFrm(BatchConvModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("BatchConvFrm");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setWindowTitle(BatchConvModel::kCaption);
  setFixedSize(kConvWidth, kConvHeight);

  TitleLbl = Label(this, BatchConvModel::kCaption, 12, 3, true);
  Label(this, "Convert From:", 24, 50);
  FileTypFromLbl = Label(this, Q(model_.FileTypFromLbl), 130, 50);
  FileTypFromLbl->setObjectName("FileTypFromLbl");
  FileTypFromLbl->setStyleSheet("color: rgb(255, 153, 51); background: transparent;");
  Label(this, "Convert To:", 24, 88);
  ComboBox1 = new ComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setGeometry(130, 84, 240, 22);
  for (const char* row : BatchConvModel::kRows) ComboBox1->Add(row);
  ComboBox1->SelectedIndex = static_cast<int16_t>(model_.FileTypCmb);
  ComboBox1->updateCombo();

  btnOk = Button(this, "OK", 60, 146);
  btnCancel = Button(this, "Cancel", 170, 146);
  btnHelp = Button(this, "Help", 280, 146);

  const auto chrome = editor::files::ui::AddFrameChrome(this);
  lbldrag = chrome.lbldrag;
  WinClose1 = chrome.WinClosebtn1;
  WinClose1->setObjectName("WinClose1");
  lbldrag->raise();
  WinClose1->raise();
  ComboBox1->raise();

  connect(ComboBox1, &ComboBox::ItemChosen, this, [this] { model_.SelectRow(ComboBox1->SelectedIndex); });
  connect(btnOk, &userButton::Click, this, [this] { Answer(true); });
  connect(btnCancel, &userButton::Click, this, [this] { Answer(false); });
  connect(WinClose1, &WinClosebtn::Click, this, [this] { Answer(false); });
  connect(btnHelp, &userButton::Click, this, [this] { model_.HelpBtnClick(); });
}

void BatchConvFrm::Answer(bool ok) {
  ok ? model_.Ok() : model_.Cancel();
  hide();
}

void BatchConvFrm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, StoreNamed("BatchConvFrm").Picture("Picture"));
}

void BatchConvFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    model_.HelpBtnClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void BatchConvFrm::mousePressEvent(QMouseEvent* event) {
  ComboBox1->HideList();
  QDialog::mousePressEvent(event);
}

void BatchConvFrm::closeEvent(QCloseEvent* event) {
  model_.Cancel();
  QDialog::closeEvent(event);
}

void BatchConvFrm::reject() {
  model_.Cancel();
  QDialog::reject();
}

namespace {

class ListPresenter final : public platform::ui::ModalPresenter<BatchFileListModel> {
 public:
  void Show(BatchFileListModel& model) override {
    BatchFileListFrm dialog(model, platform::ui::OwnerWindow());
    platform::ui::CenterOnParent(dialog);
    platform::ui::RunModal(dialog);
  }
};

class ConvPresenter final : public platform::ui::ModalPresenter<BatchConvModel> {
 public:
  void Show(BatchConvModel& model) override {
    BatchConvFrm dialog(model, platform::ui::OwnerWindow());
    platform::ui::CenterOnParent(dialog);
    platform::ui::RunModal(dialog);
  }
};

}  // namespace

void InstallBatchWindows() {
  platform::ui::ModalPresenters<BatchFileListModel>::Install(std::make_unique<ListPresenter>());
  platform::ui::ModalPresenters<BatchConvModel>::Install(std::make_unique<ConvPresenter>());
  editor::editwindow::ui::InstallChosFldrFrm();
}

}  // namespace editor::files::commands::ui
