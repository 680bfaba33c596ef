#pragma once
#include <cstdint>

namespace editor::core {

// What the transport last handed to the playback component, as the play cursor and the next
// transport request read it. Sample positions count from 1 in the document; all zero at start.
struct PlayContextRec {
  int32_t PlayStart = 0;        // first sample of the range last sent
  int32_t PlayEnd = 0;          // last sample of that range
  int32_t PlayLength = 0;       // PlayEnd - PlayStart + 1
  int32_t PlayBits = 0;         // 8 or 16
  int32_t PlayRate = 0;         // Hz
  int32_t PlayChannels = 0;     // 1 or 2
  int32_t PlayChannelCode = 0;  // 0 both, 1 left, 2 right
  int32_t PlayDirection = 0;    // 1 forward, -1 backward, 0 before the first play
  int32_t PlayRequestStart = 0;  // a range and direction another window asks to play
  int32_t PlayRequestEnd = 0;
  int32_t PlayRequestDirection = 0;

  bool operator==(const PlayContextRec&) const = default;
};

// The process's play context.
extern PlayContextRec PlayContext;

}  // namespace editor::core
