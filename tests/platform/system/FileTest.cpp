/*
 * Exercises reading, writing and replacing files in real temporary folders, where most failures
 * are told apart by the number of the ProjectError they raise. The ReplacingWriter tests look at
 * the target and at its folder around a save, because a save must neither damage the old file nor
 * leave another one beside it. The two saves that a signal could end run in a forked child, so the
 * test process survives them. The pacer test counts the open descriptors of its own process, as a
 * file that the pacer keeps shows up there.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::system::File;
using platform::system::InFile;
using platform::system::ReplacingWriter;
using qvtest::ReadFile;
using qvtest::WriteFile;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Entries of Folder other than the ones named in Keep.
std::vector<std::string> Others(const std::string& folder, const std::vector<std::string>& keep) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (std::find(keep.begin(), keep.end(), name) == keep.end()) out.push_back(name);
  }
  return out;
}

// The number of the ProjectError that f throws, or 0 when it throws nothing. Other exceptions pass
// through to the test framework.
int ErrorNumberOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const qv::ProjectError& e) {
    return e.Number();
  }
  return 0;
}

TEST(InFile, ReadsAtZeroBasedOffsetsAndKnowsItsLength) {
  const std::string path = qvtest::MakeTempSubdir("file") + "/in.bin";
  WriteFile(path, "0123456789");
  InFile f(path);
  EXPECT_EQ(f.Length(), 10);
  char b[4] = {};
  ASSERT_TRUE(f.ReadAt(3, b, 4));
  EXPECT_EQ(std::string(b, 4), "3456");
  // Only two of the four bytes from offset 8 exist. ReadAt answers false, while ReadExactly raises
  // 62 for the same range.
  EXPECT_FALSE(f.ReadAt(8, b, 4));  // ends first
  EXPECT_EQ(ErrorNumberOf([&] { f.ReadExactly(8, b, 4); }), 62);
  EXPECT_EQ(ErrorNumberOf([&] { InFile missing(path + ".none"); }), 75);
}

TEST(FileLayer, RefusesNegativeOffsetsAndRangesPastSixtyFourBits) {
  const std::string dir = qvtest::MakeTempSubdir("file");
  WriteFile(dir + "/a.bin", "abcdefgh");
  InFile in(dir + "/a.bin");
  File rw = File::OpenUpdate(dir + "/b.bin");
  ReplacingWriter out(dir + "/c.bin");
  char b[8] = {};
  const size_t huge = std::numeric_limits<size_t>::max();
  // Each range fails in its own way: two negative offsets, a size beyond signed 64 bits, and an
  // end past kMax. Taken as a signed number the huge size is -1, so a plain sum with offset 1
  // would give 0 and look valid.
  struct Case {
    int64_t offset;
    size_t size;
  } cases[] = {{-1, 1}, {std::numeric_limits<int64_t>::min(), 1}, {1, huge}, {kMax, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.size));
    // InFile::ReadAt reports a bad range with false, just as it does a file that ends first; the
    // other calls raise 63.
    EXPECT_FALSE(in.ReadAt(c.offset, b, c.size));
    EXPECT_EQ(ErrorNumberOf([&] { in.ReadExactly(c.offset, b, c.size); }), 63);
    EXPECT_EQ(ErrorNumberOf([&] { rw.ReadAt(c.offset, b, c.size); }), 63);
    EXPECT_EQ(ErrorNumberOf([&] { rw.WriteAt(c.offset, b, c.size); }), 63);
    EXPECT_EQ(ErrorNumberOf([&] { out.WriteAt(c.offset, b, c.size); }), 63);
  }
  EXPECT_EQ(ErrorNumberOf([&] { rw.WriteZerosAt(0, -1); }), 63);
  EXPECT_EQ(ErrorNumberOf([&] { rw.WriteZerosAt(kMax, 2); }), 63);
  // A refused write must not have lengthened the file before it failed.
  EXPECT_EQ(rw.Size(), 0);
}

TEST(File, WritesReadsAndZeroFillsAtOffsetsBeyondFourGigabytes) {
  const std::string path = qvtest::MakeTempSubdir("file") + "/sparse.bin";
  File f = File::OpenWrite(path);
  // 5 × 2^30 = 5368709120, more than 32 bits can hold. Nothing is written below it, so the file is
  // mostly a hole on file systems that support one.
  const int64_t far = int64_t{5} << 30;
  f.WriteAt(far, "xyz", 3);
  // Only the middle byte, the y, turns to zero; the size stays far + 3.
  f.WriteZerosAt(far + 1, 1);
  EXPECT_EQ(f.Size(), far + 3);
  f = File::OpenRead(path);
  char b[3] = {};
  f.ReadAt(far, b, 3);
  // The explicit length is needed, because a string made from the literal alone would end at its
  // zero byte.
  EXPECT_EQ(std::string(b, 3), std::string("x\0z", 3));
  // From far + 1 only two bytes are left, one fewer than asked for.
  EXPECT_EQ(ErrorNumberOf([&] { f.ReadAt(far + 1, b, 3); }), 62);
  EXPECT_EQ(ErrorNumberOf([&] { f.WriteAt(0, b, 1); }), 57);  // opened read-only
  EXPECT_TRUE(f.Close());
}

TEST(File, OpeningTellsAMissingFileFromOtherFailures) {
  const std::string dir = qvtest::MakeTempSubdir("file");
  EXPECT_EQ(ErrorNumberOf([&] { File::OpenRead(dir + "/none"); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { File::OpenRead(dir); }), 75);  // a folder is no file
  EXPECT_EQ(ErrorNumberOf([&] { File::OpenWrite(dir + "/none/x"); }), 53);
  File u = File::OpenUpdate(dir + "/u.bin");
  u.WriteAt(0, "abc", 3);
  u = File::OpenUpdate(dir + "/u.bin");  // contents stay
  EXPECT_EQ(u.Size(), 3);
  u = File::OpenWrite(dir + "/u.bin");   // emptied
  EXPECT_EQ(u.Size(), 0);
}

TEST(ReplacingWriter, PutsTheFileInPlaceOnlyOnCommit) {
  const std::string dir = qvtest::MakeTempSubdir("file");
  const std::string target = dir + "/t.wav";
  WriteFile(target, "old");
  ::chmod(target.c_str(), 0640);
  {
    ReplacingWriter w(target);
    w.WriteAt(0, "new!", 4);
    EXPECT_EQ(ReadFile(target), "old");
  }  // abandoned
  EXPECT_EQ(ReadFile(target), "old");
  // A temporary file left behind by the abandoned save would show up in this list.
  EXPECT_TRUE(Others(dir, {"t.wav"}).empty());
  {
    ReplacingWriter w(target);
    // The pieces come back to front: "w!" at 2 leaves a gap that "ne" at 0 fills, which makes
    // "new!".
    w.WriteAt(2, "w!", 2);
    w.WriteAt(0, "ne", 2);
    w.Commit();
  }
  EXPECT_EQ(ReadFile(target), "new!");
  // The replaced file must keep the 0640 set on the old one: read and write for the owner, read
  // for the group.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(Others(dir, {"t.wav"}).empty());
}

TEST(ReplacingWriter, SavingThroughALinkRewritesTheFileItNames) {
  const std::string dir = qvtest::MakeTempSubdir("file");
  WriteFile(dir + "/real.wav", "old");
  // A relative link resolves from its own folder, so it leads to real.wav beside it whatever the
  // working directory is.
  fs::create_symlink("real.wav", dir + "/link.wav");
  ReplacingWriter w(dir + "/link.wav");
  w.WriteAt(0, "new", 3);
  w.Commit();
  // Replacing the path as given would turn the link into a plain file and leave real.wav with its
  // old contents.
  EXPECT_TRUE(fs::is_symlink(dir + "/link.wav"));
  EXPECT_EQ(ReadFile(dir + "/real.wav"), "new");
}

// Runs Body in a child process; its wait status.
int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  // _exit ends the child here. If it returned, a second copy of the test program would go on
  // through the remaining tests.
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST(ReplacingWriter, AProgramKilledInTheMiddleOfASaveLeavesNoPartialFile) {
  const std::string dir = qvtest::MakeTempSubdir("file");
  const std::string target = dir + "/big.wav";
  WriteFile(target, "the old file");
  // A byte in "started" tells the parent that the writes are done. Nothing is ever written to
  // "hold", and the child keeps its write end open too, so its read blocks until the kill.
  int started[2], hold[2];
  ASSERT_EQ(::pipe(started), 0);
  ASSERT_EQ(::pipe(hold), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ReplacingWriter w(target);
    // Four chunks of 8 MiB make 32 MiB of unfinished save, and Commit is never reached.
    const std::vector<char> chunk(size_t{8} << 20, 'x');
    for (int i = 0; i < 4; ++i) w.WriteAt(int64_t{i} * chunk.size(), chunk.data(), chunk.size());
    char c = 1;
    (void)!::write(started[1], &c, 1);
    (void)!::read(hold[0], &c, 1);  // mid-save until killed
    ::_exit(0);
  }
  // Only the child writes "started": a child that ends before it (a full disk) gives end of file
  // here instead of a read that never returns.
  ::close(started[1]);
  char c = 0;
  const ssize_t got = ::read(started[0], &c, 1);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Closed before the assertions, since a failing ASSERT returns from the test at once and would
  // leave them open.
  for (int fd : {started[0], hold[0], hold[1]}) ::close(fd);
  ASSERT_EQ(got, 1) << "the saving child ended before it was killed";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFile(target), "the old file");
  // SIGKILL runs no destructor, so an empty list cannot be owed to cleanup in the child: the
  // unfinished data had no name in the folder when it died.
  EXPECT_EQ(Others(dir, {"big.wav"}), std::vector<std::string>{});
}

TEST(ReplacingWriter, ASaveOverTheFileSizeLimitFailsInsteadOfKillingTheProgram) {
  const std::string dir = qvtest::MakeTempSubdir("file");
  const std::string target = dir + "/t.wav";
  WriteFile(target, "the old file");
  // The limit is set in a child because an unprivileged process cannot raise its hard limit again,
  // and later tests would inherit it.
  const int status = InChild([&] {
    ::signal(SIGXFSZ, SIG_DFL);  // as a program starts
    rlimit lim{1 << 20, 1 << 20};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    // 3 × 2^19 bytes are 1.5 MiB, so the first chunk alone passes the limit of 1 MiB. The default
    // action of SIGXFSZ ends the process, so the catch below is reached only if the signal is kept
    // from acting.
    const std::vector<char> chunk(size_t{3} << 19, 'x');
    try {
      ReplacingWriter w(target);
      w.WriteAt(0, chunk.data(), chunk.size());
      w.WriteAt(static_cast<int64_t>(chunk.size()), chunk.data(), chunk.size());
      w.Commit();
    } catch (const qv::ProjectError&) {
      return 7;  // the save failed as a failed save
    }
    // Tells the parent that the save went through, as opposed to 7 for a ProjectError.
    return 1;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(ReadFile(target), "the old file");
  EXPECT_EQ(Others(dir, {"t.wav"}), std::vector<std::string>{});
}

TEST(ReplacingWriter, AReadOnlyTargetIsNotReplaced) {
  const std::string dir = qvtest::MakeTempSubdir("file");
  const std::string target = dir + "/ro.wav";
  WriteFile(target, "the old file");
  ::chmod(target.c_str(), 0444);
  std::string message;
  {
    // Mode bits do not stop root from writing, so the refusal can be tested only without root's
    // rights.
    qvtest::Unprivileged asUser;
    try {
      ReplacingWriter w(target);
      w.WriteAt(0, "new", 3);
      w.Commit();
    } catch (const qv::ProjectError& e) {
      message = e.Description();
    }
  }
  // The message has to name the target the user chose, not some temporary file.
  EXPECT_EQ(message, "Cannot write " + target + ": Permission denied");
  EXPECT_EQ(ReadFile(target), "the old file");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Others(dir, {"ro.wav"}), std::vector<std::string>{});
}

// Listing the folder opens a descriptor that is counted as well. It is there in every count, so it
// cancels out in a difference.
int OpenDescriptors() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Files written through a pacer, one after another as the swap writer writes them and one long
// file in small pieces as a save writes it: each holds its bytes, and the pacer keeps a file only
// while its writeback is on the way, never more than its limit of them, so the writer never
// leaves more than that behind.
TEST(WritebackPacer, KeepsNoMoreThanItsLimitOnTheWayToTheDisk) {
  const std::string dir = qvtest::MakeTempSubdir("pacer");
  const int before = OpenDescriptors();
  constexpr int64_t kMiB = int64_t{1} << 20;
  // The limit expressed in files of 1 MiB, the size of each swap file below.
  const int most = static_cast<int>(platform::system::WritebackPacer::kLimit / kMiB);
  int peak = 0;
  {
    platform::system::WritebackPacer pacer;
    std::vector<char> piece(64 * 1024);
    // Three times as many files as fit the limit, so the pacer has to let go of earlier ones. Each
    // is written in 16 pieces of 64 KiB.
    for (int f = 0; f < 3 * most; ++f) {
      File out = File::OpenWrite(dir + "/swap" + std::to_string(f));
      for (int64_t at = 0; at < kMiB; at += static_cast<int64_t>(piece.size())) {
        std::fill(piece.begin(), piece.end(), static_cast<char>('a' + f % 26));
        out.WriteAt(at, piece.data(), piece.size());
        pacer.Written(out, at, static_cast<int64_t>(piece.size()));
      }
      // Finish follows the last Written and comes while the file is still open.
      pacer.Finish(out);
      ASSERT_TRUE(out.Close());
      // This test has closed its own descriptor by now, so what is still counted is held by the
      // pacer.
      peak = std::max(peak, OpenDescriptors() - before);
    }
    File big = File::OpenWrite(dir + "/big");
    for (int64_t at = 0; at < 3 * platform::system::WritebackPacer::kLimit; at += static_cast<int64_t>(piece.size())) {
      // Every byte holds the number of its MiB, so the check at the end can tell whether a piece
      // landed in the wrong place.
      std::fill(piece.begin(), piece.end(), static_cast<char>(at / kMiB));
      big.WriteAt(at, piece.data(), piece.size());
      pacer.Written(big, at, static_cast<int64_t>(piece.size()));
      peak = std::max(peak, OpenDescriptors() - before);
    }
    pacer.Finish(big);
    EXPECT_TRUE(big.Close());
  }
  EXPECT_GT(peak, 0);
  // The one extra is the big file, which this test itself holds open while it counts.
  EXPECT_LE(peak, most + 1);
  EXPECT_EQ(OpenDescriptors(), before) << "the pacer lets go of every file";
  // File 7 is filled with 'a' + 7, which is 'h'.
  EXPECT_EQ(ReadFile(dir + "/swap7"), std::string(kMiB, 'h'));
  const std::string big = ReadFile(dir + "/big");
  ASSERT_EQ(static_cast<int64_t>(big.size()), 3 * platform::system::WritebackPacer::kLimit);
  for (int64_t m : {int64_t{0}, int64_t{40}, int64_t{95}}) EXPECT_EQ(big[static_cast<size_t>(m * kMiB + 5)], static_cast<char>(m));
}

}  // namespace
