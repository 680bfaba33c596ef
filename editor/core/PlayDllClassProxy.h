#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rpc/RpcError.h"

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
class PlayDllClassProxy {
 public:
  // Msg "S2": a play status, the text in Ttl; any other Msg: the text of a message box titled
  // Ttl. Both by reference, as the event declares them.
  using MsgBoxObHandler = std::function<void(std::string& Msg, std::string& Ttl)>;

  // Throws PlayDllError (429) with the system's text when the program is missing or cannot
  // start, or when it does not identify itself as PlayDllClass version 2.0.
  explicit PlayDllClassProxy(MsgBoxObHandler onMsgBoxOb = {});
  ~PlayDllClassProxy();
  PlayDllClassProxy(const PlayDllClassProxy&) = delete;
  PlayDllClassProxy& operator=(const PlayDllClassProxy&) = delete;

  // The handler of the event; may be replaced at any time.
  MsgBoxObHandler MsgBoxOb;

  // Members in interface order. Arguments passed by reference come back as the component left
  // them. Every member throws PlayDllError when the component answers with an error.
  void DxObj(int32_t& MFrmHwnd);
  int32_t PlayCurrentPosition();
  void PlayAgain();
  void PlayAgainRev();
  int32_t PlayRunningDx7State();
  void PlayUTurn();
  void PlayAtPos(int32_t& Pos);
  void PlayAtPosRev(int32_t& Pos);
  void ReleaseFiles();
  void StopPlay();
  void PlayContinue();
  void UpdatePlayPosition();
  void PlayPause();
  void WriteWaveMemo(int32_t& FmtBits, int32_t& FmtChannal, int32_t& FmtFriq, int32_t& WaveNos,
                     std::vector<int32_t>& BlkInLstL, std::vector<int32_t>& BlkInLstR);
  // Write-only properties.
  void MemorySizeToUse(int32_t bytes);
  void LoopPlayON(bool on);
  void PlayTempoFor(float factor);
  void PlayTempoRev(float factor);
  void AppTmpDir(const std::string& folder);

  // Releases the object now (the destructor does it otherwise); later calls fail with 462.
  void Release();
  // A component that stays silent this long while a call waits (30 s unless changed) is taken
  // for hung: its process is ended and the call, like every later one, fails with 462.
  void SetCallTimeout(int timeoutMs);
  // Process id of the component, and a wait for its end (tests, shutdown diagnostics).
  int ComponentPid() const;
  bool WaitComponentExit(int timeoutMs, int* exitCode = nullptr);

 private:
  std::unique_ptr<platform::rpc::LocalServerClient> client_;
};

}  // namespace editor::core
