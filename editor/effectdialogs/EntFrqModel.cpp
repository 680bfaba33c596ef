/*
 * Keeps the second frequency text equal to the first while the two-values check is clear, so that
 * both texts can be read in either state.
 */
#include "editor/effectdialogs/EntFrqModel.h"

namespace editor::effectdialogs {

void EntFrqModel::SetUseTwo(int32_t value) {
  UseTwoChk = value == 1 ? 1 : 0;
  if (!SecondEnabled()) EnterFrqTxt[2] = EnterFrqTxt[1];
}

void EntFrqModel::SetFirstText(const std::string& text) {
  EnterFrqTxt[1] = text;
  if (!SecondEnabled()) EnterFrqTxt[2] = text;
}

void EntFrqModel::SetSecondText(const std::string& text) {
  if (SecondEnabled()) EnterFrqTxt[2] = text;
}

}  // namespace editor::effectdialogs
