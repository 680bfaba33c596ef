/*
 * Builds the DirectX information dialog, fills it from a CheckDx7Model and registers the presenter
 * that shows such a model. Each showing creates a new window, binds the model to it, centres it
 * and runs it modally. State travels both ways through the model: its texts go into the widgets,
 * while Visible is set by Bind and cleared once the modal run has ended.
 */
#include "editor/core/ui/CheckDx7Frm.h"

#include <QGuiApplication>
#include <QScreen>

#include "editor/controls/skins/SkinFont.h"
#include "platform/ui/widgets/ModalDialog.h"

namespace editor::core::ui {
namespace {

constexpr int kWidth = 420, kHeight = 260;

}  // namespace

CheckDx7Frm::CheckDx7Frm(QWidget* parent) : QDialog(parent) {
  setObjectName("CheckDx7Frm");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(CheckDx7Model::kCaption);
  setFixedSize(kWidth, kHeight);
  const QFont text = editor::controls::skins::SkinFont(editor::controls::FontSpec{"Tahoma", 8.25, false});
  setFont(text);

  Msg1Lbl = new QLabel(CheckDx7Model::kFineMessage, this);
  Msg1Lbl->setObjectName("Msg1Lbl1");
  Msg1Lbl->setFont(editor::controls::skins::SkinFont(editor::controls::FontSpec{"Tahoma", 9, true}));
  Msg1Lbl->setStyleSheet("color: rgb(255, 0, 0);");
  Msg1Lbl->setAlignment(Qt::AlignCenter);
  Msg1Lbl->setWordWrap(true);
  Msg1Lbl->setGeometry(10, 8, kWidth - 20, 66);

  Dx7LinksTxt = new QPlainTextEdit(this);
  Dx7LinksTxt->setObjectName("Dx7LinksTxt");
  Dx7LinksTxt->setReadOnly(true);
  Dx7LinksTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Dx7LinksTxt->setGeometry(10, 82, kWidth - 20, 132);

  OkBtn = new editor::controls::ui::userButton(this);
  OkBtn->setObjectName("OkBtn");
  OkBtn->setGeometry((kWidth - 90) / 2, kHeight - 36, 90, 25);
  OkBtn->Update("OK");
  connect(OkBtn, &editor::controls::ui::userButton::Click, this, [this] {
    if (model_) model_->OkBtnClick();
    hide();
  });
}

void CheckDx7Frm::Bind(CheckDx7Model& model) {
  // Only the address is kept, so the model must outlive the window. The OK handler reads it at the
  // click; before a Bind, OK just hides the window.
  model_ = &model;
  Msg1Lbl->setText(QString::fromStdString(model.Msg1Lbl));
  QString links = QString::fromStdString(model.Dx7LinksTxt);
  links.replace("\r\n", "\n");
  Dx7LinksTxt->setPlainText(links);
  model.Visible = true;
}

namespace {

class QtCheckDx7Presenter final : public platform::ui::ModalPresenter<CheckDx7Model> {
 public:
  void Show(CheckDx7Model& model) override {
    CheckDx7Frm window;
    window.Bind(model);
    // Without a primary screen the window keeps its default position. The constructor fixes the
    // size, so width and height are valid here before the window is shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      window.move(screen->availableGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
    platform::ui::RunModal(window);
    // Clearing the flag after the modal run, not in the OK handler, covers closing by the title
    // bar too.
    model.Visible = false;
  }
};

}  // namespace

void InstallCheckDx7Dialog() {
  platform::ui::ModalPresenters<CheckDx7Model>::Install(std::make_unique<QtCheckDx7Presenter>());
}

}  // namespace editor::core::ui
