#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "composer/engine/Records.h"

// The song window's companion windows that other parts of the composer build: the tutorial, the
// child recorder and the audio-track editor. Each part binds its maker at start-up; while a maker
// is empty (a test without the start-up) the command that needs it opens nothing.
namespace composer::songwindow::ui {

// The tutorial window: plays the tutorial whose script section is named like the tutorial menu's
// item MenuTag (0 to 3) and returns when the child closes it.
class TutorialPort {
 public:
  virtual ~TutorialPort() = default;
  virtual void ShowModally(int32_t menuTag) = 0;
};

// The child recorder: after OK, RecordedWave holds the take.
class RecorderPort {
 public:
  virtual ~RecorderPort() = default;
  virtual bool InitilizeForm() = 0;
  // False after its own message when the capture cannot start.
  virtual bool InitilizeDriver() = 0;
  // Shows the recorder modally until the child closes it.
  virtual void CaptureStartRemote() = 0;
  bool OKClicked = false;
  composer::engine::WaveRec RecordedWave;
};

// The audio-track editor: writes an accepted edit back into the track itself.
class AudioEditorPort {
 public:
  virtual ~AudioEditorPort() = default;
  virtual void UpdateFormWithCurrentTrack(int32_t track) = 0;
  virtual void ShowModally() = 0;
};

struct CompanionWindowMakers {
  std::function<std::unique_ptr<TutorialPort>()> LoadDemoFrm;
  std::function<std::unique_ptr<RecorderPort>()> LoadRecdFrm;
  std::function<std::unique_ptr<AudioEditorPort>()> LoadAudioEditFrm;
};
CompanionWindowMakers& Companions();

}  // namespace composer::songwindow::ui
