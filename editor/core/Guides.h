#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace editor::core {

// Sets the main window's status guide line; an empty Text clears it.
void ShowStatusGuide(const std::string& Text);

// Number of tips in a row closed with "I know this" ticked; an unticked close resets it.
extern int32_t GuideAckCount;

// The text that follows the fifth acknowledged tip in a row.
inline constexpr const char* kGuidesOffTip =
    "If you dont like to see this guide message at all, go to Options through menu and put this "
    "off.";

// Placement of the text tip window, all in twips of the screen.
struct GuideGeometry {
  double screenWidth = 0, screenHeight = 0;
  double mainLeft = 0, mainTop = 0;
  double mainWidth = 0, mainHeight = 0;            // the main window's outer size
  double mainInnerWidth = 0, mainInnerHeight = 0;  // its client area
};

// The state and rules of the two tip windows (text: UserGuideFrm; picture: UserGuideFrmImg). The
// windows show and edit it; ShowUserGuide fills it and reads it back.
class UserGuideModel {
 public:
  static constexpr const char* kHeading = "User Guide";
  static constexpr const char* kIKnowCaption = "I know this, don't show this message again.";
  static constexpr const char* kDontShowCaption = "Don't show this window";
  static constexpr const char* kOkCaption = "OK";
  static constexpr const char* kStatusText =
      "Optional guide text message. If you dont want to see any guide message, check \"Don't show "
      "this window\", to see again set that option in options.";
  // Sizes of the windows in twips.
  static constexpr int kTextWidth = 6375, kTextHeight = 2700;
  static constexpr int kPictureWidth = 5865, kPictureHeight = 4800;

  bool PictureForm = false;
  std::string GuideLbl;    // the tip's text (text window)
  std::string ShortText1;  // the tip's key (text window)
  std::string ImageTag;    // the tag of the picture in UserGuideImgList (picture window)
  bool IKnowChecked = false;
  bool IKnowEnabled = true;
  bool DontShowChecked = false;

  // Where the text window goes when it loads: GuideWindow/Position, else a place inside the main
  // window; a stored place off the screen centres it on the main window. Left and top in twips.
  struct Place {
    int32_t left = 0, top = 0;
  };
  static Place PlaceTextWindow(const GuideGeometry& g);
  // OK: the tips switch follows "Don't show this window" (written only when it changes).
  void CloseRoutine();
  // The text window's unload: stores its position, then the close routine.
  void UnloadRequest(int32_t leftTwips, int32_t topTwips);
  // Mouse over the text window (the status line shows its hint once the main window is up).
  void MouseOverTextWindow();
};

// Shows a tip window modally over its model; returns when the window has hidden itself. Also
// supplies the geometry the text window's placement needs.
class UserGuidePresenter {
 public:
  virtual ~UserGuidePresenter() = default;
  virtual void ShowModal(UserGuideModel& model) = 0;
  // Unloads a tip window that is still shown (the main window is closing). Default: none is.
  virtual void UnloadWindows() {}
  // Without windows: the tip closes at once, nothing ticked.
  static std::unique_ptr<UserGuidePresenter> MakeDefault();
};
using UserGuidePresenters = platform::ui::Service<UserGuidePresenter>;

// Offers one tip unless tips are off or the tip was acknowledged (Forced shows it anyway).
// ShortKey empty: the first 50 characters of Message, handed back in ShortKey. PictureForm: the
// picture window, Message being the picture's tag.
void ShowUserGuide(const std::string& Message, std::string& ShortKey, bool Forced, bool PictureForm);
inline void ShowUserGuide(const std::string& Message, const std::string& ShortKey = "",
                          bool Forced = false, bool PictureForm = false) {
  std::string key = ShortKey;
  ShowUserGuide(Message, key, Forced, PictureForm);
}

}  // namespace editor::core
