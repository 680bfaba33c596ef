#pragma once
// Text of ID3 tags: Latin-1 bytes to and from the program's UTF-8, the cleaning both tag classes
// apply, and the decoding of the four text encodings of version 2 frames.
#include <cstdint>
#include <string>
#include <string_view>

namespace editor::tags {

// Latin-1 bytes as UTF-8 text (every byte is one character).
std::string Latin1ToUtf8(std::string_view bytes);
// UTF-8 text as Latin-1 bytes: each character above U+00FF, and each byte that is not part of a
// valid UTF-8 sequence, becomes "?".
std::string Utf8ToLatin1(std::string_view text);
// UTF-8 text as UTF-16 little-endian bytes behind the byte-order mark FF FE; each byte that is not
// part of a valid UTF-8 sequence becomes U+FFFD. A NUL character stays a NUL unit.
std::string Utf8ToUtf16Bom(std::string_view text);
// Drops every NUL character wherever it stands.
std::string DropNuls(std::string_view text);
// Drops every NUL, then the spaces at both ends.
std::string CleanV1Text(std::string_view bytes);

// The text encodings a version 2 frame names in its first payload byte.
enum class TextEncoding : uint8_t { Latin1 = 0, Utf16Bom = 1, Utf16Be = 2, Utf8 = 3 };

// Length in bytes of the terminator of Encoding (2 for the UTF-16 forms, else 1).
size_t TerminatorSize(uint8_t encoding);
// Where the terminated string starting at From ends: the offset just past its terminator, or
// the length of Bytes when it has none. UTF-16 terminators are two zero bytes on an even offset
// from From.
size_t SkipTerminated(std::string_view bytes, size_t from, uint8_t encoding);
// Bytes in Encoding as UTF-8 with NUL characters dropped. UTF-16 with a byte-order mark follows
// the mark (little-endian without one); an odd last byte is dropped; invalid UTF-8 bytes and
// lone surrogates become U+FFFD.
std::string DecodeText(std::string_view bytes, uint8_t encoding);

}  // namespace editor::tags
