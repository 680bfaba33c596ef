#pragma once
#include <cstdint>
#include <string>

namespace editor::editwindow {

// The length dialog: a length entered as a duration or as a number of samples, kept in step
// through the file's sampling rate. The caller sets the caption, the prompt, the present size and
// both entries (with the two WaiteForUpdate flags held true while it writes), shows it and reads
// OkClicked and EnterSmpTxt.
class EntDurModel {
 public:
  std::string Caption;
  std::string PromptLbl;
  std::string CurSizeDurLbl;  // "h:mm:ss"
  std::string CurSizeSmpLbl;  // samples
  int32_t Rate = 44100;       // the file's sampling rate
  bool WaiteForUpdateDur = false;
  bool WaiteForUpdateSamp = false;
  bool OkClicked = false;

  const std::string& EnterDurTxt() const { return enterDurTxt_; }
  const std::string& EnterSmpTxt() const { return enterSmpTxt_; }
  // A new duration text: unless WaiteForUpdateSamp, the sample text follows (seconds × rate).
  void SetEnterDurTxt(const std::string& text);
  // A new sample text: unless WaiteForUpdateDur, a non-empty one sets the duration text.
  void SetEnterSmpTxt(const std::string& text);
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }

 private:
  std::string enterDurTxt_;
  std::string enterSmpTxt_;
};

// Sets the current file's length from the length dialog: a shorter length cuts the end, a longer
// one appends silence; one undo step "Change Size". Cancel, a value below 1 and the present length
// change nothing.
void ChangeSizeCommand();

}  // namespace editor::editwindow
