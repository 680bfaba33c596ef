/*
 * Stands in for the playback component by turning a numbered member call into a recorded, scripted
 * reply. CallMember logs the call, then checks for a lost component, a planned failure and a
 * script, in that order. What On, FailNext and Lose set beforehand decides how far a call gets.
 */
#include "fakes/FakePlayDll.h"

#include <utility>

#include "platform/rpc/RpcError.h"
#include "playback/interface/PlayDllInterface.h"

namespace qvtest {

using platform::rpc::Value;
using playback::PlayDll;

void FakePlayDll::FailNext(const std::string& name, int number, const std::string& text) {
  failures_[name] = {number, text};
}

void FakePlayDll::RaiseStatus(const std::string& text) { RaiseMessage(playback::kStatusMsg, text); }

void FakePlayDll::RaiseMessage(const std::string& msg, const std::string& ttl) {
  // Handler changes land in these copies, not in the caller's strings.
  std::string m = msg, t = ttl;
  if (MsgBoxOb) MsgBoxOb(m, t);
}

std::vector<std::string> FakePlayDll::Members() const {
  std::vector<std::string> names;
  for (const auto& c : Calls) names.push_back(c.Member);
  return names;
}

std::vector<PlayDllCall> FakePlayDll::Take() { return std::exchange(Calls, {}); }

std::vector<Value> FakePlayDll::CallMember(uint16_t number, const std::vector<Value>& arguments) {
  std::vector<Value> args = arguments;
  static const platform::rpc::InterfaceDescription iface = playback::PlayDllInterface();
  const platform::rpc::MemberSignature& member = *iface.Member(number);
  // Logged before anything can throw or a script runs, so failed calls appear too, with their
  // arguments unaltered.
  Calls.push_back({member.name, args});
  if (lost_)
    throw platform::rpc::RpcError("The remote server machine does not exist or is unavailable",
                                  platform::rpc::kErrServerUnavailable);
  if (auto f = failures_.find(member.name); f != failures_.end()) {
    // Copied because erasing destroys the entry the throw still reads; erasing makes the failure
    // happen once.
    const Failure failure = f->second;
    failures_.erase(f);
    throw platform::rpc::RpcError(failure.text, failure.number);
  }
  if (auto s = scripts_.find(member.name); s != scripts_.end() && s->second) s->second(args);
  std::vector<Value> reply;
  if (member.result) reply.push_back(number == playback::kPlayCurrentPosition ? Position : RunningState);
  reply.insert(reply.end(), args.begin(), args.end());
  return reply;
}

}  // namespace qvtest
