#include "editor/effectdialogs/ReverbModel.h"

#include "editor/core/base/Settings.h"

namespace editor::effectdialogs {

void ReverbModel::Load() {
  const std::string stored = editor::core::GetIniValue("Effects", "Reverb", "0.3,30");
  const size_t comma = stored.find(',');
  DurTxt = stored.substr(0, comma);
  DensTxt = comma == std::string::npos ? "" : stored.substr(comma + 1);
}

void ReverbModel::Unload() {
  if (OkClicked) editor::core::SetIniValue("Effects", "Reverb", DurTxt + "," + DensTxt);
}

}  // namespace editor::effectdialogs
