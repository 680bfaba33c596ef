#pragma once
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/mainwindow/AboutModel.h"

namespace editor::mainwindow::ui {

using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

// The About box: a skinned dialog on the shared frame, 520 x 510, over its background picture
// with the product's name, version, author text, contact text and three links, acting on an
// AboutModel. The title strip drags it; OK (also Return), the close box and Escape hide it. F1
// is no key of it.
class About_Frm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit About_Frm(AboutModel& model, QWidget* parent = nullptr);

  QLabel* Label1;  // the frame's caption
  QLabel* lblVersion;
  QLabel* open_lbl;
  QPlainTextEdit* ch;
  QPlainTextEdit* InfoTxt;
  QLabel* AdditionLbl;
  std::array<QLabel*, 4> WebSiteLbl{};  // 0, 1 and 3 are used
  QPushButton* OK;

 protected:
  void OkBtnClick() override { Close(); }
  void CancelBtnClick() override { Close(); }
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* NewLabel(const QString& text, int x, int y, const QFont& font, const QString& colour);
  void Close();

  bool frameOk_ = false;
  AboutModel& model_;
};

// Makes About_Frm the box Help > About shows (after the QApplication exists).
void InstallAboutBox();

}  // namespace editor::mainwindow::ui
