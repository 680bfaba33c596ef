#pragma once
#include <cstdint>
#include <string>

#include "composer/engine/PlayDll.h"
#include "composer/engine/Records.h"

// The play requests through which the composer plays a wave, and the switch of sound output.
// User-interface thread only; a request returns once play has started and the song window's
// position timer follows it.
namespace composer::engine {

// The composer's one player, made at its first use (with sound output off).
PlayDllClass& ComposerPlayer();

extern int32_t SoundDeviceState;  // 1 streaming back end, 2 sound player, 0 off, −1 failed
extern int32_t PlayMode;          // 0 a preview or other wave, 1 the song or a grid track, 2 a recording
extern int32_t PlayTrackNo;       // −1 all tracks, n a track from 1, 0 no grid play
extern int32_t PlayStartSlot;     // grid slot at which the played wave begins
extern int32_t PlayTempo;         // the song's tempo (slots per minute) when play began
extern int32_t PlayLeadInFrames;  // silent frames before a tune preview's tune; 0 for other plays
extern bool TutorialPlaying;      // the tutorial window plays its narration

// Every request does nothing at all while SoundDeviceState is below 1. Once play has started
// (PlayState not 0) it shows its status text through the host and starts the position timer.
//
// Any wave, with Status as its text; while TutorialPlaying it shows no text and starts no timer.
void PlayWave(const WaveRec& wave, const std::string& status, bool loop);
// A recording; Mode becomes PlayMode; "Playing Recorded" for mode 2, else "Playing".
void PlayAudioWave(const WaveRec& wave, int32_t mode, bool loop);
// The song or one grid track (Track −1: all, "Playing All"; else "Playing Track <n>") beginning at
// grid slot StartSlot.
void PlaySongFrom(const WaveRec& wave, int32_t track, int32_t startSlot, bool loop);
// A tune after LeadSeconds of silence (halves to even in frames), then the tune window refreshes.
void PlayTunePreview(const WaveRec& wave, float leadSeconds, const std::string& status, bool loop);

// True switches sound output on (a failure shows the message box and leaves SoundDeviceState −1
// or 0); False switches it off.
void InitSoundDevice(bool mode);
// Drops the player, which stops any play; a later use makes a fresh one with sound output off.
void ReleasePlayer();

// The text InitSoundDevice shows when sound output cannot be switched on.
std::string SoundDeviceFailureText(const std::string& description);

}  // namespace composer::engine
