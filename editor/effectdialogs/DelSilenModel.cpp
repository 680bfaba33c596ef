#include "editor/effectdialogs/DelSilenModel.h"

#include <cmath>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::effectdialogs {

namespace {

struct Key {
  const char* Name;
  const char* Default;
  std::string DelSilenModel::*Text;
};
const Key kKeys[] = {{"SilenceVol", "1", &DelSilenModel::VolTxt},         {"SilenceDur", "0.1", &DelSilenModel::DurTxt},
                     {"SilenBalDur", "1", &DelSilenModel::BalDurTxt},     {"SilenBalPer", "30", &DelSilenModel::BalPerTxt},
                     {"SilenMinDur", "0", &DelSilenModel::BalMinDurTxt}, {"SilenMaxDur", "100", &DelSilenModel::BalMaxDurTxt}};

}  // namespace

void DelSilenModel::Load() {
  for (const auto& k : kKeys) this->*k.Text = editor::core::GetIniValue("General", k.Name, k.Default);
  const double style = editor::core::LeadingNumber(editor::core::GetIniValue("General", "SilenDelSty", "1")).value;
  SilenDelStyl = std::nearbyint(style) == 2 ? 2 : 1;
}

void DelSilenModel::Unload() {
  if (!OkClicked) return;
  for (const auto& k : kKeys) editor::core::SetIniValue("General", k.Name, this->*k.Text);
  editor::core::SetIniValue("General", "SilenDelSty", std::to_string(SilenDelStyl));
}

}  // namespace editor::effectdialogs
