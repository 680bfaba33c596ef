/*
 * Runs the playback component as a separate process and carries calls to it and events back from
 * it. Member calls made through the base class arrive in CallMember as a number with arguments and
 * go on to the client.
 */
#include "editor/core/PlayDllClassProxy.h"

#include "platform/rpc/Client.h"
#include "platform/system/System.h"
#include "playback/interface/PlayDllInterface.h"

namespace editor::core {

using platform::rpc::Value;
using namespace playback;

PlayDllClassProxy::PlayDllClassProxy(MsgBoxObHandler onMsgBoxOb) {
  // Set before the client exists, so an event raised while the component starts already finds its
  // handler.
  MsgBoxOb = std::move(onMsgBoxOb);
  const std::string program = platform::system::ProgramFolder() + "/" + kPlayDllProgram;
  client_ = std::make_unique<platform::rpc::LocalServerClient>(
      program, PlayDllInterface(), [this](uint16_t event, std::vector<Value>& args) {
        // The handler is looked up at each event because it may be replaced or cleared at any
        // time.
        if (event != kMsgBoxOb || !MsgBoxOb) return;
        // These are references into args, so what the handler changes stays in the event's
        // arguments.
        auto& msg = std::get<std::string>(args[0]);
        auto& ttl = std::get<std::string>(args[1]);
        MsgBoxOb(msg, ttl);
      });
}

// Defined here, where LocalServerClient is a complete type, as unique_ptr needs to delete it.
PlayDllClassProxy::~PlayDllClassProxy() = default;

std::vector<Value> PlayDllClassProxy::CallMember(uint16_t number, const std::vector<Value>& args) {
  return client_->Call(number, args);
}

void PlayDllClassProxy::Release() { client_->Release(); }
void PlayDllClassProxy::SetCallTimeout(int timeoutMs) { client_->SetCallTimeout(timeoutMs); }
int PlayDllClassProxy::ComponentPid() const { return client_->ServerPid(); }
bool PlayDllClassProxy::WaitComponentExit(int timeoutMs, int* exitCode) {
  return client_->WaitServerExit(timeoutMs, exitCode);
}

}  // namespace editor::core
