/*
 * Applies a gain to the selection that is constant or runs from a start to an end factor. The
 * factors come from a fixed table chosen by mode or, for mode 0, from a typed entry; a ramp is
 * then built over the whole selection and applied run by run through RunEffect. The question takes
 * its prompt and remembered text from the caller, so it is not tied to this command.
 */
#include "editor/effects/VolumeCommand.h"

#include "editor/controls/TextQuestion.h"
#include "editor/core/base/Numbers.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/algorithms/GainRamp.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"

namespace editor::effects {

namespace {

constexpr const char* kPrompt =
    "Enter new volume as percentage of current Volume.\r\n"
    "You can enter two values (Start and End values) using ~ to seperate, (i.e.: 120~10)";

// These are factors, not percentages: 1 to 0 fades out, 0 to 1 fades in. A mode without an entry
// gives nothing, and the caller's gains then stay at 1 unless the question sets them.
std::optional<VolumeGains> FixedGains(int32_t mode) {
  switch (mode) {
    case 4: return VolumeGains{1, 0};
    case 5: return VolumeGains{0, 1};
    case 11: return VolumeGains{2.00f, 2.00f};
    case 12: return VolumeGains{1.60f, 1.60f};
    case 13: return VolumeGains{1.20f, 1.20f};
    case 14: return VolumeGains{0.85f, 0.85f};
    case 15: return VolumeGains{0.70f, 0.70f};
    case 16: return VolumeGains{0.50f, 0.50f};
    case 17: return VolumeGains{0.25f, 0.25f};
    case 20:
    case 21: return VolumeGains{0, 0};
    default: return std::nullopt;
  }
}

}  // namespace

bool AskGainEntry(const std::string& prompt, std::string& remembered, VolumeGains& gains) {
  const std::string offered = remembered;
  controls::QuestionSlider slider{0, 100, 0};
  const auto first = editor::core::LeadingNumber(offered);
  if (first.consumed > 0) slider.Value = first.value;
  const auto answer = controls::AskText("Change Volume", prompt, offered, slider);
  if (!answer || answer->empty()) return false;
  const auto parsed = ParseVolumeEntry(*answer);
  // Text that is no number throws, while a number out of range shows a message and returns false.
  // Neither path touches remembered or gains.
  if (!parsed) throw qv::ProjectError("Type mismatch", 13);
  // The values are already divided by 100, so 20 is the 2000 % named in the message.
  if (parsed->Start < 0 || parsed->Start > 20 || parsed->End < 0 || parsed->End > 20) {
    platform::ui::MsgBox("Invalid Entry\nEnter values between 0 to 2000", platform::ui::MsgButtons::Ok,
                         platform::ui::MsgIcon::None, "Adjust Volume Failed");
    return false;
  }
  remembered = *answer;
  gains = *parsed;
  return true;
}

std::optional<VolumeGains> ParseVolumeEntry(const std::string& text) {
  // Starting with one empty part gives back() something to append to from the first character.
  std::vector<std::string> parts{""};
  for (char c : text) {
    if (c == '~')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  float factors[2] = {0, 0};
  // Parts after the second are ignored: "120~10~5" gives 1.2 and 0.1, just as "120~10" does.
  const size_t used = parts.size() > 1 ? 2 : 1;
  for (size_t i = 0; i < used; ++i) {
    if (!editor::core::IsWholeNumber(parts[i])) return std::nullopt;
    factors[i] = static_cast<float>(editor::core::LeadingNumber(parts[i]).value / 100.0);
  }
  // A single value serves as both start and end, so "80" gives a steady 0.8.
  return VolumeGains{factors[0], used == 2 ? factors[1] : factors[0]};
}

void VolumeCommand(int32_t mode) {
  const CommandRow& row = FindCommand("VolumeCommand", mode);
  VolumeGains gains;
  if (auto fixed = FixedGains(mode)) gains = *fixed;
  std::optional<GainRamp> ramp;
  EffectSteps steps;
  if (mode == 0)
    steps.Ask = [&](FrameRun&) {
      auto& last = LastEntries();
      // The returned text is dropped, because the question works on last.VolumeText itself and
      // writes an accepted entry back to it.
      last.VolumeTextOffered();
      return AskGainEntry(kPrompt, last.VolumeText, gains);
    };
  steps.Prepare = [&](FrameRun& run) {
    // Built here because the selection length and bit depth come with the run, and after Ask,
    // which may still change the gains.
    ramp.emplace(gains.Start, gains.End, run.N, SampleLimits::ForBits(run.Doc->WavFmtBits));
  };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t index0, int32_t) {
    // The run's position in the selection sets where on the ramp it starts, so neighbouring runs
    // join without a jump.
    ramp->Apply(samples, count, index0);
  };
  RunEffect(row, steps);
}

}  // namespace editor::effects
