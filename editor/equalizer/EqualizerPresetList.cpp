/*
 * Turns a position in the preset list into a change of the model's curve and keeps the list in
 * step with the stored sets. Positions below kBuiltInPresetCount pick a built-in curve; from there
 * on, the position minus that count indexes SavedSetNumbers, which gives the slot to read. Saving
 * and deleting write a slot, rebuild the list with FillPresetList and then load the newly selected
 * entry through ApplyPreset. FillPresetList must have run before a saved set can be chosen.
 */
#include "editor/equalizer/EqualizerPresetList.h"

#include <algorithm>

#include "editor/controls/TextQuestion.h"
#include "editor/equalizer/EqualizerPresets.h"
#include "platform/ui/Messages.h"

namespace editor::equalizer {

namespace {

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void EqualizerPresetList::SetDeleteState() { IsDeleteDisabled = SelectedIndex < kBuiltInPresetCount; }

void EqualizerPresetList::FillPresetList() {
  Names.clear();
  for (const EqPreset& p : EqPresets()) Names.emplace_back(p.Name);
  SetDeleteState();
  SavedSetNames.clear();
  SavedSetNumbers.clear();
  for (const SavedSet& s : ReadSavedSets()) {
    SavedSetNames.push_back(s.Name);
    SavedSetNumbers.push_back(s.Slot);
    Names.push_back(s.Name);
  }
}

bool EqualizerPresetList::ApplyPreset() {
  SetDeleteState();
  if (SelectedIndex == 0) {
    std::fill(model_.Gains.begin(), model_.Gains.end(), 0);
  } else if (SelectedIndex < kBuiltInPresetCount) {
    model_.Gains = EqPresets()[static_cast<size_t>(SelectedIndex)].Gains;
  } else {
    const size_t at = static_cast<size_t>(SelectedIndex - kBuiltInPresetCount);
    if (at >= SavedSetNumbers.size()) return false;
    // Reading into a local list leaves the model's curve as it was unless the whole set was
    // usable.
    std::vector<int32_t> gains;
    switch (ReadSetCurve(ReadNamedSet(SavedSetNumbers[at]), gains)) {
      case SetReading::Unusable:
        return false;
      case SetReading::Curve:
        model_.Gains = gains;
        break;
      case SetReading::Free:
      case SetReading::BadCount:
        break;
    }
  }
  model_.ComputeBandFrequencies();
  return true;
}

bool EqualizerPresetList::SaveNamedSet() {
  const int32_t slot = FirstFreeSlot();
  if (slot == 0) {
    platform::ui::MsgBox(kSetsFullMessage);
    return false;
  }
  for (;;) {
    const auto answer = editor::controls::AskText(kSaveTitle, kSavePrompt, "");
    if (!answer) return false;
    const std::string name = Trimmed(*answer);
    if (name.empty()) return false;
    if (!IsValidSetName(name)) {
      platform::ui::MsgBox(kBadNameMessage);
      continue;
    }
    if (std::find(SavedSetNames.begin(), SavedSetNames.end(), name) != SavedSetNames.end()) {
      platform::ui::MsgBox(kNameTakenMessage);
      continue;
    }
    WriteNamedSet(slot, FormatNamedSet(name, model_.Gains));
    FillPresetList();
    // The list is in slot order, so the new set's place is the number of used slots below it. With
    // slots 1 and 3 used, the set goes to slot 2, lower is 1 and the selection becomes 9 + 1 = 10.
    const auto lower = std::count_if(SavedSetNumbers.begin(), SavedSetNumbers.end(), [&](int32_t k) { return k < slot; });
    SelectedIndex = kBuiltInPresetCount + static_cast<int32_t>(lower);
    ApplyPreset();
    return true;
  }
}

bool EqualizerPresetList::DeleteNamedSet() {
  if (IsDeleteDisabled) return false;
  const size_t at = static_cast<size_t>(SelectedIndex - kBuiltInPresetCount);
  if (SelectedIndex >= kBuiltInPresetCount && at < SavedSetNumbers.size()) WriteNamedSet(SavedSetNumbers[at], "-");
  // The selection moves first because FillPresetList derives the delete state from it.
  SelectedIndex = 0;
  FillPresetList();
  ApplyPreset();
  return true;
}

}  // namespace editor::equalizer
