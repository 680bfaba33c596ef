/*
 * Converts tag text between the program's UTF-8 and the encodings found in tags. NextUtf8 and
 * AppendUtf8 work on single code points, and the public conversions loop over them. A malformed
 * sequence doesn't stop a conversion: it becomes "?" in Latin-1 and U+FFFD elsewhere, and reading
 * goes on. SkipTerminated and DecodeText take the same encoding byte, so a caller can step over a
 * terminated string with one and decode the rest with the other.
 */
#include "editor/tags/TagText.h"

namespace editor::tags {
namespace {

// Expects a code point, not kInvalid. U+00E9 takes the two-byte branch and gives C3 A9.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

constexpr uint32_t kReplacement = 0xFFFD;
// Lies above every code point, so it can't be mistaken for decoded text, and it fails the Latin-1
// range test.
constexpr uint32_t kInvalid = 0xFFFFFFFF;

// The code point of the UTF-8 sequence at At (advancing At), or kInvalid for a byte that
// starts no valid sequence (At then moves one byte on).
uint32_t NextUtf8(std::string_view s, size_t& at) {
  const auto b0 = static_cast<unsigned char>(s[at]);
  if (b0 < 0x80) {
    ++at;
    return b0;
  }
  size_t n = 0;
  uint32_t c = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 1, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 2, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 3, c = b0 & 0x07, min = 0x10000;
  } else {
    ++at;
    return kInvalid;
  }
  // The sequence would run past the end; moving on by one lets the bytes after it be tried on
  // their own.
  if (at + n >= s.size()) {
    ++at;
    return kInvalid;
  }
  for (size_t k = 1; k <= n; ++k) {
    const auto b = static_cast<unsigned char>(s[at + k]);
    if ((b & 0xC0) != 0x80) {
      ++at;
      return kInvalid;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // The minimum turns down overlong forms: C0 80 decodes to 0, below 80 hex. Surrogates and values
  // past 10FFFF are not valid in UTF-8 either.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++at;
    return kInvalid;
  }
  at += n + 1;
  return c;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) AppendUtf8(out, static_cast<unsigned char>(ch));
  return out;
}

std::string Utf8ToLatin1(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const uint32_t c = NextUtf8(text, at);
    out += (c <= 0xFF) ? static_cast<char>(c) : '?';
  }
  return out;
}

std::string Utf8ToUtf16Bom(std::string_view text) {
  std::string out("\xFF\xFE", 2);
  auto unit = [&](uint32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  for (size_t at = 0; at < text.size();) {
    uint32_t c = NextUtf8(text, at);
    if (c == kInvalid) c = kReplacement;
    if (c >= 0x10000) {
      // U+1F600 less 10000 hex is F600; its top ten bits give D83D and its low ten DE00, stored as
      // 3D D8 00 DE.
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
  }
  return out;
}

std::string DropNuls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text)
    if (ch != '\0') out += ch;
  return out;
}

std::string CleanV1Text(std::string_view bytes) {
  // NULs go first, so spaces in front of NUL padding are at the end when the trim looks for them.
  std::string s = DropNuls(bytes);
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

size_t TerminatorSize(uint8_t encoding) {
  return (encoding == static_cast<uint8_t>(TextEncoding::Utf16Bom) ||
          encoding == static_cast<uint8_t>(TextEncoding::Utf16Be))
             ? 2
             : 1;
}

size_t SkipTerminated(std::string_view bytes, size_t from, uint8_t encoding) {
  if (from >= bytes.size()) return bytes.size();
  if (TerminatorSize(encoding) == 1) {
    const size_t z = bytes.find('\0', from);
    return z == std::string_view::npos ? bytes.size() : z + 1;
  }
  // Steps by whole units, so the zeros in 01 00 00 41 aren't taken for a terminator; without one
  // the end is returned and the caller's text is empty.
  for (size_t at = from; at + 1 < bytes.size(); at += 2)
    if (bytes[at] == '\0' && bytes[at + 1] == '\0') return at + 2;
  return bytes.size();
}

std::string DecodeText(std::string_view bytes, uint8_t encoding) {
  std::string out;
  switch (static_cast<TextEncoding>(encoding)) {
    case TextEncoding::Utf16Bom:
    case TextEncoding::Utf16Be: {
      // The encoding with a mark starts as little-endian; the bytes FE FF then read as FFFE and
      // flip the order.
      bool bigEndian = encoding == static_cast<uint8_t>(TextEncoding::Utf16Be);
      size_t at = 0;
      // A high surrogate waiting for its low half; 0 means none. When an ordinary unit, another
      // high half or the end comes instead, flushHigh writes one U+FFFD for it.
      uint32_t pendingHigh = 0;
      auto flushHigh = [&] {
        if (pendingHigh) AppendUtf8(out, kReplacement);
        pendingHigh = 0;
      };
      // An odd last byte is left out.
      while (at + 1 < bytes.size()) {
        const auto a = static_cast<unsigned char>(bytes[at]), b = static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        uint32_t unit = bigEndian ? (a << 8 | b) : (b << 8 | a);
        if (encoding == static_cast<uint8_t>(TextEncoding::Utf16Bom) && (unit == 0xFEFF || unit == 0xFFFE)) {
          // A byte-order mark (at the start, or starting a further string after a separator).
          if (unit == 0xFFFE) bigEndian = !bigEndian;
          continue;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          flushHigh();
          pendingHigh = unit;
          continue;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
          if (pendingHigh) {
            AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
            pendingHigh = 0;
          } else {
            AppendUtf8(out, kReplacement);
          }
          continue;
        }
        flushHigh();
        if (unit != 0) AppendUtf8(out, unit);
      }
      flushHigh();
      return out;
    }
    case TextEncoding::Utf8:
      for (size_t at = 0; at < bytes.size();) {
        const uint32_t c = NextUtf8(bytes, at);
        if (c == kInvalid) {
          AppendUtf8(out, kReplacement);
        } else if (c != 0) {
          AppendUtf8(out, c);
        }
      }
      return out;
    default:
      return Latin1ToUtf8(DropNuls(bytes));
  }
}

}  // namespace editor::tags
