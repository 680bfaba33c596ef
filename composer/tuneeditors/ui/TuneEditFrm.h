#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "composer/songwindow/ui/Surfaces.h"
#include "composer/tuneeditors/StepEditor.h"
#include "composer/tuneeditors/ui/TuneCommands.h"
#include "platform/ui/Timers.h"

// The older tune editor: one tune (EditedTune) with its name, creator and picture, a step frame of
// its own layout (step buttons, instrument pictures, two keyboards and a volume and a duration bar
// per step), Random Tune from the installed folders, a tune taken through the tune window, and
// Save to Collections into the installed Tunes folder. A caller fills EditedTune, calls
// UpdateThisTune, shows it modally and reads OKClicked and TuneChanged.
namespace composer::tuneeditors::ui {

class TuneEditFrm : public QDialog {
  Q_OBJECT
 public:
  explicit TuneEditFrm(QWidget* parent = nullptr);
  ~TuneEditFrm() override;

  void UpdateThisTune();
  void DrawTuneSteps();

  // Commands (the controls' events run these).
  void StepPress(Qt::MouseButton button, double x, double y);
  void StepMove(double x, double y);
  void StepMenuClick(int32_t item);
  void StepCountClick(int32_t value);
  void ChangeAllClick();
  void RandomTuneClick();
  void ChooseTuneClick();
  void SaveTuneClick();
  void ChangePicClick();
  void TextImgClick();
  void OkClick();
  void CancelClick();
  void HelpClick();
  void PlayEditedTune(float leadIn) { cursor_->PlayTune(leadIn); }
  void CursorTick() { cursor_->Tick(); }

  bool OKClicked = false;
  bool TuneChanged = false;
  int32_t StepOffset = kStepRestOffset;
  int32_t MenuStep = 0;

  QPushButton* RndTuneBtn;
  QPushButton* SelTuneBtn;
  QPushButton* SaveTuneBtn;
  QLabel* TuneNameLbl;
  QLabel* CreatedByLbl;
  QLabel* StepNosLbl;
  QComboBox* StepNosCmb;
  composer::songwindow::ui::DrawingSurface* TunePic;
  QPushButton* ChangePicBtn;
  composer::songwindow::ui::DrawingSurface* TunFramPic;
  QLabel* Note1Lbl;
  QLabel* NoteInstrLbl;
  QLabel* NotePianoLbl;
  QPushButton* ChangeAllBtn;
  QScrollBar* TunFramHScroll;
  QLabel* TextImg[2] = {};
  QLabel* TestPlayBtn;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  platform::ui::Timer& PlayPosTimer() { return cursor_->Timer(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ShowHeader();
  void StepChanged(int32_t step);
  void ShowTestPlayLook(int look);

  std::unique_ptr<StepCursor> cursor_;
  std::unique_ptr<StepFrameControls> steps_;
  bool testPlayPressed_ = false, testPlayRaised_ = false;
};

}  // namespace composer::tuneeditors::ui
