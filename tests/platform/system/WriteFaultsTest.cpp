// The full disk on demand: writes under a folder fail as on a full disk after the room given.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/system/WriteFaults.h"
#include "support/TempDir.h"

namespace {

namespace ps = platform::system;
using qvtest::ReadFile;

// Each test gets one folder to put under a fault and one that must stay unaffected. A fault set
// with FailWritesUnder lasts until it is cleared, so TearDown keeps it from reaching the next
// test.
class WriteFaultsTest : public ::testing::Test {
 protected:
  void TearDown() override { ps::ClearWriteFaults(); }
  std::string full = qvtest::MakeTempSubdir("full");
  std::string other = qvtest::MakeTempSubdir("other");
};

// The project error a File write throws, or blank when it wrote.
std::string WriteError(ps::File& f, int64_t offset, const std::string& bytes) {
  try {
    f.WriteAt(offset, bytes.data(), bytes.size());
    return "";
  } catch (const qv::ProjectError& e) {
    return e.Description();
  }
}

TEST_F(WriteFaultsTest, AWritePastTheRoomWritesWhatFitsThenFailsAsAFullDisk) {
  const std::string path = full + "/take.raw";
  ps::File f = ps::File::OpenWrite(path);
  ps::ScopedWriteFault fault(full, 10);
  EXPECT_EQ(WriteError(f, 0, "abcdef"), "");
  // Six of the ten bytes are used up, so only "ghij" still fits before the error.
  EXPECT_EQ(WriteError(f, 6, "ghijkl"), "Disk full: " + path);
  EXPECT_EQ(ReadFile(path), "abcdefghij");
  // Writing over what the file holds counts too.
  EXPECT_EQ(WriteError(f, 0, "ABCDEFGHIJ"), "Disk full: " + path);
  EXPECT_EQ(ReadFile(path), "abcdefghij");
  // Gives the folder a new room of 3 bytes: "ABC" goes in, and got reports it although the call
  // throws.
  ps::FailWritesUnder(full, 3);
  size_t got = 0;
  EXPECT_THROW(f.WriteAt(0, "ABCDEF", 6, &got), qv::ProjectError);
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(ReadFile(path), "ABCdefghij");
  // Starts at 99 so that the check for 0 shows the call did set it. The room went to "ABC", and
  // TryWriteAt returns the error number instead of throwing.
  size_t written = 99;
  EXPECT_EQ(f.TryWriteAt(10, "k", 1, written), ENOSPC);
  EXPECT_EQ(written, 0u);
  // Another folder has room.
  ps::File g = ps::File::OpenWrite(other + "/x");
  EXPECT_EQ(WriteError(g, 0, "free"), "");
}

TEST_F(WriteFaultsTest, RoomAgainAfterTheFaultIsCleared) {
  const std::string path = full + "/a";
  ps::File f = ps::File::OpenWrite(path);
  ps::FailWritesUnder(full, 0);
  EXPECT_EQ(WriteError(f, 0, "x"), "Disk full: " + path);
  ps::ClearWriteFaults();
  EXPECT_EQ(WriteError(f, 0, "x"), "");
  EXPECT_EQ(ReadFile(path), "x");
}

TEST_F(WriteFaultsTest, AppendsCountTheRoomAndOtherErrorsPassThrough) {
  struct Case {
    int64_t room;
    int error;
    int want;
    std::string kept;
  };
  // Room for 3 of the 5 bytes keeps "abc", no room with EIO keeps nothing, and room for exactly 5
  // succeeds with a fault in place.
  for (const Case& c : {Case{3, ENOSPC, ENOSPC, "abc"}, Case{0, EIO, EIO, ""}, Case{5, ENOSPC, 0, "abcde"}}) {
    const std::string path = full + "/append";
    // Opened only to create the file, or to empty it after the previous case; the open below has
    // no O_CREAT.
    ps::File::OpenWrite(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ps::FailWritesUnder(full, c.room, c.error);
    size_t written = 0;
    EXPECT_EQ(ps::WriteAll(fd, path, ps::kAtEnd, "abcde", 5, &written), c.want) << c.room;
    EXPECT_EQ(written, c.kept.size());
    ::close(fd);
    EXPECT_EQ(ReadFile(path), c.kept);
    ps::ClearWriteFaults();
  }
  ps::File f = ps::File::OpenWrite(full + "/io");
  ps::ScopedWriteFault fault(full, 0, EIO);
  // rfind from position 0 gives 0 only when the description starts with this text, so whatever
  // follows is left open.
  EXPECT_EQ(WriteError(f, 0, "x").rfind("Device I/O error: " + full + "/io", 0), 0u);
}

}  // namespace
