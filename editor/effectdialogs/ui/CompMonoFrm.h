#pragma once
#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "editor/effectdialogs/CompMonoModel.h"

namespace editor::effectdialogs::ui {

// "Convert to Mono": the plain-style dialog (title bar without close box, fixed border, inner
// area 2850 × 2280 twips) in the skin's palette. Three options (MonoOpn, "Trench Right Channel"
// chosen when it opens), "Ok" and "Cancel"; F1 opens help topic 100. Moving the mouse over it
// clears the main window's guide line.
class CompMonoFrm : public QDialog {
  Q_OBJECT
 public:
  explicit CompMonoFrm(CompMonoModel& model, QWidget* parent = nullptr);
  QLabel* StereoLbl;
  std::array<QRadioButton*, 3> MonoOpn{};
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CompMonoModel& model_;
  QButtonGroup group_;
};

}  // namespace editor::effectdialogs::ui
