#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/equalizer/EqualizerModel.h"

namespace editor::equalizer {

// The equalizer's preset list without a window: the nine built-in curves, then the saved sets in
// slot order. Choosing, saving and deleting change the model's curve; the window mirrors Names
// and SelectedIndex in its list box and redraws when an operation answers true.
class EqualizerPresetList {
 public:
  explicit EqualizerPresetList(EqualizerModel& model) : model_(model) {}

  std::vector<std::string> Names;
  std::vector<std::string> SavedSetNames;
  std::vector<int32_t> SavedSetNumbers;  // the slot of each saved set, in list order
  int32_t SelectedIndex = 0;
  bool IsDeleteDisabled = true;  // a built-in preset is selected

  // Rebuilds the list from the settings; the selection stays (the list box clamps it).
  void FillPresetList();
  // Loads the selected entry into the curve. True when the dialog is to be refreshed (band
  // count, frequencies, full redraw, previews stale); a saved set that cannot be read answers
  // false or, with a count outside 2..50, true without a change.
  bool ApplyPreset();
  // Asks a name (again after a refused one) and stores the curve in the first free slot, then
  // selects and applies it. False when nothing was saved (all slots taken, cancelled, empty).
  bool SaveNamedSet();
  // Frees the selected saved set's slot and selects " Default" (every gain 0). False with a
  // built-in preset selected.
  bool DeleteNamedSet();

 private:
  void SetDeleteState();
  EqualizerModel& model_;
};

}  // namespace editor::equalizer
