/*
 * Converts between WAV and WMA files by streaming decoded 16-bit samples from a reader to a
 * positioned writer. Both directions write through a ReplacingWriter and call Commit last, so an
 * exception on the way skips the commit.
 */
#include "platform/wma/EncodeFile.h"

#include <cstring>

#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/wma/WmaReader.h"
#include "platform/wma/WmaWriter.h"

namespace platform::wma {

void EncodeWavFile(const EncodeRequest& request) {
  AudioReader wav(request.wavPath, "wav");
  platform::system::ReplacingWriter out(request.wmaPath);
  WmaWriter writer(request.encoderName, request.bitRate, wav.Rate(), wav.Channels(),
                   PcmFormat{wav.Rate(), wav.Channels(), 16},
                   [&out](int64_t at, const void* data, size_t size) { out.WriteAt(at, data, size); });
  // Attributes are set before Begin, and Finish comes before Commit so that its last writes belong
  // to the committed file.
  for (const auto& [name, value] : request.attributes) writer.SetAttribute(name, value);
  writer.Begin();
  // Bytes in one frame: stereo is 4, so 1000 frames are 4000 bytes.
  const size_t align = static_cast<size_t>(wav.Channels()) * 2;
  wav.Decode([&](const int16_t* samples, size_t frames) { writer.Write(samples, frames * align); });
  writer.Finish();
  out.Commit();
}

namespace {

void Put32(uint8_t* p, uint32_t v) {
  // Lowest byte first, as WAV requires: 44100 (0xAC44) is stored as 44 AC 00 00.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

void DecodeToWav(const std::string& wmaPath, const std::string& wavPath, int32_t rate, int32_t channels) {
  AudioReader wma(wmaPath, "asf");
  platform::system::ReplacingWriter out(wavPath);
  uint8_t header[44] = {};
  const uint16_t align = static_cast<uint16_t>(channels * 2);
  std::memcpy(header, "RIFF", 4);
  std::memcpy(header + 8, "WAVEfmt ", 8);
  Put32(header + 16, 16);
  Put16(header + 20, 1);
  Put16(header + 22, static_cast<uint16_t>(channels));
  Put32(header + 24, static_cast<uint32_t>(rate));
  Put32(header + 28, static_cast<uint32_t>(rate) * align);
  Put16(header + 32, align);
  Put16(header + 34, 16);
  std::memcpy(header + 36, "data", 4);
  // The two size fields are still 0 here and are filled in once the length is known.
  out.WriteAt(0, header, sizeof header);
  uint64_t total = 0;
  wma.Decode(
      [&](const int16_t* samples, size_t frames) {
        const size_t bytes = frames * align;
        // The RIFF size, data plus 36, has to fit in 32 bits; checked before the write.
        if (total + bytes > 0xFFFFFFFFull - 36) throw qv::ProjectError("WAV file too large: " + wavPath);
        out.WriteAt(static_cast<int64_t>(44 + total), samples, bytes);
        total += bytes;
      },
      rate, channels);
  uint8_t size[4];
  // The RIFF size leaves out its own first 8 bytes: 1000 data bytes give 1036 here and 1000 at
  // offset 40.
  Put32(size, static_cast<uint32_t>(total + 36));
  out.WriteAt(4, size, 4);
  Put32(size, static_cast<uint32_t>(total));
  out.WriteAt(40, size, 4);
  out.Commit();
}

}  // namespace platform::wma
