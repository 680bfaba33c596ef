#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <memory>
#include <string>

#include "composer/engine/Records.h"
#include "composer/songwindow/ui/Surfaces.h"
#include "platform/ui/Timers.h"

// The older tune selector: the installed tune collection as a 12-column picture grid in which a
// tune is selected, played, moved or deleted, with OK (the tune goes to SpareTune and the order
// file is rewritten) and Cancel. The older tune editor loads it hidden to refill TuneCache from the
// installed Tunes folder after a save.
namespace composer::tuneeditors::ui {

class TuneSelFrm : public QDialog {
  Q_OBJECT
 public:
  explicit TuneSelFrm(QWidget* parent = nullptr);
  ~TuneSelFrm() override;

  void RefreshShowAllPic();
  void LoadTuneFiles();

  // Commands (the controls' events run these).
  void GridPress(Qt::MouseButton button, double x, double y);
  void MenuClick(int32_t item);
  void PlaySelectedTune();
  void ChoosenPicClick();
  void DeleteClick();
  void OkClick();
  void CancelClick();
  void HelpClick();
  void BlinkTick();

  int32_t CurTrackNo = 0;
  std::string OrgTuneName, CurTuneName;
  bool OKClicked = false;

  int32_t SelNo = 0;
  composer::engine::TuneRec SelTune;
  int32_t FirstShownRow = 1;

  QLabel* Label1;
  composer::songwindow::ui::DrawingSurface* ChoosenPic;
  QLabel* NmLbl;
  QLabel* CreatedLbl;
  QLabel* NoteLbl;
  QPushButton* DeleteBtn;
  composer::songwindow::ui::DrawingSurface* ShowAllPic;
  QLabel* BlinkSelectImg;
  QScrollBar* VScroll1;
  QLabel* TestPlayBtn;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  platform::ui::Timer& BlinkSelectedTimer() { return *blinkTimer_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  int32_t HitAt(double x, double y) const;
  void HideHighlight();
  void ShowTestPlayLook(int look);
  std::unique_ptr<platform::ui::Timer> blinkTimer_;
  int32_t blinkStep_ = -1;
  bool rangeUpdating_ = false, testPlayHeld_ = false;
};

// The selector, loaded hidden on first use and kept for the program run.
TuneSelFrm& LoadedTuneSelFrm();

}  // namespace composer::tuneeditors::ui
