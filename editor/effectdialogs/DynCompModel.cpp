#include "editor/effectdialogs/DynCompModel.h"

#include <vector>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::effectdialogs {

namespace {

struct Field {
  std::string DynCompModel::*Text;
  const char* Default;
  double Min, Max;
};
const Field kFields[] = {{&DynCompModel::SampDurTxt, "0.3", 0.1, 4.0},
                         {&DynCompModel::TargetVolTxt, "100", 10, 200},
                         {&DynCompModel::CutOffVolTxt, "3", 0, 10}};

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts{""};
  for (char c : text) {
    if (c == ',') parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

}  // namespace

void DynCompModel::Load() {
  const auto parts = Split(editor::core::GetIniValue("Effects", "DynamicCE", "0.3,100,3"));
  for (size_t i = 0; i < std::size(kFields); ++i) {
    const Field& f = kFields[i];
    const std::string part = i < parts.size() ? parts[i] : "";
    const bool number = editor::core::IsWholeNumber(part);
    const double v = editor::core::LeadingNumber(part).value;
    this->*f.Text = number && v >= f.Min && v <= f.Max ? part : f.Default;
  }
}

void DynCompModel::Unload() {
  if (!OkClicked) return;
  editor::core::SetIniValue("Effects", "DynamicCE", SampDurTxt + "," + TargetVolTxt + "," + CutOffVolTxt);
}

}  // namespace editor::effectdialogs
