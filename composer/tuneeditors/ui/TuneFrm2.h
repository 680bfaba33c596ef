#pragma once
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <memory>
#include <string>
#include <vector>

#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/Surfaces.h"
#include "composer/tuneeditors/StepEditor.h"
#include "composer/tuneeditors/ui/TuneCommands.h"
#include "platform/ui/Timers.h"

// The tune window: the tune collection as a picture grid (select, play, move, delete), New Tune,
// Random Tune, Save Tune, the tune header with its picture, and the step editor with its test
// play, play cursor and step commands. It edits EditedTune in place; the chooser flow reads
// OKClicked and TuneChanged. Its selection and public fields outlive unloading.
namespace composer::tuneeditors::ui {

class TuneFrm2 : public composer::songwindow::ui::ComposerMessageFrm,
                 public composer::songwindow::ui::TuneWindowPort {
  Q_OBJECT
 public:
  explicit TuneFrm2(QWidget* parent = nullptr);
  ~TuneFrm2() override;

  void LoadTuneFiles() override;
  void ShowModally() override;
  void UpdateThisTune() override;
  void StopBlinkSelected() override { blinkTimer_->SetEnabled(false); }
  void RefreshShowAllPic();
  void DrawTuneSteps();

  // Commands (the controls' events run these).
  void GridPress(Qt::MouseButton button, double x, double y);
  void MenuClick(int32_t item);
  void NewTuneClick();
  void RandomTuneClick();
  void SaveTuneClick();
  void ChangePicClick();
  void TunePicClick();
  void OkClick();
  void CancelClick();
  void HelpClick();
  void StepPress(Qt::MouseButton button, double x, double y);
  void StepRelease(Qt::MouseButton button, double x, double y);
  void StepMove(double x, double y);
  void StepMenuClick(int32_t item);
  void StepCountClick(int32_t value);
  void ChangeAllClick();
  void PlayEditedTune(float leadIn) { cursor_->PlayTune(leadIn); }
  void PlaySelectedTune();
  void PlayStepSound(int32_t step) { cursor_->PlayStepSound(step); }
  void PlayStepBeat(int32_t step) { cursor_->PlayStepBeat(step); }
  void CursorTick() { cursor_->Tick(); }
  void BlinkTick();

  // The form-level state.
  static int32_t SelNo;
  static composer::engine::TuneRec SelTune;
  static int32_t FirstShownRow;
  int32_t StepOffset = kStepRestOffset;
  int32_t MenuStep = 0;

  QLabel* Label1[4] = {};
  composer::songwindow::ui::DrawingSurface* ShowAllPic;
  QScrollBar* VScroll1;
  QLabel* BlinkSelectImg;
  QWidget* Picture2;
  QLabel* TuneNameLbl;
  QLabel* CreatedByLbl;
  composer::songwindow::ui::DrawingSurface* TunePic;
  QLabel* StepNosLbl;
  QComboBox* StepNosCmb;
  composer::songwindow::ui::DrawingSurface* TunFramPic;
  QScrollBar* TunFramHScroll;
  QWidget* DummyDuration;
  platform::ui::Timer& BlinkSelectedTimer() { return *blinkTimer_; }
  platform::ui::Timer& PlayPosTimer() { return cursor_->Timer(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void HideHighlight();
  void ShowFrame(int frame);
  void ShowHeader(const std::string& name, const std::string& creator, const composer::engine::PicturePtr* picture);
  void StepChanged(int32_t step);
  static composer::engine::StepRec& Step(int32_t i);

  std::unique_ptr<platform::ui::Timer> blinkTimer_;
  std::unique_ptr<StepCursor> cursor_;
  std::unique_ptr<StepFrameControls> steps_;
  std::vector<DurationBar> bars_;  // 1..n, zero for off steps
  int32_t blinkStep_ = -1;
  bool rangeUpdating_ = false;
  bool durationDragging_ = false;
  double dragStartX_ = 0;
  int32_t dragStep_ = 0;
  int32_t picDownX_ = 0, picDownY_ = 0;
};

// Hands the tune window and the beat chooser to the song window's chooser flows.
void BindTuneWindow();

}  // namespace composer::tuneeditors::ui
