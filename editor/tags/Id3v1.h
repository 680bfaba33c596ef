#pragma once
#include <string>

#include "editor/core/slots/Id3v1Record.h"

namespace editor::tags {

using editor::core::Id3v1Record;

// Copies the ID3 version 1 trailer of the file at Path into Record and answers true when the file
// is longer than 128 bytes and its last 128 bytes begin with "TAG" or "tag". Otherwise false and
// Record is left exactly as it was. An empty path or a missing file answers false silently; a
// file that can't be read shows the failure's description (OK button) and answers false.
bool ReadId3v1Tag(const std::string& Path, Id3v1Record& Record);

// Writes Record as the trailer of the file at Path, marked "TAG": over the last 128 bytes when
// the file is longer than 128 bytes and they begin with "TAG" or "tag", otherwise after the last
// byte. The 128 bytes go in one write; an append that fails is cut back off. True when written.
// An empty path, a missing file or a file of 0 or 1 byte answers false silently; any other
// failure shows its description (OK button) and answers false. Record is never changed.
bool WriteId3v1Tag(const std::string& Path, const Id3v1Record& Record);

}  // namespace editor::tags
