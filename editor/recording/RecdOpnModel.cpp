/*
 * Moves the hot-key silence and bookmark options between RecordSettings and the dialog's fields,
 * keeping the second bookmark box off whenever the first one is off.
 */
#include "editor/recording/RecdOpnModel.h"

#include "editor/core/base/Numbers.h"

namespace editor::recording {

void RecdOpnModel::Fill(const RecordSettings& s) {
  for (size_t i = 0; i < 5; ++i) {
    InstSilenChk[i] = s.InsSilen[i];
    InstSilenTxt[i] = SettingFixed2(s.InsSilenVal[i]);
  }
  InstBkMrkChk[0] = s.HotBkMrkB;
  InstBkMrkNEnabled = s.HotBkMrkB;
  InstBkMrkChk[1] = s.HotBkMrkB && s.HotBkMrkN;
  OkClicked = false;
}

void RecdOpnModel::ApplyTo(RecordSettings& s) const {
  for (size_t i = 0; i < 5; ++i) {
    s.InsSilen[i] = InstSilenChk[i];
    // The number is taken without a limit here; ClampHotKeySeconds is applied when the settings
    // are next loaded.
    s.InsSilenVal[i] = static_cast<float>(editor::core::LeadingNumber(InstSilenTxt[i]).value);
  }
  s.HotBkMrkB = InstBkMrkChk[0];
  s.HotBkMrkN = s.HotBkMrkB && InstBkMrkChk[1];
}

void RecdOpnModel::BookmarkKeyToggled() {
  InstBkMrkNEnabled = InstBkMrkChk[0];
  if (!InstBkMrkNEnabled) InstBkMrkChk[1] = false;
}

}  // namespace editor::recording
