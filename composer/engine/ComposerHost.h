#pragma once
#include <memory>
#include <string>
#include <vector>

#include "composer/engine/Records.h"
#include "platform/service/Service.h"

namespace composer::engine {

// What the engine needs of the song window. The song window installs its own; until then (and in
// tests and build tools) a headless host serves.
class ComposerHost {
 public:
  virtual ~ComposerHost() = default;
  // The blank tune picture and its blink twin; the same pointers on every call.
  virtual PicturePtr BlankPic() = 0;
  virtual PicturePtr BlankStarPic() = 0;
  virtual PicturePtr DefaultTunePic() = 0;
  // Shows the busy panel and repaints it at once, or hides it.
  virtual void ShowProgressPic(bool visible) = 0;
  // Switches the blinking of tracks without a chosen tune.
  virtual void SetTuneNotFilledTimer(bool on) = 0;
  // Shows Text in the song window's sound status label.
  virtual void SetSoundStatus(const std::string& text) = 0;
  // Starts the song window's 40 ms play-position timer (its handler stops it at the end of play).
  virtual void StartPlayPosTimer() = 0;
  // Has the tune window refresh its view of the tune being edited.
  virtual void UpdateThisTune() = 0;
  // Shows Text in the song window's help-clue line (blank clears it).
  virtual void SetHelpClue(const std::string& text) = 0;

  static std::unique_ptr<ComposerHost> MakeDefault();
};
using Hosts = platform::ui::Service<ComposerHost>;

// The headless host: three distinct white pictures, and a record of every call.
class HeadlessComposerHost : public ComposerHost {
 public:
  HeadlessComposerHost();
  PicturePtr BlankPic() override { return blank_; }
  PicturePtr BlankStarPic() override { return blankStar_; }
  PicturePtr DefaultTunePic() override { return defaultTune_; }
  void ShowProgressPic(bool visible) override;
  void SetTuneNotFilledTimer(bool on) override;
  void SetSoundStatus(const std::string& text) override;
  void StartPlayPosTimer() override;
  void UpdateThisTune() override;
  void SetHelpClue(const std::string& text) override;

  // "ShowProgressPic 1", "SetTuneNotFilledTimer 1", "SetSoundStatus Playing", "StartPlayPosTimer",
  // "UpdateThisTune", "SetHelpClue Ready", …
  std::vector<std::string> calls;
  std::string helpClue;  // the last text given to SetHelpClue
  bool progressVisible = false;
  bool tuneNotFilledTimerOn = false;
  std::string soundStatus;       // the last text given to SetSoundStatus
  bool playPosTimerOn = false;   // StartPlayPosTimer was called

 private:
  PicturePtr blank_, blankStar_, defaultTune_;
};

// A white picture.
PicturePtr MakeWhitePicture();
// True when Picture is the current host's BlankPic or BlankStarPic (the same object).
bool IsBlankPicture(const PicturePtr& picture);

}  // namespace composer::engine
