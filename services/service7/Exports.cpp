// The exports of QuilvatoneService7. Nothing is shown or logged; every failure is a 0 result.
// The library is not meant to be entered by two threads at once.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/system/File.h"
#include "platform/wma/Catalogue.h"
#include "platform/wma/EncodeFile.h"
#include "platform/wma/WmaWriter.h"

// Gives C callers WMA encoding and decoding with plain 1 or 0 results. Streamed encoding lives in
// a table of slots: Qv7Service01 takes one and opens the file, Qv7Service02 may set tags while
// nothing has begun, Qv7Service03 begins the stream on its first call and feeds it PCM, and
// Qv7Service04 finishes the file and frees the slot. The catalogue queries and the two whole-file
// conversions, ReadWma and EncodeWma, touch no slot.
#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace wma = platform::wma;

namespace {

struct Slot {
  bool inUse = false;
  bool begun = false;
  std::string path;
  std::unique_ptr<platform::system::File> file;
  std::unique_ptr<wma::WmaWriter> writer;
  uint64_t nextTime = 0, bytesWritten = 0;
  int32_t rate = 0, align = 0;

  // The writer goes first because its callback writes through a raw pointer to File. Path is still
  // needed for the unlink, so the assignment that marks the slot free comes last.
  void Free(bool removeFile) {
    writer.reset();
    if (file) file->Close();
    file.reset();
    if (removeFile && !path.empty()) ::unlink(path.c_str());
    *this = Slot{};
  }
};

constexpr int32_t kSlots = 10;
std::array<Slot, kSlots + 1> g_slots;  // entry 0 is never used

Slot* OpenSlot(int32_t handle) {
  if (handle < 1 || handle > kSlots || !g_slots[static_cast<size_t>(handle)].inUse) return nullptr;
  return &g_slots[static_cast<size_t>(handle)];
}

// CR LF starts a format and a blank line parts two codecs. With Numbers, a description is followed
// by bit rate, sample rate, channels and bits, each after a lone LF, such as 128000, 44100, 2, 16.
std::string CatalogueText(bool numbers) {
  std::string text;
  bool first = true;
  for (const auto& codec : wma::Catalogue()) {
    if (!first) text += "\r\n\r\n";
    first = false;
    text += codec.name;
    for (const auto& f : codec.formats) {
      text += "\r\n" + f.Description();
      if (numbers)
        text += "\n" + std::to_string(f.bitRate) + "\n" + std::to_string(f.sampleRate) + "\n" +
                std::to_string(f.channels) + "\n" + std::to_string(f.bits);
    }
  }
  return text;
}

int32_t PutText(const std::string& text, char* buffer, int32_t* size) {
  if (!size) return 0;
  const auto n = static_cast<int32_t>(text.size());
  if (*size == -1) {
    *size = n;
    return 1;
  }
  // A negative size other than -1 is below n and fails here too. A successful copy leaves *Size as
  // the caller gave it.
  if (!buffer || *size < n) return 0;
  std::memcpy(buffer, text.data(), text.size());
  return 1;
}

}  // namespace

QV_EXPORT int32_t Qv7Service01(int32_t* handle, const char* path, int32_t rate, int32_t channels,
                               int32_t bits, int32_t codec, int32_t format) {
  if (!handle) return 0;
  *handle = 0;
  if (!path || !*path || !wma::FindFormat(codec, format)) return 0;
  int32_t n = 1;
  while (n <= kSlots && g_slots[static_cast<size_t>(n)].inUse) ++n;
  if (n > kSlots) return 0;
  Slot& s = g_slots[static_cast<size_t>(n)];
  try {
    s.inUse = true;
    s.rate = rate;
    // Bytes per sample frame, by which Qv7Service03 turns bytes into time: 2 channels of 16 bits
    // give 4.
    s.align = channels * bits / 8;
    s.file = std::make_unique<platform::system::File>(platform::system::File::OpenWrite(path, 0644));
    s.path = path;
    auto* file = s.file.get();
    s.writer = std::make_unique<wma::WmaWriter>(
        codec, format, wma::PcmFormat{rate, channels, bits},
        [file](int64_t at, const void* data, size_t size) { file->WriteAt(at, data, size); });
  } catch (...) {
    // Path is stored only once OpenWrite has returned, so a failed open unlinks nothing, while a
    // writer that fails to construct takes the opened file with it.
    s.Free(true);
    return 0;
  }
  *handle = n;
  return 1;
}

QV_EXPORT int32_t Qv7Service02(int32_t handle, const char* title, const char* author, const char* rights,
                               const char* description, const char* year, const char* album) {
  Slot* s = OpenSlot(handle);
  if (!s || s->begun || !title || !author || !rights || !description || !year || !album) return 0;
  // Author is stored twice, as author and as composer.
  const std::pair<const char*, const char*> tags[] = {
      {wma::attr::kTitle, title},         {wma::attr::kAuthor, author},
      {wma::attr::kComposer, author},     {wma::attr::kCopyright, rights},
      {wma::attr::kDescription, description}, {wma::attr::kYear, year},
      {wma::attr::kAlbum, album},
  };
  bool ok = true;
  for (const auto& [name, value] : tags) ok = s->writer->SetAttribute(name, value);
  return ok ? 1 : 0;
}

QV_EXPORT int32_t Qv7Service03(int32_t handle, const void* pcm, int32_t bytes) {
  Slot* s = OpenSlot(handle);
  if (!s || bytes < 0 || (bytes > 0 && !pcm)) return 0;
  try {
    // Beginning is put off until here so that tags can still be set after opening. If Begin
    // throws, begun stays false and closing the slot removes the file.
    if (!s->begun) {
      s->writer->Begin();
      s->begun = true;
      s->nextTime = 0;
      s->bytesWritten = 0;
    }
    if (bytes > 0) s->writer->Write(pcm, static_cast<size_t>(bytes));
  } catch (...) {
    // The slot stays taken and the counters unmoved, so the caller must still close the handle.
    return 0;
  }
  s->bytesWritten += static_cast<uint64_t>(bytes);
  // Taken from the running total, so rounding does not add up over blocks: 176400 bytes at align 4
  // are 44100 frames, at 44100 Hz 10000000 units, one second.
  s->nextTime = s->bytesWritten / static_cast<uint64_t>(s->align) * 10000000ull / static_cast<uint64_t>(s->rate);
  return 1;
}

QV_EXPORT int32_t Qv7Service04(int32_t handle) {
  Slot* s = OpenSlot(handle);
  if (!s) return 0;
  if (!s->begun) {  // nothing was written: no file stays
    s->Free(true);
    return 0;
  }
  bool ok = true;
  try {
    s->writer->Finish();
    s->writer.reset();
    ok = s->file->Close();
  } catch (...) {
    ok = false;
  }
  // A throw or a false Close deletes the output, and the slot is freed either way.
  s->Free(!ok);
  return ok ? 1 : 0;
}

QV_EXPORT int32_t Qv7NextTime(int32_t handle, uint64_t* time) {
  Slot* s = OpenSlot(handle);
  if (!s || !time) return 0;
  *time = s->nextTime;
  return 1;
}

QV_EXPORT int32_t Qv7Service11(char* buffer, int32_t* size) { return PutText(CatalogueText(true), buffer, size); }

QV_EXPORT int32_t Qv7Service13(char* buffer, int32_t* size) { return PutText(CatalogueText(false), buffer, size); }

QV_EXPORT int32_t Qv7Service12(int32_t codec, int32_t format, int32_t* triplets, int32_t* count,
                               int32_t* bitRate) {
  const wma::WmaFormat* f = wma::FindFormat(codec, format);
  if (!f || !count || !bitRate) return 0;
  *bitRate = f->bitRate;
  // A count of 0 is a query: *BitRate is already set, and Triplets may be null.
  if (*count == 0) {
    *count = 1;
    return 1;
  }
  if (*count != 1 || !triplets) return 0;
  for (int i = 0; i < 2; ++i) {
    triplets[i * 3] = f->channels;
    triplets[i * 3 + 1] = f->sampleRate;
    triplets[i * 3 + 2] = f->bits;
  }
  return 1;
}

QV_EXPORT int32_t ReadWma(int32_t length, const char* path) {
  if (!path || length < 3) return 0;
  const std::string source(path, ::strnlen(path, static_cast<size_t>(length)));
  // A NUL may end the path before Length, so the size is checked again; otherwise size() - 3 would
  // wrap. "song.wma" becomes "song.wav".
  if (source.size() < 3) return 0;
  try {
    wma::DecodeToWav(source, source.substr(0, source.size() - 3) + "wav", 44100, 2);
    return 1;
  } catch (...) {
    return 0;
  }
}

QV_EXPORT int32_t EncodeWma(const char* source, const char* output, const char* title, const char* author,
                            const char* copyright, const char* description, const char* rating) {
  if (!source || !output || !title || !author || !copyright || !description || !rating) return 0;
  try {
    wma::EncodeRequest r;
    r.wavPath = source;
    r.wmaPath = output;
    r.attributes = {{wma::attr::kTitle, title},
                    {wma::attr::kAuthor, author},
                    {wma::attr::kCopyright, copyright},
                    {wma::attr::kDescription, description},
                    {wma::attr::kRating, rating}};
    wma::EncodeWavFile(r);
    return 1;
  } catch (...) {
    return 0;
  }
}
