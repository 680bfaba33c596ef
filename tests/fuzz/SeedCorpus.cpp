// Writes the fuzz targets' seed corpora at build time: tiny valid files of every kind, made by the
// project's own writers where it has one (MP3 encoder library, WMA writer, bookmark and composer
// file writers) and byte by byte otherwise.
//   fuzz_seeds OUTPUT   writes OUTPUT/<target>/<name> for every target, then OUTPUT/made
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/TuneFile.h"
#include "editor/bookmarks/OpenSaveBookClass.h"
#include "editor/core/base/PackedString.h"
#include "fuzz/FuzzInput.h"
#include "platform/acm/fixtures/FfmpegEncode.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"
#include "platform/ui/Clock.h"
#include "platform/wma/EncodeFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
namespace eng = composer::engine;
using namespace qvtest;

// Output folder from the command line; main sets it before any seed is written, since Put builds
// its paths on it.
std::string out;

// Writes one seed, replacing a file of the same name. The stream is tested once at the end; a
// failed open shows there too, since the error state stays set.
void Put(const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(out + "/" + target);
  std::ofstream f(out + "/" + target + "/" + name, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) qvfuzz::Fault("cannot write the seed " + target + "/" + name);
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Interleaved 16-bit sines, a different tone per channel.
std::vector<int16_t> Sine(int rate, int channels, int frames) {
  std::vector<int16_t> s;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      s.push_back(static_cast<int16_t>(std::lround(9000 * std::sin(2 * M_PI * (440.0 + 220 * c) * i / rate))));
  return s;
}

std::string Bytes(const std::vector<int32_t>& ints) {
  std::string b(ints.size() * 4, '\0');
  std::memcpy(b.data(), ints.data(), b.size());
  return b;
}

void WavSeeds() {
  Put("wav", "pcm16-stereo.wav", RiffFile({{"fmt ", PcmFormatBytes(2, 8000, 16)}, {"data", Pcm16Bytes(Sine(8000, 2, 40))}}));
  std::string u8;
  // 8-bit WAV samples are unsigned around 128: a sample of 0 becomes 128 and a peak of 9000
  // becomes 35 + 128 = 163.
  for (int16_t s : Sine(11025, 1, 41)) u8 += static_cast<char>((s >> 8) + 128);
  // An odd data chunk with its pad byte, then a chunk the reader skips.
  Put("wav", "pcm8-mono-odd.wav",
      RiffFile({{"fmt ", PcmFormatBytes(1, 11025, 8)}, {"data", u8}, {"LIST", std::string("INFOISFT\4\0\0\0qv\0\0", 16)}}));
  // WAVE_FORMAT_EXTENSIBLE around 16-bit PCM (the KSDATAFORMAT_SUBTYPE_PCM GUID).
  const std::string pcmGuid("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);
  // The extension holds the valid bits (16), the channel mask (3, front left and right) and the
  // GUID, 2 + 4 + 16 = 22 bytes.
  Put("wav", "extensible.wav",
      RiffFile({{"fmt ", FormatBytes(0xFFFE, 2, 8000, 32000, 4, 16, Le16(16) + Le32(3) + pcmGuid)},
                {"data", Pcm16Bytes(Sine(8000, 2, 32))}}));
  const struct {
    const char* encoder;
    uint16_t tag;
    int channels;
    const char* name;
  } coded[] = {{"adpcm_ima_wav", 0x11, 1, "ima-adpcm-mono.wav"}, {"adpcm_ima_wav", 0x11, 2, "ima-adpcm-stereo.wav"},
               {"adpcm_ms", 0x02, 2, "ms-adpcm.wav"},          {"pcm_mulaw", 0x07, 1, "mulaw.wav"},
               {"pcm_alaw", 0x06, 2, "alaw.wav"}};
  for (const auto& c : coded) {
    const EncodedWav e = EncodeWithFfmpeg(c.encoder, 8000, c.channels, Sine(8000, c.channels, 1100));
    // The fact chunk gives the 1100 frames that went into the encoder. Block codecs can pad their
    // last block, so the data alone does not tell the true length.
    Put("wav", c.name, RiffFile({{"fmt ", e.format}, {"fact", Le32(1100)}, {"data", e.data}}));
  }
}

void AuSeeds() {
  // The header is six fields of four bytes, the numbers big-endian, so the data starts at offset
  // 24.
  auto au = [](uint32_t encoding, uint32_t rate, uint32_t channels, const std::string& data) {
    return ".snd" + Be32(24) + Be32(static_cast<uint32_t>(data.size())) + Be32(encoding) + Be32(rate) + Be32(channels) + data;
  };
  std::string mulaw, lin8, lin16;
  // Not a true mu-law encoding: the top bit stays set and the sine's upper bits fill the rest, so
  // 0 gives 0xFF. Any byte is a valid mu-law code, so the file is still well formed.
  for (int16_t s : Sine(8000, 1, 48)) mulaw += static_cast<char>(0xFF ^ ((s >> 9) & 0x7F));
  // AU keeps 8-bit linear samples signed, so 128 is not added as in the WAV seed.
  for (int16_t s : Sine(8000, 1, 48)) lin8 += static_cast<char>(s >> 8);
  for (int16_t s : Sine(22050, 2, 24)) lin16 += static_cast<char>(s >> 8) + std::string(1, static_cast<char>(s & 0xFF));
  Put("au", "mulaw-mono.au", au(1, 8000, 1, mulaw));
  Put("au", "linear8-mono.au", au(2, 8000, 1, lin8));
  Put("au", "linear16-stereo.au", au(3, 22050, 2, lin16));
  // A header longer than 24 bytes (an annotation) and an unknown data size.
  Put("au", "annotated.au", ".snd" + Be32(32) + Be32(0xFFFFFFFF) + Be32(3) + Be32(8000) + Be32(1) + "qv-seed\0" + lin16);
}

void RawSeeds() {
  // The last byte chooses the format the dialog answers (fuzz/RawFuzz.cpp).
  std::string ramp;
  for (int i = 0; i < 63; ++i) ramp += static_cast<char>(i * 4);
  // 0x0E is 14: 14 % 4 = 2 picks 44100 Hz, bit 4 gives stereo, bit 8 gives 16 bits and the offset
  // is 0. The ramp's 63 bytes and this one make 16 frames.
  Put("raw", "stereo16-44100.raw", ramp + "\x0E");
  // 0x10 is 16: rate choice 0, mono, 8 bits and an offset of 1, which leaves 63 samples.
  Put("raw", "mono8-11025.raw", ramp + "\x10");
  // 0x3B is 59: 59 % 4 = 3 enters 8000 as another rate, bit 4 is clear for mono, bit 8 is set for
  // 16 bits and 59 >> 4 gives the offset 3. That leaves 61 bytes, 30 samples and one odd byte.
  Put("raw", "mono16-8000-offset3.raw", ramp + "\x3B");
}

void Mp3Seeds() {
  const std::string wav = qvfuzz::WorkFolder() + "/seed.wav";
  const std::string mp3 = qvfuzz::WorkFolder() + "/seed.mp3";
  WriteFile(wav, SineWav(8000, 2, 16, 1600, {440, 660}, 0.3));
  EncodeWithLibrary(wav, mp3, 8, 8000);
  // Read now, because the second encoding writes to the same path.
  const std::string small = Read(mp3);
  WriteFile(wav, SineWav(44100, 2, 16, 1152 * 3, {440, 660}, 0.3));
  EncodeWithLibrary(wav, mp3, 32, 44100, 3);
  const std::string mono = Read(mp3);
  if (small.empty() || mono.empty()) qvfuzz::Fault("the MP3 encoder library made nothing");
  Put("mp3", "stereo-8000.mp3", small);
  Put("mp3", "mono-44100.mp3", mono);
  Put("mp3", "tagged.mp3", Id3v2Tag("seed") + small + Id3v1Trailer("seed"));
  // The same bytes serve two targets, one that decodes the audio and one that reads and edits the
  // tag.
  Put("id3v2", "tagged.mp3", Id3v2Tag("seed") + small + Id3v1Trailer("seed"));
}

void WmaSeeds() {
  for (const auto& [rate, channels, name] : {std::tuple{44100, 2, "stereo-44100.wma"}, std::tuple{22050, 1, "mono-22050.wma"}}) {
    const std::string wav = qvfuzz::WorkFolder() + "/seed.wav";
    WriteFile(wav, RiffFile({{"fmt ", PcmFormatBytes(static_cast<uint16_t>(channels), static_cast<uint32_t>(rate), 16)},
                             {"data", Pcm16Bytes(Sine(rate, channels, rate / 10))}}));
    platform::wma::EncodeRequest r;
    r.wavPath = wav;
    r.wmaPath = qvfuzz::WorkFolder() + "/seed.wma";
    r.bitRate = 32000;
    r.attributes = {{"Title", "seed"}};
    platform::wma::EncodeWavFile(r);
    Put("wma", name, Read(r.wmaPath));
  }
}

void BookmarkSeeds() {
  editor::core::BookmarkRec point, range;
  point.Name = "Intro";
  point.Type = 1;
  point.PositionFrom = point.PositionTo = 100;
  point.Height = 80;
  point.Color = 255;
  range.Name = "Chorus";
  range.Remark = "first line\r\nsecond line";
  range.Type = 2;
  range.PositionFrom = 200;
  range.PositionTo = 3000;
  range.Floating = 1;
  range.Height = 40;
  range.Color = 65280;
  // The list counts from 1, so a blank record fills place 0 and the count passed is 2.
  const std::vector<char> bytes = editor::bookmarks::BookmarkFileBytes({{}, point, range}, 2, {2011, 5, 4, 3, 2, 1});
  Put("bookmark", "two.QvBok", std::string(bytes.begin(), bytes.end()));
  // The older form: the array alone, a title, then floating, from, to, type, name and remark.
  std::vector<int32_t> a{0};
  auto text = [&a](const std::string& s) {
    const std::vector<int32_t> t = editor::core::TextToLongArray(s);
    a.insert(a.end(), t.begin(), t.end());
  };
  text("Bookmarks");
  // Two bookmarks follow: a point, whose from and to are both 50, and a range from 70 to 900.
  a.push_back(2);
  a.insert(a.end(), {1, 50, 50, 1});
  text("A");
  text("");
  a.insert(a.end(), {0, 70, 900, 2});
  text("Range");
  text("remark");
  // Place 0 was held free until now, as the number of integers after it is known only once all are
  // added.
  a[0] = static_cast<int32_t>(a.size() - 1);
  Put("bookmark", "older.bok", Bytes(a));
}

// Time stands still under this clock, so stamps taken from it do not differ between builds.
// ComposerSeeds installs it in place of the quiet services' clock.
class FixedClock : public platform::ui::Clock {
 public:
  double SecondsSinceMidnight() override { return 3600; }
  platform::ui::LocalDateTime LocalNow() override { return {2011, 3, 7, 9, 5, 3}; }
  int64_t MonotonicMs() override { return 0; }
  void Wait(int) override {}
};

eng::WaveRec Wave(int rate, int channels, int frames) {
  eng::WaveRec w;
  w.Bits = 16;
  w.Rate = rate;
  w.Channels = channels;
  w.Count = frames;
  // Samples count from 1 and place 0 stays 0. A mono wave keeps only place 0 in Right. Stereo
  // frame 0 goes from s[0] and s[1] to Left[1] and Right[1].
  w.Left.assign(static_cast<size_t>(frames) + 1, 0);
  w.Right.assign(channels == 2 ? static_cast<size_t>(frames) + 1 : 1, 0);
  const std::vector<int16_t> s = Sine(rate, channels, frames);
  for (int i = 0; i < frames; ++i) {
    w.Left[static_cast<size_t>(i) + 1] = s[static_cast<size_t>(i * channels)];
    if (channels == 2) w.Right[static_cast<size_t>(i) + 1] = s[static_cast<size_t>(i * 2 + 1)];
  }
  return w;
}

eng::BeatRec Beat(const std::string& name) {
  eng::BeatRec b;
  b.Name = name;
  b.Identity = "03/04/2005,06:07:08";
  b.Wave = Wave(44100, 2, 12);
  auto picture = std::make_shared<eng::Picture>();
  picture->Pixels.fill(0x00336699);
  b.Picture = picture;
  b.Loaded = true;
  return b;
}

eng::TuneRec Tune(int32_t steps) {
  eng::TuneRec t;
  t.Name = "Seed tune";
  t.CreatedBy = "Quilvatone";
  t.Identity = "03/04/2005,06:07:08";
  auto picture = std::make_shared<eng::Picture>();
  picture->Pixels.fill(0x00ABCDEF);
  t.Picture = picture;
  t.StepCount = steps;
  // Steps also count from 1, hence one extra entry.
  t.Steps.assign(static_cast<size_t>(steps) + 1, eng::StepRec{});
  for (int32_t i = 1; i <= steps; ++i) {
    eng::StepRec& s = t.Steps[static_cast<size_t>(i)];
    // Odd steps are on and even ones off, and the pitch runs from -1 upwards, so a tune of four
    // steps has pitches -1, 0, 1 and 2.
    s.On = i % 2;
    s.BeatNo = 1;
    s.Beat = Beat("Kick");
    s.Pitch = i - 2;
    s.Duration = 90;
    s.Volume = 110;
  }
  return t;
}

// The engine works through globals: the writers get only a path, so the folders, flags and the
// tune or song to save have to be in place before each call.
void ComposerSeeds() {
  platform::ui::Clocks::Install(std::make_unique<FixedClock>());
  eng::Hosts::Install(std::make_unique<eng::HeadlessComposerHost>());
  eng::ErrorTrapsOn = false;
  eng::EmbedBeats = true;
  eng::ProgramFolder = QV_BIN_DIR;
  eng::TempFolder = qvfuzz::FreshFolder("composer-temp");
  eng::UserFolders = eng::MakeContentFolders(qvfuzz::FreshFolder("user"));
  eng::InstallFolders = eng::MakeContentFolders(qvfuzz::FreshFolder("install"));
  for (const auto* f : {&eng::UserFolders, &eng::InstallFolders})
    for (const std::string& d : {f->Beats, f->Tunes, f->Stars, f->Songs}) fs::create_directories(d);
  const std::string file = qvfuzz::WorkFolder() + "/seed";

  eng::LoadedTune = Tune(4);
  eng::TunOpnSavClass().Save_Tune(file + ".QvTun");
  Put("tune", "four-steps.QvTun", Read(file + ".QvTun"));

  eng::NewSong();
  eng::OpenSaveClass().Save_Song(file + ".QvSng");
  Put("song", "new.QvSng", Read(file + ".QvSng"));

  // This song has both kinds of content: a tune of three steps on track 1 and a recording of 20
  // mono frames on track 2.
  eng::NewSong();
  eng::OpenSong.Title = "Seed song";
  eng::OpenSong.BeatCount = 1;
  // Entry 0 is a blank, so "Kick" sits at place 1, the number the steps of Tune carry in BeatNo.
  eng::OpenSong.Beats = {eng::BeatRec{}, Beat("Kick")};
  eng::OpenSong.Tracks[1].Tune = Tune(3);
  eng::OpenSong.Tracks[1].Slots[2] = eng::SlotPainted;
  eng::OpenSong.Tracks[2].Kind = eng::AudioTrack;
  eng::OpenSong.Tracks[2].AudioWave = Wave(44100, 1, 20);
  eng::OpenSaveClass().Save_Song(file + ".QvSng");
  Put("song", "tune-and-recording.QvSng", Read(file + ".QvSng"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds OUTPUT\n");
    return 2;
  }
  out = argv[1];
  // Seeds of earlier builds go first, so a seed renamed or dropped is not replayed; only a folder
  // this program made (it holds "made") is removed.
  std::error_code ec;
  if (fs::exists(out + "/made")) fs::remove_all(out, ec);
  // A missing folder sets ec and passes. Files still there, whether foreign or left by a failed
  // removal, stop the run before anything is written.
  if (!fs::is_empty(out, ec) && !ec) {
    std::fprintf(stderr, "fuzz_seeds: %s holds files it did not make\n", out.c_str());
    return 1;
  }
  qvfuzz::InstallQuietServices();
  WavSeeds();
  AuSeeds();
  RawSeeds();
  Mp3Seeds();
  WmaSeeds();
  BookmarkSeeds();
  ComposerSeeds();
  // What every reader refuses: no bytes, and fewer than any file of any kind holds.
  Put("refused", "empty", "");
  Put("refused", "short", "QV");
  const std::vector<std::string> shown = qvfuzz::TakeMessages();
  for (const std::string& m : shown) std::fprintf(stderr, "fuzz_seeds: %s\n", m.c_str());
  // A message from a writer counts as a failure, and the marker below is then not written. The
  // next run finds seeds without "made" and stops until the folder is emptied.
  if (!shown.empty()) return 1;
  Put(".", "made", "");
  return 0;
}
