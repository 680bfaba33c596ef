#pragma once
#include <QObject>
#include <cstdint>

// The track title column's buttons: the four hover buttons over the row under the mouse (tune or
// recording, delete, play), the two buttons that add a tune track or an audio track, and the
// timer that plays the hovered track's tune or recording, or the tune of the track being painted.
// Made by the start-up for its window; binds the window's hooks and lets go of them when it ends.
namespace composer::songwindow::ui {

class MainFrm;

class TrackButtons : public QObject {
  Q_OBJECT

 public:
  explicit TrackButtons(MainFrm& window);
  ~TrackButtons() override;

  // The title column's pointer move (pixels of the column): places, shows or hides the hover buttons.
  void TitleMove(double x, double y);
  void TuneClick();
  void TuneMove();
  void AudioClick();
  void AudioMove();
  void PlayClick();
  void DeleteClick();
  void AddClick();
  void AddRecClick();
  void TrackTitlePlayTick();

  // The track of the row last hit in the title column (−1 for the top band).
  int32_t HoveredTrack = 0;

 private:
  bool IsTrack(int32_t t) const;
  // The tune's length at the song's tempo in seconds (single precision).
  static float TuneSeconds(int32_t steps);
  void AddAudioTrack(bool record);

  MainFrm& window_;
  bool titlePlayBusy_ = false;
};

}  // namespace composer::songwindow::ui
