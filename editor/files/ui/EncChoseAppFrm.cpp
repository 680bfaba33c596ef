/*
 * A fixed-size dialog that lets the user type or browse for a program's path, kept in a model that
 * decides whether OK is accepted. Typing updates the model at once, and Browse copies the model's
 * path back into the box. OK leaves the dialog open as long as the model still calls itself
 * visible. The button, Escape and the close box all end in the model's CancelBtnClick, by
 * different routes. A presenter at the end creates the dialog for each use and centres it on its
 * owner.
 */
#include "editor/files/ui/EncChoseAppFrm.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "editor/controls/skins/SkinFont.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::files::ui {
namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;

constexpr int kWidth = 470, kHeight = 300, kMargin = 16;

}  // namespace

EncChoseAppFrm::EncChoseAppFrm(EncChoseAppModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("EncChoseAppFrm");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromStdString(model.Caption));
  setFixedSize(kWidth, kHeight);
  // A plain-style dialog: its colours are the ones the start-up gives every window.

  RemLbl = NewText(QString::fromStdString(model.RemLbl), 14, 36);
  RemLbl->setObjectName("RemLbl");
  FileNameTxt = new QLineEdit(QString::fromStdString(model.FileNameTxt), this);
  FileNameTxt->setObjectName("FileNameTxt");
  FileNameTxt->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  FileNameTxt->setStyleSheet("QLineEdit { background-color: rgb(97, 97, 97); color: rgb(230, 230, 230); }");
  // The box runs from 16 to 358 and Browse from 366 to 454, which leaves a gap of 8 and the right
  // margin of 16.
  FileNameTxt->setGeometry(kMargin, 58, kWidth - 2 * kMargin - 96, 24);
  BrowseBtn = NewButton("Browse", kWidth - kMargin - 88, 58, 88);
  Label1 = NewText(EncChoseAppModel::kLabel1, 100, 54);
  Rem2Lbl = NewText(EncChoseAppModel::kRem2Lbl, 164, 36);
  WebSiteLbl = NewText(EncChoseAppModel::kWebSiteLbl, 204, 20);
  WebSiteLbl->setObjectName("WebSiteLbl");
  QFont link = WebSiteLbl->font();
  link.setUnderline(true);
  WebSiteLbl->setFont(link);
  WebSiteLbl->setStyleSheet("color: rgb(255, 170, 85);");
  WebSiteLbl->setCursor(Qt::PointingHandCursor);
  // A plain-text QLabel has no click signal, so eventFilter picks up the mouse release.
  WebSiteLbl->installEventFilter(this);

  const int top = kHeight - kMargin - 25;
  // The buttons are 88 wide at steps of 96, at x 174, 270 and 366. The + 8 takes off the gap after
  // the last one, so Help ends at the right margin.
  OkBtn = NewButton("OK", kWidth - kMargin - 3 * 96 + 8, top, 88);
  CancelBtn = NewButton("Cancel", kWidth - kMargin - 2 * 96 + 8, top, 88);
  HelpBtn = NewButton("Help", kWidth - kMargin - 96 + 8, top, 88);

  connect(FileNameTxt, &QLineEdit::textEdited, this, [this](const QString& t) { model_.FileNameTxt = t.toStdString(); });
  connect(BrowseBtn, &userButton::Click, this, [this] {
    model_.BrowseBtnClick();
    FileNameTxt->setText(QString::fromStdString(model_.FileNameTxt));
  });
  connect(OkBtn, &userButton::Click, this, [this] {
    // Read again from the box, so that OK judges exactly the text on screen.
    model_.FileNameTxt = FileNameTxt->text().toStdString();
    model_.OkBtnClick();
    // The model clears Visible when it accepts the path. Otherwise the dialog stays for another
    // try.
    if (!model_.Visible) hide();
  });
  connect(CancelBtn, &userButton::Click, this, [this] {
    model_.CancelBtnClick();
    hide();
  });
  connect(HelpBtn, &userButton::Click, this, [this] { model_.HelpBtnClick(); });
}

// The height is fixed while the text wraps at 438 pixels, so a longer text needs a larger height
// from the caller or its last lines are cut off.
QLabel* EncChoseAppFrm::NewText(const QString& text, int y, int height) {
  auto* l = new QLabel(text, this);
  l->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setGeometry(kMargin, y, kWidth - 2 * kMargin, height);
  return l;
}

userButton* EncChoseAppFrm::NewButton(const char* caption, int x, int y, int width) {
  auto* b = new userButton(this);
  b->setObjectName(QString(caption) + "Btn");
  b->setGeometry(x, y, width, 25);
  b->Update(caption);
  return b;
}

// Returning true ends the handling of a left release on the link. Other events go to the base
// class and on to their widget as usual.
bool EncChoseAppFrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == WebSiteLbl && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    model_.WebSiteLblClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// While the dialog is visible, QDialog::closeEvent calls reject, which cancels the model again.
// CancelBtnClick must therefore tolerate two calls in a row.
void EncChoseAppFrm::closeEvent(QCloseEvent* event) {
  model_.CancelBtnClick();
  QDialog::closeEvent(event);
}

// QDialog sends Escape here, without a close event.
void EncChoseAppFrm::reject() {
  model_.CancelBtnClick();
  QDialog::reject();
}

namespace {

class QtEncChoseAppDialog final : public EncChoseAppDialog {
 public:
  void ShowModal(EncChoseAppModel& model) override {
    EncChoseAppFrm dialog(model, platform::ui::OwnerWindow());
    // Without an owner the system places the dialog. With an owner centred at (500, 400), the 470
    // by 300 dialog moves to (265, 250).
    if (QWidget* owner = dialog.parentWidget()) {
      dialog.move(owner->frameGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    platform::ui::RunModal(dialog);
  }
};

}  // namespace

void InstallEncChoseAppDialog() { EncChoseAppDialogs::Install(std::make_unique<QtEncChoseAppDialog>()); }

}  // namespace editor::files::ui
