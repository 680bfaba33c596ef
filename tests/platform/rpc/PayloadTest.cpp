/*
 * Pins down the byte layout of values and frames in memory, with no server or socket involved.
 * Values travel without type marks, so DecodeValues needs the list of types and must find exactly
 * those in the payload. A FrameReader is fed with Append in pieces of whatever size and asked with
 * Next until it has no complete frame left. Expected bytes are mostly put together by hand, so an
 * error shared by encoder and decoder does not cancel out.
 */
#include <gtest/gtest.h>

#include "platform/rpc/Frame.h"
#include "platform/rpc/RpcError.h"
#include "platform/rpc/Values.h"

using namespace platform::rpc;

namespace {

// Least significant byte first whatever the machine's own order: 10 becomes 0A 00 00 00.
std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

TEST(RpcPayload, EveryTypeRoundTripsInItsWireForm) {
  const std::vector<Value> values{int32_t{-2}, 1.5f, true, false, std::string("a/ü"),
                                  std::vector<int32_t>{1, -1}};
  const std::string wire = EncodeValues(values);
  // -2 is FFFFFFFE and 1.5 is 3FC00000; a Boolean takes two bytes, FF FF or 00 00. The string's
  // length counts bytes, not letters: ü takes two in UTF-8, which makes 4.
  const std::string expected = Le32(0xFFFFFFFE) + Le32(0x3FC00000) + std::string("\xFF\xFF", 2) +
                               std::string("\0\0", 2) + Le32(4) + "a/\xC3\xBC" + Le32(2) + Le32(1) +
                               Le32(0xFFFFFFFF);
  EXPECT_EQ(wire, expected);
  auto back = DecodeValues(wire, {ArgType::Long, ArgType::Single, ArgType::Bool, ArgType::Bool,
                                  ArgType::String, ArgType::LongArray});
  EXPECT_EQ(back, values);
}

TEST(RpcPayload, AnyNonZeroBooleanReadsTrue) {
  // The encoder writes FF FF for true, so 01 00 shows that the decoder tests for non-zero instead
  // of comparing with that one pattern.
  auto v = DecodeValues(std::string("\x01\x00", 2), {ArgType::Bool});
  EXPECT_EQ(std::get<bool>(v[0]), true);
}

TEST(RpcPayload, PayloadsOfAnotherShapeAreRefused) {
  // The array count 0x40000000 times 4 bytes is 2^32, which wraps to 0 in 32 bits: a length check
  // done in that width would let it pass.
  struct Case {
    const char* what;
    std::string payload;
    std::vector<ArgType> types;
  } cases[] = {
      {"short Long", std::string("\1\2\3", 3), {ArgType::Long}},
      {"short Boolean", std::string("\1", 1), {ArgType::Bool}},
      {"string longer than the payload", Le32(10) + "abc", {ArgType::String}},
      {"array count past the end", Le32(0x40000000) + Le32(1), {ArgType::LongArray}},
      {"bytes left over", Le32(1) + "x", {ArgType::Long}},
      {"argument missing", Le32(1), {ArgType::Long, ArgType::Long}},
  };
  for (const auto& c : cases) {
    try {
      DecodeValues(c.payload, c.types);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const RpcError& e) {
      EXPECT_EQ(e.Number(), kErrTypeMismatch) << c.what;
    }
  }
}

TEST(RpcFrames, FramesSurviveBeingCutAnywhere) {
  const Frame a{FrameKind::Call, 7, 14, EncodeValues({int32_t{16}, std::string("x")})};
  const Frame b{FrameKind::Event, 8, 1, ""};
  const std::string stream = EncodeFrame(a) + EncodeFrame(b);
  // The length leaves out its own four bytes: 7 for kind, call id and member, plus a payload of 4
  // + 4 + 1 = 9.
  ASSERT_EQ(stream.substr(0, 11), Le32(7 + 9) + "\x02" + Le32(7) + std::string("\x0E\x00", 2));
  // Both ends are included, so either piece may be empty, and the cut also falls inside the length
  // field and the header.
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameReader r;
    std::vector<Frame> got;
    Frame f;
    r.Append(stream.data(), cut);
    while (r.Next(f) == FrameReader::Status::Complete) got.push_back(f);
    r.Append(stream.data() + cut, stream.size() - cut);
    while (r.Next(f) == FrameReader::Status::Complete) got.push_back(f);
    ASSERT_EQ(got.size(), 2u) << "cut at " << cut;
    EXPECT_EQ(got[0].kind, FrameKind::Call);
    EXPECT_EQ(got[0].callId, 7u);
    EXPECT_EQ(got[0].member, 14);
    EXPECT_EQ(got[0].payload, a.payload);
    EXPECT_EQ(got[1].kind, FrameKind::Event);
    EXPECT_EQ(r.Buffered(), 0u);
  }
}

TEST(RpcFrames, OverlongFrameIsReportedAndItsBodySkipped) {
  FrameReader r;
  // Only the header is sent. The reader has to report the frame from that alone, with call id and
  // member filled in so that a caller can answer it.
  std::string head = Le32(kMaxFrameBytes + 1) + "\x02" + Le32(42) + std::string("\x03\x00", 2);
  r.Append(head.data(), head.size());
  Frame f;
  ASSERT_EQ(r.Next(f), FrameReader::Status::TooLong);
  EXPECT_EQ(f.callId, 42u);
  EXPECT_EQ(f.member, 3);
  // The body arrives in pieces and is dropped; the next frame is read normally.
  std::string piece(1 << 20, '\0');
  // The header bytes that the length counts have gone out already, so only the rest is still owed.
  uint64_t left = kMaxFrameBytes + 1 - kMinFrameLength;
  while (left > 0) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, piece.size()));
    r.Append(piece.data(), n);
    left -= n;
    ASSERT_EQ(r.Next(f), FrameReader::Status::None);
  }
  const std::string next = EncodeFrame(Frame{FrameKind::Call, 43, 2, ""});
  r.Append(next.data(), next.size());
  ASSERT_EQ(r.Next(f), FrameReader::Status::Complete);
  EXPECT_EQ(f.callId, 43u);
  EXPECT_EQ(r.Buffered(), 0u);
}

TEST(RpcFrames, LengthBelowTheHeaderIsMalformedAndSkipped) {
  FrameReader r;
  // A length of 3 cannot cover the 7 header bytes. The reader steps over just those three bytes
  // and so meets the next frame at its start.
  const std::string s = Le32(3) + "abc" + EncodeFrame(Frame{FrameKind::Call, 9, 1, ""});
  r.Append(s.data(), s.size());
  Frame f;
  EXPECT_EQ(r.Next(f), FrameReader::Status::Malformed);
  ASSERT_EQ(r.Next(f), FrameReader::Status::Complete);
  EXPECT_EQ(f.callId, 9u);
}

}  // namespace
