/*
 * Passes the engine's requests on to the song window, and its tune refresh to the tune window. The
 * song window is held by a QPointer, which becomes null when the window is destroyed, so later
 * calls do nothing. The pictures are built in the constructor and do not depend on that window.
 */
#include "composer/songwindow/ui/SongWindowHost.h"

#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/MainFrm.h"
#include "composer/songwindow/ui/ChooserFlows.h"

namespace composer::songwindow::ui {

namespace {

// A 32 × 32 store picture as an engine picture (white where the picture is smaller).
composer::engine::PicturePtr FromStore(const char* key) {
  auto p = std::make_shared<composer::engine::Picture>();
  p->Pixels.fill(0xFFFFFF);
  // Format_RGB32 makes each pixel 0xffRRGGBB, and the mask below drops the top byte: 0xFF102030 is
  // stored as 0x102030. A missing image has zero size, so the picture stays white.
  const QImage image = StorePicture("MainFrm", key).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < std::min(image.height(), composer::engine::Picture::Size); ++y)
    for (int x = 0; x < std::min(image.width(), composer::engine::Picture::Size); ++x)
      p->At(x, y) = image.pixel(x, y) & 0xFFFFFFu;
  return p;
}

}  // namespace

SongWindowHost::SongWindowHost(MainFrm* window)
    : window_(window), blank_(FromStore("BlankPic")), blankStar_(FromStore("BlankStarPic")),
      defaultTune_(FromStore("DefaultTunePic")) {}

void SongWindowHost::ShowProgressPic(bool visible) {
  if (window_) window_->ShowProgressPic(visible);
}

void SongWindowHost::SetTuneNotFilledTimer(bool on) {
  if (window_) window_->TuneNotFilledTimer().SetEnabled(on);
}

void SongWindowHost::SetHelpClue(const std::string& text) {
  if (window_) window_->SetHelpClue(text);
}

}  // namespace composer::songwindow::ui

namespace composer::songwindow::ui {

void SongWindowHost::SetSoundStatus(const std::string& text) {
  if (window_) window_->SoundStatusLbl->setText(QString::fromStdString(text));
}

void SongWindowHost::StartPlayPosTimer() {
  if (window_) window_->PlayPosTimer().SetEnabled(true);
}

// The hook may be unbound and may also answer null, so both are tested.
void SongWindowHost::UpdateThisTune() {
  // Only a tune window that is loaded is refreshed.
  if (Choosers().TuneFrm2)
    if (TuneWindowPort* w = Choosers().TuneFrm2()) w->UpdateThisTune();
}

}  // namespace composer::songwindow::ui
