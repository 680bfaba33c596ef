/*
 * Turns lists of values into a flat byte payload and back. The payload carries no type tags, so
 * the reader must be given the same types in the same order as were written. Encoding appends the
 * values one after another; decoding walks the payload with a cursor that checks the bytes left
 * before each read, and ends by requiring that none remain. The signature lookups supply those
 * types by member or event number.
 */
#include "platform/rpc/Values.h"

#include <bit>
#include <cstring>

#include "platform/rpc/RpcError.h"

namespace platform::rpc {
namespace {

void PutU32(std::string& out, uint32_t v) {
  // Lowest byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

[[noreturn]] void Mismatch(const std::string& what) {
  throw RpcError("Type mismatch: " + what, kErrTypeMismatch);
}

// A cursor over bytes it does not own, so the payload must outlive it and the views it hands out.
// Each read checks before it advances, so the position never passes the end and the count left
// cannot wrap.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  size_t Left() const { return s_.size() - pos_; }
  uint32_t U32(const char* what) {
    Need(4, what);
    uint32_t v = 0;
    // Through uint8_t first: where char is signed, a byte of 0xFF would otherwise widen to
    // 0xFFFFFFFF and spoil the higher bytes.
    for (int i = 0; i < 4; ++i)
      v |= static_cast<uint32_t>(static_cast<uint8_t>(s_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return v;
  }
  uint16_t U16(const char* what) {
    Need(2, what);
    uint16_t v = static_cast<uint16_t>(static_cast<uint8_t>(s_[pos_]) |
                                       (static_cast<uint8_t>(s_[pos_ + 1]) << 8));
    pos_ += 2;
    return v;
  }
  std::string_view Bytes(size_t n, const char* what) {
    Need(n, what);
    auto v = s_.substr(pos_, n);
    pos_ += n;
    return v;
  }

 private:
  void Need(size_t n, const char* what) {
    // Compares with what is left instead of adding to the position, so a huge length cannot
    // overflow the check.
    if (Left() < n) Mismatch(std::string(what) + " runs past the end of the message");
  }
  std::string_view s_;
  size_t pos_ = 0;
};

}  // namespace

// Relies on the variant and the enum sharing one order: index 3 is both std::string and String.
// Change them together.
ArgType TypeOf(const Value& v) { return static_cast<ArgType>(v.index()); }

const char* TypeName(ArgType t) {
  switch (t) {
    case ArgType::Long: return "Long";
    case ArgType::Single: return "Single";
    case ArgType::Bool: return "Boolean";
    case ArgType::String: return "String";
    case ArgType::LongArray: return "Long()";
  }
  return "?";
}

void AppendValue(std::string& out, const Value& v) {
  switch (TypeOf(v)) {
    case ArgType::Long: PutU32(out, static_cast<uint32_t>(std::get<int32_t>(v))); break;
    // Sends the bit pattern, not a converted number: 1.0 is 0x3F800000, so 00 00 80 3F.
    case ArgType::Single: PutU32(out, std::bit_cast<uint32_t>(std::get<float>(v))); break;
    case ArgType::Bool: {
      const uint16_t b = std::get<bool>(v) ? 0xFFFF : 0;
      out.push_back(static_cast<char>(b & 0xFF));
      out.push_back(static_cast<char>(b >> 8));
      break;
    }
    case ArgType::String: {
      const auto& s = std::get<std::string>(v);
      PutU32(out, static_cast<uint32_t>(s.size()));
      out += s;
      break;
    }
    case ArgType::LongArray: {
      const auto& a = std::get<std::vector<int32_t>>(v);
      PutU32(out, static_cast<uint32_t>(a.size()));
      const size_t at = out.size();
      out.resize(at + 4 * a.size());
      // Taken after the resize, which may move the buffer. The array {1, -1} adds 12 bytes: the
      // count 2, then 01 00 00 00 and FF FF FF FF.
      char* p = out.data() + at;
      for (int32_t x : a) {
        const auto u = static_cast<uint32_t>(x);
        p[0] = static_cast<char>(u & 0xFF);
        p[1] = static_cast<char>((u >> 8) & 0xFF);
        p[2] = static_cast<char>((u >> 16) & 0xFF);
        p[3] = static_cast<char>(u >> 24);
        p += 4;
      }
      break;
    }
  }
}

std::string EncodeValues(const std::vector<Value>& values) {
  std::string out;
  for (const auto& v : values) AppendValue(out, v);
  return out;
}

std::vector<Value> DecodeValues(std::string_view payload, const std::vector<ArgType>& types) {
  Reader r(payload);
  std::vector<Value> out;
  out.reserve(types.size());
  for (ArgType t : types) {
    switch (t) {
      case ArgType::Long: out.emplace_back(static_cast<int32_t>(r.U32("a Long"))); break;
      case ArgType::Single: out.emplace_back(std::bit_cast<float>(r.U32("a Single"))); break;
      case ArgType::Bool: out.emplace_back(r.U16("a Boolean") != 0); break;
      case ArgType::String: {
        const uint32_t n = r.U32("a String's length");
        out.emplace_back(std::string(r.Bytes(n, "a String")));
        break;
      }
      case ArgType::LongArray: {
        const uint32_t n = r.U32("an array's count");
        // Checked before the vector is allocated. With 10 bytes left, 10 / 4 allows 2 elements, so
        // a count of 3 is refused.
        if (n > r.Left() / 4) Mismatch("an array runs past the end of the message");
        auto bytes = r.Bytes(size_t{n} * 4, "an array");
        std::vector<int32_t> a(n);
        for (uint32_t i = 0; i < n; ++i) {
          const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + 4 * i;
          a[i] = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                      (static_cast<uint32_t>(p[3]) << 24));
        }
        out.emplace_back(std::move(a));
        break;
      }
    }
  }
  // Leftover bytes mean the sender used other types: a lone Boolean read from 4 bytes leaves 2.
  if (r.Left() != 0) Mismatch(std::to_string(r.Left()) + " bytes left over after the arguments");
  return out;
}

std::vector<ArgType> MemberSignature::ReplyTypes() const {
  std::vector<ArgType> t;
  t.reserve(args.size() + 1);
  // The result leads: arguments Long and String with a Boolean result give Boolean, Long, String.
  if (result) t.push_back(*result);
  for (ArgType a : args) t.push_back(a);
  return t;
}

const MemberSignature* InterfaceDescription::Member(uint16_t n) const {
  // With 3 members, 1 to 3 are found, 0 and 4 give null. The pointer aims into the vector and
  // lasts only while that is unchanged.
  return n >= 1 && n <= members.size() ? &members[n - 1] : nullptr;
}

const MemberSignature* InterfaceDescription::Event(uint16_t n) const {
  return n >= 1 && n <= events.size() ? &events[n - 1] : nullptr;
}

}  // namespace platform::rpc
