#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The composer's play globals: the current WAV image and the state of the play, written by the
// player and its back ends and read by the song window and the editors. User-interface thread only.
namespace composer::engine {

// The shared play states.
enum PlayStates : int32_t { PlayStopped = 0, PlayPlaying = 1, PlayLooping = 2, PlayPaused = 3 };

// The current WAV image: bytes 0..43 the canonical PCM header, then the data, then the silence
// tail (byte offset = position − 1). Fewer than 45 bytes: no image.
extern std::vector<uint8_t> PlayImage;
extern int32_t PlayImageFrames;    // frames in the image data, tail included
extern int32_t PlayImageBits;      // 8 or 16
extern int32_t PlayImageChannels;  // 1 or 2
extern int32_t PlayImageRate;      // 11025, 22050 or 44100; PlayPosition / PlayImageRate is seconds
extern int32_t PlayState;          // PlayStates
extern int32_t PlayPosition;       // while playing 1 + the frames played; 0 once the end was reported
extern bool PlayLoopOn;            // loop flag of the last play request

// The event both back ends and the player raise: a message and a title. A message of "S2" is a
// status report whose text is the title; any other message is an error text.
using PlayMessageFn = std::function<void(const std::string& message, const std::string& title)>;

// Raises Event when someone subscribed.
inline void Raise(const PlayMessageFn& event, const std::string& message, const std::string& title) {
  if (event) event(message, title);
}

}  // namespace composer::engine
