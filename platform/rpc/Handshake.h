#pragma once
#include <string>
#include <string_view>

#include "platform/rpc/Values.h"

namespace platform::rpc {

// Payload of a Hello frame: String class id, String interface id, String event interface id,
// Long major version, Long minor version.
std::string EncodeIdentity(const Identity& id);
// Throws RpcError (kErrTypeMismatch) for a payload of another shape.
Identity DecodeIdentity(std::string_view payload);

// Why a server with identity Mine refuses a client asking for Asked: empty when they match,
// otherwise the system's text for the first difference.
std::string IdentityRefusal(const Identity& mine, const Identity& asked);

}  // namespace platform::rpc
