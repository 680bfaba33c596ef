#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace editor::files {

// The state of the new-file dialog " Create New Wave File": a list of sampling rates whose
// choice writes the rate text, the rate and duration texts, channels and resolution. The window
// (ui/) shows and edits it; the new-file command presets it, shows it and reads it.
class FileNewModel {
 public:
  static constexpr const char* kCaption = " Create New Wave File";
  static constexpr int32_t kRowCount = 10;
  static constexpr int32_t kOtherRow = 9;

  bool OkClicked = false;
  std::string UserSampleRateTxt;
  std::string DurationTxt = "00:10";
  bool Stereo = true;
  bool Bits8 = false;

  // Row captions ("11025 Hz" ... "Other Hz") and their rates (the other row's -1, or a default
  // rate that has no row of its own).
  static const char* RowCaption(int32_t row);
  int32_t RowData(int32_t row) const;
  int32_t SelectedRow() const { return selectedRow_; }

  // Presets the dialog from a default format: duration "00:10", channels, bits and the row of
  // Rate (or the other row carrying Rate).
  void Prepare(int32_t rate, int32_t channels, int32_t bits);
  // Selects Row and writes its rate into UserSampleRateTxt ("Enter value here" for -1).
  void SelectRow(int32_t row);

  void OKBtnClick() { OkClicked = true; }
  void CancelBtnClick() { OkClicked = false; }
  void HelpBtnClick();

 private:
  int32_t otherRowData_ = -1;
  int32_t selectedRow_ = 2;
};

// Shows the dialog modally over its model; returns when it is hidden.
class FileNewDialog {
 public:
  virtual ~FileNewDialog() = default;
  virtual void ShowModal(FileNewModel& model) = 0;
  // Without a window: cancelled.
  static std::unique_ptr<FileNewDialog> MakeDefault();
};
using FileNewDialogs = platform::ui::Service<FileNewDialog>;

}  // namespace editor::files
