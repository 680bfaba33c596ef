/*
 * Looks up a format tag by scanning the CR LF lines of kCodecTxt from the top and splitting the
 * first matching line into four texts.
 */
#include "editor/files/CodecLstFrm.h"

#include <string_view>

namespace editor::files {

void CodecLstFrm::GetCodedInfo(int16_t formatTagNo, std::string& formatTagTx4,
                               std::string& formatTagTxLong, std::string& companyName,
                               std::string& codecDesc) {
  formatTagTx4.clear();
  formatTagTxLong.clear();
  companyName.clear();
  codecDesc.clear();
  // The tag is signed, so 0xFFFE is looked up as "Tag-2".
  const std::string key = "Tag" + std::to_string(formatTagNo);
  std::string_view text(kCodecTxt);
  while (!text.empty()) {
    const size_t eol = text.find("\r\n");
    const std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 2);
    const size_t eq = line.find('=');
    // The "[Codec]" line has no '=' and is passed over here.
    if (eq == std::string_view::npos || line.substr(0, eq) != key) continue;
    std::string_view value = line.substr(eq + 1);
    // A second '=' ends the value; what follows it is dropped.
    value = value.substr(0, value.find('='));
    std::string* fields[] = {&formatTagTx4, &formatTagTxLong, &companyName, &codecDesc};
    for (std::string* field : fields) {
      const size_t bar = value.find('|');
      *field = std::string(value.substr(0, bar));
      // With fewer than four parts the remaining texts stay empty: "a|b" fills two, and the last
      // two become "Unknown" below.
      if (bar == std::string_view::npos) break;
      value = value.substr(bar + 1);
    }
    break;
  }
  if (formatTagTx4.empty()) formatTagTx4 = "????";
  for (std::string* s : {&formatTagTxLong, &companyName, &codecDesc}) {
    if (s->empty()) *s = "Unknown";
  }
}

}  // namespace editor::files
