#pragma once
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "editor/controls/ui/PushButtons.h"
#include "editor/mainwindow/AboutModel.h"

namespace editor::mainwindow::ui {

using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

// The About box: a frameless 520 x 510 window over its background picture with the product's
// name, version, author text, contact text and three links, acting on an AboutModel. The title
// strip drags it; OK, the close box and Escape hide it.
class About_Frm : public QDialog {
  Q_OBJECT
 public:
  explicit About_Frm(AboutModel& model, QWidget* parent = nullptr);

  QLabel* lbldrag;
  QLabel* Label1;
  WinClosebtn* WinClosebtn1;
  QLabel* lblVersion;
  QLabel* open_lbl;
  QPlainTextEdit* ch;
  QPlainTextEdit* InfoTxt;
  QLabel* AdditionLbl;
  std::array<QLabel*, 4> WebSiteLbl{};  // 0, 1 and 3 are used
  userButton* btnOk;
  QPushButton* OK;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* NewLabel(const QString& text, int x, int y, const QFont& font, const QString& colour);
  void Close();

  AboutModel& model_;
};

// Makes About_Frm the box Help > About shows (after the QApplication exists).
void InstallAboutBox();

}  // namespace editor::mainwindow::ui
