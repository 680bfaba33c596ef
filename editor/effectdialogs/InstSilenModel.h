#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace editor::effectdialogs {

// The insert-silence dialog: the silence as a duration and in samples, the repeat check, the
// repeat interval (duration and samples) and the repeat count, over the file's length. The
// command fills the texts (both flags set meanwhile) and reads EnterSmpTxt, RepeatChk,
// RepeatSmpTxt and RepeatTimesTxt after OK.
//
// EnterDurTxt and RepeatDurTxt hold "h:mm:ss" as the command writes them, or plain decimal
// seconds once the user changed a duration box ("90"). Each duration text and its sample text
// follow each other through Rate: a duration change fills the samples unless WaiteForUpdateDur is
// set, a sample change fills the duration unless WaiteForUpdateSamp is set.
struct InstSilenModel {
  int32_t Rate = 44100;
  std::string CurSizeDurLbl, CurSizeSmpLbl;
  std::string EnterDurTxt, EnterSmpTxt, RepeatDurTxt, RepeatSmpTxt, RepeatTimesTxt;
  int32_t RepeatChk = 0;  // 1 ticked: the interval and the count are enabled
  bool WaiteForUpdateDur = false;
  bool WaiteForUpdateSamp = false;
  bool OkClicked = false;

  // What a change of one text did to its partner.
  struct Followed {
    // The failure's description when the pair could not be kept in step ("Overflow": a sample
    // count past the 32-bit range); the partner then keeps its value.
    std::string Fault;
    // After a sample change: the seconds (single precision) the duration box is to show.
    std::optional<float> Seconds;
  };

  // The file's length in the two labels.
  void ShowLength(int64_t samples);
  // Fills a duration text and its sample text with a count of samples, both flags set meanwhile.
  void FillSilence(int64_t samples);
  void FillRepeat(int64_t samples);
  // A text changed (typed, or a duration box changed by the user and written as seconds).
  Followed SetEnterDur(const std::string& text);
  Followed SetEnterSmp(const std::string& text);
  Followed SetRepeatDur(const std::string& text);
  Followed SetRepeatSmp(const std::string& text);
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }

 private:
  Followed DurationChanged(std::string& dur, std::string& smp, const std::string& text);
  Followed SamplesChanged(std::string& dur, std::string& smp, const std::string& text);
  void Pair(std::string& dur, std::string& smp, int64_t samples);
};

}  // namespace editor::effectdialogs
