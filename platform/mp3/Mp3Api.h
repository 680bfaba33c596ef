#pragma once
// The exports of the project's two MP3 libraries in the program folder, for callers that look
// them up by name (platform/dynlib). Neither library shows a message or keeps a log.
//
// lameencshim.so: the encoder calls over LAME. Every call returns a result code (kBe…). Stream
// handles are numbers into the library's table (0 is never a handle). Samples are always
// interleaved 16-bit stereo; counts are of 16-bit samples of both channels together.
//
// madlldlib.so: one call that decodes a whole MPEG audio file into a PCM WAV file.
#include <cstddef>
#include <cstdint>

namespace platform::mp3 {

constexpr const char* kEncoderLibrary = "lameencshim";
constexpr const char* kDecoderLibrary = "madlldlib";

// Result codes of the encoder calls.
constexpr int32_t kBeOk = 0;
constexpr int32_t kBeInvalidFormat = 1;            // kind or size of the configuration record
constexpr int32_t kBeInvalidFormatParameters = 2;  // a value the encoder cannot take
constexpr int32_t kBeNoMoreHandles = 3;
constexpr int32_t kBeInvalidHandle = 4;
constexpr int32_t kBeBufferTooSmall = 5;

// The configuration record handed to beInitStream: 331 bytes, int32 little-endian fields packed
// without gaps at these offsets (then a 16-bit quality and reserved zero bytes).
namespace config {
constexpr size_t kSize = 331;
constexpr int32_t kLameKind = 256;       // value of the kind field the encoder accepts
constexpr size_t kKind = 0;              // 256
constexpr size_t kVersion = 4;           // 1
constexpr size_t kStructSize = 8;        // 331
constexpr size_t kSampleRate = 12;       // input rate, Hz
constexpr size_t kResampleRate = 16;     // 0: an MPEG input rate is kept, otherwise LAME chooses
constexpr size_t kMode = 20;             // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
constexpr size_t kBitRate = 24;          // kbps, constant bit rate
constexpr size_t kMaxBitRate = 28;
constexpr size_t kPreset = 32;           // 4: LAME's default quality (as `lame -b N`)
constexpr size_t kMpegVersion = 36;      // not used
constexpr size_t kPsyModel = 40;
constexpr size_t kEmphasis = 44;
constexpr size_t kPrivate = 48;
constexpr size_t kCrc = 52;
constexpr size_t kCopyright = 56;
constexpr size_t kOriginal = 60;
constexpr size_t kWriteVbrHeader = 64;   // non-zero: the stream starts with a room for beInfoTag's frame
constexpr size_t kVbrEnabled = 68;
constexpr size_t kVbrQuality = 72;
constexpr size_t kAbrBitRate = 76;
constexpr size_t kVbrMethod = 80;
constexpr size_t kNoReservoir = 84;
constexpr size_t kStrictIso = 88;
constexpr size_t kQuality = 92;          // 16-bit
}  // namespace config

// The version record beVersion fills (kVersionSize bytes).
namespace version {
constexpr size_t kSize = 265;
constexpr size_t kDllMajor = 0, kDllMinor = 1, kEngineMajor = 2, kEngineMinor = 3;
constexpr size_t kDay = 4, kMonth = 5, kYear = 6;  // year: 16-bit
constexpr size_t kHomePage = 8;                    // 129 bytes, zero-terminated
constexpr size_t kHomePageSize = 129;
constexpr size_t kAlphaLevel = 137, kBetaLevel = 138, kMmxEnabled = 139;  // then reserved
}  // namespace version

// "beInitStream": Config (kSize bytes); out samples per chunk, out output-buffer bytes, out handle.
using BeInitStreamFn = int32_t (*)(const uint8_t* config, int32_t* samplesPerChunk,
                                   int32_t* outputBytes, int32_t* handle);
// "beEncodeChunk": Samples 16-bit values of both channels at Pcm; the MP3 bytes go to Output
// (the size beInitStream asked for); out the bytes produced.
using BeEncodeChunkFn = int32_t (*)(int32_t handle, int32_t samples, const int16_t* pcm,
                                    uint8_t* output, int32_t* produced);
// "beDeinitStream": the last MP3 bytes of the stream into Output.
using BeDeinitStreamFn = int32_t (*)(int32_t handle, uint8_t* output, int32_t* produced);
// "beInfoTag": after beDeinitStream, the stream's Info frame (its frame count and the encoder's
// delay and padding, which let a decoder return exactly the samples encoded) into Output of Size
// bytes; out its bytes. It goes over the stream's first frame, the room left for it when the
// configuration asked for the header; without that room, 0 bytes. kBeBufferTooSmall when Size
// cannot hold it.
using BeInfoTagFn = int32_t (*)(int32_t handle, uint8_t* output, int32_t size, int32_t* produced);
// "beCloseStream": releases the handle.
using BeCloseStreamFn = int32_t (*)(int32_t handle);
// "beVersion": fills the version record.
using BeVersionFn = int32_t (*)(uint8_t* record);

// The progress callback of the decoder: frames decoded so far, input bytes consumed so far, the
// input file's size. Called on the caller's thread after every 64 KiB of input and at the end.
using DecodeProgressFn = int32_t (*)(int32_t frames, int32_t bytesConsumed, int32_t fileSize);
// "CbMpegAudioDecoder": decodes the MPEG audio file Input into a PCM WAV file at Output (Mode 1;
// any other mode decodes nothing). Returns 1 when a complete WAV file was written, else 0 and no
// file is left. Status is not written (no size is passed); Progress may be null.
using CbMpegAudioDecoderFn = int32_t (*)(const char* input, const char* output, int32_t mode,
                                         char* status, DecodeProgressFn progress);

}  // namespace platform::mp3
