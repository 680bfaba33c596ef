/*
 * Stands in for the song window when none is installed: each action sets its state field, if it
 * has one, and adds a line to calls, in call order. Blank pictures are recognised by pointer, not
 * by their pixels.
 */
#include "composer/engine/ComposerHost.h"

namespace composer::engine {

PicturePtr MakeWhitePicture() {
  auto p = std::make_shared<Picture>();
  p->Pixels.fill(0x00FFFFFF);
  return p;
}

// Three separate objects, though all are white, so comparing pointers can tell them apart.
HeadlessComposerHost::HeadlessComposerHost()
    : blank_(MakeWhitePicture()), blankStar_(MakeWhitePicture()), defaultTune_(MakeWhitePicture()) {}

void HeadlessComposerHost::ShowProgressPic(bool visible) {
  progressVisible = visible;
  calls.push_back(std::string("ShowProgressPic ") + (visible ? "1" : "0"));
}

void HeadlessComposerHost::SetTuneNotFilledTimer(bool on) {
  tuneNotFilledTimerOn = on;
  calls.push_back(std::string("SetTuneNotFilledTimer ") + (on ? "1" : "0"));
}

void HeadlessComposerHost::SetSoundStatus(const std::string& text) {
  soundStatus = text;
  calls.push_back("SetSoundStatus " + text);
}

void HeadlessComposerHost::StartPlayPosTimer() {
  playPosTimerOn = true;
  calls.push_back("StartPlayPosTimer");
}

void HeadlessComposerHost::UpdateThisTune() { calls.push_back("UpdateThisTune"); }

void HeadlessComposerHost::SetHelpClue(const std::string& text) {
  helpClue = text;
  calls.push_back("SetHelpClue " + text);
}

std::unique_ptr<ComposerHost> ComposerHost::MakeDefault() {
  return std::make_unique<HeadlessComposerHost>();
}

bool IsBlankPicture(const PicturePtr& picture) {
  // A null picture is not a blank one, and this answer needs no host.
  if (!picture) return false;
  auto& host = Hosts::Get();
  return picture == host.BlankPic() || picture == host.BlankStarPic();
}

}  // namespace composer::engine
