#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::rpc {

// Argument types of a member, as they travel (all little-endian):
// Long i32; Single f32; Bool i16 (-1 true, 0 false; any non-zero reads as true);
// String u32 byte count then the UTF-8 bytes; LongArray u32 element count then the i32 elements.
enum class ArgType : uint8_t { Long, Single, Bool, String, LongArray };

// One argument or result. The alternatives are in ArgType order.
using Value = std::variant<int32_t, float, bool, std::string, std::vector<int32_t>>;

ArgType TypeOf(const Value& v);
const char* TypeName(ArgType t);

// Appends V in its wire form.
void AppendValue(std::string& out, const Value& v);
std::string EncodeValues(const std::vector<Value>& values);

// Reads exactly Types from Payload. Throws RpcError (kErrTypeMismatch) when the payload is short,
// a count or length runs past its end, or bytes are left over; nothing is allocated for a count
// the payload cannot hold.
std::vector<Value> DecodeValues(std::string_view payload, const std::vector<ArgType>& types);

// One member of an interface: its name (for messages), its by-reference arguments and the type
// of its result when it returns one.
struct MemberSignature {
  std::string name;
  std::vector<ArgType> args;
  std::optional<ArgType> result;
  // Types of a reply: the result first when there is one, then every argument.
  std::vector<ArgType> ReplyTypes() const;
};

// What both sides agree on before any call: identity checked by the handshake, members numbered
// from 1 in interface order, events numbered from 1 by dispatch identifier.
struct Identity {
  std::string classId;
  std::string interfaceId;
  std::string eventInterfaceId;
  int32_t versionMajor = 0;
  int32_t versionMinor = 0;
  bool operator==(const Identity&) const = default;
};

struct InterfaceDescription {
  Identity identity;
  std::vector<MemberSignature> members;  // member n at index n - 1
  std::vector<MemberSignature> events;   // event n at index n - 1
  // The member or event numbered N, or null.
  const MemberSignature* Member(uint16_t n) const;
  const MemberSignature* Event(uint16_t n) const;
};

}  // namespace platform::rpc
