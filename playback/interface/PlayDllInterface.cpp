#include "playback/interface/PlayDllInterface.h"

namespace playback {

platform::rpc::InterfaceDescription PlayDllInterface() {
  using platform::rpc::ArgType;
  constexpr auto L = ArgType::Long;
  platform::rpc::InterfaceDescription d;
  d.identity = {kPlayDllClassId, kPlayDllInterfaceId, kPlayDllEventInterfaceId,
                kPlayDllVersionMajor, kPlayDllVersionMinor};
  d.members = {
      {"DxObj", {L}, std::nullopt},
      {"PlayCurrentPosition", {}, L},
      {"PlayAgain", {}, std::nullopt},
      {"PlayAgainRev", {}, std::nullopt},
      {"PlayRunningDx7State", {}, L},
      {"PlayUTurn", {}, std::nullopt},
      {"PlayAtPos", {L}, std::nullopt},
      {"PlayAtPosRev", {L}, std::nullopt},
      {"ReleaseFiles", {}, std::nullopt},
      {"StopPlay", {}, std::nullopt},
      {"PlayContinue", {}, std::nullopt},
      {"UpdatePlayPosition", {}, std::nullopt},
      {"PlayPause", {}, std::nullopt},
      {"WriteWaveMemo", {L, L, L, L, ArgType::LongArray, ArgType::LongArray}, std::nullopt},
      {"MemorySizeToUse", {L}, std::nullopt},
      {"LoopPlayON", {ArgType::Bool}, std::nullopt},
      {"PlayTempoFor", {ArgType::Single}, std::nullopt},
      {"PlayTempoRev", {ArgType::Single}, std::nullopt},
      {"AppTmpDir", {ArgType::String}, std::nullopt},
  };
  d.events = {{"MsgBoxOb", {ArgType::String, ArgType::String}, std::nullopt}};
  return d;
}

}  // namespace playback
