/*
 * Turns a WAV file into an MP3 stream through an encoder library whose functions are looked up by
 * name where they are used. The setters fill a byte record and two paths; OpenLameStream hands the
 * record to the library and gets back a handle and two buffer sizes. Run sizes the reader and
 * writer from these, encodes chunk by chunk, flushes, adds the info frame and closes. Settings
 * must be made before Encode or EncodeInto, since the record is read when the stream opens.
 */
#include "editor/files/LameEncoder.h"

#include <cstring>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Progress.h"
#include "platform/system/File.h"
#include "editor/files/Mp3Writer.h"
#include "editor/files/ProgressSteps.h"
#include "editor/files/WavReader.h"
#include "platform/dynlib/DynLib.h"
#include "platform/error/ProjectError.h"
#include "platform/system/System.h"

namespace editor::files {
namespace {

namespace m = platform::mp3;

template <typename F>
F Export(const char* name) {
  return platform::dynlib::LookupAs<F>(m::kEncoderLibrary, name);
}

}  // namespace

void RaiseLameError(const std::string& stage, int32_t code, bool withLibrary) {
  static const char* const texts[] = {"", "Invalid Format", "Invalid Format Parameters",
                                      "Out of LAME handles", "LAME handle is invalid",
                                      "Buffer is too small"};
  std::string text;
  // Library codes outside 1 to 5 still raise, with an empty text; library code 4 gives number
  // 29774 and "LAME handle is invalid".
  if (withLibrary) {
    if (code == 0) return;
    if (code >= 1 && code <= 5) text = texts[code];
  } else if (code == 1) {
    text = "Lame engine not initialised";
  }
  RaiseStageError(29770 + code, text, stage);
}

cLameEncVer::cLameEncVer() {
  namespace v = m::version;
  RaiseLameError("lameVersion", Export<m::BeVersionFn>("beVersion")(record_.data()), true);
  // The year is stored low byte first: bytes 208 and 7 give 208 + 7 × 256 = 2000. A date out of
  // range leaves releaseDate_ empty.
  const int year = record_[v::kYear] | record_[v::kYear + 1] << 8;
  const int month = record_[v::kMonth], day = record_[v::kDay];
  if (year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    releaseDate_ = text;
  }
  const char* page = reinterpret_cast<const char*>(record_.data() + v::kHomePage);
  // The length is bounded by the field, so a text that fills it without a terminating zero is not
  // read past its end.
  homePage_.assign(page, strnlen(page, v::kHomePageSize));
}

cLameEncoder::cLameEncoder() {
  namespace c = m::config;
  SetField(c::kKind, c::kLameKind);
  SetField(c::kVersion, 1);
  SetField(c::kStructSize, static_cast<int32_t>(c::kSize));
  SetField(c::kSampleRate, 44100);
  SetField(c::kMode, 1);
  SetField(c::kBitRate, 128);
  SetField(c::kPreset, 4);
  SetField(c::kMpegVersion, 1);
  SetField(c::kOriginal, 1);
  SetField(c::kWriteVbrHeader, 1);
  SetField(c::kNoReservoir, 1);
}

cLameEncoder::~cLameEncoder() {
  // Closing can raise, and an exception leaving a destructor would end the program.
  try {
    CloseLameStream();
  } catch (...) {
  }
}

cLameEncVer& cLameEncoder::Version() {
  if (!version_) version_ = std::make_unique<cLameEncVer>();
  return *version_;
}

void cLameEncoder::WavFile(const std::string& path) {
  if (editor::core::FileExists(path)) wavFile_ = path;
}

void cLameEncoder::MP3File(const std::string& path) {
  if (!platform::system::RegularFileExists(path)) mp3File_ = path;
}

int32_t cLameEncoder::Field(size_t offset) const {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | config_[offset + static_cast<size_t>(i)];
  return static_cast<int32_t>(v);
}

void cLameEncoder::SetField(size_t offset, int32_t value) {
  // Bytes go low first whatever the host's order: 44100 (0xAC44) is stored as 44 AC 00 00. Field
  // reads them back from the highest down.
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) config_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

void cLameEncoder::OpenLameStream() {
  // An earlier stream is closed first, because its handle is about to be overwritten.
  CloseLameStream();
  const int32_t result =
      Export<m::BeInitStreamFn>("beInitStream")(config_.data(), &samplesPerChunk_, &outputBytes_, &stream_);
  // Zeroed before the raise: stream_ 0 means nothing is open, so a later close does not pass on a
  // handle from a failed start.
  if (result != 0) stream_ = samplesPerChunk_ = outputBytes_ = 0;
  RaiseLameError("lameInit", result, true);
}

void cLameEncoder::CloseLameStream() {
  if (stream_ == 0) return;
  const int32_t result = Export<m::BeCloseStreamFn>("beCloseStream")(stream_);
  // Cleared before the result is raised, so a failed close is not tried again on the same handle.
  stream_ = samplesPerChunk_ = outputBytes_ = 0;
  RaiseLameError("lameClose", result, true);
}

void cLameEncoder::Encode() { Run(nullptr, 0); }
void cLameEncoder::EncodeInto(ReplacingWriter& out, int64_t start) { Run(&out, start); }

void cLameEncoder::Run(ReplacingWriter* out, int64_t start) {
  using editor::core::ProgressBase;
  using editor::core::ProgressShare;
  OpenLameStream();
  auto display = editor::core::ProgressDisplay::Join();
  ProgressSteps progress(display);
  if (stream_ == 0) RaiseLameError("lameConvert", 1, false);
  std::unique_ptr<cWavReader> reader;
  std::unique_ptr<cMp3Writer> writer;
  try {
    auto encode = Export<m::BeEncodeChunkFn>("beEncodeChunk");
    auto deinit = Export<m::BeDeinitStreamFn>("beDeinitStream");
    auto infoTag = Export<m::BeInfoTagFn>("beInfoTag");
    reader = std::make_unique<cWavReader>();
    // The library counts samples over both channels and the reader counts frames, hence the half:
    // 2304 samples make a 1152-frame buffer.
    reader->ReadBufferSize(samplesPerChunk_ / 2);
    reader->fileName(wavFile_);
    // A refused file has been reported by the reader: the encoding stops without a second message.
    if (reader->fileName().empty()) throw qv::ProjectError("", 0);
    writer = std::make_unique<cMp3Writer>();
    writer->BufferSize(outputBytes_);
    if (out) {
      writer->WriteInto(*out, start);
    } else {
      writer->fileName(mp3File_);
    }
    const int64_t total = 2 * reader->AudioLength();
    int64_t done = 0;
    int32_t produced = 0;
    while (reader->Read()) {
      const int32_t n = reader->ReadSize();
      RaiseLameError("lameConvert",
                     encode(stream_, 2 * n, reader->ReadBufferPtr(), writer->BufferPointer(), &produced), true);
      writer->WriteBufferToFile(produced);
      done += 2 * n;
      progress.Set(ProgressBase + static_cast<float>(static_cast<double>(done) / static_cast<double>(total)) *
                                      ProgressShare,
                   done == total);
    }
    // The flush can still yield bytes; they are written before the info frame, which describes the
    // finished stream.
    RaiseLameError("lameConvert", deinit(stream_, writer->BufferPointer(), &produced), true);
    writer->WriteBufferToFile(produced);
    RaiseLameError("lameConvert", infoTag(stream_, writer->BufferPointer(), writer->BufferSize(), &produced), true);
    if (produced > 0) writer->WriteBufferAtStart(produced);
    writer->CloseFile();
    writer.reset();
    reader.reset();
    CloseLameStream();
  } catch (const qv::ProjectError& e) {
    writer.reset();
    reader.reset();
    // A second error from closing is dropped so that the first one reaches the caller, with its
    // number and text kept and only the source replaced.
    try {
      CloseLameStream();
    } catch (...) {
    }
    throw qv::ProjectError(e.Description(), e.Number(), platform::system::ProgramName() + ".lameConvert");
  }
}

cLameEncoder& AppLameEncoder() {
  // Paths and settings persist from one run to the next, so callers set each one they depend on.
  static cLameEncoder encoder;
  return encoder;
}

}  // namespace editor::files
