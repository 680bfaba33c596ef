/*
 * Packs text bytes into 32-bit elements and back, and brings text of unknown encoding to UTF-8.
 * Packing and unpacking use the same layout, with byte j in element 2 + j / 4 at bit 8 * (j % 4),
 * so a change to one must be made in the other. The encoding part is independent of the packing:
 * it first tests the bytes and converts only when the test fails.
 */
#include "editor/core/base/PackedString.h"

#include <cmath>
#include <cstring>

namespace editor::core {

int32_t PackedStringBound(int32_t len) {
  if (len <= 0) return 1;
  // Always leaves room for the bytes, at times with one spare zero element: 2 bytes give 2.5 and b
  // = 2, while 6 bytes give 3.5 and b = 4 though elements 2 and 3 would do.
  return static_cast<int32_t>(std::nearbyint(len / 4.0 + 2.0));
}

std::vector<int32_t> TextToLongArray(const std::string& text) {
  const int32_t len = static_cast<int32_t>(text.size());
  if (len <= 0) return {1, 0};
  const int32_t b = PackedStringBound(len);
  std::vector<int32_t> a(static_cast<size_t>(b) + 1, 0);
  a[0] = b;
  a[1] = len;
  for (int32_t j = 0; j < len; ++j) {
    const uint32_t byte = static_cast<unsigned char>(text[static_cast<size_t>(j)]);
    int32_t& slot = a[static_cast<size_t>(2 + j / 4)];
    // The work is done unsigned so that a byte of 0x80 or more can reach the top bits; "AB" gives
    // 0x4241.
    slot = static_cast<int32_t>(static_cast<uint32_t>(slot) | (byte << (8 * (j % 4))));
  }
  return a;
}

std::string LongArrayToText(const std::vector<int32_t>& array) {
  if (array.size() < 2 || array[1] <= 0) return "";
  const size_t room = (array.size() - 2) * 4;
  // With a stored count of 100 but only two data elements, n is 8.
  const size_t n = std::min(static_cast<size_t>(array[1]), room);
  std::string text(n, '\0');
  for (size_t j = 0; j < n; ++j) {
    const uint32_t word = static_cast<uint32_t>(array[2 + j / 4]);
    text[j] = static_cast<char>((word >> (8 * (j % 4))) & 0xFF);
  }
  return text;
}

namespace {

bool IsValidUtf8(const std::string& s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    unsigned char c = s[i];
    int more;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      more = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    for (int k = 1; k <= more; ++k) {
      if (i + k >= n) return false;
      unsigned char d = s[i + k];
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Rejects overlong forms, values beyond Unicode and surrogates: the bytes C0 80 decode to 0,
    // which one byte could hold.
    if ((more == 1 && cp < 0x80) || (more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000) ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += static_cast<size_t>(more) + 1;
  }
  return true;
}

// Stops at three bytes, enough here because the code points passed in are single bytes or 16-bit
// table entries.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Windows-1252 bytes 0x80..0x9F; the five undefined ones map to themselves.
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::string OutsideTextToUtf8(const std::string& bytes) {
  // The choice is for the whole text: one bad sequence makes every byte be read as Windows-1252. A
  // lone E9 fails the test and becomes C3 A9.
  if (IsValidUtf8(bytes)) return bytes;
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    uint32_t cp = (c >= 0x80 && c <= 0x9F) ? kCp1252High[c - 0x80] : c;
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace editor::core
