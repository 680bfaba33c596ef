#pragma once
#include <cstdint>
#include <string>

#include "composer/engine/Records.h"

// The child recorder's arithmetic and its take files, without a window.
namespace composer::songwindow {

// The take format and the capture buffer the recorder asks the capture service for.
inline constexpr int32_t kTakeRate = 44100;
inline constexpr int32_t kTakeBits = 16;
inline constexpr int32_t kTakeChannels = 2;
inline constexpr int32_t kCaptureBufferBytes = 70560;  // 0.4 s: two halves of 0.2 s
inline constexpr float kChunkSeconds = 0.2f;
inline constexpr float kRecordLimitSeconds = 180;

// Reads the two headerless 16-bit channel files of a take into Wave (elements 0..n, n = left
// samples − 1; element 0 is not heard). A right file shorter than the left is padded with zeros,
// a longer one cut, a missing or one-byte one replaced by the left channel. Both files are
// deleted after reading. False, with Wave untouched and the files left, when the left file is
// missing or shorter than one sample.
bool ReadTakeFiles(const std::string& leftPath, const std::string& rightPath, engine::WaveRec& wave);

// A mixer volume 0..65535 as a whole percent 0..100.
int32_t VolumePercent(int32_t volume);
// The percent a slider pointer at Left shows on a track from TrackLeft, TrackWidth wide, for a
// pointer PointerWidth wide; the pointer's place for a percent.
int32_t PointerPercent(int32_t left, int32_t trackLeft, int32_t trackWidth, int32_t pointerWidth);
int32_t PointerLeft(int32_t percent, int32_t trackLeft, int32_t trackWidth, int32_t pointerWidth);
// A percent as the mixer volume 0..65535.
int32_t PercentVolume(int32_t percent);

}  // namespace composer::songwindow
