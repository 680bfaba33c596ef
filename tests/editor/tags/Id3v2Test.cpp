// Reading and writing the version 2 tag through cMP3ID3v2 on byte fixtures.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tags/MP3ID3v2.h"
#include "editor/tags/TagFixtures.h"
#include "fakes/UiFakes.h"
#include "platform/error/ProjectError.h"
#include "support/TempDir.h"

namespace {

using editor::tags::cMP3ID3v2;
using qvtest::ReadFile;
using namespace qvtest::tags;

// Exercises cMP3ID3v2 on tags built byte by byte. MP3File finds the tag and loads its frames into
// memory, properties and AddTag or the Remove calls change that list, and Update writes it back as
// a version 3 tag. Update reuses the old tag's space when the image fits and otherwise makes a new
// room in whole steps of 2048 bytes. Checks therefore look at the list in memory, at the raw file,
// or at a fresh object that reads the file again. Errors come out as ProjectError, while damaged
// tags are read as far as they go.
class Id3v2 : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    qvtest::WriteFile(path, bytes);
    return path;
  }
  // The returned object stays tied to the file just written, so a later Update changes that file.
  // Using a name again in the same test overwrites the earlier file.
  cMP3ID3v2 Read(const std::string& name, const std::string& bytes) {
    cMP3ID3v2 tag;
    tag.MP3File(Write(name, bytes));
    return tag;
  }
  // Makes the tag's image (header, frames, four zeros) exactly Size bytes with one private frame.
  static void FillImageTo(cMP3ID3v2& tag, size_t size) { tag.AddTag("PRIV", std::string(size - 10 - 10 - 4 - 1, 'p')); }
  // Counts the entries of a folder, to notice a temporary copy that was left behind.
  static size_t FilesIn(const std::string& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
  qvtest::UiFakes ui;
  std::string dir = qvtest::MakeTempSubdir("tags");
};

TEST_F(Id3v2, TextFramesOfEveryVersionAndEncodingBecomeProperties) {
  // The first byte of a text frame names its encoding: 1 is UTF-16 with a byte-order mark, here
  // little-endian, 2 is big-endian UTF-16 without a mark and 3 is UTF-8. The same title is spelled
  // in all three.
  const std::string utf16 = std::string("\x01\xFF\xFE", 3) + std::string("T\0\xEF\0t\0l\0e\0 \0\x13\x27", 14);
  const std::string utf16be = std::string("\x02", 1) + std::string("\0T\0\xEF\0t\0l\0e\0 \x27\x13", 14);
  const std::string utf8 = std::string("\x03") + "Tïtle ✓";
  struct Case {
    std::string name, file, title;
  };
  // In "at-4095" the marker starts two bytes before the end of the first 4096-byte window, so its
  // third byte falls into the next one. The x bytes in front hold no sync pair, which lets the
  // search go on that far.
  const std::vector<Case> cases = {
      {"v2", Tag(2, Frame22("TT2", std::string("\0Old", 4)) + Frame22("XYZ", "zz")) + Audio(100), "Old"},
      {"v3-latin1", Tag(3, Frame("TIT2", std::string("\0Caf\xE9", 5))) + Audio(100), "Café"},
      {"v3-utf16", Tag(3, Frame("TIT2", utf16)) + Audio(100), "Tïtle ✓"},
      {"v3-utf16be", Tag(3, Frame("TIT2", utf16be)) + Audio(100), "Tïtle ✓"},
      {"v4-utf8", Tag(4, Frame("TIT2", utf8, 4)) + Audio(100), "Tïtle ✓"},
      {"at-4095", std::string(4094, 'x') + Tag(3, Frame("TIT2", std::string("\0Far", 4))) + Audio(10), "Far"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cMP3ID3v2 tag = Read(c.name + ".mp3", c.file);
    EXPECT_TRUE(tag.HasID3v2Tag());
    EXPECT_EQ(tag.Title(), c.title);
    ASSERT_EQ(tag.FrameCount(), 1);  // the unmapped version 2 frame is passed over
    // The short version 2 id TT2 is listed under its four-letter name.
    EXPECT_EQ(tag.Frame(1), "TIT2");
  }
}

TEST_F(Id3v2, NoMarkerBeforeTheSyncPairIsNoTag) {
  // The last file does hold a whole tag, but behind the audio. The search ends at the first sync
  // pair and never gets there.
  for (const std::string& bytes : {std::string(), Audio(5000), Audio(5000) + Tag(3, Frame("TIT2", "\0x"))}) {
    cMP3ID3v2 tag = Read("none.mp3", bytes);
    EXPECT_FALSE(tag.HasID3v2Tag());
    EXPECT_EQ(tag.ID3v2TagVersion(), 0);
    EXPECT_EQ(tag.FrameCount(), 0);
    EXPECT_EQ(tag.Title(), "");
    EXPECT_EQ(tag.Genre(), 255);
  }
  // An unknown version still counts as a tag and its number is reported, but its frames are not
  // read.
  cMP3ID3v2 five = Read("v5.mp3", Tag(5, Frame("TIT2", std::string("\0x", 2))) + Audio(100));
  EXPECT_TRUE(five.HasID3v2Tag());
  EXPECT_EQ(five.TagVersion(), 5);
  EXPECT_EQ(five.FrameCount(), 0);
}

TEST_F(Id3v2, GenreTextsParseIntoNumberAndName) {
  struct Case {
    std::string text;
    int genre;
    std::string other;
  };
  // A number in parentheses counts if it fits a byte: (9) takes its name from the table, (123) has
  // none there. For (300), or for letters in the parentheses, the genre is 255 and the whole text
  // becomes the name.
  const std::vector<Case> cases = {{"(17)Rock", 17, "Rock"},   {"(9)", 9, "Metal"},        {"(123)", 123, ""},
                                   {"(300)Rock", 255, "(300)Rock"}, {"Rock", 255, "Rock"}, {"(RX)", 255, "(RX)"},
                                   {"()", 255, "()"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    cMP3ID3v2 tag = Read("genre.mp3", Tag(3, Frame("TCON", std::string(1, '\0') + c.text)) + Audio(50));
    EXPECT_EQ(tag.Genre(), c.genre);
    EXPECT_EQ(tag.OtherGenreName(), c.other);
  }
}

TEST_F(Id3v2, CommentsLinksAndCountersReadPastTheirPrefixes) {
  // A comment starts with an encoding byte, three letters of language and a description ended by a
  // NUL. The first description is empty and the second is "desc", so the reader must look for the
  // NUL and can't skip a fixed length.
  const std::string frames = Frame("COMM", std::string("\0eng\0A", 6)) + Frame("COMM", std::string("\0engdesc\0B", 10)) +
                             Frame("WXXX", std::string("\0d\0http://x", 11)) + Frame("WOAR", "http://a") +
                             Frame("PCNT", std::string("\0\0\x01\x02", 4)) + Frame("USLT", std::string("\0eng\0la", 7));
  cMP3ID3v2 tag = Read("comm.mp3", Tag(3, frames) + Audio(50));
  // Several comments are joined with NUL, CR and LF between them.
  EXPECT_EQ(tag.Comment(), std::string("A\0\r\nB", 5));
  EXPECT_EQ(tag.TagsInFrame("COMM"), 2);
  EXPECT_EQ(tag.LinkTo(), "http://x");
  // This link frame has no encoding byte, so its text starts at the first byte.
  EXPECT_EQ(tag.ArtistURL(), "http://a");
  // The counter is a big-endian number: 1 * 256 + 2 = 258.
  EXPECT_EQ(tag.PlayCounter(), "258");
  EXPECT_EQ(tag.Lyrics(), "la");
  // The setter replaces both comments with one, and the frame moves from the front of the list to
  // its end.
  tag.Comment("B");
  EXPECT_EQ(tag.TagsInFrame("COMM"), 1);
  EXPECT_EQ(tag.Frame(tag.FrameCount()), "COMM");
}

TEST_F(Id3v2, SettersAndAddTagBuildTheirPayloads) {
  cMP3ID3v2 tag = Read("set.mp3", Audio(100));
  tag.Comment("words");
  tag.AddTag("WOAR", "x");
  // Added early so that the Title call below has a frame to replace and move to the end.
  tag.AddTag("TIT2", "x");
  tag.LinkTo("u");
  // Genre and OtherGenreName share one TCON frame: the number goes in parentheses and the name
  // after it, whichever part is set.
  tag.Genre(17);
  tag.OtherGenreName("Rock");
  tag.PlayCounter("258");
  tag.Title("é✓");
  EXPECT_EQ(tag.Payload("COMM", 1), std::string("\0\0nt\0words", 10));
  // AddTag puts no encoding byte before the text of this link frame, unlike the text frames.
  EXPECT_EQ(tag.Payload("WOAR", 1), "x");
  EXPECT_EQ(tag.Payload("WXXX", 1), std::string("\0\0u", 3));
  EXPECT_EQ(tag.Payload("TCON", 1), std::string("\0(17)Rock", 9));
  // The decimal text is stored as a four-byte number, high byte first.
  EXPECT_EQ(tag.Payload("PCNT", 1), std::string("\0\0\x01\x02", 4));
  // Text is written as Latin-1, with a question mark for what it can't hold.
  EXPECT_EQ(tag.Payload("TIT2", 1), std::string("\0\xE9?", 3));
  EXPECT_EQ(tag.TagsInFrame("TIT2"), 1);
  EXPECT_EQ(tag.Frame(tag.FrameCount()), "TIT2");
}

TEST_F(Id3v2, RemovingTagsRenumbersAndMissingOnesAreRefused) {
  cMP3ID3v2 tag = Read("remove.mp3", Audio(10));
  for (const char* t : {"a", "b", "c"}) tag.AddTag("TXXX", t);
  tag.AddTag("TIT2", "t");
  tag.RemoveTag("TXXX", 1);
  // Tags with the same id form one frame in the list: FrameCount counts the ids, TagsInFrame the
  // tags under one id.
  EXPECT_EQ(tag.TagsInFrame("TXXX"), 2);
  // The remaining tags move up, so an index kept from before a removal may name another tag.
  EXPECT_EQ(tag.Payload("TXXX", 1), std::string("\0b", 2));
  EXPECT_EQ(tag.Payload("TXXX", 2), std::string("\0c", 2));
  const auto expectError = [](auto call, int number) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const qv::ProjectError& e) {
      EXPECT_EQ(e.Number(), number);
      EXPECT_EQ(e.Source(), "QuilvatoneAudioEditor.cMP3ID3v2");
    }
  };
  // Number 5 is for a tag or frame that isn't there, 9 for a frame index outside 1 to FrameCount.
  expectError([&] { tag.RemoveTag("TXXX", 3); }, 5);
  expectError([&] { tag.RemoveFrame("TALB"); }, 5);
  expectError([&] { tag.Frame(3); }, 9);
  expectError([&] { tag.Frame(0); }, 9);
  // TXXX and TIT2: the refused calls changed nothing.
  EXPECT_EQ(tag.FrameCount(), 2);
  // Taking the last tag of an id removes the frame from the list too.
  tag.RemoveTag("TIT2", 1);
  EXPECT_EQ(tag.FrameCount(), 1);
  // A three-letter id is accepted into the list. It is Update that refuses it, before the file is
  // touched.
  tag.AddTag("TP1", "x");
  const std::string before = ReadFile(tag.MP3File());
  expectError([&] { tag.Update(); }, 5);
  EXPECT_EQ(ReadFile(tag.MP3File()), before);
}

// Where the image goes for every kind of old tag; the audio after the tag never changes.
TEST_F(Id3v2, TheImageGoesInPlaceOrIntoANewRoomOfWhole2048Bytes) {
  struct Case {
    std::string name, oldTag;
    // The image is the tag header, the frames and four closing zeros; growth is how much longer
    // the whole file becomes.
    size_t image;
    int64_t growth;
    std::string sizeBytes;
  };
  // An image must be smaller than the space it goes into: 137 bytes fit an old tag of 138, while
  // 138 bytes need a new room, which adds 2048 - 138 = 1910. Likewise 2048 bytes with no old tag
  // take a room of 4096. The size in the header leaves out the header's own 10 bytes and uses 7
  // bits per byte: 2038 = 15 * 128 + 118 is stored as 0F 76.
  const std::vector<Case> cases = {
      {"none-200", "", 200, 2048, std::string("\0\0\x0F\x76", 4)},
      {"none-2047", "", 2047, 2048, std::string("\0\0\x0F\x76", 4)},
      {"none-2048", "", 2048, 4096, Syncsafe(4086)},
      {"old138-137", Tag(3, "", 128), 137, 0, std::string("\0\0\x01\x00", 4)},
      {"old138-138", Tag(3, "", 128), 138, 1910, std::string("\0\0\x0F\x76", 4)},
      {"old4096-3000", Tag(4, "", 4086), 3000, 0, std::string("\0\0\x1F\x76", 4)},
      {"version5", Tag(5, "", 100), 200, 2048, std::string("\0\0\x0F\x76", 4)},
      {"marker-at-5000", std::string(4999, 'x') + Tag(3, Frame("TIT2", std::string("\0old", 4))), 200, 2048,
       std::string("\0\0\x0F\x76", 4)},
  };
  const std::string audio = Audio(3000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string old = c.oldTag + audio;
    cMP3ID3v2 tag = Read(c.name + ".mp3", old);
    // Goes from the last frame to the first, so a removal doesn't shift the numbers still to come.
    for (int32_t i = tag.FrameCount(); i >= 1; --i) tag.RemoveFrame(tag.Frame(i));
    // For an image of 200 the text has 175 characters: 10 bytes go to the tag header, 10 to the
    // frame header, 4 to the closing zeros and 1 to the byte AddTag puts before the text.
    FillImageTo(tag, c.image);
    tag.Update();
    const std::string now = ReadFile(tag.MP3File());
    ASSERT_EQ(static_cast<int64_t>(now.size()), static_cast<int64_t>(old.size()) + c.growth);
    // The written tag is version 3, whatever version was there before.
    EXPECT_EQ(now.substr(0, 4), "ID3\x03");
    EXPECT_EQ(now.substr(6, 4), c.sizeBytes);
    EXPECT_EQ(now.substr(now.size() - audio.size()), audio);
    // With no old tag, the rest of the room must be zeros and the old file must follow it
    // unchanged.
    if (c.growth > 0 && c.oldTag.empty()) {
      const int64_t room = c.growth;
      EXPECT_EQ(now.substr(c.image, static_cast<size_t>(room) - c.image), std::string(static_cast<size_t>(room) - c.image, '\0'));
      EXPECT_EQ(now.substr(static_cast<size_t>(room)), old);
    }
    // Neither of these old tags is replaced: the new room goes in front of them and they stay in
    // the file.
    if (c.name == "marker-at-5000" || c.name == "version5") {
      EXPECT_EQ(now.substr(now.size() - old.size()), old);
    }
  }
  // One file per case, so the copy made for a longer tag is gone again.
  EXPECT_EQ(FilesIn(dir), cases.size());  // no copy left behind
}

// The search reads the file in windows of 4,096 bytes; files that end at or just past a window's
// edge are read within the window (the sanitizer build sees any byte written past it), and a
// marker in the last three bytes is still found.
TEST_F(Id3v2, FilesEndingAtAWindowEdgeAreSearchedWithinTheWindow) {
  // Bytes with neither a marker nor a sync pair, as MPEG-2 or CRC-protected frames can be.
  const auto filler = [](size_t size) {
    std::string f(size, '\0');
    for (size_t i = 0; i < size; ++i) f[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    for (char& c : f)
      if (c == 'I' || c == '\xFF') c = 'x';
    return f;
  };
  // Lengths on both sides of one full window, and others just short of two.
  for (const size_t length : {4095u, 4096u, 4097u, 4098u, 8189u, 8190u, 8191u}) {
    SCOPED_TRACE(length);
    const std::string plain = filler(length);
    cMP3ID3v2 tag = Read("edge.mp3", plain);
    EXPECT_FALSE(tag.HasID3v2Tag());
    tag.Title("edge");
    tag.Update();
    const std::string now = ReadFile(tag.MP3File());
    // An image with one short title needs a single step of 2048 bytes.
    ASSERT_EQ(now.size(), 2048 + length);
    EXPECT_EQ(now.substr(2048), plain);
    // A fresh object, so the title must come from the file and not from memory.
    cMP3ID3v2 again;
    again.MP3File(tag.MP3File());
    EXPECT_EQ(again.Title(), "edge");

    // The marker alone makes it a tag; with no header behind it there are no frames to read.
    cMP3ID3v2 marked = Read("marked.mp3", plain.substr(0, length - 3) + "ID3");
    EXPECT_TRUE(marked.HasID3v2Tag());
    EXPECT_EQ(marked.FrameCount(), 0);
  }
}

TEST_F(Id3v2, FramesNoSetterTouchesComeBackByteExactAndVersion2IdsAsVersion3) {
  std::string picture = std::string("\0image/png\0\x03\0", 13);
  // 300 steps take in every byte value, NUL and 0xFF among them, so any treatment of the picture
  // as text would change it.
  for (int i = 0; i < 300; ++i) picture += static_cast<char>(i & 0xFF);
  const std::string path = Write("apic.mp3", Tag(2, Frame22("TT2", std::string("\0Old", 4))) + Audio(500));
  cMP3ID3v2 tag;
  tag.MP3File(path);
  // Added and removed at once, which leaves the list as it was read.
  tag.AddTag("APIC", "");
  tag.RemoveFrame("APIC");
  tag.Update();
  // Reading again with the same object replaces its frames with those in the file.
  tag.MP3File(path);
  EXPECT_EQ(tag.TagVersion(), 3);
  ASSERT_EQ(tag.FrameCount(), 1);
  EXPECT_EQ(tag.Frame(1), "TIT2");
  EXPECT_EQ(tag.Payload("TIT2", 1), std::string("\0Old", 4));

  // The title is edited next to the picture, so the picture frame is written anew without having
  // been touched.
  const std::string p2 = Write("apic2.mp3", Tag(3, Frame("APIC", picture) + Frame("TIT2", std::string("\0t", 2))) + Audio(500));
  tag.MP3File(p2);
  tag.Title("new");
  tag.Update();
  cMP3ID3v2 again;
  again.MP3File(p2);
  EXPECT_EQ(again.Payload("APIC", 1), picture);
  EXPECT_EQ(again.Title(), "new");
}

TEST_F(Id3v2, AFailedCopyLeavesTheFileAsItWasAndNoCopyBehind) {
  const std::string old = Audio(20000);
  const std::string path = Write("fail.mp3", old);
  cMP3ID3v2 tag;
  tag.MP3File(path);
  tag.Title("never");
  {
    // The file with its new room would have 22048 bytes, so the copy fails part of the way
    // through.
    FileSizeLimit limit(10000);
    try {
      tag.Update();
      ADD_FAILURE() << "no error";
    } catch (const qv::ProjectError& e) {
      EXPECT_EQ(e.Source(), "QuilvatoneAudioEditor.cMP3ID3v2");
      EXPECT_FALSE(e.Description().empty());
    }
  }
  // The original must stay whole until a complete copy can take its place.
  EXPECT_EQ(ReadFile(path), old);
  // The half-written copy has been deleted as well.
  EXPECT_EQ(FilesIn(dir), 1u);
}

TEST_F(Id3v2, AMissingFileIsRaisedWithTheStateReset) {
  // Starts from a good tag so that there are frames and a title to be reset.
  cMP3ID3v2 tag = Read("first.mp3", Tag(3, Frame("TIT2", std::string("\0t", 2))) + Audio(10));
  EXPECT_THROW(tag.MP3File(dir + "/missing.mp3"), qv::ProjectError);
  EXPECT_FALSE(tag.HasID3v2Tag());
  EXPECT_EQ(tag.FrameCount(), 0);
  EXPECT_EQ(tag.Title(), "");
  // After the failed read, Update must raise and must not create the file.
  EXPECT_THROW(tag.Update(), qv::ProjectError);
  EXPECT_FALSE(std::filesystem::exists(dir + "/missing.mp3"));
}

// Damaged tags read the frames before the damage and raise nothing.
TEST_F(Id3v2, DamagedTagsKeepTheFramesBeforeTheDamage) {
  const std::string good = Frame("TIT2", std::string("\0ok", 3));
  struct Case {
    std::string name, bytes;
    int32_t frames;
  };
  // Ends inside the 10-byte header, before the size.
  std::string cut6 = Tag(3, good);
  cut6.resize(6);
  // The frames after the good one claim more bytes than the tag or the file holds, up to the
  // largest value their size field can express in version 4. An extended header is skipped by its
  // own length: 6 bytes lead to the good frame, 5000 lead past the body, so no frame is read.
  const std::vector<Case> cases = {
      {"size-past-file", Tag(3, good + "TALB" + BigEndian(2000, 4) + std::string(2, '\0') + "xx"), 1},
      {"v3-frame-huge", Tag(3, good + "TALB" + BigEndian(0x7FFFFFFF, 4) + std::string(2, '\0') + "xx", 1000), 1},
      {"v4-frame-huge", Tag(4, Frame("TIT2", std::string("\0ok", 3), 4) + "TALB" + Syncsafe(0x0FFFFFFF) + std::string(2, '\0'), 1000), 1},
      {"extended-too-long", Tag(3, BigEndian(5000, 4) + good, 100, 0x40), 0},
      {"extended-ok", Tag(3, BigEndian(6, 4) + std::string(6, '\0') + good, 100, 0x40), 1},
      {"cut-after-6", cut6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = c.bytes;
    if (c.name == "size-past-file") bytes.replace(6, 4, Syncsafe(0x0FFFFFFF));  // the tag claims 256 MB
    // Zeros fill each file up to 1024 bytes. The header cut after 6 bytes thereby gets a size of
    // zero.
    bytes.resize(std::max<size_t>(bytes.size(), 1024), '\0');
    cMP3ID3v2 tag;
    EXPECT_NO_THROW(tag.MP3File(Write(c.name + ".mp3", bytes)));
    EXPECT_TRUE(tag.HasID3v2Tag());
    EXPECT_EQ(tag.FrameCount(), c.frames);
    if (c.frames) {
      EXPECT_EQ(tag.Title(), "ok");
    }
  }
}

// Random damage to the fixtures' bytes: every read and update ends without a crash.
TEST_F(Id3v2, MutatedTagsNeverCrashAReadOrAnUpdate) {
  // One seed per tag version, with different encodings and frame kinds, so the damage reaches each
  // of the frame readers.
  const std::vector<std::string> seeds = {
      Tag(2, Frame22("TT2", std::string("\0t", 2)) + Frame22("COM", std::string("\0eng\0c", 6)), 64) + Audio(300),
      Tag(3, Frame("TIT2", std::string("\x01\xFF\xFEt\0", 5)) + Frame("COMM", std::string("\0eng\0c", 6)) +
                 Frame("TCON", std::string("\0(17)", 5)) + Frame("WXXX", std::string("\x01\0\0u", 4)), 128) + Audio(300),
      Tag(4, Frame("TIT2", std::string("\x03t", 2), 4) + Frame("PCNT", std::string(9, '\x7F'), 4), 64, 0x40) + Audio(300),
  };
  // A fixed start gives the same damage on every run, so a failing round can be repeated. The
  // unsigned arithmetic is meant to wrap.
  uint32_t state = 12345;
  const auto next = [&] { return state = state * 1664525u + 1013904223u; };
  int updated = 0;
  for (int round = 0; round < 600; ++round) {
    std::string bytes = seeds[static_cast<size_t>(round) % seeds.size()];
    const int changes = 1 + static_cast<int>(next() % 6);
    // Changes stay within the first 200 bytes, where the tag lies. The new value is taken from the
    // top bits, as the low bits of such a generator repeat quickly.
    for (int k = 0; k < changes; ++k) bytes[next() % std::min<size_t>(bytes.size(), 200)] = static_cast<char>(next() >> 24);
    // May also cut the file anywhere, down to nothing.
    if (next() % 8 == 0) bytes.resize(next() % bytes.size());
    const std::string path = Write("mutated.mp3", bytes);
    cMP3ID3v2 tag;
    try {
      tag.MP3File(path);
      tag.Title("t");
      tag.Update();
      // Counted before the second read, so an error from that read doesn't lower the count.
      ++updated;
      tag.MP3File(path);
    } catch (const qv::ProjectError&) {
    }
  }
  // Errors are allowed in single rounds; this makes sure that the test doesn't pass by having
  // nearly every update refused.
  EXPECT_GT(updated, 500);
}

// UTF-16 with a byte-order mark, as version 3 text is written.
std::string Utf16(const std::u16string& text) {
  std::string out("\xFF\xFE", 2);
  // Low byte first, as the mark FF FE announces.
  for (char16_t u : text) out += static_cast<char>(u & 0xFF), out += static_cast<char>(u >> 8);
  return out;
}

// A version 4 tag updated is written as a valid version 3 tag: UTF-8 (not defined in version 3)
// becomes UTF-16 with a byte-order mark, the recording time the year; other frames keep their
// ids, and payloads in other encodings their bytes.
TEST_F(Id3v2, AVersion4TagIsWrittenAsAVersion3Tag) {
  const std::string data = std::string("\x89PNG\0\x01\x02", 7);
  // Literals are split after "\x03" where a letter such as e or A follows, because a hex escape
  // takes in every hex digit after it. The frames cover plain text, text with a NUL inside, fields
  // of mixed kinds and one that only looks like UTF-8 text.
  const std::string frames =
      Frame("TIT2", "\x03T\xC3\xAFtle \xE2\x9C\x93", 4) + Frame("TPE1", std::string("\x03" "A\0B", 4), 4) +
      Frame("COMM", std::string("\x03" "engd\xC3\xA9s\0c\xC3\xB6mment", 17), 4) +
      Frame("WXXX", std::string("\x03" "d\xC3\xA9\0http://x.y/", 16), 4) +
      Frame("APIC", std::string("\x03image/png\0\x03" "c\xC3\xB6v\0", 17) + data, 4) +
      Frame("TDRC", "\x03" "2024-05-01", 4) + Frame("TSOP", "\x03S\xC3\xB6rt", 4) +
      Frame("TIT3", std::string("\0Latin \xE9", 8), 4) + Frame("PRIV", std::string("\x03own\0\x03", 6), 4);
  const std::string path = Write("v4.mp3", Tag(4, frames, 0) + Audio(500));
  cMP3ID3v2 tag;
  tag.MP3File(path);
  tag.Album("Disc");
  tag.Update();

  const std::string written = ReadFile(path);
  EXPECT_EQ(written.substr(0, 4), "ID3\x03");
  cMP3ID3v2 back;
  back.MP3File(path);
  EXPECT_EQ(back.TagVersion(), 3);
  EXPECT_EQ(back.Payload("TIT2", 1), "\x01" + Utf16(u"Tïtle ✓"));
  // The NUL between the two values becomes two bytes, and each value gets its own byte-order mark.
  EXPECT_EQ(back.Payload("TPE1", 1), "\x01" + Utf16(u"A") + std::string(2, '\0') + Utf16(u"B"));
  // The three language letters stay single bytes; the description and the text are converted one
  // by one.
  EXPECT_EQ(back.Payload("COMM", 1), "\x01" "eng" + Utf16(u"dés") + std::string(2, '\0') + Utf16(u"cömment"));
  // Only the description is converted, as a link is plain single-byte text in any encoding.
  EXPECT_EQ(back.Payload("WXXX", 1), "\x01" + Utf16(u"dé") + std::string(2, '\0') + "http://x.y/");
  // The picture's type stays single-byte text and its data is untouched; just the description
  // between them changes.
  EXPECT_EQ(back.Payload("APIC", 1), std::string("\x01image/png\0\x03", 12) + Utf16(u"cöv") + std::string(2, '\0') + data);
  // The first four characters of 2024-05-01 are the year. Being digits, they are written as
  // Latin-1.
  EXPECT_EQ(back.Payload("TYER", 1), std::string("\0" "2024", 5));
  EXPECT_EQ(back.TagsInFrame("TDRC"), 0);
  EXPECT_EQ(back.Payload("TSOP", 1), "\x01" + Utf16(u"Sört"));  // a version 4 id, kept
  // Latin-1 is defined in both versions, so these bytes need no change.
  EXPECT_EQ(back.Payload("TIT3", 1), std::string("\0Latin \xE9", 8));
  EXPECT_EQ(back.Payload("PRIV", 1), std::string("\x03own\0\x03", 6));  // not text: kept as it is
  // The properties read the same after the conversion as the version 4 tag said.
  EXPECT_EQ(back.Title(), "Tïtle ✓");
  EXPECT_EQ(back.Comment(), "cömment");
  EXPECT_EQ(back.LinkTo(), "http://x.y/");
  EXPECT_EQ(back.Year(), "2024");
  EXPECT_EQ(back.Album(), "Disc");
  // The frames in memory keep the bytes they were read with.
  EXPECT_EQ(tag.Payload("TIT2", 1), "\x03T\xC3\xAFtle \xE2\x9C\x93");

  // With a year of its own, the recording time keeps its id.
  const std::string both = Write("both.mp3", Tag(4, Frame("TYER", "\x03" "1999", 4) + Frame("TDRC", "\x03" "2024", 4)) + Audio(100));
  // The file holds the year 1999 and the recording time 2024; turning the second into a year as
  // well would give two that disagree.
  tag.MP3File(both);
  tag.Update();
  back.MP3File(both);
  EXPECT_EQ(back.Payload("TYER", 1), "\x01" + Utf16(u"1999"));
  // Its encoding is converted all the same.
  EXPECT_EQ(back.Payload("TDRC", 1), "\x01" + Utf16(u"2024"));
}

}  // namespace
