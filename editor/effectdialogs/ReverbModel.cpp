#include "editor/effectdialogs/ReverbModel.h"

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ValueTexts.h"

namespace editor::effectdialogs {

void ReverbModel::Load() {
  const auto fields = SplitFields(editor::core::GetIniValue("Effects", "Reverb", "0.3,30"), 2);
  const auto duration = static_cast<float>(editor::core::LeadingNumber(fields[0]).value);
  // The lower bound is exclusive: a stored 0.005 comes back as "0.3", though the command takes it.
  DurTxt = duration > 0.005f && duration <= 2.0f ? SingleBoxText(duration) : "0.3";
  const double density = editor::core::RoundHalfEven(editor::core::LeadingNumber(fields[1]).value);
  DensTxt = density >= 1 && density <= 100 ? std::to_string(static_cast<int>(density)) : "30";
}

void ReverbModel::Unload() {
  if (OkClicked) editor::core::SetIniValue("Effects", "Reverb", JoinFields({DurTxt, DensTxt}));
}

}  // namespace editor::effectdialogs
