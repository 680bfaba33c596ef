#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace playback {

// The playback component's one class as every side sees it: the component's own PlayDllClass,
// the editor's proxy of it in another process (editor/core/PlayDllClassProxy) and the tests'
// scriptable FakePlayDll. The members are in interface order; PlayDllMembers.h numbers them for
// the wire, and the component's dispatch and the proxy are both made from that one table.
//
// Every argument is by reference on the wire: a member that takes an int32_t& hands back the
// value the component left in it. A member fails by throwing the project error; through the proxy
// that is platform::rpc::RpcError with the component's number and text, 462 once it is gone.
class PlayDll {
 public:
  // The event: Msg "S2" carries a play status in Ttl; any other Msg is the text of a message box
  // titled Ttl (an empty Ttl: the program's title). Raised synchronously; the member that raises
  // it goes on when the handler returns.
  using MsgBoxObHandler = std::function<void(std::string& Msg, std::string& Ttl)>;
  MsgBoxObHandler MsgBoxOb;

  virtual ~PlayDll() = default;

  // Binds the first engine that accepts window MFrmHwnd (below 1: lets go of the engine) and
  // answers which one took it.
  virtual void DxObj(int32_t& MFrmHwnd) = 0;
  virtual int32_t PlayCurrentPosition() = 0;
  virtual void PlayAgain() = 0;
  virtual void PlayAgainRev() = 0;
  virtual int32_t PlayRunningDx7State() = 0;
  virtual void PlayUTurn() = 0;
  virtual void PlayAtPos(int32_t& Pos) = 0;
  virtual void PlayAtPosRev(int32_t& Pos) = 0;
  virtual void ReleaseFiles() = 0;
  virtual void StopPlay() = 0;
  virtual void PlayContinue() = 0;
  virtual void UpdatePlayPosition() = 0;
  virtual void PlayPause() = 0;
  // The audio to play: its format, its length and each channel as a serialized block list.
  virtual void WriteWaveMemo(int32_t& FmtBits, int32_t& FmtChannal, int32_t& FmtFriq,
                             int32_t& WaveNos, std::vector<int32_t>& BlkInLstL,
                             std::vector<int32_t>& BlkInLstR) = 0;
  // Write-only properties.
  virtual void MemorySizeToUse(int32_t bytes) = 0;
  virtual void LoopPlayON(bool on) = 0;
  virtual void PlayTempoFor(float factor) = 0;
  virtual void PlayTempoRev(float factor) = 0;
  virtual void AppTmpDir(const std::string& folder) = 0;

 protected:
  PlayDll() = default;
  PlayDll(const PlayDll&) = delete;
  PlayDll& operator=(const PlayDll&) = delete;
};

}  // namespace playback
