/*
 * Implements each PlayDll member as one line that names itself to Remote, which takes the number
 * and types from the member table and sends the call through the subclass's CallMember. The reply
 * then supplies the result and the new values of the reference arguments.
 */
#include "playback/interface/RemotePlayDll.h"

#include "playback/interface/PlayDllMembers.h"

namespace playback {

using platform::rpc::Value;

// The return type is deduced from this body, so it must stand before the members that use it.
template <auto M, class... A>
auto RemotePlayDll::Remote(A&&... args) {
  return RemotePlayDllCall<M>::Run(
      [this](uint16_t number, const std::vector<Value>& values) { return CallMember(number, values); },
      std::forward<A>(args)...);
}

void RemotePlayDll::DxObj(int32_t& MFrmHwnd) { Remote<&PlayDll::DxObj>(MFrmHwnd); }
int32_t RemotePlayDll::PlayCurrentPosition() { return Remote<&PlayDll::PlayCurrentPosition>(); }
void RemotePlayDll::PlayAgain() { Remote<&PlayDll::PlayAgain>(); }
void RemotePlayDll::PlayAgainRev() { Remote<&PlayDll::PlayAgainRev>(); }
int32_t RemotePlayDll::PlayRunningDx7State() { return Remote<&PlayDll::PlayRunningDx7State>(); }
void RemotePlayDll::PlayUTurn() { Remote<&PlayDll::PlayUTurn>(); }
// Goes out as number 7 with Pos as its one value; with no result ahead of it, Pos is read back
// from reply value 0. If CallMember throws, Pos keeps its value.
void RemotePlayDll::PlayAtPos(int32_t& Pos) { Remote<&PlayDll::PlayAtPos>(Pos); }
void RemotePlayDll::PlayAtPosRev(int32_t& Pos) { Remote<&PlayDll::PlayAtPosRev>(Pos); }
void RemotePlayDll::ReleaseFiles() { Remote<&PlayDll::ReleaseFiles>(); }
void RemotePlayDll::StopPlay() { Remote<&PlayDll::StopPlay>(); }
void RemotePlayDll::PlayContinue() { Remote<&PlayDll::PlayContinue>(); }
void RemotePlayDll::UpdatePlayPosition() { Remote<&PlayDll::UpdatePlayPosition>(); }
void RemotePlayDll::PlayPause() { Remote<&PlayDll::PlayPause>(); }
void RemotePlayDll::WriteWaveMemo(int32_t& FmtBits, int32_t& FmtChannal, int32_t& FmtFriq,
                                  int32_t& WaveNos, std::vector<int32_t>& BlkInLstL,
                                  std::vector<int32_t>& BlkInLstR) {
  // Both block lists are copied into the request and replaced from reply values 4 and 5.
  Remote<&PlayDll::WriteWaveMemo>(FmtBits, FmtChannal, FmtFriq, WaveNos, BlkInLstL, BlkInLstR);
}
// Taken by value, so the reply's copy is ignored.
void RemotePlayDll::MemorySizeToUse(int32_t bytes) { Remote<&PlayDll::MemorySizeToUse>(bytes); }
void RemotePlayDll::LoopPlayON(bool on) { Remote<&PlayDll::LoopPlayON>(on); }
void RemotePlayDll::PlayTempoFor(float factor) { Remote<&PlayDll::PlayTempoFor>(factor); }
void RemotePlayDll::PlayTempoRev(float factor) { Remote<&PlayDll::PlayTempoRev>(factor); }
void RemotePlayDll::AppTmpDir(const std::string& folder) { Remote<&PlayDll::AppTmpDir>(folder); }

}  // namespace playback
