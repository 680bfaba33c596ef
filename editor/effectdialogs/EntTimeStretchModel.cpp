#include "editor/effectdialogs/EntTimeStretchModel.h"

namespace editor::effectdialogs {

namespace {
EntTimeStretchModel& Last() {
  static EntTimeStretchModel last;
  return last;
}
}  // namespace

void EntTimeStretchModel::Load() {
  StretchTypeOpn = Last().StretchTypeOpn;
  EnterPerValTxt = Last().EnterPerValTxt;
  MoveAudioChk = Last().MoveAudioChk;
}

void EntTimeStretchModel::Unload() {
  if (!OkClicked) return;
  Last().StretchTypeOpn = StretchTypeOpn;
  Last().EnterPerValTxt = EnterPerValTxt;
  Last().MoveAudioChk = MoveAudioChk;
}

}  // namespace editor::effectdialogs
