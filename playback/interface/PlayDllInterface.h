#pragma once
#include <cstdint>

#include "platform/rpc/Values.h"

namespace playback {

// Identity of the component's one class.
inline constexpr const char* kPlayDllClassId = "{F0C47E4D-782D-4E03-846A-05B04A98CB36}";
inline constexpr const char* kPlayDllInterfaceId = "{945A747F-B07C-4FB4-A052-FD6B5AB537DC}";
inline constexpr const char* kPlayDllEventInterfaceId = "{38FEED9A-458E-46BF-9EC8-D3601D9FA81E}";
inline constexpr int32_t kPlayDllVersionMajor = 2;
inline constexpr int32_t kPlayDllVersionMinor = 0;

// File name of the component program in the program folder.
inline constexpr const char* kPlayDllProgram = "QuilvatoneAudioEditorDll";

// Numbers of PlayDll's members on the wire, in interface order (PlayDllMembers.h ties each to its
// member). Every argument is by reference: the reply carries it back after the result.
enum PlayDllMember : uint16_t {
  kDxObj = 1,               // (Long MFrmHwnd)
  kPlayCurrentPosition,     // () -> Long
  kPlayAgain,               // ()
  kPlayAgainRev,            // ()
  kPlayRunningDx7State,     // () -> Long
  kPlayUTurn,               // ()
  kPlayAtPos,               // (Long Pos)
  kPlayAtPosRev,            // (Long Pos)
  kReleaseFiles,            // ()
  kStopPlay,                // ()
  kPlayContinue,            // ()
  kUpdatePlayPosition,      // ()
  kPlayPause,               // ()
  kWriteWaveMemo,           // (Long FmtBits, Long FmtChannal, Long FmtFriq, Long WaveNos,
                            //  Long() BlkInLstL, Long() BlkInLstR)
  kMemorySizeToUse,         // (Long) write-only property
  kLoopPlayON,              // (Boolean) write-only property
  kPlayTempoFor,            // (Single) write-only property
  kPlayTempoRev,            // (Single) write-only property
  kAppTmpDir,               // (String) write-only property
};
inline constexpr uint16_t kPlayDllMemberCount = 19;

// Events of __PlayDllClass by dispatch identifier.
inline constexpr uint16_t kMsgBoxOb = 1;  // (String Msg, String Ttl)

// The status marker: MsgBoxOb with Msg "S2" carries a play-status text in Ttl; any other Msg is
// the text of a message box titled Ttl (an empty Ttl: the program's title).
inline constexpr const char* kStatusMsg = "S2";

// The wire description, made from the member table.
platform::rpc::InterfaceDescription PlayDllInterface();

}  // namespace playback
