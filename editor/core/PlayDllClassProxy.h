#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rpc/RpcError.h"
#include "playback/interface/RemotePlayDll.h"

namespace platform::rpc {
class LocalServerClient;
}

namespace editor::core {

// The failure of a call on the component, with the component's error number and description
// (or the protocol's: 462 once the component is gone). Error traps catch it as the project error.
using PlayDllError = platform::rpc::RpcError;

// The editor's reference to the playback component's one object, PlayDllClass. Creating it
// starts QuilvatoneAudioEditorDll from the program folder as a process of its own; every member
// is a blocking call into that process; destroying the proxy releases the object, after which the
// component stops, closes its files and ends about 300 ms later.
//
// MsgBoxOb is called on the editor's thread: during any call that makes the component report
// (the status texts of WriteWaveMemo, for one) and, between calls, from the Qt event loop (the
// statuses an engine reports while playing). The handler may show a message box and the editor
// may call the component meanwhile; the component waits until the handler returns.
class PlayDllClassProxy final : public playback::RemotePlayDll {
 public:
  // Msg "S2": a play status, the text in Ttl; any other Msg: the text of a message box titled
  // Ttl. Both by reference, as the event declares them.
  using MsgBoxObHandler = playback::PlayDll::MsgBoxObHandler;

  // Throws PlayDllError (429) with the system's text when the program is missing or cannot
  // start, or when it does not identify itself as PlayDllClass version 2.0.
  explicit PlayDllClassProxy(MsgBoxObHandler onMsgBoxOb = {});
  ~PlayDllClassProxy() override;

  // PlayDll's members (RemotePlayDll makes each a call of the component). The handler of the
  // event, MsgBoxOb, may be replaced at any time. Arguments passed by reference come back as the
  // component left them. Every member throws PlayDllError when the component answers with an error.

  // Releases the object now (the destructor does it otherwise); later calls fail with 462.
  void Release();
  // A component that stays silent this long while a call waits (30 s unless changed) is taken
  // for hung: its process is ended and the call, like every later one, fails with 462.
  void SetCallTimeout(int timeoutMs);
  // Process id of the component, and a wait for its end (tests, shutdown diagnostics).
  int ComponentPid() const;
  bool WaitComponentExit(int timeoutMs, int* exitCode = nullptr);

 private:
  std::vector<platform::rpc::Value> CallMember(uint16_t number,
                                               const std::vector<platform::rpc::Value>& args) override;

  std::unique_ptr<platform::rpc::LocalServerClient> client_;
};

}  // namespace editor::core
