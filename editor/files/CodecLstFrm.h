#pragma once
#include <cstdint>
#include <string>

namespace editor::files {

// The table of registered WAVE format tags, looked up to name the format of a WAV file that could
// not be decoded. Holds no window: the table is text, as the form's text box held it.
class CodecLstFrm {
 public:
  // "[Codec]" and one line per tag, each ended by CR LF.
  static const char* const kCodecTxt;

  // The four texts of Tag's line (key "Tag" + the tag as a signed decimal number, matched
  // exactly): the hexadecimal text, the symbolic name, the company and the description. Empty
  // texts become "????" (the first) and "Unknown" (the others).
  static void GetCodedInfo(int16_t formatTagNo, std::string& formatTagTx4,
                           std::string& formatTagTxLong, std::string& companyName,
                           std::string& codecDesc);
};

}  // namespace editor::files
