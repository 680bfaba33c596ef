#pragma once
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <cstdint>

#include "composer/songwindow/AudioEditing.h"
#include "composer/songwindow/ui/CompanionWindows.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/Surfaces.h"

// The audio-track editor: shows one audio track's recording as a waveform that the child zooms,
// pans and selects on with the mouse, raises or lowers the selection's volume, deletes it and
// plays the result with a pointer that follows the sound. OK writes a changed recording back into
// the track; Cancel and the close box leave the track alone. One window per opening.
namespace composer::songwindow::ui {

class AudioEditFrm : public ComposerMessageFrm, public AudioEditorPort {
  Q_OBJECT
 public:
  explicit AudioEditFrm(QWidget* parent = nullptr);
  ~AudioEditFrm() override;

  void UpdateFormWithCurrentTrack(int32_t newTrack) override;
  void ShowModally() override;
  // Moves the play pointer to the sound's place while this window's recording plays.
  void UpdatePlayPointer();
  // The editor open now (null when none is).
  static AudioEditFrm* Live();

  bool OKClicked() const { return model_.OKClicked; }
  int32_t CurTrackNo() const { return model_.CurTrackNo; }
  const composer::songwindow::AudioEditModel& Model() const { return model_; }
  // The drawing area's width in pixels, which every pixel conversion uses.
  double DrawWidth() const { return WavePic->width(); }

  QLabel* Label1[5] = {};  // 0, 1, 3 and 4
  DrawingSurface* WavePic;
  QFrame* SelShp;
  QWidget* PlayPointerShp;
  QScrollBar* HScroll;
  QLabel* SelectOkLbl;
  ImageButton* OkBtn;
  ImageButton* CancelBtn;
  ImageButton* HelpBtn;
  ImageButton* TestPlayBtn;
  ImageButton* ZoomInBtn;
  ImageButton* ZoomOutBtn;
  ImageButton* VolumeUpBtn;
  ImageButton* VolumeDnBtn;
  ImageButton* DeleteBtn;

  // The commands (the buttons' clicks).
  void OkClick();
  void CancelClick();
  void HelpClick();
  void TestPlayWave();
  void ZoomView(bool zoomIn);
  void ChangeSelVolume(bool up);
  void DeleteClick();
  // The waveform's mouse, in its pixels.
  void WavePress(double x);
  void WaveMove(double x);
  void WaveRelease(double x);
  // The scroll bar's new value.
  void ScrollTo(int value);
  // Whether the selection can be used; SelectOkLbl shows exactly when it cannot.
  bool CheckSelection();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Redraw();
  void PlacePointer(int32_t x);

  composer::songwindow::AudioEditModel model_;
  bool filling_ = false;
  bool pressing_ = false;
};

// Binds the editor's maker and its play-pointer hook for the song window.
void BindAudioEditor();

}  // namespace composer::songwindow::ui
