// Each input is an MP3 file: its version 2 tag is read, every property is read back, a setter
// changes the tag, the tag is written and the file read again. A damaged file may raise the
// project error; anything else (a crash, a sanitizer report, an unexpected exception) is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "editor/tags/MP3ID3v2.h"
#include "platform/error/ProjectError.h"

namespace {

const std::string& WorkFile() {
  static const std::string path = [] {
    const char* shm = "/dev/shm";
    const std::string folder = ::access(shm, W_OK) == 0 ? shm : "/tmp";
    return folder + "/qv-fuzz-id3v2-" + std::to_string(::getpid()) + ".mp3";
  }();
  return path;
}

void WriteInput(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(WorkFile().c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

// Touches every property so a bad decode shows up under the sanitizers.
size_t ReadAll(const editor::tags::cMP3ID3v2& tag) {
  size_t n = tag.Title().size() + tag.Artist().size() + tag.Album().size() + tag.Year().size() +
             tag.Comment().size() + tag.Lyrics().size() + tag.Track().size() + tag.PlayCounter().size() +
             tag.EncodedBy().size() + tag.OtherGenreName().size() + tag.LinkTo().size() +
             tag.OriginalArtist().size() + tag.Composer().size() + tag.Copyright().size() +
             tag.AudioURL().size() + tag.BuyURL().size() + tag.ArtistURL().size() + tag.Genre();
  for (int32_t i = 1; i <= tag.FrameCount(); ++i) {
    const std::string& id = tag.Frame(i);
    for (int32_t k = 1; k <= tag.TagsInFrame(id); ++k) n += tag.Payload(id, k).size();
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInput(data, size);
  editor::tags::cMP3ID3v2 tag;
  try {
    tag.MP3File(WorkFile());
    volatile size_t sink = ReadAll(tag);
    (void)sink;
    // The first input byte chooses the edit, so the fuzzer reaches each writing path.
    switch (size ? data[0] % 4 : 0) {
      case 0: tag.Title("fuzzed title"); break;
      case 1: tag.Comment("a comment"); break;
      case 2: tag.PlayCounter("123456789012"); break;
      default:
        if (tag.FrameCount() > 0) tag.RemoveFrame(tag.Frame(1));
        break;
    }
    tag.Update();
    tag.MP3File(WorkFile());
    sink = ReadAll(tag);
  } catch (const qv::ProjectError&) {
  }
  return 0;
}
