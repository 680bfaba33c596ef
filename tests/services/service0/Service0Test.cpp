// Folder-tree removal and the mail hand-over in-process, on real folders and a recording stand-in
// for xdg-email put first on PATH.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "services/service0/Service0.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace services::service0;

void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

int32_t Remove(const fs::path& p) {
  const std::string s = p.string();
  return Qv0Service01(s.c_str(), static_cast<int32_t>(s.size()));
}

TEST(FolderRemoval, RemovesEmptyAndNestedFoldersAndAnswersZeroForNone) {
  const fs::path dir = qvtest::MakeTempSubdir("removal");
  fs::create_directories(dir / "empty");
  EXPECT_EQ(Remove(dir / "empty"), 1);
  EXPECT_FALSE(fs::exists(dir / "empty"));
  EXPECT_EQ(Remove(dir / "missing"), 0);

  fs::create_directories(dir / "tree/a/b");
  Touch(dir / "tree/top.tmp");
  Touch(dir / "tree/a/mid.tmp");
  Touch(dir / "tree/a/b/deep.tmp");
  EXPECT_EQ(Remove(dir / "tree"), 1);
  EXPECT_FALSE(fs::exists(dir / "tree"));

  // A length ≤ 0, a null path, and a file instead of a folder give 0.
  fs::create_directories(dir / "kept");
  const std::string kept = (dir / "kept").string();
  EXPECT_EQ(Qv0Service01(kept.c_str(), 0), 0);
  EXPECT_EQ(Qv0Service01(kept.c_str(), -4), 0);
  EXPECT_EQ(Qv0Service01(nullptr, 10), 0);
  Touch(dir / "file.tmp");
  EXPECT_EQ(Remove(dir / "file.tmp"), 0);
  EXPECT_TRUE(fs::exists(dir / "kept"));
  EXPECT_TRUE(fs::exists(dir / "file.tmp"));
}

TEST(FolderRemoval, TheLengthCutsThePathAndANulEndsItSooner) {
  const fs::path dir = qvtest::MakeTempSubdir("removal-length");
  fs::create_directories(dir / "a/b");
  const std::string ab = (dir / "a/b").string();
  const std::string a = (dir / "a").string();
  EXPECT_EQ(Qv0Service01(ab.c_str(), static_cast<int32_t>(a.size())), 1);
  EXPECT_FALSE(fs::exists(dir / "a"));
  fs::create_directories(dir / "c");
  std::string withNul = (dir / "c").string();
  const auto keep = withNul.size();
  withNul += std::string("\0/more", 6);
  EXPECT_EQ(Qv0Service01(withNul.c_str(), static_cast<int32_t>(keep + 6)), 1);
  EXPECT_FALSE(fs::exists(dir / "c"));
}

// A link inside the tree to a folder outside it is removed as a link: the outside folder and its
// file stay. A path that is itself a link is no folder to remove.
TEST(FolderRemoval, LinksAreRemovedAsLinksNeverFollowed) {
  const fs::path dir = qvtest::MakeTempSubdir("removal-links");
  fs::create_directories(dir / "outside");
  Touch(dir / "outside/precious.wav");
  fs::create_directories(dir / "tree/sub");
  fs::create_directory_symlink(dir / "outside", dir / "tree/sub/link");
  fs::create_symlink(dir / "outside/precious.wav", dir / "tree/file-link");
  EXPECT_EQ(Remove(dir / "tree"), 1);
  EXPECT_FALSE(fs::exists(dir / "tree"));
  EXPECT_TRUE(fs::exists(dir / "outside/precious.wav"));

  fs::create_directory_symlink(dir / "outside", dir / "alias");
  EXPECT_EQ(Remove(dir / "alias"), 0);
  EXPECT_TRUE(fs::exists(dir / "outside/precious.wav"));
  EXPECT_TRUE(fs::is_symlink(dir / "alias"));
}

TEST(FolderRemoval, ATreeNestedPastThreeHundredCharactersIsRemovedCompletely) {
  const fs::path dir = qvtest::MakeTempSubdir("removal-deep");
  fs::path p = dir / "tree";
  for (int i = 0; i < 40; ++i) p /= "level-" + std::to_string(i) + "-folder";
  fs::create_directories(p);
  Touch(p / "bottom.tmp");
  ASSERT_GT(p.string().size(), 300u);
  EXPECT_EQ(Remove(dir / "tree"), 1);
  EXPECT_FALSE(fs::exists(dir / "tree"));
}

// The first removal that fails stops the walk: that entry, the entries not reached and every
// folder above stay.
TEST(FolderRemoval, TheFirstFailingRemovalStopsTheWalk) {
  const fs::path dir = qvtest::MakeTempSubdir("removal-fail");
  fs::create_directories(dir / "tree/sub");
  Touch(dir / "tree/sub/a.tmp");
  Touch(dir / "tree/sub/b.tmp");
  Touch(dir / "tree/sub/c.tmp");
  int calls = 0;
  const std::string tree = (dir / "tree").string();
  const int32_t r = RemoveFolderTree(tree.c_str(), static_cast<int32_t>(tree.size()),
                                     [&](int fd, const char* name, int flags) {
                                       if (++calls == 2) return -1;
                                       return ::unlinkat(fd, name, flags);
                                     });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(fs::exists(dir / "tree/sub"));
  int left = 0;
  for (const auto& e : fs::directory_iterator(dir / "tree/sub")) left += e.is_regular_file();
  EXPECT_EQ(left, 2);
}

// Which resolved folders are never removed: judged on paths alone, nothing is removed here.
TEST(FolderRemoval, TheRootTopFoldersTheHomeAndWhatHoldsItAreProtected) {
  const std::vector<std::string> homes{"/data/users/me", "", "/home/me"};
  struct Case {
    const char* folder;
    bool refused;
  } cases[] = {
      {"/", true},
      {"/usr", true},
      {"/home", true},
      {"/tmp", true},
      {"/home/me", true},
      {"/data/users/me", true},
      {"/data/users", true},      // holds a home
      {"/data/users/me/music", false},
      {"/data/users/m", false},   // a name that only begins like the home's
      {"/data/users/me2", false},
      {"/tmp/qv-0/QvTemp", false},
      {"", true},
      {"relative/folder", true},
  };
  for (const Case& c : cases) EXPECT_EQ(ProtectedFolder(c.folder, homes), c.refused) << c.folder;
  EXPECT_FALSE(ProtectedFolder("/tmp/qv-0", {}));
}

// With HOME set to a folder the test made, every spelling of it and of the folders holding it is
// refused and left whole; folders inside it and beside it are removed as before.
TEST(FolderRemoval, TheHomeFolderUnderAnySpellingStays) {
  const fs::path dir = qvtest::MakeTempSubdir("removal-home");
  const fs::path home = dir / "users/me";
  fs::create_directories(home / "sub");
  fs::create_directories(dir / "beside");
  Touch(home / "precious.wav");
  fs::create_directory_symlink(home, dir / "home-link");
  fs::create_directory_symlink(dir / "users", dir / "users-link");
  struct HomeSet {
    std::string old;
    bool had;
    explicit HomeSet(const std::string& value) : had(std::getenv("HOME") != nullptr) {
      if (had) old = std::getenv("HOME");
      ::setenv("HOME", value.c_str(), 1);
    }
    ~HomeSet() {
      if (had) ::setenv("HOME", old.c_str(), 1);
      else ::unsetenv("HOME");
    }
  };
  for (const fs::path& homeAs : {home, dir / "home-link"}) {
    HomeSet set(homeAs.string());
    for (const std::string& spelling :
         {home.string(), home.string() + "/", home.string() + "//", home.string() + "/.",
          home.string() + "/sub/..", (dir / "users/./me").string(), (dir / "home-link/").string(),
          (dir / "home-link/.").string(), (dir / "users-link/me").string(), (dir / "users").string(),
          (dir / "users/").string(), (dir / "users-link/").string(), dir.string(), dir.string() + "/"}) {
      EXPECT_EQ(Remove(spelling), 0) << spelling << " with HOME " << homeAs;
      ASSERT_TRUE(fs::exists(home / "precious.wav")) << spelling;
      ASSERT_TRUE(fs::exists(home / "sub")) << spelling;
    }
  }
  HomeSet set(home.string());
  EXPECT_EQ(Remove(home / "sub"), 1);
  EXPECT_FALSE(fs::exists(home / "sub"));
  EXPECT_EQ(Remove(dir / "beside/"), 1);
  EXPECT_FALSE(fs::exists(dir / "beside"));
  EXPECT_TRUE(fs::exists(home / "precious.wav"));
}

// --- Mail -----------------------------------------------------------------------------------------

// A stand-in for xdg-email first on PATH: it writes its arguments, each ended by a NUL, to a file
// and exits with the code the test chose, or sleeps when asked to.
class Mail : public ::testing::Test {
 protected:
  Mail() : bin(qvtest::MakeTempSubdir("mail-bin")), log(bin + "/args"), oldPath(std::getenv("PATH") ? std::getenv("PATH") : "") {}
  ~Mail() override { ::setenv("PATH", oldPath.c_str(), 1); }
  void FakeMailer(int exitCode, bool hang = false) {
    const std::string script = bin + "/xdg-email";
    std::ofstream(script) << "#!/bin/sh\nexec >/dev/null 2>&1\n"
                          << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << log << "'\n"
                          << (hang ? "sleep 3\n" : "") << "exit " << exitCode << "\n";
    fs::permissions(script, fs::perms::owner_all);
    ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
  }
  std::vector<std::string> Args() const {
    std::ifstream in(log, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> out;
    std::string s = all.str(), cur;
    for (char c : s) {
      if (c == '\0') {
        out.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    return out;
  }
  std::string bin, log, oldPath;
};

TEST_F(Mail, TheArgumentsArriveUnchangedAndTheExitCodeDecides) {
  FakeMailer(0);
  const std::string subject = "My \"song\" $(rm -rf x) `id`\nline two; & | *";
  const std::string body = "Listen to 'this' -- it's $HOME";
  const std::string attachment = bin + "/song name.wma";
  EXPECT_EQ(Qv0Service02(7, "", subject.c_str(), body.c_str(), attachment.c_str()), 1);
  EXPECT_EQ(Args(), (std::vector<std::string>{"--subject", subject, "--body", body, "--attach", attachment}));
  FakeMailer(3);
  EXPECT_EQ(SendMailWaiting("s", "b", "a", 2000), 0);
}

TEST_F(Mail, NoMailerANullTextOrAMailerStillOpenAfterTheWait) {
  ::setenv("PATH", bin.c_str(), 1);  // nothing named xdg-email there
  EXPECT_EQ(SendMailWaiting("s", "b", "a", 500), 0);
  FakeMailer(0);
  EXPECT_EQ(Qv0Service02(0, nullptr, nullptr, "b", "a"), 0);
  EXPECT_EQ(Qv0Service02(0, nullptr, "s", nullptr, "a"), 0);
  EXPECT_EQ(Qv0Service02(0, nullptr, "s", "b", nullptr), 0);
  EXPECT_FALSE(fs::exists(log));  // nothing was started
  FakeMailer(5, true);
  EXPECT_EQ(SendMailWaiting("s", "b", "a", 200), 1);  // handed over
}

}  // namespace
