/*
 * Answers what programs ask of Linux (folders, free space, memory, kernel release) and starts
 * other programs for them. One object implements the service, and Current() hands out whichever
 * instance is installed. A process id from StartProgram or StartOpener stays a zombie after its
 * end until waitpid collects it. That happens in WaitChild, or in ReapInBackground when nobody
 * wants to block any longer. AwaitHandOver tries the first and falls back on the second, while
 * OpenWithDefault goes straight to the second.
 */
#include "platform/system/System.h"

#include <cctype>
#include <cstdio>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed to posix_spawnp so that a started program inherits this process's environment.
extern char** environ;

namespace platform::system {
namespace fs = std::filesystem;

std::optional<KernelVersionNumbers> ParseKernelRelease(const std::string& release) {
  KernelVersionNumbers v;
  char dot = 0;
  // "%d" alone would accept leading blanks or a sign, hence the digit test on the first character.
  // "6.1.0-13" gives 6, '.', 1, while "6-1" is refused for its separator. An empty text fails the
  // count first.
  if (std::sscanf(release.c_str(), "%d%c%d", &v.major, &dot, &v.minor) != 3 || dot != '.' ||
      !std::isdigit(static_cast<unsigned char>(release[0])))
    return std::nullopt;
  return v;
}

namespace {

// Waits up to TimeoutMs (negative: for ever) for the child Pid.
WaitResult WaitChild(int pid, int timeoutMs) {
  WaitResult r;
  auto done = [&](int status) {
    r.exited = true;
    // A child ended by a signal has no exit status, so it gets -1, which no normal exit (0 to 255)
    // can produce.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  int status = 0;
  if (timeoutMs < 0) {
    if (::waitpid(pid, &status, 0) == pid) done(status);
    return r;
  }
  // waitpid has no time limit, so the child is polled every 10 ms. The look comes before the limit
  // test: a timeout of 0 still looks once, and 25 looks at 0, 10, 20 and 30.
  for (int waited = 0;; waited += 10) {
    pid_t w = ::waitpid(pid, &status, WNOHANG);
    if (w == pid) {
      done(status);
      return r;
    }
    if (w < 0 || waited >= timeoutMs) return r;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Reaps the child Pid on a thread of its own when it ends, so no zombie is left.
void ReapInBackground(int pid) {
  // The detached thread outlives this call, so it takes the pid by value.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
}

// "/tmp//" becomes "/tmp"; a lone "/" stays, since a blank would no longer name the root.
std::string StripSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

class RealSystem final : public System {
 public:
  std::string ProgramFolder() override { return StripSlash(Exe().parent_path().string()); }

  std::string ProgramName() override { return Exe().stem().string(); }

  std::string TempPath() override {
    std::error_code ec;
    // A TMPDIR that is set but empty counts as unset, and the error code keeps is_directory from
    // throwing.
    if (const char* t = std::getenv("TMPDIR"); t && *t && fs::is_directory(t, ec))
      return StripSlash(t);
    fs::path base = "/tmp";
    fs::path mine = base / ("qv-" + std::to_string(::getuid()));
    struct stat st {};
    // lstat does not follow links, so a link under this name shows up as a link and fails the
    // folder test below.
    if (::lstat(mine.c_str(), &st) != 0) {
      // EEXIST means another process made the name since the lstat above; the second lstat then
      // examines whatever is there now.
      if (::mkdir(mine.c_str(), 0700) != 0 && errno != EEXIST) return "";
      if (::lstat(mine.c_str(), &st) != 0) return "";
    }
    // Someone else's folder (or a link planted under our name) is not ours to use.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return "";
    return mine.string();
  }

  int64_t FreeBytes(const std::string& path) override {
    struct statvfs v {};
    if (path.empty() || ::statvfs(path.c_str(), &v) != 0) return 0;
    // f_bavail leaves out the blocks reserved for root and counts in units of f_frsize: 1000
    // blocks of 4096 give 4096000 bytes.
    return static_cast<int64_t>(v.f_bavail) * static_cast<int64_t>(v.f_frsize);
  }

  MemoryStatus Memory() override {
    std::ifstream in("/proc/meminfo");
    uint64_t totalKb = 0, availKb = 0;
    std::string name;
    uint64_t value;
    std::string unit;
    while (in >> name >> value) {
      // Drops the rest of the line, "kB" or nothing, so the next name is read from the start of a
      // line.
      std::getline(in, unit);
      if (name == "MemTotal:") totalKb = value;
      if (name == "MemAvailable:") availKb = value;
    }
    MemoryStatus m;
    m.totalBytes = totalKb * 1024;
    // Guards the division when the file could not be read. 16000 kB in total with 4000 available
    // gives 75.
    if (totalKb > 0)
      m.loadPercent = static_cast<uint32_t>(
          std::nearbyint(100.0 * (1.0 - static_cast<double>(availKb) / static_cast<double>(totalKb))));
    return m;
  }

  std::string OsVersion() override {
    struct utsname u {};
    if (::uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
  }

  std::optional<KernelVersionNumbers> KernelVersion() override {
    struct utsname u {};
    if (::uname(&u) != 0) return std::nullopt;
    return ParseKernelRelease(u.release);
  }

  std::optional<int> StartProgram(const std::string& program,
                                  const std::vector<std::string>& args) override {
    std::vector<std::string> all;
    all.push_back(program);
    all.insert(all.end(), args.begin(), args.end());
    // Points into the strings of all, which must therefore be complete before this and outlive the
    // spawn.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
      return std::nullopt;
    return static_cast<int>(pid);
  }

  WaitResult WaitProgram(int pid, int timeoutMs) override { return WaitChild(pid, timeoutMs); }

  std::optional<int> StartOpener(const std::string& target) override {
    // A name beginning with "-" would be read as an option; "./" keeps it a file name.
    return StartProgram("xdg-open", {target.rfind('-', 0) == 0 ? "./" + target : target});
  }

 private:
  static fs::path Exe() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    if (ec) p = fs::current_path() / "program";
    return p;
  }
};

}  // namespace

bool AwaitHandOver(int pid, int waitMs) {
  if (pid == 0) return true;
  // A negative wait becomes 0 here, because WaitChild would take it as waiting for ever.
  const WaitResult r = WaitChild(pid, waitMs < 0 ? 0 : waitMs);
  if (r.exited) return r.exitCode == 0;
  ReapInBackground(pid);  // still busy with what it was handed
  return true;
}

bool OpenWithDefault(const std::string& target) {
  const auto pid = Current().StartOpener(target);
  if (!pid) return false;
  // 0 stands for a finished hand-over, not a child; waitpid would read it as any child of the
  // process group.
  if (*pid != 0) ReapInBackground(*pid);
  return true;
}

std::unique_ptr<System> MakeRealSystem() { return std::make_unique<RealSystem>(); }

std::unique_ptr<System> System::MakeDefault() { return MakeRealSystem(); }

System& Current() { return Systems::Get(); }

std::unique_ptr<System> Install(std::unique_ptr<System> service) {
  return Systems::Install(std::move(service));
}

}  // namespace platform::system
