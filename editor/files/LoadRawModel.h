#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/service/Service.h"

namespace editor::files {

// The state and rules of the headerless-PCM format dialog; its window (ui/) shows and edits it.
// One instance lives from its first showing until the dialog is closed with its close box, so
// the choices of one load are offered again at the next.
class LoadRawModel {
 public:
  static constexpr const char* kCaption = " Choose format for loading a Raw/Snd/Binary file";

  // The process-wide instance, made with the defaults when there is none.
  static LoadRawModel& Instance();
  // Drops the instance (the close box): the next load starts from the defaults.
  static void Unload();
  // The instance the process-wide holder makes: the defaults.
  static std::unique_ptr<LoadRawModel> MakeDefault();

  bool OkClicked = false;
  int32_t OtherFreqEntered = 0;  // the last rate entered through "Other"; 0 until one is

  int32_t freqOption = 2;        // FmtFreqOpn index: 0 11025, 1 22050, 2 44100, 3 other
  bool otherOptionVisible = false;
  std::string otherOptionCaption = "Other Hz";
  bool stereo = true;            // FmtChnOpn(2) "Stereo", else (1) "Mono"
  bool sixteenBits = true;       // FmtBitsOpn(2) "16 Bits", else (1) " 8 Bits"
  int32_t offset = 0;            // DataOffsetCmb index, 0..3

  int32_t Rate() const;
  int32_t Channels() const { return stereo ? 2 : 1; }
  int32_t Bits() const { return sixteenBits ? 16 : 8; }

  // The "Other" button: asks for a rate through NumberQuestions and applies it.
  void FmtFreqOthBtnClick();
  // Applies an entered text (as the number question returned it); empty changes nothing.
  void ApplyOtherFrequency(const std::string& text);
  void OKBtnClick() { OkClicked = true; }
  void CancelBtnClick() { OkClicked = false; }
  // Opens the dialog's help page.
  void HelpBtnClick();
};

// Shows the dialog modally over its model; returns when it is hidden or closed.
class RawFormatDialog {
 public:
  virtual ~RawFormatDialog() = default;
  virtual void ShowModal(LoadRawModel& model) = 0;
  // Without a window: the dialog is cancelled.
  static std::unique_ptr<RawFormatDialog> MakeDefault();
};
using RawFormatDialogs = platform::ui::Service<RawFormatDialog>;

// The number question of "Other" (an input box with a slider): the entered text, or nothing when
// cancelled.
class NumberQuestion {
 public:
  virtual ~NumberQuestion() = default;
  virtual std::optional<std::string> Ask(const std::string& prompt, const std::string& caption,
                                         int32_t min, int32_t max, int32_t value) = 0;
  // Without a window: cancelled.
  static std::unique_ptr<NumberQuestion> MakeDefault();
};
using NumberQuestions = platform::ui::Service<NumberQuestion>;

// "8,000 Hz": the rate with the locale's group separator.
std::string RateCaption(int32_t rate);

}  // namespace editor::files
