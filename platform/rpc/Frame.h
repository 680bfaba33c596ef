#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::rpc {

// Wire form of one frame, little-endian:
//   u32 length   bytes that follow this field (7 + payload)
//   u8  kind
//   u32 call id  a call's reply, error and the acknowledgement of an event repeat their id
//   u16 member   member number of a call (interface order, from 1), dispatch id of an event
//   payload      the values of FrameKind's comment
enum class FrameKind : uint8_t {
  Hello = 1,     // client: its Identity; server answers Hello with its own, or Error
  Call = 2,      // client: the member's arguments
  Reply = 3,     // server: the result (when the member has one), then every argument back
  Error = 4,     // server: i32 number, String description
  Event = 5,     // server: the event's arguments
  EventAck = 6,  // client: the event's arguments back, once its handler has returned
  Release = 7,   // client: no payload; the object is released and the server ends
};

struct Frame {
  FrameKind kind = FrameKind::Call;
  uint32_t callId = 0;
  uint16_t member = 0;
  std::string payload;
};

constexpr uint32_t kMaxFrameBytes = 256u << 20;  // largest accepted value of the length field
constexpr size_t kFrameHeaderBytes = 11;          // length, kind, call id, member
constexpr uint32_t kMinFrameLength = 7;           // a frame without payload

// The frame's bytes. Throws RpcError (kErrFrameTooLong) when it would exceed kMaxFrameBytes.
std::string EncodeFrame(const Frame& f);

// Cuts a byte stream into frames. Bytes can be appended in pieces of any size.
class FrameReader {
 public:
  enum class Status {
    None,      // no complete frame yet
    Complete,  // a frame is in Out
    TooLong,   // Out holds the header of a frame longer than kMaxFrameBytes (payload empty);
               // its body is skipped as it arrives
    Malformed  // a length below kMinFrameLength; its bytes are skipped, Out is empty
  };
  void Append(const char* data, size_t n);
  Status Next(Frame& out);
  // Bytes held that belong to no frame handed out yet.
  size_t Buffered() const { return buf_.size() - pos_; }

 private:
  std::string buf_;
  size_t pos_ = 0;
  uint64_t skip_ = 0;  // body bytes of a rejected frame still to be dropped
};

}  // namespace platform::rpc
