#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace editor::editing {

// The Format menu's rates by item index 0..8 ("11025 Hz" … "48000 Hz"); 9 is the current rate
// when it is none of these, 10 a typed rate.
constexpr std::array<int32_t, 9> kListedRates{11025, 22050, 44100, 8000, 12000, 16000, 24000, 32000, 48000};

// Resamples the whole current file to the rate of Format item Index (0..10) so that it keeps its
// duration; one undo step named "<rate> Hz" restores samples and rate. New files then default to
// the new rate.
void ChangeSampleRateCommand(int32_t index);
// Converts the whole current file to 8 bits (index 0) or 16 bits (1); one undo step "<n> bits".
void ChangeBitsCommand(int32_t index);
// Makes the current stereo file mono by the choice of the mono dialog; one undo step "Mono".
void ToMonoCommand();
// Makes the current mono file stereo, the right channel a copy of the left; one undo step "Stereo".
void ToStereoCommand();

// The mono dialog's values: the option chosen (0 "Trench Right Channel", 1 "Trench Left Channel",
// 2 "Merge Both Channels") and whether it was confirmed.
struct CompMonoModel {
  static constexpr std::array<const char*, 3> MonoOpnCaptions{"Trench Right Channel", "Trench Left Channel",
                                                               "Merge Both Channels"};
  int32_t MonoOpn = 0;  // opens on "Trench Right Channel"
  bool OkClicked = false;
};
// Shows the mono dialog modally over the model. Without a window: cancelled.
class CompMonoPresenter {
 public:
  virtual ~CompMonoPresenter() = default;
  virtual void Show(CompMonoModel& model) = 0;
  static std::unique_ptr<CompMonoPresenter> MakeDefault();
};
using CompMonoPresenters = platform::ui::Service<CompMonoPresenter>;

// Binds the Format menu's items: "Format_Channel_Mono_Menu", "Format_Channel_Stereo_Menu",
// "Format_Bit_Menu(0)" and "(1)", "Format_FrQ_Menu(0)" to "(10)".
void BindFormatCommands();

}  // namespace editor::editing
