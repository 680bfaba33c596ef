#pragma once
#include <QPointer>
#include <string>

#include "composer/engine/ComposerHost.h"

namespace composer::songwindow::ui {

class MainFrm;

// What the engine reaches of the song window: its hidden tune pictures, the busy panel, the
// blinking of tracks without a tune, the help-clue line, the sound status, the play-position
// timer and the tune window's refresh. The pictures are made once from the
// window's store, so every call answers the same picture.
class SongWindowHost : public composer::engine::ComposerHost {
 public:
  explicit SongWindowHost(MainFrm* window);
  composer::engine::PicturePtr BlankPic() override { return blank_; }
  composer::engine::PicturePtr BlankStarPic() override { return blankStar_; }
  composer::engine::PicturePtr DefaultTunePic() override { return defaultTune_; }
  void ShowProgressPic(bool visible) override;
  void SetTuneNotFilledTimer(bool on) override;
  void SetHelpClue(const std::string& text) override;
  void SetSoundStatus(const std::string& text) override;
  void StartPlayPosTimer() override;
  void UpdateThisTune() override;

 private:
  QPointer<MainFrm> window_;
  composer::engine::PicturePtr blank_, blankStar_, defaultTune_;
};

}  // namespace composer::songwindow::ui
