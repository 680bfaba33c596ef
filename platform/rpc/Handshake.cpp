/*
 * Converts an identity to and from the five values of a Hello payload and decides whether a server
 * accepts the identity a client asks for. Encoding and decoding must keep the same order, since
 * the three strings cannot be told apart by type.
 */
#include "platform/rpc/Handshake.h"

namespace platform::rpc {

std::string EncodeIdentity(const Identity& id) {
  return EncodeValues({id.classId, id.interfaceId, id.eventInterfaceId, id.versionMajor,
                       id.versionMinor});
}

Identity DecodeIdentity(std::string_view payload) {
  auto v = DecodeValues(payload, {ArgType::String, ArgType::String, ArgType::String, ArgType::Long,
                                  ArgType::Long});
  Identity id;
  id.classId = std::get<std::string>(v[0]);
  id.interfaceId = std::get<std::string>(v[1]);
  id.eventInterfaceId = std::get<std::string>(v[2]);
  id.versionMajor = std::get<int32_t>(v[3]);
  id.versionMinor = std::get<int32_t>(v[4]);
  return id;
}

// The first difference decides the text: a wrong class hides a wrong interface or version.
// Versions must be equal, so a newer minor version is refused too.
std::string IdentityRefusal(const Identity& mine, const Identity& asked) {
  if (asked.classId != mine.classId) return "Class not registered";
  if (asked.interfaceId != mine.interfaceId || asked.eventInterfaceId != mine.eventInterfaceId)
    return "No such interface supported";
  if (asked.versionMajor != mine.versionMajor || asked.versionMinor != mine.versionMinor)
    return "Library not registered";
  return "";
}

}  // namespace platform::rpc
