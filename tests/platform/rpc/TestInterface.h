#pragma once
#include "platform/rpc/Values.h"

namespace rpctest {

// Members of the test server, numbered from 1 in this order.
enum Member : uint16_t {
  kEcho = 1,         // (Long, Single, Bool, String, Long()) -> Long 7; each argument changed
  kRaiseEvents,      // (Long count) -> Long: raises Note("note i", i) for i = 1..count, sums the n back
  kCounter,          // () -> Long: ticks of the 1 ms timer so far
  kStartTicking,     // (): starts the 1 ms timer
  kFail,             // (Long number, String text): fails with that error
  kDie,              // (): the server process ends at once, without a reply
  kTimerEvents,      // (Long count): after returning, raises Note("tick i", i) from timer ticks
  kBig,              // (Long n) -> Long(): an array of n elements 0..n-1
};
constexpr uint16_t kNote = 1;  // event Note(String text, Long n)

platform::rpc::InterfaceDescription TestInterface();

}  // namespace rpctest
