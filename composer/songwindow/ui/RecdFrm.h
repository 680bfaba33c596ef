#pragma once
#include <QComboBox>
#include <QLabel>
#include <cstdint>
#include <memory>
#include <string>

#include "composer/songwindow/ui/CompanionWindows.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/Surfaces.h"
#include "platform/ui/Timers.h"

// The child recorder: records one stereo take through the capture service into two channel files
// from the moment it opens, with meters, time, progress toward 3 minutes, a flapping bird, and the
// mixer's recording source and volume. Finish reads the take into RecordedWave.
namespace composer::songwindow::ui {

class Recd_Frm : public ComposerMessageFrm, public RecorderPort {
  Q_OBJECT
 public:
  explicit Recd_Frm(QWidget* parent = nullptr);
  // Releases the capture service.
  ~Recd_Frm() override;

  bool InitilizeForm() override;
  bool InitilizeDriver() override;
  void CaptureStartRemote() override;

  QLabel* Label1[6] = {};  // 0, 1, 2 and 5
  QComboBox* MixerRecSrcCmb;
  QLabel* VolumeSliderImg;
  MouseControl* VolumePrtImg;
  QLabel* VolumeLbl;
  DrawingSurface* RecShowLPic;
  DrawingSurface* RecShowRPic;
  DrawingSurface* RecProgressPic;
  QLabel* Rec_Stat_Lbl;
  QLabel* AnimImg[2] = {};
  QLabel* Dur_Lbl;
  ImageButton* RecFinishBtn;
  ImageButton* Cancel_Btn;
  ImageButton* HelpBtn;

  // The timers' ticks (tests call them directly).
  void CaptureTimerTick();
  void AnimTimerTick();
  platform::ui::Timer& CaptureTimer() { return *captureTimer_; }
  platform::ui::Timer& AnimTimer() { return *animTimer_; }

  void FinishClick();
  void CancelClick();
  void FillRecordSources();
  void SourceClick(int listIndex);
  // The volume pointer's mouse, in the window's pixels.
  void VolumePointerDown(int x);
  void VolumePointerMove(int x);
  void VolumePointerUp();
  // The take's file names.
  const std::string& LeftTake() const { return left_; }
  const std::string& RightTake() const { return right_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void StartTake();
  void StopTake();
  void ShowCaptureStatus();
  void ShowRecordVolume(int32_t volume);
  void DrawMeter(DrawingSurface* meter, int peak, QColor colour);
  void Release();

  std::unique_ptr<platform::ui::Timer> captureTimer_, animTimer_;
  bool captureStop_ = false;
  std::string left_, right_;
  float seconds_ = 0;
  int32_t lastState_ = 0, lastCaptured_ = 0;
  int meterHeight_ = 0, meterWidth_ = 0;
  double meterScale_ = 0;
  int progressWidth_ = 0, progressHeight_ = 0;
  int32_t currentSource_ = 0;
  std::vector<int32_t> sourceOfRow_;
  bool filling_ = false;
  bool dragging_ = false;
  int dragX_ = 0, dragLeft_ = 0;
  int animCount_ = 0;
  bool released_ = false;
};

// Binds the recorder's maker for the song window.
void BindRecorder();

}  // namespace composer::songwindow::ui
