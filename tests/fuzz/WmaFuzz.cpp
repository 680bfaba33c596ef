// Each input is a WMA file: its header is read as the reader reports it, then it is decoded into a
// 44,100 Hz stereo WAV file as the WMA service's "ReadWma" does. A damaged file raises the project
// error; the reader accepts a file only when it yields audio.
#include <cstdio>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/error/ProjectError.h"
#include "platform/wma/EncodeFile.h"
#include "platform/wma/WmaReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qvfuzz::InstallQuietServices();
  const std::string path = qvfuzz::InputFile(data, size, "input.wma");
  const std::string wav = qvfuzz::WorkFolder() + "/decoded.wav";
  qvfuzz::LastAccepted = false;
  try {
    {
      platform::wma::AudioReader reader(path, "asf");
      size_t n = reader.CodecName().size() + static_cast<size_t>(reader.AudioStreams() + reader.Rate() +
                                                                 reader.Channels() + reader.Bits());
      for (const auto& [name, value] : reader.Attributes()) n += name.size() + value.size();
      volatile double sink = reader.DurationSeconds() + static_cast<double>(reader.BitRate()) + static_cast<double>(n);
      (void)sink;
    }
    platform::wma::DecodeToWav(path, wav, 44100, 2);
    FILE* f = std::fopen(wav.c_str(), "rb");
    if (!f) qvfuzz::Fault("the decoded WAV file is missing");
    std::fseek(f, 0, SEEK_END);
    qvfuzz::LastAccepted = std::ftell(f) > 44;
    std::fclose(f);
    std::remove(wav.c_str());
  } catch (const qv::ProjectError&) {
  }
  return 0;
}
