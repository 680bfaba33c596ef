#pragma once
#include <string>

#include "platform/error/ProjectError.h"

namespace platform::rpc {

// The failure of a call or of a creation, as the caller's error trap sees it: Number and
// Description come from the server's error frame, or from the numbers below when the protocol
// itself failed.
class RpcError : public qv::ProjectError {
 public:
  RpcError(const std::string& description, int number) : qv::ProjectError(description, number) {}
};

// Error numbers of the protocol (the automation numbers callers already know).
constexpr int kErrTypeMismatch = 13;        // payload does not match the member's arguments
constexpr int kErrFrameTooLong = 7;         // frame longer than kMaxFrameBytes
constexpr int kErrCannotCreate = 429;       // the server could not be started or identified
constexpr int kErrUnknownMember = 438;      // no member with that number
constexpr int kErrAutomation = 440;         // a failure inside the server without a number
constexpr int kErrServerUnavailable = 462;  // the connection is lost or broken

}  // namespace platform::rpc
