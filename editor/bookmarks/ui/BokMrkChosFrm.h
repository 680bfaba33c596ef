#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "editor/bookmarks/BokMrkChosModel.h"

namespace editor::bookmarks {

// " Adding New Bookmarks:": a fixed dialog of 4110 x 1920 twips with plain controls over a
// BokMrkChosModel: the caller's message, the two options (add is selected when it opens), OK and
// Cancel. F1 opens its help page. Every answer only hides it.
class BokMrkChosFrm : public QDialog {
  Q_OBJECT
 public:
  explicit BokMrkChosFrm(QWidget* parent = nullptr);
  // Shows Model's message and option and acts on Model until the next Bind.
  void Bind(BokMrkChosModel& model);

  QLabel* MsgLbl;
  QRadioButton* AddOpn1;
  QRadioButton* AddOpn2;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BokMrkChosModel* model_ = nullptr;
};

// Makes BokMrkChosFrm the question LoadTimeLine asks (after the QApplication exists).
void InstallBokMrkChosDialog();

}  // namespace editor::bookmarks
