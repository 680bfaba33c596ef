/*
 * Turns frames into length-prefixed bytes and back. FrameReader keeps unread bytes in buf_ from
 * pos_ on; Append adds to them and Next takes one frame off the front. When Next rejects a frame
 * whose body has not fully arrived, it uses up the whole buffer and leaves the remainder in skip_,
 * so Append can drop that many bytes from the front of new data and the next header is found in
 * its place.
 */
#include "platform/rpc/Frame.h"

#include "platform/rpc/RpcError.h"

namespace platform::rpc {
namespace {

void PutLe(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint64_t GetLe(const char* p, int bytes) {
  uint64_t v = 0;
  // Going through uint8_t keeps a byte such as 0x80 from being sign-extended over the higher
  // bytes.
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(p[i])) << (8 * i);
  return v;
}

}  // namespace

std::string EncodeFrame(const Frame& f) {
  // The length field does not count its own 4 bytes: a payload of 3 bytes gives length 10 and 14
  // bytes on the wire.
  const uint64_t length = kMinFrameLength + f.payload.size();
  if (length > kMaxFrameBytes)
    throw RpcError("A message of " + std::to_string(length) + " bytes is longer than the limit of " +
                       std::to_string(kMaxFrameBytes) + " bytes",
                   kErrFrameTooLong);
  std::string out;
  out.reserve(kFrameHeaderBytes + f.payload.size());
  PutLe(out, length, 4);
  PutLe(out, static_cast<uint8_t>(f.kind), 1);
  PutLe(out, f.callId, 4);
  PutLe(out, f.member, 2);
  out += f.payload;
  return out;
}

void FrameReader::Append(const char* data, size_t n) {
  if (skip_ > 0) {
    const size_t drop = static_cast<size_t>(std::min<uint64_t>(skip_, n));
    skip_ -= drop;
    data += drop;
    n -= drop;
  }
  if (n == 0) return;
  if (pos_ > 0 && pos_ == buf_.size()) {
    buf_.clear();
    pos_ = 0;
  } else if (pos_ > (1u << 16) && pos_ > buf_.size() / 2) {
    // Erasing moves the unread rest, so it is done only when more than 64 KiB and over half of the
    // buffer have been read.
    buf_.erase(0, pos_);
    pos_ = 0;
  }
  buf_.append(data, n);
}

FrameReader::Status FrameReader::Next(Frame& out) {
  const size_t have = Buffered();
  if (have < 4) return Status::None;
  const char* p = buf_.data() + pos_;
  const uint64_t length = GetLe(p, 4);
  if (length < kMinFrameLength) {
    out = Frame{};
    pos_ += 4;
    const size_t drop = static_cast<size_t>(std::min<uint64_t>(length, Buffered()));
    pos_ += drop;
    skip_ = length - drop;
    return Status::Malformed;
  }
  if (have < kFrameHeaderBytes) return Status::None;
  out.kind = static_cast<FrameKind>(static_cast<uint8_t>(p[4]));
  out.callId = static_cast<uint32_t>(GetLe(p + 5, 4));
  out.member = static_cast<uint16_t>(GetLe(p + 9, 2));
  out.payload.clear();
  if (length > kMaxFrameBytes) {
    pos_ += kFrameHeaderBytes;
    const uint64_t body = length - kMinFrameLength;
    const size_t drop = static_cast<size_t>(std::min<uint64_t>(body, Buffered()));
    pos_ += drop;
    // With a body of 300,000,000 bytes of which 1,000 are buffered, 299,999,000 remain for Append
    // to drop.
    skip_ = body - drop;
    return Status::TooLong;
  }
  if (have < 4 + length) return Status::None;
  out.payload.assign(p + kFrameHeaderBytes, static_cast<size_t>(length - kMinFrameLength));
  pos_ += static_cast<size_t>(4 + length);
  return Status::Complete;
}

}  // namespace platform::rpc
