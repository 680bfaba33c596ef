#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/store/BlkCarrBuffClass.h"
#include "playback/engine/PlaybackEngine.h"
#include "playback/interface/PlayDll.h"

namespace playback {

// Makes the engines in the order DxObj tries them. An empty factory stands for an engine this
// build does not have: DxObj passes over it as if it had refused the window.
struct EngineFactories {
  std::function<std::unique_ptr<PlaybackEngine>()> StreamDx9;  // accepts through PutONDx9Ds
  std::function<std::unique_ptr<PlaybackEngine>()> StreamDx7;  // accepts through PutONDx7Ds
  std::function<std::unique_ptr<PlaybackEngine>()> PlayApi;    // taken without asking
  // The engines of this build.
  static EngineFactories Default();
};

// Makes the process's block store the component's own, before the first PlayDllClass: over the
// editor's temp folder as AppTmpDir gives it, deleting no file and naming no temp file (lists are
// rebuilt in place, nothing is ever made resident), its own messages ("Error - …") handed to
// OnMessage. Drops any audio still held.
void InstallComponentStore(std::function<void(const std::string&)> onMessage);

// The component's one public class (one per process: it works through the shared play state and
// the process's block store): binds an engine, takes the audio to play as a format and
// per-channel block lists, keeps the play settings in the shared play state and forwards each
// transport command to the bound engine. It reports only through MsgBoxOb: Msg "S2" with a
// status text in Ttl, or a message Msg titled Ttl. Everything runs on the component's one
// thread.
//
// Members with an error trap report their failure through MsgBoxOb and return normally; the
// others (PlayAgain, PlayAgainRev, PlayRunningDx7State, PlayUTurn, PlayAtPos, PlayAtPosRev,
// ReleaseFiles and the write-only properties) let the error (qv::ProjectError) go to the caller.
class PlayDllClass final : public PlayDll {
 public:
  explicit PlayDllClass(EngineFactories engines = EngineFactories::Default());
  ~PlayDllClass() override;

  // Which engine is bound: 0 none, 1 StreamDx7Class, 2 PlayApiClass, 3 StreamDx9Class.
  int32_t BoundEngine() const { return boundEngine_; }

  // PlayDll's members; the event MsgBoxOb is PlayDll's too.
  void DxObj(int32_t& MFrmHwnd) override;
  int32_t PlayCurrentPosition() override;
  void PlayAgain() override;
  void PlayAgainRev() override;
  int32_t PlayRunningDx7State() override;
  void PlayUTurn() override;
  void PlayAtPos(int32_t& Pos) override;
  void PlayAtPosRev(int32_t& Pos) override;
  void ReleaseFiles() override;
  void StopPlay() override;
  void PlayContinue() override;
  void UpdatePlayPosition() override;
  void PlayPause() override;
  void WriteWaveMemo(int32_t& FmtBits, int32_t& FmtChannal, int32_t& FmtFriq, int32_t& WaveNos,
                     std::vector<int32_t>& BlkInLstL, std::vector<int32_t>& BlkInLstR) override;
  void MemorySizeToUse(int32_t bytes) override;
  void LoopPlayON(bool on) override;
  void PlayTempoFor(float factor) override;
  void PlayTempoRev(float factor) override;
  void AppTmpDir(const std::string& folder) override;

  // The end of the instance, when the editor releases it: DxObj with 0, ReleaseFiles, and every
  // engine reference cleared. The process ends afterwards (the program's part).
  void Terminate();

  // Texts the class reports.
  static constexpr const char* kDriverIsOff = "Driver is Off";
  // Highest sample rate WriteWaveMemo takes, in Hz.
  static constexpr int32_t kMaxRate = 1000000;

 private:
  void RaiseMsgBox(std::string Msg, std::string Ttl);
  void Status(const std::string& text) { RaiseMsgBox("S2", text); }
  PlaybackEngine* Engine() const;
  void ReleaseBoundEngine();
  std::unique_ptr<PlaybackEngine> Connect(std::unique_ptr<PlaybackEngine> engine);
  void PlayFromStart(int32_t direction, const char* notReadyStatus);
  void PlayFromPosition(int32_t direction, int32_t pos);
  float ClampTempo(float factor) const;
  void CloseCachedFiles();
  void DropCarriers();
  // Rebuilds List (a SerializedBlockList) as the blocks of Carrier, naming its files in place
  // (take-copy off: nothing is read or copied).
  static void Rebuild(const std::vector<int32_t>& list, editor::store::BlkCarrBuffClass& carrier);

  EngineFactories factories_;
  int32_t boundEngine_ = 0;
  std::unique_ptr<PlaybackEngine> StrmDx7Cls;
  std::unique_ptr<PlaybackEngine> PlayApiCls;
  std::unique_ptr<PlaybackEngine> StrmDx9Cls;
};

}  // namespace playback
