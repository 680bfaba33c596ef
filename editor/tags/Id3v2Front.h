#pragma once
#include <string>

namespace editor::tags {

// The version 2 tag at the very start of the MP3 file at Path as its bytes (header, frames,
// padding and a footer when it has one), so a save can put it in front of the new audio. Empty
// when the file does not start with a well-formed tag (marker, major version 2 to 4, a size of
// seven-bit bytes that the file holds) or cannot be read; never shows or raises anything.
std::string ReadId3v2Front(const std::string& Path);

}  // namespace editor::tags
