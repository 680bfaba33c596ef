/*
 * Keeps the selections behind the two WMA dialogs and turns clicks into flags and rates that the
 * export code reads after ShowModal returns. The profile model is one shared object, while the
 * bit-rate model is filled by its caller and must go through InitilizeForm before clicks mean
 * anything. The default dialogs answer as if cancelled.
 */
#include "editor/files/WmaModels.h"

#include "platform/help/Help.h"

namespace editor::files {
namespace {

class CancelledProfile final : public WmaProfileDialog {
 public:
  // Clears the flag explicitly because the shared model may still hold true from an earlier OK.
  void ShowModal(WmaProfileModel& model) override { model.Ok_Clicked = false; }
};

class CancelledParam final : public WmaParamDialog {
 public:
  void ShowModal(WmaParamModel& model) override { model.OkClicked = false; }
};

}  // namespace

std::unique_ptr<WmaProfileDialog> WmaProfileDialog::MakeDefault() { return std::make_unique<CancelledProfile>(); }
std::unique_ptr<WmaParamDialog> WmaParamDialog::MakeDefault() { return std::make_unique<CancelledParam>(); }

const std::vector<std::string>& WmaProfileModel::Profiles() {
  // Reordering or inserting rows changes which profile a selection requests from the converter.
  static const std::vector<std::string> rows = {
      "FM Radio Stereo, 28.8 Kbps",      "FM Radio Stereo, 32 Kbps",        "Near CD quality, 48 Kbps",
      "CD quality, 64 Kbps",             "Better than CD quality, 96 Kbps", "Better than CD quality, 128 Kbps",
  };
  return rows;
}

WmaProfileModel& WmaProfileModel::Instance() {
  static WmaProfileModel model;
  return model;
}

// A row outside the list, such as -1, keeps the previous selection. The click changes the shared
// model at once, so a later Cancel does not undo it.
void WmaProfileModel::ListClick(int32_t row) {
  if (row >= 0 && row < static_cast<int32_t>(Profiles().size())) selectedRow = row;
}

void WmaProfileModel::OkBtnClick() {
  Visible = false;
  Ok_Clicked = true;
}

void WmaProfileModel::CancelBtnClick() {
  Visible = false;
  Ok_Clicked = false;
}

void WmaProfileModel::HelpBtnClick() { platform::help::ShowHelpTopic(kHelpTopic); }

// Needs an exact match of channels and rate: mono at 48000 has no row and gives an empty list.
// InitilizeForm falls back to the first entry, so the order within a row matters.
std::vector<int32_t> WmaParamModel::BitRatesFor(int32_t channels, int32_t rate) {
  struct Row { int32_t channels, rate; std::vector<int32_t> kbps; };
  static const Row kTable[] = {
      {1, 8000, {8, 6, 5}},        {1, 11025, {10, 8}},          {1, 16000, {16, 12, 10}},
      {1, 22050, {20, 16}},        {1, 32000, {20}},             {1, 44100, {48, 32}},
      {2, 8000, {12}},             {2, 16000, {20, 16}},         {2, 22050, {32, 22, 20}},
      {2, 32000, {48, 40, 32}},    {2, 44100, {192, 160, 128, 96, 80, 64, 48, 32}},
      {2, 48000, {192, 160, 128}},
  };
  for (const auto& r : kTable)
    if (r.channels == channels && r.rate == rate) return r.kbps;
  return {};
}

void WmaParamModel::InitilizeForm() {
  CurFreqLbl = "Current Sampling rate: " + std::to_string(CurrentFreq);
  CurChnLbl = std::string("Current Channel: ") + (CurrentChannel == 1 ? "Mono" : "Stereo");
  rows.clear();
  itemData.clear();
  selectedRow = -1;
  for (int32_t kbps : BitRatesFor(CurrentChannel, CurrentFreq)) {
    rows.push_back(std::to_string(kbps * 1000) + " bps (" + std::to_string(kbps) + " kbps)");
    itemData.push_back(kbps * 1000);
  }
  // With no rates to offer, selectedRow stays -1 and CurrentBitRate keeps the caller's value.
  if (itemData.empty()) return;
  for (size_t i = 0; i < itemData.size(); ++i)
    if (itemData[i] == CurrentBitRate) selectedRow = static_cast<int32_t>(i);
  // The wanted rate is not offered, so the first one replaces it: 128000 for stereo at 22050
  // becomes 32000, row 0.
  if (selectedRow < 0) {
    selectedRow = 0;
    CurrentBitRate = itemData[0];
  }
}

// Moves only the selection; CurrentBitRate follows in OkBtnClick, so cancelling leaves it alone.
void WmaParamModel::ListClick(int32_t row) {
  if (row >= 0 && row < static_cast<int32_t>(itemData.size())) selectedRow = row;
}

void WmaParamModel::OkBtnClick() {
  // The test guards the index, since selectedRow is -1 when the list is empty.
  if (selectedRow >= 0) CurrentBitRate = itemData[static_cast<size_t>(selectedRow)];
  OkClicked = true;
  Visible = false;
}

void WmaParamModel::CancelBtnClick() {
  Visible = false;
  OkClicked = false;
}

void WmaParamModel::HelpBtnClick() { platform::help::ShowHelpTopic(kHelpTopic); }

}  // namespace editor::files
