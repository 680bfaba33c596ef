/*
 * Owns the one active sound back end and turns requests into calls on it. DxObj has to choose a
 * back end before anything can sound. WriteWaveMemo checks the wave, rebuilds the shared image
 * and, if asked, has the back end play it. Messages from the back ends pass through
 * ShowPlayMessage, which stores status reports and shows everything else in a message box.
 */
#include "composer/engine/PlayDll.h"

#include <cstring>

#include "composer/engine/PlayImage.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"

namespace composer::engine {

// Two bytes stand for no image, as HasImage asks for at least 45: the 44-byte header and one byte
// of data.
std::vector<uint8_t> PlayImage(2, 0);
int32_t PlayImageFrames = 0;
int32_t PlayImageBits = 0;
int32_t PlayImageChannels = 0;
int32_t PlayImageRate = 0;
int32_t PlayState = PlayStopped;
int32_t PlayPosition = 0;
bool PlayLoopOn = false;

namespace {

std::string Describe(const std::exception& e) {
  if (const auto* p = dynamic_cast<const qv::ProjectError*>(&e)) return p->Description();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Out of memory";
  return e.what();
}

}  // namespace

PlayDllClass::PlayDllClass() { PlayImage.assign(2, 0); }

// The back ends report "Stopped" as they end, and that report is written to lastReport_. Members
// are destroyed in reverse order, so lastReport_ would go before dx9_ and api_; releasing them
// here keeps the report's target alive.
PlayDllClass::~PlayDllClass() {
  int32_t off = 0;
  DxObj(off);
}

void PlayDllClass::ShowPlayMessage(const std::string& message, const std::string& title) {
  if (message == "S2") {
    lastReport_ = title;
    return;
  }
  platform::ui::MsgBox(message, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, title);
}

void PlayDllClass::ReleaseBackEnd() {
  dx9_.reset();  // each back end stops its play as it ends
  api_.reset();
  backEnd_ = 0;
}

void PlayDllClass::DxObj(int32_t& MFrmHwnd) {
  errorDescription_.clear();
  try {
    ReleaseBackEnd();
    // Set here as well because the sound-player back end leaves PlayState alone.
    PlayState = PlayStopped;
    if (MFrmHwnd <= 0) return;
    dx9_ = MakeDx9();
    dx9_->MsgBoxOb = [this](const std::string& m, const std::string& t) { ShowPlayMessage(m, t); };
    // PlayDx9Class itself always accepts the token, so the fallback is taken only when MakeDx9
    // supplies a class that refuses.
    if (dx9_->PutONDx9Ds(MFrmHwnd)) {
      backEnd_ = 1;
      MFrmHwnd = 1;
    } else {
      dx9_.reset();
      api_ = std::make_unique<PlayApiClass>();
      api_->MsgBoxOb = [this](const std::string& m, const std::string& t) { ShowPlayMessage(m, t); };
      backEnd_ = 2;
      MFrmHwnd = 2;
    }
  } catch (const std::exception& e) {
    // After an error no back end is left, so later transport calls reach neither of them.
    errorDescription_ = Describe(e);
    dx9_.reset();
    api_.reset();
    backEnd_ = 0;
    MFrmHwnd = -1;
  }
}

std::vector<int32_t> PlayDllClass::GetLastPlayedStream() const {
  if (!HasImage()) return {0};
  // One entry more than size / 4 leaves room for a last partial group: 45 bytes need 12 entries.
  std::vector<int32_t> stream(PlayImage.size() / 4 + 1, 0);
  std::memcpy(stream.data(), PlayImage.data(), PlayImage.size());
  return stream;
}

void PlayDllClass::StopPlay() {
  try {
    if (backEnd_ == 1) dx9_->StopPlay();
    if (backEnd_ == 2) api_->StopPlay();
  } catch (const std::exception&) {
    Raise(MsgBoxOb, "Stop Play error", "Stop Play error");
  }
}

void PlayDllClass::PlayContinue() {
  try {
    if (!HasImage()) return Report("Nothing to Continue");
    // Only the streaming back end can resume; with the sound-player one the request is dropped.
    if (backEnd_ == 1) dx9_->PlayContinue();
  } catch (const std::exception&) {
    Report("Play Continue error");
  }
}

void PlayDllClass::SetLooping(bool NewLoopOnVal) {
  try {
    if (backEnd_ == 1) dx9_->LetLooping(NewLoopOnVal);
  } catch (const std::exception&) {
    Report("Set Looping error");
  }
}

void PlayDllClass::PlayReplay() {
  try {
    if (!HasImage()) return Report("Nothing to Replay");
    if (backEnd_ == 1) dx9_->PlayReplay();
    if (backEnd_ == 2) api_->PlayMe(imageLoops_ && PlayLoopOn);
  } catch (const std::exception&) {
    Report("Play Replay error");
  }
}

void PlayDllClass::UpdatePlayPosition() {
  try {
    if (backEnd_ == 1) dx9_->UpdatePlayPosition();
  } catch (const std::exception&) {
    // The device cannot be asked, so nothing is known to play: the position timers end.
    PlayPosition = 0;
    PlayState = PlayStopped;
  }
}

void PlayDllClass::PlayPause() {
  try {
    if (backEnd_ == 1) dx9_->PlayPause();
  } catch (const std::exception&) {
    Report("Play Pause error");
  }
}

void PlayDllClass::FailureEnding(bool playIt) {
  if (playIt) StopPlay();
  Report("Play Failed");
  Raise(MsgBoxOb, "S1", "");
}

void PlayDllClass::WriteWaveMemo(int32_t FmtBits, int32_t FmtChannal, int32_t FmtFriq, int32_t WaveNos,
                                 const std::vector<int16_t>& WaveL, const std::vector<int16_t>& WaveR,
                                 bool PlayIt, bool LoopIt) {
  Report("Writing to Play Buffer");
  if (WaveNos == 0) {
    Raise(MsgBoxOb, "Zero size wave found", "Play wave error");
    return FailureEnding(PlayIt);
  }
  if (!PlayableFormat(FmtBits, FmtChannal, FmtFriq)) {
    Raise(MsgBoxOb, "Format not Known to write wave file", "Play wave error");
    return FailureEnding(PlayIt);
  }
  try {
    BuildPlayImage(FmtBits, FmtChannal, FmtFriq, WaveNos, WaveL, WaveR, LoopIt);
    // Reached only when the build did not throw. PlayReplay reads it later to know whether the
    // image was built for looping.
    imageLoops_ = LoopIt;
    if (PlayIt) {
      bool result = false;
      if (backEnd_ == 1) {
        result = dx9_->PlayMe(LoopIt);
        dx9_->LetLooping(LoopIt);
      } else if (backEnd_ == 2) {
        result = api_->PlayMe(imageLoops_ && PlayLoopOn);
      }
      if (!result) {
        Report("Play Failed");
        Raise(MsgBoxOb,
              "Could not Play Sound\nDriver busy or not ready\nCheck whether sound driver is ON (in "
              "options window)",
              "Play Failed");
      }
    } else {
      Report("Done");
    }
  } catch (const std::exception& e) {
    Raise(MsgBoxOb, Describe(e), "Play Wave error");
    Report("Failed to play");
  }
  // Both the normal and the caught path fall through to here. The refusals above return early and
  // raise the same event from FailureEnding, so subscribers get it once per call.
  Raise(MsgBoxOb, "S1", "");
}

}  // namespace composer::engine
