/*
 * Carries six numbers and a style choice between the settings and a dialog's text boxes, and
 * judges what is typed there. A Box value serves as the index into both the key table and the list
 * of text members, so those two must keep the order of the enum. Load fills the texts and selects
 * the style. Warning and LeaveFault then judge the text passed to them under the selected style
 * without changing anything, and Unload takes the numbers back out of the texts after OK.
 */
#include "editor/effectdialogs/DelSilenModel.h"

#include <cmath>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ValueTexts.h"

namespace editor::effectdialogs {

namespace {

struct Key {
  const char* Name;
  const char* Default;
  // Fallback replaces a stored number outside Low..High, while Default stands in for a missing
  // key, so the two can differ: a missing SilenMaxDur gives 100, a stored 200 gives 60.
  double Low, High, Fallback;
  int Decimals;  // 2: "0.00"; 3: "0.00#"
};
// In the order of DelSilenModel::Box.
const Key kKeys[DelSilenModel::kBoxes] = {{"SilenceVol", "1", 0, 100, 1, 2},    {"SilenceDur", "0.1", 0.005, 100, 0.1, 3},
                                          {"SilenBalDur", "1", 0, 100, 1, 2},   {"SilenBalPer", "30", 0, 100, 30, 2},
                                          {"SilenMinDur", "0", 0, 100, 0, 2},   {"SilenMaxDur", "100", 0.025, 100, 60, 2}};

double Number(const std::string& text) { return editor::core::LeadingNumber(text).value; }

// "0.00" or "0.00#" with display rounding.
std::string Shown(double value, int decimals) {
  std::string text = editor::core::FormatFixed(value, decimals);
  // Only one zero is dropped, which keeps at least two decimals: 0.1 is formatted "0.100" and
  // shown as "0.10", while "0.005" stays whole.
  if (decimals == 3 && text.size() > 1 && text.back() == '0') text.pop_back();
  return text;
}

// The style a box belongs to (0: both).
int32_t StyleOf(DelSilenModel::Box box) {
  switch (box) {
    case DelSilenModel::BalDur:
      return 1;
    case DelSilenModel::BalPer:
    case DelSilenModel::BalMinDur:
    case DelSilenModel::BalMaxDur:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

std::string& DelSilenModel::Text(Box box) {
  // The index is not checked, so box must be below kBoxes.
  std::string* texts[kBoxes] = {&VolTxt, &DurTxt, &BalDurTxt, &BalPerTxt, &BalMinDurTxt, &BalMaxDurTxt};
  return *texts[box];
}

void DelSilenModel::SelectStyle(int32_t style) {
  SilenDelStyl = style == 2 ? 2 : 1;
  DetStylOpn = {false, SilenDelStyl == 1, SilenDelStyl == 2};
}

void DelSilenModel::Load() {
  for (int b = 0; b < kBoxes; ++b) {
    const Key& k = kKeys[b];
    double v = Number(editor::core::GetIniValue("General", k.Name, k.Default));
    if (!(v >= k.Low && v <= k.High)) v = k.Fallback;
    Text(static_cast<Box>(b)) = Shown(v, k.Decimals);
  }
  // Rounding comes before the comparison, so a stored 1.8 selects style 2, while 3 gives style 1.
  const double style = std::nearbyint(Number(editor::core::GetIniValue("General", "SilenDelSty", "1")));
  SelectStyle(style == 2 ? 2 : 1);
}

void DelSilenModel::Unload() {
  if (!OkClicked) return;
  // The boxes of the unselected style are stored too, and the shown text is the source: a setting
  // of 0.127 loaded as "0.13" goes back as 0.13.
  for (int b = 0; b < kBoxes; ++b)
    editor::core::SetIniValue("General", kKeys[b].Name, SettingNumberText(Number(Text(static_cast<Box>(b)))));
  editor::core::SetIniValue("General", "SilenDelSty", SilenDelStyl == 2 ? "2" : "1");
}

std::optional<bool> DelSilenModel::Warning(Box box, const std::string& text) const {
  const int32_t style = StyleOf(box);
  if (style != 0 && style != SilenDelStyl) return std::nullopt;
  const double v = Number(text);
  switch (box) {
    case Vol:
    case BalPer:
      return v < 0 || v >= 100;
    case Dur:
      return v <= 0.005;
    case BalDur:
      return v < 0;
    case BalMinDur:
      return v < 0 || v > 100;
    case BalMaxDur:
      return v < 0.025 || v > 100;
    default:
      return false;
  }
}

// More lenient than Warning at two edges: a duration of exactly 0.005, or in style 2 a maximum of
// 0.01, lights its label, yet the focus may leave.
std::string DelSilenModel::LeaveFault(Box box, const std::string& text) const {
  const int32_t style = StyleOf(box);
  if (style != 0 && style != SilenDelStyl) return "";
  const double v = Number(text);
  switch (box) {
    case Vol:
      return v < 0 || v >= 100 ? "Volume threshold is not valid" : "";
    case Dur:
      return v < 0.005 ? "Duration threshold is too small.\n(minimum is 0.005)" : "";
    case BalDur:
      return v < 0 ? "Balance duration invalid" : "";
    case BalPer:
      return v < 0 || v >= 100 ? "Balance duration % invalid" : "";
    case BalMinDur:
      return v < 0 || v > 100 ? "Balance Min. duration invalid" : "";
    case BalMaxDur:
      return v < 0 || v > 100 ? "Balance Max. duration invalid" : "";
    default:
      return "";
  }
}

const char* DelSilenModel::WarningText(Box box) {
  switch (box) {
    case Vol:
      return "Volume should be in the range of 0~99%";
    case Dur:
      return "Too small duration may delete  part of pure low frequency sound";
    case BalDur:
    case BalPer:
      return "Invalid duration";
    case BalMinDur:
      return "Min. Invalid";
    case BalMaxDur:
      return "Max. Invalid";
    default:
      return "";
  }
}

}  // namespace editor::effectdialogs
