/*
 * Holds the dialog's logic apart from its window: mouse and list events change a position or row,
 * and these set the chosen bit rate and stereo mode. InitilizeForm must run first, since it fills
 * the rate list that positions index. FormActivate then moves the slider value to the thumb and
 * fills the label. ShowPosition is the one route by which the thumb changes the bit rate.
 */
#include "editor/files/Mp3ParamModel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/help/Help.h"

namespace editor::files {
namespace {

class CancelledDialog final : public Mp3ParamDialog {
 public:
  void ShowModal(Mp3ParamModel& model) override { model.OkClicked = false; }
};

// std::stoi throws on an item that is not a number, so the rate constants must stay plain
// comma-separated integers.
std::vector<int32_t> ParseList(const char* text) {
  std::vector<int32_t> out;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(std::stoi(item));
  return out;
}

}  // namespace

std::unique_ptr<Mp3ParamDialog> Mp3ParamDialog::MakeDefault() {
  return std::make_unique<CancelledDialog>();
}

std::vector<int32_t> Mp3ParamModel::BitRatesFor(int32_t rate) {
  // 24000 Hz gets the low list, 32000 Hz the high one. DefaultBitRateFor splits at the same 25000,
  // and the two must stay in step.
  return ParseList(rate <= 25000 ? kLowRates : kHighRates);
}

const std::vector<std::string>& Mp3ParamModel::StereoModes() {
  static const std::vector<std::string> rows = {"Default", "Stereo", "Joint Stereo",
                                                "Forced Joint Stereo", "Mono"};
  return rows;
}

void Mp3ParamModel::InitilizeForm() {
  bitRates = BitRatesFor(CurrentFreq);
  auto it = std::find(bitRates.begin(), bitRates.end(), CurrentBitRate);
  if (it == bitRates.end()) {
    // Both defaults occur in their lists, so the second search succeeds. At 44100 Hz a remembered
    // 144 is not offered and becomes 128, index 8. A changed list must keep its default, or the
    // index would point past the end.
    CurrentBitRate = DefaultBitRateFor(CurrentFreq);
    it = std::find(bitRates.begin(), bitRates.end(), CurrentBitRate);
  }
  // While this is set, ShowPosition and ListClick move the controls but leave CurrentBitRate and
  // CurrentStereoMode alone.
  silenced_ = true;
  sliderMax = static_cast<int32_t>(bitRates.size()) - 1;
  sliderValue = static_cast<int32_t>(it - bitRates.begin());
  if (CurrentStereoMode < 0 || CurrentStereoMode >= static_cast<int32_t>(StereoModes().size())) {
    CurrentStereoMode = 0;
  }
  stereoRow = CurrentStereoMode;
  silenced_ = false;
}

void Mp3ParamModel::FormActivate() {
  Visible = true;
  position = sliderValue;
  ShowPosition(position);
}

void Mp3ParamModel::ShowPosition(int32_t pos) {
  // An empty list makes sliderMax -1; the inner max keeps the upper bound from falling below the
  // lower, which std::clamp does not allow.
  position = std::clamp(pos, 0, std::max(sliderMax, 0));
  sliderValue = position;
  if (!silenced_ && !bitRates.empty()) {
    CurrentBitRate = bitRates[static_cast<size_t>(position)];
    BitRateLbl = std::to_string(CurrentBitRate) + "kbs";
  }
}

double Mp3ParamModel::ThumbLeft() const {
  // Position 3 gives 3 * 21 + 6 - 5.5 = 63.5.
  return position * kStep + kFirstCentre - kThumbWidth / 2.0;
}

void Mp3ParamModel::StripMouseDown(double x) {
  const double left = ThumbLeft();
  // A press beside the thumb moves it one step towards the mouse, however far away; only a press
  // on the thumb, edges included, starts a drag.
  if (x < left) {
    ShowPosition(position - 1);
  } else if (x > left + kThumbWidth) {
    ShowPosition(position + 1);
  } else {
    dragging = true;
    thumbPicture = "picSilenceHorzArDown";
    pointerPicture = "picSilenceHorzAr";
  }
}

void Mp3ParamModel::StripMouseMove(double x, bool buttonDown) {
  if (buttonDown && dragging) {
    // x = 80 gives 79.5 / 21, about 3.79, so position 4. Values beyond the strip are clamped by
    // ShowPosition.
    ShowPosition(static_cast<int32_t>(std::nearbyint((x - kFirstCentre + kThumbWidth / 2.0) / kStep)));
    thumbPicture = "picSilenceHorzArDown";
    pointerPicture = "picSilenceHorzAr";
    return;
  }
  if (!buttonDown) {
    const double left = ThumbLeft();
    thumbPicture = x >= left && x <= left + kThumbWidth ? "picSilenceHorzArUp" : "picSilenceHorzAr";
    pointerPicture = "picSilenceThresHorzBG";
  }
}

void Mp3ParamModel::StripMouseUp() {
  dragging = false;
  thumbPicture = "picSilenceHorzAr";
  pointerPicture = "picSilenceThresHorzBG";
}

void Mp3ParamModel::StripMouseLeave() {
  // A drag that leaves the strip keeps its pressed picture until the button is released.
  if (!dragging) thumbPicture = "picSilenceHorzAr";
}

void Mp3ParamModel::ListClick(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(StereoModes().size())) return;
  stereoRow = row;
  if (!silenced_) CurrentStereoMode = row;
}

void Mp3ParamModel::OkBtnClick() {
  OkClicked = true;
  Visible = false;
}

void Mp3ParamModel::CancelBtnClick() {
  Visible = false;
  OkClicked = false;
}

void Mp3ParamModel::HelpBtnClick() { platform::help::ShowHelpTopic(kHelpTopic); }

}  // namespace editor::files
