#pragma once
// The one table of PlayDll's members and their numbers on the wire, and what is made from it: the
// interface description, the component's dispatch and the calls of a remote side. A member of
// PlayDll that is not in the table can not be called remotely (RemotePlayDllCall does not build),
// and each side must implement every member (PlayDll is abstract), so the two sides can not drift.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rpc/Values.h"
#include "playback/interface/PlayDll.h"
#include "playback/interface/PlayDllInterface.h"

namespace playback {

// A member's name, for messages about it.
template <size_t N>
struct MemberName {
  char text[N];
  constexpr MemberName(const char (&s)[N]) {  // NOLINT: made from a literal in the table
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <uint16_t Number, MemberName Name, auto Method>
struct PlayDllEntry {
  static constexpr uint16_t number = Number;
  static constexpr const char* name = Name.text;
  static constexpr auto method = Method;
};

using PlayDllMemberTable = std::tuple<
    PlayDllEntry<kDxObj, "DxObj", &PlayDll::DxObj>,
    PlayDllEntry<kPlayCurrentPosition, "PlayCurrentPosition", &PlayDll::PlayCurrentPosition>,
    PlayDllEntry<kPlayAgain, "PlayAgain", &PlayDll::PlayAgain>,
    PlayDllEntry<kPlayAgainRev, "PlayAgainRev", &PlayDll::PlayAgainRev>,
    PlayDllEntry<kPlayRunningDx7State, "PlayRunningDx7State", &PlayDll::PlayRunningDx7State>,
    PlayDllEntry<kPlayUTurn, "PlayUTurn", &PlayDll::PlayUTurn>,
    PlayDllEntry<kPlayAtPos, "PlayAtPos", &PlayDll::PlayAtPos>,
    PlayDllEntry<kPlayAtPosRev, "PlayAtPosRev", &PlayDll::PlayAtPosRev>,
    PlayDllEntry<kReleaseFiles, "ReleaseFiles", &PlayDll::ReleaseFiles>,
    PlayDllEntry<kStopPlay, "StopPlay", &PlayDll::StopPlay>,
    PlayDllEntry<kPlayContinue, "PlayContinue", &PlayDll::PlayContinue>,
    PlayDllEntry<kUpdatePlayPosition, "UpdatePlayPosition", &PlayDll::UpdatePlayPosition>,
    PlayDllEntry<kPlayPause, "PlayPause", &PlayDll::PlayPause>,
    PlayDllEntry<kWriteWaveMemo, "WriteWaveMemo", &PlayDll::WriteWaveMemo>,
    PlayDllEntry<kMemorySizeToUse, "MemorySizeToUse", &PlayDll::MemorySizeToUse>,
    PlayDllEntry<kLoopPlayON, "LoopPlayON", &PlayDll::LoopPlayON>,
    PlayDllEntry<kPlayTempoFor, "PlayTempoFor", &PlayDll::PlayTempoFor>,
    PlayDllEntry<kPlayTempoRev, "PlayTempoRev", &PlayDll::PlayTempoRev>,
    PlayDllEntry<kAppTmpDir, "AppTmpDir", &PlayDll::AppTmpDir>>;

inline constexpr size_t kPlayDllTableSize = std::tuple_size_v<PlayDllMemberTable>;
static_assert(kPlayDllTableSize == kPlayDllMemberCount, "every member has one row");

namespace detail {

// Members are told apart by type identity: two member pointers name one member exactly when
// they make the same template argument.
template <auto M>
struct MethodTag {};

template <size_t... I>
constexpr bool NumberedInOrder(std::index_sequence<I...>) {
  return ((std::tuple_element_t<I, PlayDllMemberTable>::number == I + 1) && ...);
}
static_assert(NumberedInOrder(std::make_index_sequence<kPlayDllTableSize>{}),
              "rows are numbered from 1 in interface order");

template <auto M, size_t... I>
constexpr size_t RowsNaming(std::index_sequence<I...>) {
  return (size_t{std::is_same_v<MethodTag<std::tuple_element_t<I, PlayDllMemberTable>::method>,
                                MethodTag<M>>} + ...);
}
template <size_t... I>
constexpr bool EachMemberOnce(std::index_sequence<I...>) {
  constexpr auto all = std::make_index_sequence<kPlayDllTableSize>{};
  return ((RowsNaming<std::tuple_element_t<I, PlayDllMemberTable>::method>(all) == 1) && ...);
}
static_assert(EachMemberOnce(std::make_index_sequence<kPlayDllTableSize>{}),
              "no member has two rows");

template <auto M, size_t I = 0>
constexpr uint16_t NumberOf() {
  if constexpr (I == kPlayDllTableSize) {
    static_assert(I != kPlayDllTableSize, "this member of PlayDll has no row in the table");
    return 0;
  } else if constexpr (std::is_same_v<MethodTag<std::tuple_element_t<I, PlayDllMemberTable>::method>,
                                      MethodTag<M>>) {
    return std::tuple_element_t<I, PlayDllMemberTable>::number;
  } else {
    return NumberOf<M, I + 1>();
  }
}

template <class T>
using Bare = std::remove_cvref_t<T>;

// The wire type of an argument or result type.
template <class T>
constexpr platform::rpc::ArgType WireType() {
  using platform::rpc::ArgType;
  if constexpr (std::is_same_v<T, int32_t>) return ArgType::Long;
  else if constexpr (std::is_same_v<T, float>) return ArgType::Single;
  else if constexpr (std::is_same_v<T, bool>) return ArgType::Bool;
  else if constexpr (std::is_same_v<T, std::string>) return ArgType::String;
  else {
    static_assert(std::is_same_v<T, std::vector<int32_t>>, "no wire type for this argument");
    return ArgType::LongArray;
  }
}

// An argument handed back by the component: a reference to non-const.
template <class A>
inline constexpr bool kHandedBack = std::is_lvalue_reference_v<A> &&
                                    !std::is_const_v<std::remove_reference_t<A>>;

}  // namespace detail

// The signature of a member as the wire knows it.
template <class R, class... A>
platform::rpc::MemberSignature SignatureOf(const char* name, R (PlayDll::*)(A...)) {
  platform::rpc::MemberSignature s{name, {detail::WireType<detail::Bare<A>>()...}, std::nullopt};
  if constexpr (!std::is_void_v<R>) s.result = detail::WireType<R>();
  return s;
}

// Calls member M of Object with Args decoded as its parameters (the types were checked against
// the description); what it leaves in its reference arguments goes back into Args.
template <class R, class... A, size_t... I>
std::optional<platform::rpc::Value> InvokeWithValues(PlayDll& object, R (PlayDll::*m)(A...),
                                                     std::vector<platform::rpc::Value>& args,
                                                     std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    (object.*m)(std::get<detail::Bare<A>>(args[I])...);
    return std::nullopt;
  } else {
    return platform::rpc::Value{(object.*m)(std::get<detail::Bare<A>>(args[I])...)};
  }
}

// Serves member Number of Object; nothing for a number outside the table.
std::optional<platform::rpc::Value> DispatchPlayDll(PlayDll& object, uint16_t number,
                                                    std::vector<platform::rpc::Value>& args);

// A member of PlayDll called on the far side: Call(number, args) sends it and returns the reply
// (the result first when there is one, then every argument); the arguments the member takes by
// reference come back from the reply.
template <auto M>
struct RemotePlayDllCall;

template <class R, class... A, R (PlayDll::*M)(A...)>
struct RemotePlayDllCall<M> {
  static constexpr uint16_t number = detail::NumberOf<M>();

  template <class Call>
  static R Run(Call&& call, A... args) {
    std::vector<platform::rpc::Value> reply =
        call(number, std::vector<platform::rpc::Value>{platform::rpc::Value{args}...});
    constexpr size_t first = std::is_void_v<R> ? 0 : 1;
    size_t i = first;
    (HandBack<A>(args, reply, i++), ...);
    if constexpr (!std::is_void_v<R>) return std::get<R>(reply.at(0));
  }

 private:
  template <class Arg, class T>
  static void HandBack(T& arg, std::vector<platform::rpc::Value>& reply, size_t i) {
    if constexpr (detail::kHandedBack<Arg>) arg = std::move(std::get<detail::Bare<Arg>>(reply.at(i)));
  }
};

}  // namespace playback
