/*
 * Two modal dialogs that edit a caller's model: one gathers the files for a batch and how the
 * output is named, the other picks a conversion target. Widget signals are turned into calls on
 * the model, and the list and naming controls are then filled again from its fields. List changes
 * come back through the OnListChange callback, which is set while the list dialog exists. An
 * answer goes into the model before the window hides, so the caller reads it there after the
 * dialog is gone. The presenters at the end build a new dialog for each showing.
 */
#include "editor/files/commands/ui/BatchForms.h"

#include <QCloseEvent>
#include <memory>

#include "editor/controls/skins/SkinFont.h"
#include "editor/editwindow/ui/ChosFldrFrm.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::files::commands::ui {

namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;

// Pixels. The fixed coordinates below are laid out for these sizes: the Help button of the list
// dialog ends at 412 + 100 = 512 of 520 across and 376 + 25 = 401 of 410 down.
constexpr int kListWidth = 520, kListHeight = 410;
constexpr int kConvWidth = 400, kConvHeight = 190;

// The font is set before adjustSize, which measures the text with it. The size is taken once, so a
// text changed later needs another adjustSize or it may be cut off.
QLabel* Label(QWidget* parent, const QString& text, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  l->setStyleSheet("color: rgb(220, 220, 220); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->move(x, y);
  l->adjustSize();
  return l;
}

// The object name comes from the caption, not the member: btnOk of the list dialog is found as
// "btnContinue".
userButton* Button(QWidget* parent, const QString& caption, int x, int y) {
  auto* b = new userButton(parent);
  b->setObjectName("btn" + caption);
  b->setGeometry(x, y, 100, 25);
  b->Update(caption);
  return b;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

BatchFileListFrm::BatchFileListFrm(BatchFileListModel& model, QWidget* parent)
    : SkinnedDialog(frameOk_, "BatchFileListFrm", parent), model_(model) {
  setFixedSize(kListWidth, kListHeight);
  // The title strip shows the model class's fixed title, while the window title and the line below
  // the strip show this model's own Caption.
  SetCaption(BatchFileListModel::kTitle);
  setWindowTitle(Q(model_.Caption));
  TitleLbl = lblCaption;
  TitleLbl->move(12, 3);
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
    // The index goes to the model as the naming choice: 0 overwrites, 1 adds the suffix.
    // ShowNaming then sets both buttons from the model, which clears the other one and keeps a
    // second press on the chosen one from leaving neither checked.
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
  EnterAnswersOk = false;  // only the OK button answers OK
  RaiseFrame();

  // When SetSufixTxt returns true the box takes the model's text back, with the cursor at its end.
  // textEdited reports only the user's edits, so this setText does not call the handler again.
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
    // Bounded by both the reported count and the vector's size, so a count of 3 with two entries
    // yields two rows. With nothing selected the model gets an empty list.
    for (int16_t i = 0; i < count && i < static_cast<int16_t>(picked.size()); ++i) rows.push_back(picked[static_cast<size_t>(i)]);
    model_.Remove(rows);
  });
  connect(btnRemoveAllFile, &UserImgButton::Click, this, [this] { model_.RemoveAll(); });
  connect(btnOk, &userButton::Click, this, [this] { OkBtnClick(); });
  connect(btnCancel, &userButton::Click, this, [this] { CancelBtnClick(); });
  connect(btnHelp, &userButton::Click, this, [this] { HelpBtnClick(); });

  // Set before the first refresh. The explicit refresh is still needed, because paths already in
  // the model raise no change.
  model_.OnListChange = [this] { RefreshBatchFileList(); };
  RefreshBatchFileList();
  ShowNaming();
}

// The callback captures this dialog, while the model belongs to the caller and lives on. Left in
// place, the next list change would call into a destroyed window.
BatchFileListFrm::~BatchFileListFrm() { model_.OnListChange = nullptr; }

// The four buttons share one column and differ in y by 38, which leaves 6 pixels between them.
// Spaces are dropped from a copy of the caption for the object name, so "Remove All" becomes
// "btnRemoveAll".
UserImgButton* BatchFileListFrm::NewImageButton(const QString& caption, const char* icon, int y) {
  auto* b = new UserImgButton(this);
  b->setObjectName(QString("btn") + QString(caption).remove(' '));
  b->setGeometry(402, y, 106, 32);
  b->Update(caption, icon);
  return b;
}

// Rebuilds the whole list in the model's order. That order must be kept: the selected indexes are
// handed to the model's Remove unchanged, as positions in FileListLstView.
void BatchFileListFrm::RefreshBatchFileList() {
  FileListView1->Clear();
  for (const std::string& path : model_.FileListLstView) FileListView1->Add(Q(path));
  FileListView1->Update();
}

// With OutNameOpn 1, for example, the second button is checked and the first cleared. Update with
// the button's own caption makes it show the new checked value.
void BatchFileListFrm::ShowNaming() {
  for (int i = 0; i < 2; ++i) {
    optOutName[i]->checked = model_.OutNameOpn == i;
    optOutName[i]->Update(optOutName[i]->Caption());
  }
  // Written only when different, since setText would move the cursor and drop the selection even
  // for the same text.
  if (SufixTxt->text() != Q(model_.SufixTxt)) SufixTxt->setText(Q(model_.SufixTxt));
  SufixTxt->setEnabled(model_.SufixEnabled());
}

// The dialog stays open when Continue returns false. hide sends no close event, so the Cancel in
// closeEvent cannot replace an accepted answer.
void BatchFileListFrm::OkBtnClick() {
  if (model_.Continue()) hide();
}

void BatchFileListFrm::CancelBtnClick() {
  model_.Cancel();
  hide();
}

void BatchFileListFrm::HelpBtnClick() { model_.HelpBtnClick(); }

// Closing the window directly does not pass through CancelBtnClick, so the model is told here as
// well.
void BatchFileListFrm::closeEvent(QCloseEvent* event) {
  model_.Cancel();
  SkinnedDialog::closeEvent(event);
}

BatchConvFrm::BatchConvFrm(BatchConvModel& model, QWidget* parent)
    : SkinnedDialog(frameOk_, "BatchConvFrm", parent), model_(model) {
  setFixedSize(kConvWidth, kConvHeight);
  SetCaption(BatchConvModel::kCaption);
  TitleLbl = lblCaption;
  TitleLbl->move(12, 3);
  Label(this, "Convert From:", 24, 50);
  FileTypFromLbl = Label(this, Q(model_.FileTypFromLbl), 130, 50);
  FileTypFromLbl->setObjectName("FileTypFromLbl");
  FileTypFromLbl->setStyleSheet("color: rgb(255, 153, 51); background: transparent;");
  Label(this, "Convert To:", 24, 88);
  ComboBox1 = new ComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setGeometry(130, 84, 240, 22);
  // The choice travels as a row index in both directions, from FileTypCmb to the combo box and
  // back through SelectRow, so the rows must be added in the order of kRows.
  for (const char* row : BatchConvModel::kRows) ComboBox1->Add(row);
  ComboBox1->SelectedIndex = static_cast<int16_t>(model_.FileTypCmb);
  ComboBox1->updateCombo();

  btnOk = Button(this, "OK", 60, 146);
  btnCancel = Button(this, "Cancel", 170, 146);
  btnHelp = Button(this, "Help", 280, 146);

  WinClose1 = WinClosebtn1;
  WinClose1->setObjectName("WinClose1");
  EnterAnswersOk = false;  // only the OK button answers OK
  RaiseFrame();
  // Comes after RaiseFrame so that the combo box is on top of whatever that call raised.
  ComboBox1->raise();

  connect(ComboBox1, &ComboBox::ItemChosen, this, [this] { model_.SelectRow(ComboBox1->SelectedIndex); });
  connect(btnOk, &userButton::Click, this, [this] { OkBtnClick(); });
  connect(btnCancel, &userButton::Click, this, [this] { CancelBtnClick(); });
  connect(btnHelp, &userButton::Click, this, [this] { HelpBtnClick(); });
}

// Unlike the file list's Continue, Ok gives no verdict here: the dialog hides whatever row is
// chosen.
void BatchConvFrm::OkBtnClick() {
  model_.Ok();
  hide();
}

void BatchConvFrm::CancelBtnClick() {
  model_.Cancel();
  hide();
}

void BatchConvFrm::HelpBtnClick() { model_.HelpBtnClick(); }

void BatchConvFrm::closeEvent(QCloseEvent* event) {
  model_.Cancel();
  SkinnedDialog::closeEvent(event);
}

namespace {

// The dialog is a local variable, so it lasts for one RunModal call and its destructor unhooks it
// from the model. What the user chose survives only in the model.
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

// Each presenter is registered under its model type, and ownership passes to the registry. Run
// this before a batch command shows either model.
void InstallBatchWindows() {
  platform::ui::ModalPresenters<BatchFileListModel>::Install(std::make_unique<ListPresenter>());
  platform::ui::ModalPresenters<BatchConvModel>::Install(std::make_unique<ConvPresenter>());
  editor::editwindow::ui::InstallChosFldrFrm();
}

}  // namespace editor::files::commands::ui
