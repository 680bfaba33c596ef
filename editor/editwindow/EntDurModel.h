#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace editor::editwindow {

// A duration text and its sample count kept in step through a sampling rate, with the two guard
// flags of the value dialogs: samples = nearbyint(TimeTextToSeconds(text) × rate) in 64 bits,
// written only when it fits 32 bits ("Overflow" otherwise, both texts kept).
struct DurationSamples {
  std::string Dur;  // "h:mm:ss", or whole seconds after a change of the duration box
  std::string Smp;  // the sample count, the value the callers read
  // A new duration text: unless Samp (WaiteForUpdateSamp) is set, the sample text follows.
  // The failure's description, or empty.
  std::string SetDur(const std::string& text, int32_t rate, bool& durFlag, bool& sampFlag);
  // A new sample text: unless DurFlag (WaiteForUpdateDur) is set, a non-empty one sets the
  // duration text; the seconds the duration box is to show, when it followed.
  std::optional<float> SetSmp(const std::string& text, int32_t rate, bool& durFlag, bool& sampFlag);
};

// The length dialog: a length entered as a duration or as a number of samples, kept in step
// through the file's sampling rate. The caller sets the caption, the prompt, the present size and
// both entries (EnterBoth), shows it and reads OkClicked and EnterSmpTxt: OK with no edit returns
// the caller's value exactly.
class EntDurModel {
 public:
  std::string Caption;
  std::string PromptLbl;
  std::string RefSizeLbl = "Current File Size:";
  std::string CurSizeDurLbl;  // "h:mm:ss"
  std::string CurSizeSmpLbl;  // samples
  int32_t Rate = 44100;       // the file's sampling rate
  bool WaiteForUpdateDur = false;
  bool WaiteForUpdateSamp = false;
  bool OkClicked = false;

  const std::string& EnterDurTxt() const { return value_.Dur; }
  const std::string& EnterSmpTxt() const { return value_.Smp; }
  // A new duration text: unless WaiteForUpdateSamp, the sample text follows (seconds × rate).
  // The failure's description ("Overflow"), or empty.
  std::string SetEnterDurTxt(const std::string& text) {
    return value_.SetDur(text, Rate, WaiteForUpdateDur, WaiteForUpdateSamp);
  }
  // A new sample text: unless WaiteForUpdateDur, a non-empty one sets the duration text; the
  // seconds for the duration box then.
  std::optional<float> SetEnterSmpTxt(const std::string& text) {
    return value_.SetSmp(text, Rate, WaiteForUpdateDur, WaiteForUpdateSamp);
  }
  // Sets both entries to the caller's value, Duration and Samples as they stand: written with the
  // two flags held, so neither follows the other.
  void EnterBoth(const std::string& duration, const std::string& samples) {
    WaiteForUpdateDur = WaiteForUpdateSamp = true;
    SetEnterDurTxt(duration);
    SetEnterSmpTxt(samples);
    WaiteForUpdateDur = WaiteForUpdateSamp = false;
  }
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }

 private:
  DurationSamples value_;
};

// Sets the current file's length from the length dialog: a shorter length cuts the end, a longer
// one appends silence; one undo step "Change Size". Cancel, a value below 1 and the present length
// change nothing.
void ChangeSizeCommand();

}  // namespace editor::editwindow
