/*
 * Starts waves for the composer and records in shared globals what is being played.
 * InitSoundDevice(true) must have brought SoundDeviceState to 1 or more, otherwise the play
 * functions return without changing anything. Each of them sets the mode, track and lead-in, calls
 * Start, and only after a successful start has the host show a status and run its position timer.
 * A single player, made on first use by ComposerPlayer, serves them all until ReleasePlayer drops
 * it.
 */
#include "composer/engine/PlayMod.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"

namespace composer::engine {

// Holds what DxObj answered: 1 or 2 for the chosen back end, -1 after an error. 0 means output is
// off.
int32_t SoundDeviceState = 0;
int32_t PlayMode = 0;
// -1 stands for all tracks, as the status text in PlaySongFrom shows.
int32_t PlayTrackNo = 0;
int32_t PlayStartSlot = 0;
int32_t PlayTempo = 0;
int32_t PlayLeadInFrames = 0;
bool TutorialPlaying = false;

namespace {

// The song window is the one window sound output is bound to; its token is 1.
constexpr int32_t kSongWindowToken = 1;

// Never destroyed at exit: a player still held then would stop its play through libraries and
// services that are already gone. The song window's close switches output off and drops it.
std::unique_ptr<PlayDllClass>& PlayerHolder() {
  static auto* player = new std::unique_ptr<PlayDllClass>;
  return *player;
}

// Sets the loop flag and has the player build and start the image; true once play has started.
bool Start(const WaveRec& wave, bool loop) {
  PlayLoopOn = loop;
  ComposerPlayer().WriteWaveMemo(wave.Bits, wave.Channels, wave.Rate, wave.Count, wave.Left, wave.Right,
                                 true, PlayLoopOn);
  // WriteWaveMemo returns nothing, so the outcome is read from the shared state.
  return PlayState != PlayStopped;
}

// Samples 1..Count of Channel behind Lead silent samples, indexed from 1.
std::vector<int16_t> AfterSilence(const std::vector<int16_t>& channel, int32_t lead, int32_t count) {
  // With lead 3 and count 2 this makes 6 entries, and the samples land at 4 and 5. Places a short
  // channel cannot fill stay zero.
  std::vector<int16_t> out(static_cast<size_t>(lead) + static_cast<size_t>(count) + 1, 0);
  const size_t have = channel.empty() ? 0 : std::min(static_cast<size_t>(count), channel.size() - 1);
  std::copy_n(channel.begin() + 1, have, out.begin() + 1 + lead);
  return out;
}

void ShowPlaying(const std::string& status) {
  auto& host = Hosts::Get();
  host.SetSoundStatus(status);
  host.StartPlayPosTimer();
}

}  // namespace

PlayDllClass& ComposerPlayer() {
  auto& player = PlayerHolder();
  if (!player) player = std::make_unique<PlayDllClass>();
  return *player;
}

void PlayWave(const WaveRec& wave, const std::string& status, bool loop) {
  if (SoundDeviceState < 1) return;
  PlayMode = 0;
  PlayTrackNo = 0;
  PlayLeadInFrames = 0;
  // While a tutorial plays, the sound starts but the host's status and timer are left alone.
  if (Start(wave, loop) && !TutorialPlaying) ShowPlaying(status);
}

void PlayAudioWave(const WaveRec& wave, int32_t mode, bool loop) {
  if (SoundDeviceState < 1) return;
  PlayMode = mode;
  PlayTrackNo = 0;
  PlayLeadInFrames = 0;
  if (Start(wave, loop)) ShowPlaying(mode == 2 ? "Playing Recorded" : "Playing");
}

void PlaySongFrom(const WaveRec& wave, int32_t track, int32_t startSlot, bool loop) {
  if (SoundDeviceState < 1) return;
  PlayMode = 1;
  PlayTrackNo = track;
  PlayStartSlot = startSlot;
  // Copied so that a later change of the song's tempo does not alter the value recorded for this
  // play.
  PlayTempo = OpenSong.Tempo;
  PlayLeadInFrames = 0;
  if (Start(wave, loop)) ShowPlaying(track == -1 ? "Playing All" : "Playing Track " + std::to_string(track));
}

void PlayTunePreview(const WaveRec& wave, float leadSeconds, const std::string& status, bool loop) {
  if (SoundDeviceState < 1) return;
  PlayMode = 0;
  PlayTrackNo = 0;
  const double lead = std::nearbyint(static_cast<double>(leadSeconds) * wave.Rate);
  const int32_t count = std::max(wave.Count, 0);
  // Half a second at 22050 Hz gives 11025 frames. The cap keeps lead plus count within 32 bits,
  // and a zero or negative lead takes the plain path below.
  PlayLeadInFrames = lead > 0 ? static_cast<int32_t>(std::min<double>(lead, INT32_MAX - count)) : 0;
  bool started = false;
  if (PlayLeadInFrames == 0) {
    started = Start(wave, loop);
  } else {
    WaveRec longer = wave;
    longer.Count = PlayLeadInFrames + count;
    longer.Left = AfterSilence(wave.Left, PlayLeadInFrames, count);
    if (wave.Channels == 2) longer.Right = AfterSilence(wave.Right, PlayLeadInFrames, count);
    started = Start(longer, loop);
  }
  if (!started) return;
  ShowPlaying(status);
  Hosts::Get().UpdateThisTune();
}

std::string SoundDeviceFailureText(const std::string& description) {
  return "There is an error initializing Sound Driver\n"
         "Check whether another application is using sound driver exclusively.\n"
         "If yes, put that off and then and then run this program again.\n\n"
         "Other wise, if this problem persists you may need to reinstall DirectX9 or Sound Card's "
         "Driver\r\n\r\n" +
         description;
}

void InitSoundDevice(bool mode) {
  try {
    if (mode) {
      int32_t token = kSongWindowToken;
      ComposerPlayer().DxObj(token);
      // DxObj has replaced the token with its answer. It traps its own errors, so the catch below
      // is for failures outside it, such as making the player.
      SoundDeviceState = token;
      if (token == -1 || token == 0)
        platform::ui::MsgBox(SoundDeviceFailureText(ComposerPlayer().ErrorDescription()));
    } else {
      int32_t off = 0;
      ComposerPlayer().DxObj(off);
      SoundDeviceState = 0;
    }
  } catch (const std::exception& e) {
    SoundDeviceState = 0;
    const auto* p = dynamic_cast<const qv::ProjectError*>(&e);
    platform::ui::MsgBox(SoundDeviceFailureText(p ? p->Description() : e.what()));
  }
}

// The next ComposerPlayer call makes a new player, so references taken earlier must not be used
// after this. SoundDeviceState keeps its value.
void ReleasePlayer() { PlayerHolder().reset(); }

}  // namespace composer::engine
