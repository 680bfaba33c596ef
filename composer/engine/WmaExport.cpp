/*
 * Writes 16-bit stereo waves as WMA files through functions looked up by name in a dynamic
 * library. The library's catalogue text is parsed into codec records, from which one codec and
 * format are picked and remembered in globals for later exports. An export opens a writer on a
 * temporary file beside the target, sends tags, then sample blocks, and closes the writer. Only
 * after a successful close is the temporary renamed over the target, so an export that fails
 * earlier leaves the old file in place.
 */
#include "composer/engine/WmaExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "composer/engine/Globals.h"
#include "editor/core/base/Numbers.h"
#include "platform/dynlib/DynLib.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"

namespace composer::engine {

std::vector<WmaCodecRec> WmaCodecs;
int32_t WmaCodecCount = 0;
// Both indexes are zero-based, -1 meaning none: the first selects a record in WmaCodecs, the
// second an entry in that record's format arrays. They are passed unchanged to the library when a
// writer is opened.
int32_t WmaCodecIndex = -1;
int32_t WmaFormatIndex = -1;
bool WmaCodecChosen = false;

namespace {

constexpr const char* kLibrary = "QuilvatoneService7";
constexpr const char* kCatalogueFailed = "Failed to get WMA Codec Formats";

// A symbol found by name brings no parameter types with it, so each function type below has to
// match the library's own signature.
template <typename Fn>
Fn Export(const char* name) {
  return platform::dynlib::LookupAs<Fn>(kLibrary, name);
}
using CatalogueFn = int32_t (*)(char*, int32_t*);
using OpenFn = int32_t (*)(int32_t*, const char*, int32_t, int32_t, int32_t, int32_t, int32_t);
using TagsFn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*, const char*,
                           const char*);
using BlockFn = int32_t (*)(int32_t, const void*, int32_t);
using CloseFn = int32_t (*)(int32_t);

void Notice(const std::string& text) { platform::ui::MsgBox(text); }

// Empty pieces are kept, and a text without the separator comes back as one piece. The result
// therefore always has at least one element, which ReadCodec relies on for lines[0].
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

int32_t Whole(const std::string& field) {
  return editor::core::ToInt32HalfEven(editor::core::LeadingNumber(field).value);
}

WmaCodecRec ReadCodec(const std::string& piece) {
  // The first line is the codec name and each further line is one format. Lines end in CR LF while
  // fields are parted by a bare LF, so the lines must be split first.
  const auto lines = Split(piece, "\r\n");
  WmaCodecRec c;
  c.Name = lines[0];
  c.Formats = static_cast<int32_t>(lines.size()) - 1;
  for (size_t j = 1; j < lines.size(); ++j) {
    const auto fields = Split(lines[j], "\n");
    // A line without exactly five fields is kept whole as the description, with zeros for its
    // figures. This keeps all the arrays equally long, and a rate of 0 never matches the choice in
    // PickWmaCodec.
    const bool five = fields.size() == 5;
    c.Description.push_back(five ? fields[0] : lines[j]);
    c.BitRate.push_back(five ? Whole(fields[1]) : 0);
    c.SampleRate.push_back(five ? Whole(fields[2]) : 0);
    c.Channels.push_back(five ? Whole(fields[3]) : 0);
    c.Bits.push_back(five ? Whole(fields[4]) : 0);
  }
  return c;
}

// A new empty file under a hidden temporary name in Path's folder, with the permissions of the
// file it will replace (0644 for a new one); empty when the folder refuses.
std::string MakeTemporaryBeside(const std::filesystem::path& path) {
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // The temporary must share the target's folder so that the final rename need not move data.
  // mkstemp replaces the six X characters in place, so the string afterwards holds the real name.
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  std::error_code error;
  // mkstemp creates the file for its owner only, so the permissions are set explicitly. status
  // follows a symbolic link and so reports the file behind it.
  const auto old = std::filesystem::status(path, error);
  ::fchmod(fd, !error && std::filesystem::is_regular_file(old) ? static_cast<mode_t>(old.permissions())
                                                                  : mode_t{0644});
  ::close(fd);
  return pattern;
}

void RemoveQuietly(const std::string& path) {
  // The error code form reports failure without throwing, which matters because this also runs
  // while an exception is being handled.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Writes the wave through an open writer: 10-second blocks, frame-interleaved, the first block
// always sent (a wave of 0 frames sends one block of 0 bytes).
bool WriteBlocks(int32_t handle, const WaveRec& wave) {
  const auto write = Export<BlockFn>("Qv7Service03");
  // At least one frame per block, so that start advances on every pass even with a Rate of 0.
  const int64_t blockFrames = std::max<int64_t>(static_cast<int64_t>(wave.Rate) * 10, 1);
  const auto held = static_cast<int64_t>(std::min(wave.Left.size(), wave.Right.size()));
  // Count is cut to what the shorter channel holds, leaving out element 0.
  const int64_t count = std::clamp<int64_t>(wave.Count, 0, std::max<int64_t>(held - 1, 0));
  std::vector<int16_t> block(static_cast<size_t>(std::min(blockFrames, std::max<int64_t>(count, 1))) * 2);
  int64_t start = 1;
  do {
    // 25 seconds at 44100 Hz go out as blocks of 441000, 441000 and 220500 frames. With a count of
    // 0 this gives 0 on the single pass.
    const int64_t frames = std::min(blockFrames, count - start + 1);
    for (int64_t i = 0; i < frames; ++i) {
      block[static_cast<size_t>(2 * i)] = wave.Left[static_cast<size_t>(start + i)];
      block[static_cast<size_t>(2 * i + 1)] = wave.Right[static_cast<size_t>(start + i)];
    }
    // A frame is two 16-bit samples, hence 4 bytes. The library's functions report success as 1.
    if (write(handle, block.data(), static_cast<int32_t>(frames * 4)) != 1) return false;
    start += blockFrames;
  } while (start <= count);
  return true;
}

}  // namespace

bool LoadWmaCodecs() {
  try {
    const auto catalogue = Export<CatalogueFn>("Qv7Service11");
    int32_t size = -1;
    // The first call passes no buffer and only asks for the length. Starting size at -1 makes a
    // length that was never filled in count as a failure.
    if (catalogue(nullptr, &size) != 1 || size < 1) {
      Notice(kCatalogueFailed);
      return false;
    }
    std::string text(static_cast<size_t>(size), ' ');
    if (catalogue(text.data(), &size) != 1) {
      Notice(std::string(kCatalogueFailed) + "\r\nLength needed = " + std::to_string(size));
      return false;
    }
    std::vector<WmaCodecRec> codecs;
    for (const std::string& piece : Split(text, "\r\n\r\n")) {
      // An empty piece, such as one left by a separator at the very end, rejects the whole
      // catalogue; the handler below turns the throw into the notice.
      if (piece.empty()) throw qv::ProjectError("Subscript out of range", 9);
      codecs.push_back(ReadCodec(piece));
    }
    // The global list is replaced only after every piece has been parsed, so a failure keeps the
    // previous one.
    WmaCodecs = std::move(codecs);
    WmaCodecCount = static_cast<int32_t>(WmaCodecs.size());
    return true;
  } catch (const std::exception&) {
    Notice(kCatalogueFailed);
    return false;
  }
}

bool PickWmaCodec() {
  if (WmaCodecChosen) return true;
  if (!LoadWmaCodecs()) return false;
  // The list has just been replaced, so indexes into the old one no longer hold. If nothing
  // matches, they stay at -1.
  WmaCodecIndex = -1;
  WmaFormatIndex = -1;
  for (int32_t k = 0; k < WmaCodecCount; ++k) {
    const WmaCodecRec& c = WmaCodecs[static_cast<size_t>(k)];
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    if (c.Name.rfind("Windows Media Audio", 0) != 0) continue;
    for (int32_t j = 0; j < c.Formats; ++j) {
      const auto f = static_cast<size_t>(j);
      // The bit rate is compared in rounded thousands, so 63500 to 64500 all count as 64. The
      // first match in catalogue order wins.
      if (std::nearbyint(c.BitRate[f] / 1000.0) == 64 && c.SampleRate[f] == 44100 && c.Channels[f] == 2 &&
          c.Bits[f] == 16) {
        WmaCodecIndex = k;
        WmaFormatIndex = j;
        WmaCodecChosen = true;
        return true;
      }
    }
  }
  return false;
}

bool SaveWmaFile(const WaveRec& wave, const std::string& path) {
  if (!WmaCodecChosen && !PickWmaCodec()) return false;
  const std::string title = OpenSong.Title, author = OpenSong.CreatedBy;
  char year[16];
  std::snprintf(year, sizeof year, "%04d", static_cast<int>(platform::ui::LocalNow().Year));
  const std::string album = ProductName + " Song";
  // Width and channel count are checked before the temporary exists, because the writer is opened
  // with fixed values of 2 channels and 16 bits.
  if (wave.Bits != 16) {
    Notice("Failed to write WMA file\r\nThis WMA Writer can write only 16 bit wave file\r\nThis is " +
           std::to_string(wave.Bits) + " bits");
    return false;
  }
  if (wave.Channels != 2) {
    Notice("Failed to write WMA file\r\nThis WMA Writer can write only stereo wave file\r\nThis is " +
           std::to_string(wave.Channels) + " channel");
    return false;
  }
  const std::string temp = MakeTemporaryBeside(path);
  try {
    int32_t handle = 0;
    // An empty name means the folder refused the temporary; testing it first keeps the library
    // from being called without a file.
    if (temp.empty() || Export<OpenFn>("Qv7Service01")(&handle, temp.c_str(), wave.Rate, 2, 16, WmaCodecIndex,
                                                       WmaFormatIndex) != 1) {
      if (!temp.empty()) RemoveQuietly(temp);
      Notice("Failed to open WMA Writer");
      return false;
    }
    Export<TagsFn>("Qv7Service02")(handle, title.c_str(), author.c_str(), "All rights reserved", "",
                                   year, album.c_str());
    const auto close = Export<CloseFn>("Qv7Service04");
    if (!WriteBlocks(handle, wave)) {
      Notice("Failed Writing to WMA file");
      // The writer is closed before its file is removed, so the handle is released on this path
      // too.
      close(handle);
      RemoveQuietly(temp);
      return false;
    }
    // A failed close may leave the file incomplete, so it must not reach the rename.
    if (close(handle) != 1) {
      Notice("Failed Closing WMA writer");
      RemoveQuietly(temp);
      return false;
    }
    std::error_code error;
    std::filesystem::path target = path;
    // Renaming onto a symbolic link would replace the link itself, so the real file behind it
    // becomes the target. A link that leads nowhere sets error and ends the export with a notice.
    if (std::filesystem::is_symlink(target)) target = std::filesystem::canonical(target, error);
    if (!error) std::filesystem::rename(temp, target, error);
    if (error) {
      RemoveQuietly(temp);
      Notice("Failed to write WMA file\r\n" + error.message());
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    // The temporary is removed before the rethrow, so it is cleaned up whether the error is shown
    // or raised.
    RemoveQuietly(temp);
    if (!ErrorTrapsOn) throw;
    // The handler also receives standard exceptions, which have no Description, so their what()
    // text is shown instead.
    const auto* p = dynamic_cast<const qv::ProjectError*>(&e);
    Notice(p ? p->Description() : e.what());
    return false;
  }
}

}  // namespace composer::engine
