/*
 * Expands the member table at compile time into two things: the wire description, and a lookup
 * that turns a member number and its values into a call on a PlayDll. Both read the same rows, so
 * a row added to the table reaches both.
 */
#include "playback/interface/PlayDllInterface.h"

#include "playback/interface/PlayDllMembers.h"

namespace playback {
namespace {

template <size_t... I>
std::vector<platform::rpc::MemberSignature> MemberSignatures(std::index_sequence<I...>) {
  return {SignatureOf(std::tuple_element_t<I, PlayDllMemberTable>::name,
                      std::tuple_element_t<I, PlayDllMemberTable>::method)...};
}

template <size_t... I>
std::optional<platform::rpc::Value> Dispatch(PlayDll& object, uint16_t number,
                                             std::vector<platform::rpc::Value>& args,
                                             std::index_sequence<I...>) {
  // Stays empty for an unknown number and also for a member without a result, so the caller can't
  // tell the two apart from it.
  std::optional<platform::rpc::Value> result;
  // Returns true on a match, which ends the || fold below: number 3 tests rows 0, 1 and 2 and
  // skips the rest.
  auto row = [&]<size_t Row>(std::integral_constant<size_t, Row>) {
    using Entry = std::tuple_element_t<Row, PlayDllMemberTable>;
    if (Entry::number != number) return false;
    result = [&]<class R, class... A>(R (PlayDll::*m)(A...)) {
      return InvokeWithValues(object, m, args, std::index_sequence_for<A...>{});
    }(Entry::method);
    return true;
  };
  (row(std::integral_constant<size_t, I>{}) || ...);
  return result;
}

}  // namespace

platform::rpc::InterfaceDescription PlayDllInterface() {
  platform::rpc::InterfaceDescription d;
  d.identity = {kPlayDllClassId, kPlayDllInterfaceId, kPlayDllEventInterfaceId,
                kPlayDllVersionMajor, kPlayDllVersionMinor};
  d.members = MemberSignatures(std::make_index_sequence<kPlayDllTableSize>{});
  d.events = {{"MsgBoxOb", {platform::rpc::ArgType::String, platform::rpc::ArgType::String},
               std::nullopt}};
  return d;
}

std::optional<platform::rpc::Value> DispatchPlayDll(PlayDll& object, uint16_t number,
                                                    std::vector<platform::rpc::Value>& args) {
  return Dispatch(object, number, args, std::make_index_sequence<kPlayDllTableSize>{});
}

}  // namespace playback
