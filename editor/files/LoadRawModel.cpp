/*
 * Applies the rules of the raw PCM format choice: an option index or an entered number becomes a
 * sampling rate, and an entered rate selects the matching option. The model sits in a process-wide
 * holder, so choices carry over until Unload empties it. The default dialog and question stand in
 * when no window is bound and answer as if the user had cancelled.
 */
#include "editor/files/LoadRawModel.h"

#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

#include <QLocale>

#include "editor/core/base/Numbers.h"
#include "platform/ui/Messages.h"

namespace editor::files {
namespace {

class CancelledDialog final : public RawFormatDialog {
 public:
  // Cleared explicitly because the model outlives a showing and may still hold true from an
  // earlier load.
  void ShowModal(LoadRawModel& model) override { model.OkClicked = false; }
};

class CancelledQuestion final : public NumberQuestion {
 public:
  std::optional<std::string> Ask(const std::string&, const std::string&, int32_t, int32_t,
                                 int32_t) override {
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<RawFormatDialog> RawFormatDialog::MakeDefault() {
  return std::make_unique<CancelledDialog>();
}

std::unique_ptr<NumberQuestion> NumberQuestion::MakeDefault() {
  return std::make_unique<CancelledQuestion>();
}

std::unique_ptr<LoadRawModel> LoadRawModel::MakeDefault() { return std::make_unique<LoadRawModel>(); }

LoadRawModel& LoadRawModel::Instance() { return platform::ui::Service<LoadRawModel>::Get(); }

void LoadRawModel::Unload() { platform::ui::Service<LoadRawModel>::Install(nullptr); }

int32_t LoadRawModel::Rate() const {
  switch (freqOption) {
    case 0: return 11025;
    case 1: return 22050;
    case 2: return 44100;
    default: return OtherFreqEntered;
  }
}

void LoadRawModel::FmtFreqOthBtnClick() {
  // Zero means no rate has been entered yet, so the question opens at 44100.
  if (OtherFreqEntered == 0) OtherFreqEntered = 44100;
  const auto text = NumberQuestions::Get().Ask("Enter the other frequency (Hz) for sampling rate",
                                               "Sampling rate", 1000, 200000, OtherFreqEntered);
  // A cancelled question becomes an empty text, which ApplyOtherFrequency ignores.
  ApplyOtherFrequency(text.value_or(""));
}

void LoadRawModel::ApplyOtherFrequency(const std::string& text) {
  if (text.empty()) return;
  const int32_t value =
      editor::core::ToInt32HalfEven(editor::core::LeadingNumber(text).value);
  // Both limits are accepted; a refused value leaves the options and the last entered rate as they
  // were.
  if (value < 1000 || value > 200000) {
    platform::ui::MsgBox("Invalid entry\r\nPlease enter in this range: 1000 ~ 200000 Hz");
    return;
  }
  OtherFreqEntered = value;
  // A rate with its own option selects that one: 22050 gives index 1, while 48000 gives index 3
  // and a caption showing the rate.
  switch (value) {
    case 11025: freqOption = 0; break;
    case 22050: freqOption = 1; break;
    case 44100: freqOption = 2; break;
    default:
      otherOptionCaption = RateCaption(value);
      otherOptionVisible = true;
      freqOption = 3;
  }
}

std::string RateCaption(int32_t rate) {
  return QLocale().toString(rate).toStdString() + " Hz";
}

void LoadRawModel::HelpBtnClick() { platform::help::ShowHelpTopic(platform::help::kTopicLoadRawFrm); }

}  // namespace editor::files
