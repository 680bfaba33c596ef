/*
 * Holds the choices of the new-file dialog and keeps the selected row and the rate text in step.
 * Prepare turns a default format into a row, SelectRow writes that row's rate as text, and the
 * caller reads the fields once OkClicked is set.
 */
#include "editor/files/FileNewModel.h"

#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

namespace editor::files {

namespace {
// Parallel to kCaptions: both must change together. The final -1 only fills the slot, since
// RowData answers for that row from otherRowData_.
constexpr int32_t kRates[FileNewModel::kRowCount] = {11025, 22050, 44100, 8000,  12000,
                                                     16000, 24000, 32000, 48000, -1};
constexpr const char* kCaptions[FileNewModel::kRowCount] = {
    "11025 Hz", "22050 Hz", "44100 Hz", "8000 Hz",  "12000 Hz",
    "16000 Hz", "24000 Hz", "32000 Hz", "48000 Hz", "Other Hz"};
}  // namespace

const char* FileNewModel::RowCaption(int32_t row) {
  return row >= 0 && row < kRowCount ? kCaptions[row] : "";
}

int32_t FileNewModel::RowData(int32_t row) const {
  if (row == kOtherRow) return otherRowData_;
  return row >= 0 && row < kRowCount ? kRates[row] : -1;
}

void FileNewModel::Prepare(int32_t rate, int32_t channels, int32_t bits) {
  DurationTxt = "00:10";
  Stereo = channels == 2;
  Bits8 = bits == 8;
  // Drops a rate left by an earlier Prepare, so the other row asks for a value again.
  otherRowData_ = -1;
  for (int32_t row = 0; row < kOtherRow; ++row)
    if (kRates[row] == rate) {
      SelectRow(row);
      return;
    }
  // Must precede SelectRow, which reads it through RowData: 96000 has no row, so row 9 is selected
  // and the text becomes "96000".
  otherRowData_ = rate;
  SelectRow(kOtherRow);
}

void FileNewModel::SelectRow(int32_t row) {
  // An invalid row leaves both selection and text as they were.
  if (row < 0 || row >= kRowCount) return;
  selectedRow_ = row;
  const int32_t data = RowData(row);
  UserSampleRateTxt = data == -1 ? "Enter value here" : std::to_string(data);
}

void FileNewModel::HelpBtnClick() { platform::help::ShowHelpTopic(platform::help::kTopicFileNewFrm); }

namespace {
class CancelledFileNew final : public FileNewDialog {
 public:
  void ShowModal(FileNewModel& model) override { model.CancelBtnClick(); }
};
}  // namespace

std::unique_ptr<FileNewDialog> FileNewDialog::MakeDefault() { return std::make_unique<CancelledFileNew>(); }

}  // namespace editor::files
