#pragma once
#include <string>

#include "platform/error/ProjectError.h"

namespace editor::tags {

// The source text of the tag classes' errors: the program's name, ".", the class name.
std::string TagErrorSource(const char* className);
// Error raised again by a tag class: its number and description kept, the class's source.
qv::ProjectError Reraised(const qv::ProjectError& e, const char* className);
// The invalid-argument error (5) and the subscript error (9) of a tag class.
qv::ProjectError InvalidArgument(const char* className);
qv::ProjectError SubscriptOutOfRange(const char* className);

// The number of the error for a file that is not an MP3 file (0x80041001).
constexpr int kNotMp3FileError = static_cast<int>(0x80041001u);

}  // namespace editor::tags
