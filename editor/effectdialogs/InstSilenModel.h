#pragma once
#include <cstdint>
#include <string>

namespace editor::effectdialogs {

// The insert-silence dialog: the silence as a duration (h:mm:ss) and in samples, the repeat check,
// the repeat interval (duration and samples) and the repeat count, over the file's length. Each
// duration box and its sample box follow each other through the rate, unless the flag of the box
// to be filled (WaiteForUpdateDur, WaiteForUpdateSamp) is set, as it is while the command fills
// both.
struct InstSilenModel {
  int32_t Rate = 44100;
  std::string CurSizeDurLbl, CurSizeSmpLbl;
  std::string EnterDurTxt, EnterSmpTxt, RepeatDurTxt, RepeatSmpTxt, RepeatTimesTxt;
  int32_t RepeatChk = 0;  // 1 ticked
  bool WaiteForUpdateDur = false;
  bool WaiteForUpdateSamp = false;
  bool OkClicked = false;

  // The file's length in the two labels.
  void ShowLength(int64_t samples);
  // Fills a duration box and its sample box with a count of samples, the flags set meanwhile.
  void FillSilence(int64_t samples);
  void FillRepeat(int64_t samples);
  // Typing into a box: the other box of its pair follows unless its flag is set.
  void SetEnterDur(const std::string& text);
  void SetEnterSmp(const std::string& text);
  void SetRepeatDur(const std::string& text);
  void SetRepeatSmp(const std::string& text);
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }

 private:
  void Pair(std::string& dur, std::string& smp, int64_t samples);
};

}  // namespace editor::effectdialogs
