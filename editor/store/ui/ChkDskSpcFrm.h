#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace editor::store {

class ChkDskSpcModel;

// The disk-space dialog: a view over ChkDskSpcModel (which owns the values, ChkTimer1 and the
// button logic). Controls carry their names as object names.
class ChkDskSpcFrm : public QDialog {
  Q_OBJECT
 public:
  ChkDskSpcFrm(ChkDskSpcModel& model, QWidget* owner = nullptr);
  ~ChkDskSpcFrm() override;

  // Copies the model's texts, colours and states to the controls.
  void Refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  QLabel* AddLabel(const char* name, const QString& text, int leftTwips, int topTwips, bool bold);
  ChkDskSpcModel& model_;
  QLabel* msg1Lbl_ = nullptr;
  QLabel* needLbl1_ = nullptr;
  QLabel* needLbl2_ = nullptr;
  QLabel* needLbl0_ = nullptr;
  QLabel* avalLbl_ = nullptr;
  QPushButton* tryAgainBtn_ = nullptr;
  QLabel* captions_[4] = {};  // the captions before the four values
};

// Installs the Qt dialog as the store's disk-space dialog (after the QApplication exists).
void InstallChkDskSpcDialog();

}  // namespace editor::store
