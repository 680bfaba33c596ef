// Each input is an MP3 file: its version 2 tag is read, every property is read back, a setter
// changes the tag, the tag is written and the file read again. A damaged file may raise the
// project error; anything else (a crash, a sanitizer report, an unexpected exception) is a finding.
// A file is accepted when its tag has frames and the edit and second read go through.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/tags/MP3ID3v2.h"
#include "fuzz/FuzzInput.h"
#include "platform/error/ProjectError.h"

namespace {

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
  const std::string path = qvfuzz::InputFile(data, size, "input.mp3");
  editor::tags::cMP3ID3v2 tag;
  qvfuzz::LastAccepted = false;
  try {
    tag.MP3File(path);
    volatile size_t sink = ReadAll(tag);
    (void)sink;
    const bool tagged = tag.FrameCount() > 0;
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
    tag.MP3File(path);
    sink = ReadAll(tag);
    qvfuzz::LastAccepted = tagged;
  } catch (const qv::ProjectError&) {
  }
  return 0;
}
