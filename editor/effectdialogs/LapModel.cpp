/*
 * Restores the two option choices of a dialog from the settings and writes them back. The number
 * of captions sets the limit for each stored option, so the accepted range follows the caption
 * lists.
 */
#include "editor/effectdialogs/LapModel.h"

#include <cmath>
#include <string>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::effectdialogs {

namespace {

int32_t StoredOption(const char* key, int32_t count) {
  const double v = std::nearbyint(editor::core::LeadingNumber(editor::core::GetIniValue("Lap", key, "0")).value);
  // With two options, a stored 1.6 rounds to 2 and falls back to 0.
  return v < 0 || v >= count ? 0 : static_cast<int32_t>(v);
}

}  // namespace

void LapModel::Load() {
  SelcOpn = StoredOption("SelOpn", static_cast<int32_t>(SelcOpnCaptions.size()));
  TransOpn = StoredOption("TransOpn", static_cast<int32_t>(TransOpnCaptions.size()));
  OkClicked = false;
}

void LapModel::Unload() const {
  editor::core::SetIniValue("Lap", "SelOpn", std::to_string(SelcOpn));
  editor::core::SetIniValue("Lap", "TransOpn", std::to_string(TransOpn));
}

}  // namespace editor::effectdialogs
