#pragma once
// The state and rules of the two WMA dialogs; their windows (ui/WmaProfileFrm, ui/WmaParamFrm)
// draw them and forward the clicks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/help/HelpTopics.h"
#include "platform/service/Service.h"

namespace editor::files {

// The encoding profile chooser of the WMA export. One model lives for the run, so the row last
// chosen stays selected for later exports.
class WmaProfileModel {
 public:
  static constexpr int32_t kHelpTopic = platform::help::kTopicWmaProfileFrm;
  static constexpr const char* kLabel = "Select a Profile";
  // The six rows; the row number is the profile passed to the converter.
  static const std::vector<std::string>& Profiles();
  static WmaProfileModel& Instance();

  int32_t selectedRow = 3;
  bool Ok_Clicked = false;
  bool Visible = false;  // shown until OK, Cancel or the close box hides it

  void Show() { Visible = true; }
  void ListClick(int32_t row);
  void OkBtnClick();
  void CancelBtnClick();  // also the close box
  void HelpBtnClick();
};

// The WMA bit-rate chooser. The caller sets CurrentBitRate, CurrentFreq, CurrentChannel, calls
// InitilizeForm, shows the dialog and reads OkClicked and CurrentBitRate.
class WmaParamModel {
 public:
  static constexpr const char* kCaption = " Select Wma Compressing Parameters";
  static constexpr const char* kListLabel = "Supported Bit Rates";
  static constexpr const char* kHint =
      "Supported bit rate (for the current sampling rate and channel) are shown here. Please select one.";
  static constexpr int32_t kHelpTopic = platform::help::kTopicWmaParamFrm;
  // Bit rates (kbps) offered for Channels at Rate, best first; empty for other formats.
  static std::vector<int32_t> BitRatesFor(int32_t channels, int32_t rate);

  int32_t CurrentBitRate = 128000;
  int32_t CurrentFreq = 44100;
  int32_t CurrentChannel = 2;
  bool OkClicked = false;
  bool Visible = false;

  // Form state.
  std::string CurFreqLbl, CurChnLbl;
  std::vector<std::string> rows;      // BitRateList's texts
  std::vector<int32_t> itemData;      // their bits per second
  int32_t selectedRow = -1;
  bool AnyRate() const { return !itemData.empty(); }

  void InitilizeForm();
  void ListClick(int32_t row);
  void OkBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();
};

class WmaProfileDialog {
 public:
  virtual ~WmaProfileDialog() = default;
  virtual void ShowModal(WmaProfileModel& model) = 0;
  // Without a window: the dialog is cancelled.
  static std::unique_ptr<WmaProfileDialog> MakeDefault();
};
using WmaProfileDialogs = platform::ui::Service<WmaProfileDialog>;

class WmaParamDialog {
 public:
  virtual ~WmaParamDialog() = default;
  virtual void ShowModal(WmaParamModel& model) = 0;
  static std::unique_ptr<WmaParamDialog> MakeDefault();
};
using WmaParamDialogs = platform::ui::Service<WmaParamDialog>;

}  // namespace editor::files
