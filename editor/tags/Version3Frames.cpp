/*
 * Rewrites UTF-8 tag payloads for a version 3 tag and reduces a recording time to its year.
 * Version3Payload picks the layout by frame name, converts its strings through Utf8ToUtf16Bom and
 * changes the leading encoding byte to match, while bytes that are not text are copied. A "WXXX"
 * or "APIC" payload without the terminators its layout needs comes back unchanged.
 */
#include "editor/tags/Version3Frames.h"

#include <cctype>
#include <string_view>

#include "editor/tags/TagText.h"

namespace editor::tags {
namespace {

constexpr char kUtf8 = '\x03';
constexpr char kUtf16Bom = '\x01';

// UTF-8 bytes From to the payload's end, as NUL-terminated strings, in UTF-16 with a mark each.
std::string ConvertStrings(std::string_view rest, size_t strings) {
  std::string out;
  for (size_t n = 0; n < strings && !rest.empty(); ++n) {
    // The last string takes all remaining bytes, so a NUL inside it stays a character; earlier
    // ones end at the first NUL. "a", NUL, "b" as two strings gives FF FE 61 00, 00 00, FF FE 62
    // 00.
    const size_t end = n + 1 == strings ? rest.size() : rest.find('\0');
    const std::string_view piece = rest.substr(0, end);
    out += Utf8ToUtf16Bom(piece);
    if (end == std::string_view::npos || end >= rest.size()) break;
    out.append(2, '\0');  // the string's terminator
    rest.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace

std::string Version3Payload(const std::string& frame, const std::string& payload) {
  if (payload.empty() || payload[0] != kUtf8) return payload;
  const std::string_view p(payload);
  if (frame.size() == 4 && frame[0] == 'T') {
    // Every NUL-separated value of a text frame, each with its mark.
    std::string out(1, kUtf16Bom);
    std::string_view rest = p.substr(1);
    for (;;) {
      const size_t end = rest.find('\0');
      out += Utf8ToUtf16Bom(rest.substr(0, end));
      if (end == std::string_view::npos) break;
      out.append(2, '\0');
      rest.remove_prefix(end + 1);
      // A trailing NUL only ends the last value; without this check it would add an empty value
      // with a mark of its own.
      if (rest.empty()) break;
    }
    return out;
  }
  if (frame == "COMM" || frame == "USLT") {
    if (payload.size() < 4) return payload;
    return std::string(1, kUtf16Bom) + payload.substr(1, 3) + ConvertStrings(p.substr(4), 2);
  }
  if (frame == "WXXX") {
    const size_t end = p.find('\0', 1);
    if (end == std::string_view::npos) return payload;
    return std::string(1, kUtf16Bom) + Utf8ToUtf16Bom(p.substr(1, end - 1)) + std::string(2, '\0') +
           payload.substr(end + 1);
  }
  if (frame == "APIC") {
    const size_t mimeEnd = p.find('\0', 1);
    if (mimeEnd == std::string_view::npos || mimeEnd + 1 >= p.size()) return payload;
    const size_t descriptionAt = mimeEnd + 2;  // past the picture type
    const size_t end = p.find('\0', descriptionAt);
    if (end == std::string_view::npos) return payload;
    // With "image/png" in bytes 1 to 9, its NUL is byte 10, the picture type byte 11 and the
    // description starts at 12, so 11 bytes are copied as they are.
    return std::string(1, kUtf16Bom) + payload.substr(1, descriptionAt - 1) +
           Utf8ToUtf16Bom(p.substr(descriptionAt, end - descriptionAt)) + std::string(2, '\0') +
           payload.substr(end + 1);
  }
  return payload;
}

std::string YearFromRecordingTime(const std::string& payload) {
  const std::string text = payload.empty() ? std::string() : DecodeText(std::string_view(payload).substr(1),
                                                                         static_cast<uint8_t>(payload[0]));
  if (text.size() < 4) return {};
  // The cast keeps bytes above 0x7F from reaching isdigit as negative values, which is undefined.
  for (size_t i = 0; i < 4; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return {};
  return std::string(1, '\0') + text.substr(0, 4);
}

}  // namespace editor::tags
