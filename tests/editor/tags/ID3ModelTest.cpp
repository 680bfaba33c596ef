// The tag editor's model: its genre lists, opening on a file's tags and writing them on OK.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tags/ID3Model.h"
#include "editor/tags/MP3ID3v2.h"
#include "editor/tags/TagFixtures.h"
#include "fakes/UiFakes.h"
#include "support/TempDir.h"

namespace {

using editor::tags::cMP3ID3v2;
using editor::tags::ID3Model;
using qvtest::ReadFile;
using namespace qvtest::tags;

// Takes the editor's model through the steps a user would: a test writes a small file, hands it to
// LoadFile, opens it, may change a box, calls Ok and then checks the bytes on disk. The order
// matters, since LoadFile names the file, Open fills the boxes from its tags and Ok writes both
// tag versions from those boxes. Files live in a temporary folder made for the test, and the
// message boxes go to a fake that records them. Tests that expect a message call Allow on it
// first.
class TagEditor : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    qvtest::WriteFile(path, bytes);
    return path;
  }
  // Pads with NULs to 127 bytes so that the genre lands on byte 128, the last of the trailer. A
  // title over 30 characters would run into the artist field.
  static std::string V1Trailer(const std::string& title, uint8_t genre) {
    std::string t = "TAG" + title;
    t.resize(127, '\0');
    return t + static_cast<char>(genre);
  }
  qvtest::UiFakes ui;
  std::string dir = qvtest::MakeTempSubdir("tageditor");
};

TEST_F(TagEditor, BothGenreListsHoldTheEmptyEntryThenEveryNameInAlphabeticalOrder) {
  ID3Model m;
  m.LoadFile(Write("a.mp3", Audio(1000)));
  ASSERT_TRUE(m.Open());
  for (const auto* list : {&m.cboGenre, &m.cboGenreV2}) {
    const auto& e = list->Entries();
    // 147 named genres plus the empty entry in front.
    ASSERT_EQ(e.size(), 148u);
    const std::vector<std::string> first = {"", "Acid", "Acid Jazz", "Acid Punk", "Acoustic", "Alt.Rock", "Alternative", "Ambient"};
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(e[i].Text, first[i]);
    EXPECT_EQ(e[0].Code, 255);
    EXPECT_EQ(e.back().Text, "Vocal");
  }
}

TEST_F(TagEditor, OkOnAFileWithoutTagsWritesARoomAndATrailer) {
  const std::string audio = Audio(1000);
  const std::string path = Write("none.mp3", audio);
  ID3Model m;
  m.LoadFile(path);
  ASSERT_TRUE(m.Open());
  for (const std::string& t : m.Texts) EXPECT_EQ(t, "");
  EXPECT_EQ(m.cboGenre.Selected(), 0);
  // The two boxes show "nothing" differently: the version 1 box selects the empty entry, the
  // version 2 box has no selection at all.
  EXPECT_EQ(m.cboGenreV2.Selected(), -1);
  ASSERT_TRUE(m.Ok());
  const std::string now = ReadFile(path);
  // 2048 bytes of room for the version 2 tag, 1000 of audio and 128 of trailer.
  ASSERT_EQ(now.size(), 3176u);
  EXPECT_EQ(now.substr(2048, 1000), audio);
  // A blank trailer has its 122 text bytes filled with spaces, not NULs, then the zero byte, track
  // 0 and genre 255.
  EXPECT_EQ(now.substr(3048), "TAG" + std::string(122, ' ') + std::string("\0\0\xFF", 3));
  cMP3ID3v2 v2;
  v2.MP3File(path);
  std::vector<std::string> ids;
  // Counts the image's length by hand: a 10-byte tag header and four closing zeros, then 10 header
  // bytes and the payload for each frame. Twelve frames with 22 payload bytes in all give 14 + 120
  // + 22 = 156.
  size_t image = 10 + 4;
  for (int32_t i = 1; i <= v2.FrameCount(); ++i) {
    ids.push_back(v2.Frame(i));
    image += 10 + v2.Payload(v2.Frame(i), 1).size();
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"TPE1", "TIT2", "TALB", "TYER", "COMM", "TCON", "TRCK", "TOPE", "TCOM",
                                           "TCOP", "TENC", "WXXX"}));
  EXPECT_EQ(image, 156u);
  // With no genre picked, the frame still carries the number 255 in parentheses, and no name
  // follows it.
  EXPECT_EQ(v2.Payload("TCON", 1), std::string("\0(255)", 6));
  EXPECT_EQ(now.substr(image, 2048 - image), std::string(2048 - image, '\0'));
}

TEST_F(TagEditor, APickedGenreWritesItsOwnNumber) {
  for (const auto& [name, code] : std::vector<std::pair<std::string, int>>{{"Rock", 17}, {"Pop", 13}, {"Jazz", 8}, {"House", 35}}) {
    SCOPED_TRACE(name);
    const std::string path = Write(name + ".mp3", Audio(1000));
    ID3Model m;
    m.LoadFile(path);
    ASSERT_TRUE(m.Open());
    m.ChooseGenre(m.cboGenre, m.cboGenre.Find(name));
    ASSERT_TRUE(m.Ok());
    // The genre is the last byte of the trailer, and so of the file.
    EXPECT_EQ(static_cast<uint8_t>(ReadFile(path).back()), code);
  }
}

TEST_F(TagEditor, TheVersion2BoxOpensOnTheVersion1Genre) {
  // The two tags disagree on purpose: the version 2 frame says 17, Rock, and the trailer says 0,
  // Blues. What a box shows therefore tells which tag filled it.
  const std::string path =
      Write("genres.mp3", Tag(3, Frame("TCON", std::string("\0(17)Rock", 9)), 200) + Audio(1000) + V1Trailer("t", 0));
  ID3Model m;
  m.LoadFile(path);
  ASSERT_TRUE(m.Open());
  EXPECT_EQ(m.cboGenre.Text(), "Blues");
  EXPECT_EQ(m.cboGenreV2.Text(), "Blues");
  EXPECT_EQ(m.Texts[ID3Model::txtTitle], "t");
  ASSERT_TRUE(m.Ok());
  cMP3ID3v2 v2;
  v2.MP3File(path);
  // Since the version 2 box opened on Blues, an OK without any edit replaces Rock in the version 2
  // tag.
  EXPECT_EQ(v2.Payload("TCON", 1), std::string("\0(0)Blues", 9));
  // 210 is the 10-byte header plus a body of 200. The trailer is overwritten, not added a second
  // time.
  EXPECT_EQ(ReadFile(path).size(), 210u + 1000 + 128);  // written in place
}

TEST_F(TagEditor, AVersion1GenreWithoutANameOpensOnTheEmptyEntryAndWrites255) {
  // 123 is a gap inside the genre table, 200 lies past its last name.
  for (const int genre : {123, 200}) {
    SCOPED_TRACE(genre);
    const std::string path = Write("unnamed.mp3", Audio(1000) + V1Trailer("t", static_cast<uint8_t>(genre)));
    ID3Model m;
    m.LoadFile(path);
    ASSERT_TRUE(m.Open());
    EXPECT_EQ(m.cboGenre.Selected(), 0);
    EXPECT_EQ(m.cboGenreV2.Selected(), -1);
    ASSERT_TRUE(m.Ok());
    // The number read from the file is lost on OK, because the box can hold only the genres it
    // lists.
    EXPECT_EQ(static_cast<uint8_t>(ReadFile(path).back()), 255);
  }
}

TEST_F(TagEditor, UneditedBoxesWriteBackWhatWasRead) {
  // The track literal is split after "\0" because an octal escape takes up to three digits:
  // "\012345" would begin with the single character \012.
  const std::string frames = Frame("COMM", std::string("\0eng\0A", 6)) + Frame("COMM", std::string("\0eng\0B", 6)) +
                             Frame("TRCK", std::string("\0" "12345", 6));
  const std::string path = Write("joined.mp3", Tag(3, frames, 300) + Audio(500));
  ID3Model m;
  m.LoadFile(path);
  ASSERT_TRUE(m.Open());
  EXPECT_EQ(m.Texts[ID3Model::txtTrack], "12345");
  ASSERT_TRUE(m.Ok());
  cMP3ID3v2 v2;
  v2.MP3File(path);
  // Both comments come back as one frame: the box held them joined by NUL, CR and LF, and that
  // text is written as a single comment.
  EXPECT_EQ(v2.Payload("COMM", 1), std::string("\0\0nt\0A\0\r\nB", 10));
  EXPECT_EQ(v2.Track(), "12345");
}

TEST_F(TagEditor, AShortFileGetsOnlyTheVersion2Tag) {
  const std::string path = Write("short.mp3", Audio(100));
  ID3Model m;
  m.LoadFile(path);
  ASSERT_TRUE(m.Open());
  m.Texts[ID3Model::txtTitleV2] = "v2";
  ASSERT_TRUE(m.Ok());
  // The first 2048 bytes are taken from the file itself, so this compares only what follows the
  // room: the audio, with no trailer after it.
  EXPECT_EQ(ReadFile(path), ReadFile(path).substr(0, 2048) + Audio(100));
  EXPECT_EQ(ReadFile(path).size(), 2148u);
}

TEST_F(TagEditor, AFileGoneBeforeOpeningIsReportedAndNothingIsWritten) {
  const std::string path = Write("gone.mp3", Audio(1000));
  ID3Model m;
  m.LoadFile(path);
  // Removed between the two calls, so the failure has to come out of Open.
  std::filesystem::remove(path);
  ui.messages.Allow();
  EXPECT_FALSE(m.Open());
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  const std::string& text = ui.messages.shown[0].text;
  // rfind from position 0 tests that the text starts with this prefix. The reason that follows
  // comes from elsewhere, so the next check asks only that there is one.
  EXPECT_EQ(text.rfind("Could not load file '" + path + "'\r\n\r\n", 0), 0u) << text;
  EXPECT_GT(text.size(), ("Could not load file '" + path + "'\r\n\r\n").size());
  EXPECT_EQ(ui.messages.shown[0].icon, platform::ui::MsgIcon::Information);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TagEditor, AFailedVersion1WriteIsShownAndLeavesVersion2Unwritten) {
  const std::string audio = Audio(3000);
  const std::string path = Write("limit.mp3", audio);
  ID3Model m;
  m.LoadFile(path);
  ASSERT_TRUE(m.Open());
  ui.messages.Allow();
  {
    // The trailer would end at byte 3128, so the limit stops the write 50 bytes into it.
    FileSizeLimit limit(3050);
    EXPECT_FALSE(m.Ok());
  }
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, platform::ui::ProgramTitle());
  // Equal bytes show two things: the part of the trailer already written was cut off again, and no
  // version 2 room was put in front.
  EXPECT_EQ(ReadFile(path), audio);
}

TEST_F(TagEditor, WithoutAWindowTheEditorClosesAtOnceWritingNothing) {
  const std::string path = Write("cancel.mp3", Audio(1000));
  // Goes through the entry point instead of the model. Returning at all shows that it doesn't wait
  // for input.
  editor::tags::ShowTagEditor(path);
  EXPECT_EQ(ReadFile(path), Audio(1000));
}

}  // namespace
