#pragma once
#include <cstdint>
#include <vector>

namespace platform::audio {
class LoopBuffer;
}

// The playback service: up to ten slots (numbered 1..10), each a looping 16-bit PCM buffer of
// B bytes played as two halves of H = B / 2 bytes, each half cut into chunks of C bytes. Position
// notifications on worker threads become four flags that the caller polls (Service08); the
// caller refills the half that is not playing (Service06) and may ask for play to stop exactly at
// a chunk boundary of a half, or at the half's end. Results: 1 success, 0 failure; slot 0 makes
// every function but Service02 return 0 at once. Samples and buffer geometry are in bytes.
namespace services::service2 {

// Creates (or, for a slot in 1..10, re-creates) a slot: a buffer of BufferBytes for Channels at
// Rate Hz, chunk events at every boundary k × ChunkBytes strictly inside a half (none when
// ChunkBytes is 0 or not below H), a notification thread. A slot outside 1..10 takes the lowest
// free slot. Returns the slot number, 0 on failure (no device, bad format, all ten in use); a
// failure leaves the slot free. The window handle is not used.
int32_t Service02(int32_t slot, int32_t window, int32_t channels, int32_t rate,
                  int32_t bufferBytes, int32_t chunkBytes);
// Releases the slot: threads ended, buffer dropped (not stopped first: callers stop with
// Service05). 0 for a slot without a buffer.
int32_t Service03(int32_t slot);
// Sets the play frequency (Frequency >= 100; else the buffer's own rate) and starts looping play;
// Restart 1 first rewinds to byte 0 with wrap count 0, any other value resumes at the cursor.
int32_t Service04(int32_t slot, int32_t restart, int32_t frequency);
// Stops play; the cursor stays.
int32_t Service05(int32_t slot);
// Stores the stop request (StopHalf 0 none, 1 or 2; StopChunk 1..N a chunk boundary, any other
// value, -1 included, the half's last frame), replacing and so cancelling an earlier one, then
// copies ByteCount bytes of Data to byte Offset. 0, changing nothing, when the region leaves the
// buffer. Play stops at byte H × (StopHalf − 1) + StopChunk × C, or after the half's last frame,
// the next time the cursor gets there; the `stopped` flag reports it.
int32_t Service06(int32_t slot, const void* data, int32_t byteCount, int32_t offset,
                  int32_t stopHalf, int32_t stopChunk);
// Wrap count (times play passed the buffer's last frame since the last restart) and write cursor
// (byte offset of the next frame the device takes from the buffer).
int32_t Service07(int32_t slot, int32_t* wrapCount, int32_t* writeCursor);
// Reads and clears the four flags, each in one atomic step: atStart (play entered the first
// half), atMiddle (entered the second half), wrapped (passed the last frame), stopped (stopped at
// a stop request).
int32_t Service08(int32_t slot, int32_t* atStart, int32_t* atMiddle, int32_t* wrapped,
                  int32_t* stopped);

// What a slot holds, for diagnostics and tests.
struct SlotInfo {
  bool inUse = false;
  uint32_t halfBytes = 0;
  uint32_t chunkBytes = 0;
  uint32_t chunkCount = 0;                // N
  std::vector<uint32_t> tableOffsets;     // the notification table, 2N + 5 entries
  platform::audio::LoopBuffer* buffer = nullptr;
  bool watcherRunning = false;
};
SlotInfo DescribeSlot(int32_t slot);

}  // namespace services::service2
