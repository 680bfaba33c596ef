#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::core {

// A packed string: element 0 holds b (the array's upper bound), element 1 the byte count len,
// elements 2..b the bytes, four to an element, little-endian, zero-filled;
// b = len / 4 + 2 rounded halves to even. The empty text packs to {1, 0}. The bytes are stored as
// they are (UTF-8 for the suite's own texts), so paths round-trip exactly.
std::vector<int32_t> TextToLongArray(const std::string& text);

// The text of a packed string. Element 0 is not read; element 1 gives the byte count, which is
// cut to the bytes the array really holds, so no read goes past its end.
std::string LongArrayToText(const std::vector<int32_t>& array);

// Upper bound b of the packed string of a text of Len bytes.
int32_t PackedStringBound(int32_t len);

// Text from outside files: kept when it is valid UTF-8, otherwise read as Windows-1252.
std::string OutsideTextToUtf8(const std::string& bytes);

}  // namespace editor::core
