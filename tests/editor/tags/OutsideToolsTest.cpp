// Tags written by lame and ffmpeg read through the tag classes, and tags written by the classes
// read back by ffprobe.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "editor/tags/MP3ID3v1.h"
#include "editor/tags/MP3ID3v2.h"
#include "fakes/UiFakes.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"
#include "support/TempDir.h"

namespace {

using editor::tags::cMP3ID3v1;
using editor::tags::cMP3ID3v2;

// Runs Command through the shell and answers what it printed (stderr dropped).
std::string Capture(const std::string& command) {
  std::string out;
  // The text goes through a shell, so callers pass file names through Quote. A pipe that can't be
  // opened gives the same empty string as a command that prints nothing.
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  ::pclose(pipe);
  // pclose has waited for the command to end, so a file the command writes is finished once
  // Capture returns.
  return out;
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the quoted part, follows as \'
  // and opens a new part: it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class OutsideTools : public ::testing::Test {
 protected:
  void SetUp() override {
    wav = dir + "/tone.wav";
    qvtest::WriteFile(wav, qvtest::SineWav(44100, 2, 16, 44100 / 4, {440, 660}, 0.3));
  }
  // ffprobe's value of format tag Name.
  static std::string Probe(const std::string& path, const std::string& name) {
    // nw=1 drops the section lines and nk=1 the key, so only the value and its line end remain. A
    // tag that isn't there gives an empty string.
    std::string v = Capture("ffprobe -v error -show_entries format_tags=" + name + " -of default=nw=1:nk=1 " + Quote(path));
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
    return v;
  }
  qvtest::UiFakes ui;
  std::string dir = qvtest::MakeTempSubdir("outside");
  std::string wav;
};

TEST_F(OutsideTools, ALameTaggedFileReadsThroughBothClasses) {
  const std::string mp3 = dir + "/lame.mp3";
  // --add-id3v2 makes lame write a version 2 tag as well as version 1, so one file serves both
  // classes.
  ASSERT_TRUE(qvtest::RunLame({"--quiet", "-b", "128", "--tt", "Song", "--ta", "Band", "--tl", "Disc", "--ty", "2024",
                               "--tc", "note", "--tn", "3", "--tg", "Rock", "--add-id3v2", wav, mp3}));
  cMP3ID3v1 v1;
  v1.MP3File(mp3);
  EXPECT_TRUE(v1.HasID3v1Tag());
  EXPECT_EQ(v1.Title(), "Song");
  EXPECT_EQ(v1.Artist(), "Band");
  EXPECT_EQ(v1.Album(), "Disc");
  EXPECT_EQ(v1.Year(), "2024");
  EXPECT_EQ(v1.Comment(), "note");
  EXPECT_EQ(v1.Track(), 3);
  // 17 is the number of Rock in the ID3v1 genre list.
  EXPECT_EQ(v1.Genre(), 17);
  cMP3ID3v2 v2;
  v2.MP3File(mp3);
  EXPECT_EQ(v2.Title(), "Song");
  EXPECT_EQ(v2.Artist(), "Band");
  EXPECT_EQ(v2.Album(), "Disc");
  EXPECT_EQ(v2.Year(), "2024");
  EXPECT_EQ(v2.Comment(), "note");
  EXPECT_EQ(v2.Track(), "3");
  // Version 2 hands the genre over as a name here, and its number stays at 255.
  EXPECT_EQ(v2.OtherGenreName(), "Rock");
  EXPECT_EQ(v2.Genre(), 255);
}

TEST_F(OutsideTools, FfmpegTitlesOfVersions3And4ReadWhole) {
  for (const char* version : {"3", "4"}) {
    SCOPED_TRACE(version);
    const std::string mp3 = dir + "/ffmpeg" + version + ".mp3";
    // The check mark lies outside Latin-1, so the title has to be stored as Unicode text, and a
    // reader taking one byte per character would fail the comparison.
    Capture("ffmpeg -y -v error -i " + Quote(wav) + " -codec:a libmp3lame -b:a 128k -id3v2_version " + version +
            " -metadata title=" + Quote("Tïtle ✓") + " " + Quote(mp3));
    cMP3ID3v2 v2;
    v2.MP3File(mp3);
    EXPECT_EQ(v2.ID3v2TagVersion(), std::stoi(version));
    EXPECT_EQ(v2.Title(), "Tïtle ✓");
  }
}

TEST_F(OutsideTools, FfprobeReadsWhatUpdateWroteAndTheAudioStaysTheSame) {
  const std::string mp3 = dir + "/plain.mp3";
  ASSERT_TRUE(qvtest::RunLame({"--quiet", "-b", "128", wav, mp3}));
  const std::string before = Capture("ffmpeg -v error -i " + Quote(mp3) + " -f s16le -");
  // Without this check a failing ffmpeg would give two empty strings, and the last comparison
  // would pass.
  ASSERT_FALSE(before.empty());
  cMP3ID3v2 v2;
  v2.MP3File(mp3);
  v2.Title("Title é");
  v2.Year("2024");
  v2.Track("7");
  v2.Genre(17);
  v2.Update();
  EXPECT_EQ(Probe(mp3, "title"), "Title é");
  EXPECT_EQ(Probe(mp3, "date"), "2024");
  EXPECT_EQ(Probe(mp3, "track"), "7");
  // The genre was set by number and comes back from ffprobe by name.
  EXPECT_EQ(Probe(mp3, "genre"), "Rock");
  // Decoded samples are compared rather than file bytes, because Update changes the tag bytes in
  // the file.
  EXPECT_EQ(Capture("ffmpeg -v error -i " + Quote(mp3) + " -f s16le -"), before);
}

}  // namespace
