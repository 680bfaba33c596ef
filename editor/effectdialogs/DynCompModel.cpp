#include "editor/effectdialogs/DynCompModel.h"

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ValueTexts.h"

namespace editor::effectdialogs {

namespace {
std::string Whole(double v) { return std::to_string(static_cast<int>(v)); }
}  // namespace

void DynCompModel::Load() {
  using editor::core::LeadingNumber;
  using editor::core::RoundHalfEven;
  const auto fields = SplitFields(editor::core::GetIniValue("Effects", "DynamicCE", "0.3,100,3"), 3);
  // The lower bounds of the duration and the target are exclusive here: a stored 0.1 or 10 comes
  // back as its fallback, though the command accepts it.
  const auto duration = static_cast<float>(LeadingNumber(fields[0]).value);
  SampDurTxt = duration > 0.1f && duration <= 4.0f ? SingleBoxText(duration) : "0.3";
  const double target = RoundHalfEven(LeadingNumber(fields[1]).value);
  TargetVolTxt = target > 10 && target <= 200 ? Whole(target) : "100";
  const double cutOff = RoundHalfEven(LeadingNumber(fields[2]).value);
  CutOffVolTxt = cutOff >= 0 && cutOff <= 10 ? Whole(cutOff) : "3";
}

void DynCompModel::Unload() {
  if (!OkClicked) return;
  editor::core::SetIniValue("Effects", "DynamicCE", JoinFields({SampDurTxt, TargetVolTxt, CutOffVolTxt}));
}

}  // namespace editor::effectdialogs
