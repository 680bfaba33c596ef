#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/help/HelpTopics.h"
#include "platform/service/Service.h"

namespace editor::files {

// The state and rules of the MP3 parameter dialog (bit rate on a strip of positions, stereo mode
// in a list); its window (ui/Mp3ParamFrm) draws it and forwards the mouse. The caller sets
// CurrentBitRate, CurrentFreq and CurrentStereoMode, calls InitilizeForm, shows the dialog and
// reads OkClicked, CurrentBitRate and CurrentStereoMode afterwards.
class Mp3ParamModel {
 public:
  static constexpr const char* kCaption = " Select Mp3 Compressing Parameters";
  static constexpr const char* kLowRates = "8,16,24,32,40,48,56,64,80,96,112,128,144,160";
  static constexpr const char* kHighRates = "32,40,48,56,64,80,96,112,128,160,192,224,256,320";
  static constexpr int32_t kHelpTopic = platform::help::kTopicMp3Encoding;
  // Strip geometry in pixels: thumb centres stand kStep apart from kFirstCentre in.
  static constexpr int32_t kFirstCentre = 6;
  static constexpr int32_t kStep = 21;
  static constexpr int32_t kThumbWidth = 11;  // of the thumb pictures

  // The bit rates (kbps) offered at a sampling rate, and the fallback when a rate is not offered.
  static std::vector<int32_t> BitRatesFor(int32_t rate);
  static int32_t DefaultBitRateFor(int32_t rate) { return rate <= 25000 ? 64 : 128; }
  // "Default", "Stereo", "Joint Stereo", "Forced Joint Stereo", "Mono" (rows 0..4).
  static const std::vector<std::string>& StereoModes();

  int32_t CurrentBitRate = 128;
  int32_t CurrentFreq = 44100;
  int32_t CurrentStereoMode = 0;
  bool OkClicked = false;
  bool Visible = false;  // shown until OK, Cancel or the close box hides it

  // Form state.
  std::vector<int32_t> bitRates;  // the list in force
  int32_t sliderMax = 0;          // BitRateSlider: last index of the list
  int32_t sliderValue = 0;
  int32_t stereoRow = 0;          // StereoModeCmb's selected row
  int32_t position = 0;           // thumb position, an index into bitRates
  std::string BitRateLbl;         // "128kbs"
  std::string thumbPicture = "picSilenceHorzAr";  // plain, …Up (hovered) or …Down (pressed)
  std::string pointerPicture = "picSilenceThresHorzBG";
  bool dragging = false;

  void InitilizeForm();
  // The window is shown: the list row and the thumb take the hidden controls' state.
  void FormActivate();
  // Clamps Pos to the strip and shows it; unless silenced, sets the label and CurrentBitRate.
  void ShowPosition(int32_t pos);
  // Left edge of the thumb picture in strip pixels.
  double ThumbLeft() const;

  // The mouse on the strip, in strip pixels.
  void StripMouseDown(double x);
  void StripMouseMove(double x, bool buttonDown);
  void StripMouseUp();
  void StripMouseLeave();

  void ListClick(int32_t row);
  void OkBtnClick();
  void CancelBtnClick();  // also the close box
  void HelpBtnClick();

 private:
  bool silenced_ = false;
};

// Shows the dialog modally over its model; returns when it is hidden.
class Mp3ParamDialog {
 public:
  virtual ~Mp3ParamDialog() = default;
  virtual void ShowModal(Mp3ParamModel& model) = 0;
  // Without a window: the dialog is cancelled.
  static std::unique_ptr<Mp3ParamDialog> MakeDefault();
};
using Mp3ParamDialogs = platform::ui::Service<Mp3ParamDialog>;

}  // namespace editor::files
