#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rpc/Values.h"
#include "playback/interface/RemotePlayDll.h"

namespace qvtest {

// One call a FakePlayDll received: the member's name and its arguments as they came in.
struct PlayDllCall {
  std::string Member;
  std::vector<platform::rpc::Value> Args;
  bool operator==(const PlayDllCall&) const = default;
};

// A scriptable playback component in the test's own process, for code written against
// playback::PlayDll. It records every call in order and answers the way the proxy does: by the
// member table, so arguments taken by reference come back as the script left them and a failure
// is platform::rpc::RpcError with a number. Unscripted, a member does nothing, the two reads
// answer Position and RunningState, and nothing is raised. MsgBoxOb is raised synchronously, as
// the component raises it during a call.
class FakePlayDll final : public playback::RemotePlayDll {
 public:
  using Script = std::function<void(std::vector<platform::rpc::Value>& args)>;

  int32_t Position = 0;      // what PlayCurrentPosition answers
  int32_t RunningState = 0;  // what PlayRunningDx7State answers
  std::vector<PlayDllCall> Calls;

  // Runs Script at every call of member Name (e.g. "PlayAtPos") before it answers; the script may
  // change the arguments, raise events, or throw.
  void On(const std::string& name, Script script) { scripts_[name] = std::move(script); }
  // The next call of Name fails with Number and Text, before its script runs.
  void FailNext(const std::string& name, int number, const std::string& text);
  // From now on every call fails as calls on a component that is gone do (462).
  void Lose() { lost_ = true; }

  // MsgBoxOb with the status marker, or a message titled Ttl.
  void RaiseStatus(const std::string& text);
  void RaiseMessage(const std::string& msg, const std::string& ttl);

  // The names of the calls so far, and the calls taken away.
  std::vector<std::string> Members() const;
  std::vector<PlayDllCall> Take();

 private:
  struct Failure {
    int number;
    std::string text;
  };
  // One call as the component's side sees it: the reply, the result first when there is one.
  std::vector<platform::rpc::Value> CallMember(uint16_t number,
                                               const std::vector<platform::rpc::Value>& args) override;

  std::map<std::string, Script> scripts_;
  std::map<std::string, Failure> failures_;
  bool lost_ = false;
};

}  // namespace qvtest
