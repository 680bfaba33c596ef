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

  std::vector<std::string> calls;  // "ShowProgressPic 1", "SetTuneNotFilledTimer 1", …
  bool progressVisible = false;
  bool tuneNotFilledTimerOn = false;

 private:
  PicturePtr blank_, blankStar_, defaultTune_;
};

// A white picture.
PicturePtr MakeWhitePicture();
// True when Picture is the current host's BlankPic or BlankStarPic (the same object).
bool IsBlankPicture(const PicturePtr& picture);

}  // namespace composer::engine
