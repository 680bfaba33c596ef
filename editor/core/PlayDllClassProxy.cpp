#include "editor/core/PlayDllClassProxy.h"

#include "platform/rpc/Client.h"
#include "platform/system/System.h"
#include "playback/interface/PlayDllInterface.h"

namespace editor::core {

using platform::rpc::Value;
using namespace playback;

namespace {

int32_t Long(const Value& v) { return std::get<int32_t>(v); }

}  // namespace

PlayDllClassProxy::PlayDllClassProxy(MsgBoxObHandler onMsgBoxOb) : MsgBoxOb(std::move(onMsgBoxOb)) {
  const std::string program = platform::system::ProgramFolder() + "/" + kPlayDllProgram;
  client_ = std::make_unique<platform::rpc::LocalServerClient>(
      program, PlayDllInterface(), [this](uint16_t event, std::vector<Value>& args) {
        if (event != kMsgBoxOb || !MsgBoxOb) return;
        auto& msg = std::get<std::string>(args[0]);
        auto& ttl = std::get<std::string>(args[1]);
        MsgBoxOb(msg, ttl);
      });
}

PlayDllClassProxy::~PlayDllClassProxy() = default;

void PlayDllClassProxy::DxObj(int32_t& MFrmHwnd) {
  MFrmHwnd = Long(client_->Call(kDxObj, {MFrmHwnd})[0]);
}

int32_t PlayDllClassProxy::PlayCurrentPosition() {
  return Long(client_->Call(kPlayCurrentPosition, {})[0]);
}

void PlayDllClassProxy::PlayAgain() { client_->Call(kPlayAgain, {}); }
void PlayDllClassProxy::PlayAgainRev() { client_->Call(kPlayAgainRev, {}); }

int32_t PlayDllClassProxy::PlayRunningDx7State() {
  return Long(client_->Call(kPlayRunningDx7State, {})[0]);
}

void PlayDllClassProxy::PlayUTurn() { client_->Call(kPlayUTurn, {}); }
void PlayDllClassProxy::PlayAtPos(int32_t& Pos) { Pos = Long(client_->Call(kPlayAtPos, {Pos})[0]); }
void PlayDllClassProxy::PlayAtPosRev(int32_t& Pos) {
  Pos = Long(client_->Call(kPlayAtPosRev, {Pos})[0]);
}
void PlayDllClassProxy::ReleaseFiles() { client_->Call(kReleaseFiles, {}); }
void PlayDllClassProxy::StopPlay() { client_->Call(kStopPlay, {}); }
void PlayDllClassProxy::PlayContinue() { client_->Call(kPlayContinue, {}); }
void PlayDllClassProxy::UpdatePlayPosition() { client_->Call(kUpdatePlayPosition, {}); }
void PlayDllClassProxy::PlayPause() { client_->Call(kPlayPause, {}); }

void PlayDllClassProxy::WriteWaveMemo(int32_t& FmtBits, int32_t& FmtChannal, int32_t& FmtFriq,
                                      int32_t& WaveNos, std::vector<int32_t>& BlkInLstL,
                                      std::vector<int32_t>& BlkInLstR) {
  auto r = client_->Call(kWriteWaveMemo,
                         {FmtBits, FmtChannal, FmtFriq, WaveNos, BlkInLstL, BlkInLstR});
  FmtBits = Long(r[0]);
  FmtChannal = Long(r[1]);
  FmtFriq = Long(r[2]);
  WaveNos = Long(r[3]);
  BlkInLstL = std::move(std::get<std::vector<int32_t>>(r[4]));
  BlkInLstR = std::move(std::get<std::vector<int32_t>>(r[5]));
}

void PlayDllClassProxy::MemorySizeToUse(int32_t bytes) { client_->Call(kMemorySizeToUse, {bytes}); }
void PlayDllClassProxy::LoopPlayON(bool on) { client_->Call(kLoopPlayON, {on}); }
void PlayDllClassProxy::PlayTempoFor(float factor) { client_->Call(kPlayTempoFor, {factor}); }
void PlayDllClassProxy::PlayTempoRev(float factor) { client_->Call(kPlayTempoRev, {factor}); }
void PlayDllClassProxy::AppTmpDir(const std::string& folder) {
  client_->Call(kAppTmpDir, {folder});
}

void PlayDllClassProxy::Release() { client_->Release(); }
void PlayDllClassProxy::SetCallTimeout(int timeoutMs) { client_->SetCallTimeout(timeoutMs); }
int PlayDllClassProxy::ComponentPid() const { return client_->ServerPid(); }
bool PlayDllClassProxy::WaitComponentExit(int timeoutMs, int* exitCode) {
  return client_->WaitServerExit(timeoutMs, exitCode);
}

}  // namespace editor::core
