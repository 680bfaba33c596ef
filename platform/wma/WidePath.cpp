/*
 * Carries path bytes into 16-bit codes and back, one sequence at a time. PathToWide asks a strict
 * UTF-8 decoder for the next code point and escapes a single byte where it refuses. WideToPath
 * undoes both forms, joining surrogate pairs before it looks for escapes.
 */
#include "platform/wma/WidePath.h"

namespace platform::wma {

namespace {

// Length of the valid UTF-8 sequence at S[i] with its code point, or 0 when it is not valid.
size_t DecodeOne(const std::string& s, size_t i, char32_t* cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n;
  char32_t v, min;
  if (c < 0x80) { *cp = c; return 1; }
  if ((c & 0xE0) == 0xC0) { n = 2; v = c & 0x1F; min = 0x80; }
  else if ((c & 0xF0) == 0xE0) { n = 3; v = c & 0x0F; min = 0x800; }
  else if ((c & 0xF8) == 0xF0) { n = 4; v = c & 0x07; min = 0x10000; }
  else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    v = (v << 6) | (b(i + k) & 0x3F);
  }
  // Overlong forms and surrogates are refused to keep the mapping reversible: C0 80 would decode
  // to 0 and come back as one byte, so it travels as 0xDCC0 0xDC80.
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  *cp = v;
  return n;
}

void PutUtf8(std::string& out, char32_t v) {
  if (v < 0x80) {
    out += static_cast<char>(v);
  } else if (v < 0x800) {
    out += static_cast<char>(0xC0 | (v >> 6));
    out += static_cast<char>(0x80 | (v & 0x3F));
  } else if (v < 0x10000) {
    out += static_cast<char>(0xE0 | (v >> 12));
    out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (v & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (v >> 18));
    out += static_cast<char>(0x80 | ((v >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (v & 0x3F));
  }
}

}  // namespace

std::u16string PathToWide(const std::string& bytes) {
  std::u16string out;
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp;
    const size_t n = DecodeOne(bytes, i, &cp);
    if (n == 0) {
      out += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i]));
      // Only one byte is skipped, so a valid sequence right behind it is still recognised.
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 here, which becomes the pair 0xD83D 0xDE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += n;
  }
  return out;
}

std::string WideToPath(const char16_t* codes, size_t length) {
  std::string out;
  for (size_t i = 0; i < length; ++i) {
    const char16_t c = codes[i];
    // Pairs are tested first because a low half may also lie in the escape range; PathToWide never
    // puts an unpaired high half before an escape.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < length && codes[i + 1] >= 0xDC00 && codes[i + 1] < 0xE000) {
      PutUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (codes[i + 1] - 0xDC00));
      ++i;
    } else if (c >= 0xDC80 && c <= 0xDCFF) {  // an escaped byte (only bytes >= 0x80 are invalid)
      out += static_cast<char>(c - 0xDC00);
    } else {
      PutUtf8(out, c);  // a lone surrogate cannot name a file; it is kept as its code
    }
  }
  return out;
}

}  // namespace platform::wma
