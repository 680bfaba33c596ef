#pragma once
// Signatures of the exports of QuilvatoneService7.so, for callers that look them up by name.
// Results are 1 or 0. Writer handles are slot numbers 1..10 (0 = none).
#include <cstdint>

namespace services::service7 {

constexpr const char* kLibraryName = "QuilvatoneService7";

// "Qv7Service01": opens a writer for Path taking PCM of Rate, Channels, Bits (8 or 16) in the
// catalogue format (Codec, Format); *Handle := the slot, or 0.
using OpenWriterFn = int32_t (*)(int32_t* handle, const char* path, int32_t rate, int32_t channels,
                                 int32_t bits, int32_t codec, int32_t format);
// "Qv7Service02": header attributes, before the first block.
using SetTagsFn = int32_t (*)(int32_t handle, const char* title, const char* author, const char* rights,
                              const char* description, const char* year, const char* album);
// "Qv7Service03": writes one block of interleaved PCM; a count of 0 begins writing.
using WriteBlockFn = int32_t (*)(int32_t handle, const void* pcm, int32_t bytes);
// "Qv7Service04": finishes the file and frees the slot; a never-written slot leaves no file and 0.
using CloseWriterFn = int32_t (*)(int32_t handle);
// "Qv7Service11" (with numbers) and "Qv7Service13" (names and descriptions only): *Size -1 stores
// the text's byte count; otherwise the text (no NUL) is written when Buffer holds *Size >= that.
using CatalogueTextFn = int32_t (*)(char* buffer, int32_t* size);
// "Qv7Service12": bit rate and PCM input formats (triplets channels, rate, bits) of a format.
using FormatInputsFn = int32_t (*)(int32_t codec, int32_t format, int32_t* triplets, int32_t* count,
                                   int32_t* bitRate);
// "ReadWma": decodes the WMA file named by the first Length bytes of Path into a 44100 Hz 16-bit
// stereo WAV file of the same name ending in "wav".
using ReadWmaFn = int32_t (*)(int32_t length, const char* path);
// "EncodeWma": encodes a WAV file as wmav2 at 128000 bit/s with the tags Title, Author, Copyright,
// Description, Rating.
using EncodeWmaFn = int32_t (*)(const char* source, const char* output, const char* title,
                                const char* author, const char* copyright, const char* description,
                                const char* rating);
// "Qv7NextTime": test accessor, the time stamp (100-ns units) the slot's next block gets.
using NextTimeFn = int32_t (*)(int32_t handle, uint64_t* time);

}  // namespace services::service7
