#pragma once
#include <cstdint>
#include <vector>

#include "platform/rpc/Values.h"
#include "playback/interface/PlayDll.h"

namespace playback {

// A PlayDll whose members travel as numbered calls (the editor's proxy, the tests' fake): each
// member becomes CallMember with its number from the member table and its arguments as values,
// and the arguments it takes by reference are read back from the reply.
class RemotePlayDll : public PlayDll {
 public:
  void DxObj(int32_t& MFrmHwnd) final;
  int32_t PlayCurrentPosition() final;
  void PlayAgain() final;
  void PlayAgainRev() final;
  int32_t PlayRunningDx7State() final;
  void PlayUTurn() final;
  void PlayAtPos(int32_t& Pos) final;
  void PlayAtPosRev(int32_t& Pos) final;
  void ReleaseFiles() final;
  void StopPlay() final;
  void PlayContinue() final;
  void UpdatePlayPosition() final;
  void PlayPause() final;
  void WriteWaveMemo(int32_t& FmtBits, int32_t& FmtChannal, int32_t& FmtFriq, int32_t& WaveNos,
                     std::vector<int32_t>& BlkInLstL, std::vector<int32_t>& BlkInLstR) final;
  void MemorySizeToUse(int32_t bytes) final;
  void LoopPlayON(bool on) final;
  void PlayTempoFor(float factor) final;
  void PlayTempoRev(float factor) final;
  void AppTmpDir(const std::string& folder) final;

 protected:
  // Member Number with Args (in its argument types); returns the reply: the result first when
  // the member has one, then every argument as the far side left it. Throws the far side's error.
  virtual std::vector<platform::rpc::Value> CallMember(uint16_t number,
                                                       const std::vector<platform::rpc::Value>& args) = 0;

 private:
  template <auto M, class... A>
  auto Remote(A&&... args);
};

}  // namespace playback
