#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "editor/equalizer/EqualizerModel.h"

namespace editor::equalizer::ui {

// The equalizer: the band count (2 to 100) and the curve as one line of values, band 1 first,
// separated by commas. OK writes the shared curve through the model; Cancel leaves no curve.
class EqualizerFrm : public QDialog {
  Q_OBJECT
 public:
  explicit EqualizerFrm(EqualizerModel& model, QWidget* parent = nullptr);
  QSpinBox* BandCountBox;
  QLineEdit* GainsTxt;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  void ShowModel();
  EqualizerModel& model_;
};

// The band pass or stop filter: the band count and the passed bands as one line of band numbers
// (for example "3,4"). OK writes 7 for each passed band and −50 for each other; Cancel leaves no
// curve.
class BandPassFrm : public QDialog {
  Q_OBJECT
 public:
  explicit BandPassFrm(BandPassModel& model, QWidget* parent = nullptr);
  QSpinBox* BandCountBox;
  QLineEdit* PassedTxt;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 private:
  void ShowModel();
  BandPassModel& model_;
};

// Makes these forms the presenters of the equalizer and band pass models.
void InstallEqualizerForms();

}  // namespace editor::equalizer::ui
