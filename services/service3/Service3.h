#pragma once
#include <cstdint>

// The capture service: one looping capture buffer of B bytes of 16-bit stereo, processed a half
// (B / 2 bytes) at a time on a capture thread: each half is counted, split into its two channels,
// measured (peak of each channel) and, while a take is being written, appended to the take's two
// headerless channel files. The caller polls counters, peaks, state and event flags, and asks
// Service12 why a take ended by itself (a full disk). Results: 1 success, 0 failure. No export
// shows a message or logs.
namespace services::service3 {

// Opens capture: releases an earlier capture's thread, events and device (an open take stays
// open), opens the capture device with Channels (only 2) at Rate Hz, a buffer of BufferBytes cut
// down to a whole number of 8-byte pairs of frames (8..16 MiB), and starts the capture thread.
// Capture itself starts with Service04. The window handle and Bits are not read.
int32_t Service02(int32_t window, int32_t channels, int32_t rate, int32_t bits, int32_t bufferBytes);
// Ends everything: capture stopped, take closed, thread joined, device released. Always 1.
int32_t Service03();
// Clears the three counters and writing, then starts capture at the buffer's start.
int32_t Service04();
// Stops capture; a take being written is closed and disarmed, a paused one stays open. 1 also
// when not capturing.
int32_t Service05();
// Copies Count bytes of the capture buffer from Offset to Dest (the range must lie inside it).
int32_t Service06(void* dest, int32_t count, int32_t offset);
// The peaks of the last processed half (0..32767); returns the writing flag.
int32_t Service07(int16_t* leftPeak, int16_t* rightPeak);
// Reads and clears the four event flags, each in one atomic step.
int32_t Service08(int32_t* stopped, int32_t* secondHalfDone, int32_t* firstHalfDone,
                  int32_t* endReached);
// Opens a take: both files created or truncated (both are opened before either is truncated; 0
// when either cannot be, leaving no file this call created), counters of the take cleared,
// armed and writing. A take still open is closed first.
int32_t Service09(const char* leftPath, const char* rightPath);
// Resumes writing an armed take.
int32_t Service09a();
// Ends the take: writing and armed cleared, then (after a half in progress) both files closed.
int32_t Service10();
// Pauses writing; the take stays armed and its halves go on counting.
int32_t Service10a();
// The level trigger (0 off): while armed and paused, a half whose left or right peak exceeds it
// starts writing with that half.
int32_t Service11(int32_t threshold);
// State (1 capturing, 2 armed and writing, 3 armed and paused), halves captured since Service04,
// halves armed and halves written since Service04 or Service09.
int32_t Service01(int32_t* state, int32_t* captured, int32_t* armed, int32_t* written);
// Why the last take ended by itself (Service01's states stay 0 to 3): kTakeNotFailed while it
// runs or after a call ended it, kTakeDiskFull when a write found the disk full, kTakeWriteFailed
// for another write error. The take's files then hold the halves written before, whole. Cleared
// by Service04 and Service09.
inline constexpr int32_t kTakeNotFailed = 0, kTakeDiskFull = 1, kTakeWriteFailed = 2;
int32_t Service12(int32_t* reason);

// The recording sources: their number, the selected one (-1 none) and their names, NUL after
// each, in at most 3200 bytes. The reserved argument is not read.
int32_t Service21(int32_t* count, int32_t* selected, void* reserved, char* names);
// Makes source Index the recording source.
int32_t Service22(int32_t index);
// The mixer's volume and mute controls (at most 50, ids 1..50): the first 50 values are cleared,
// then each control gives its value (a volume 0..65535, a mute 1 when muted), id, kind (2 a mute,
// 1 a volume whose mute follows it, else 0) and name.
int32_t Service23(int32_t* count, int32_t* values, int32_t* ids, int32_t* kinds, char* names);
// Sets control Id to Value (a volume 0..65535, a mute 0 or 1).
int32_t Service24(int32_t id, uint32_t value);

// The buffer size in use after Service02 (0 when none), for tests.
uint32_t BufferBytes();

}  // namespace services::service3
