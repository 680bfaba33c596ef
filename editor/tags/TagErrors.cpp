/*
 * Builds the errors the tag classes raise, with one form of source text, so a caller sees the
 * program and class names whichever layer failed; a reraised error keeps its number and
 * description.
 */
#include "editor/tags/TagErrors.h"

#include "platform/system/System.h"

namespace editor::tags {

std::string TagErrorSource(const char* className) {
  return platform::system::ProgramName() + "." + className;
}

qv::ProjectError Reraised(const qv::ProjectError& e, const char* className) {
  return qv::ProjectError(e.Description(), e.Number(), TagErrorSource(className));
}

qv::ProjectError InvalidArgument(const char* className) {
  return qv::ProjectError("Invalid procedure call or argument", 5, TagErrorSource(className));
}

qv::ProjectError SubscriptOutOfRange(const char* className) {
  return qv::ProjectError("Subscript out of range", 9, TagErrorSource(className));
}

}  // namespace editor::tags
