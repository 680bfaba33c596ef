/*
 * Builds the description that the test server hands to its LocalServer: an identity, the member
 * signatures and one event.
 */
#include "TestInterface.h"

namespace rpctest {

using platform::rpc::ArgType;

platform::rpc::InterfaceDescription TestInterface() {
  platform::rpc::InterfaceDescription d;
  d.identity = {"{11111111-2222-3333-4444-555555555555}", "{AAAAAAAA-2222-3333-4444-555555555555}",
                "{EEEEEEEE-2222-3333-4444-555555555555}", 1, 0};
  // A member's place here, counted from 1, is its number in the Member enum, so both lists must
  // keep the same order.
  d.members = {
      {"Echo",
       {ArgType::Long, ArgType::Single, ArgType::Bool, ArgType::String, ArgType::LongArray},
       ArgType::Long},
      {"RaiseEvents", {ArgType::Long}, ArgType::Long},
      {"Counter", {}, ArgType::Long},
      {"StartTicking", {}, std::nullopt},
      {"Fail", {ArgType::Long, ArgType::String}, std::nullopt},
      {"Die", {}, std::nullopt},
      {"TimerEvents", {ArgType::Long}, std::nullopt},
      {"Big", {ArgType::Long}, ArgType::LongArray},
  };
  d.events = {{"Note", {ArgType::String, ArgType::Long}, std::nullopt}};
  return d;
}

}  // namespace rpctest
