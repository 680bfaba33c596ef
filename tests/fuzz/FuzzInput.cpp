#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/system/System.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"

namespace qvfuzz {

namespace fs = std::filesystem;

bool LastAccepted = false;

void Fault(const std::string& what) {
  std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
  std::fflush(stderr);
  // Abort skips the exit handlers, so the work folder and the input in it stay on disk after a
  // fault.
  std::abort();
}

const std::string& WorkFolder() {
  // Never destroyed: the exit handler that removes the folder reads it.
  static const std::string& folder = *new std::string([] {
    const char* shm = "/dev/shm";
    std::string base = (::access(shm, W_OK) == 0 ? std::string(shm) : fs::temp_directory_path().string()) +
                       "/qv-fuzz-XXXXXX";
    // mkdtemp replaces the six X characters in place, so base holds the real folder name
    // afterwards.
    if (!::mkdtemp(base.data())) Fault("cannot make a work folder");
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(WorkFolder(), ec);
    });
    return base;
  }());
  return folder;
}

std::string FreshFolder(const std::string& name) {
  const fs::path p = fs::path(WorkFolder()) / name;
  std::error_code ec;
  // A folder that is not there yet is no error here; a failure to create the new one throws.
  fs::remove_all(p, ec);
  fs::create_directories(p);
  return p.string();
}

std::string InputFile(const uint8_t* data, size_t size, const std::string& name) {
  const std::string path = WorkFolder() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) Fault("cannot write " + path);
  // An empty input still makes an empty file; the write is skipped because there are no bytes to
  // hand over.
  if (size && std::fwrite(data, 1, size, f) != size) Fault("cannot write " + path);
  std::fclose(f);
  return path;
}

namespace {

// Shared by QuietMessages, which appends, and TakeMessages, which empties it.
std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}

class QuietMessages : public platform::ui::MessagePresenter {
 public:
  platform::ui::MsgAnswer Show(const std::string& text, const std::string& title, platform::ui::MsgButtons buttons,
                               platform::ui::MsgIcon) override {
    using platform::ui::MsgAnswer;
    using platform::ui::MsgButtons;
    Shown().push_back(title + ": " + text);
    // No answer here is a Retry, which could make a caller ask the same question again without
    // end.
    switch (buttons) {
      case MsgButtons::Ok: return MsgAnswer::Ok;
      case MsgButtons::YesNo: return MsgAnswer::No;
      case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
      default: return MsgAnswer::Cancel;
    }
  }
};

// The real system with the build's program folder and the work folder as the temp path.
class BuildSystem : public platform::system::System {
 public:
  std::string ProgramFolder() override { return QV_BIN_DIR; }
  std::string ProgramName() override { return real_->ProgramName(); }
  std::string TempPath() override { return WorkFolder(); }
  int64_t FreeBytes(const std::string& path) override { return real_->FreeBytes(path); }
  platform::system::MemoryStatus Memory() override { return real_->Memory(); }
  std::string OsVersion() override { return real_->OsVersion(); }
  std::optional<platform::system::KernelVersionNumbers> KernelVersion() override { return real_->KernelVersion(); }
  // The readers start no programs.
  std::optional<int> StartProgram(const std::string&, const std::vector<std::string>&) override { return {}; }
  platform::system::WaitResult WaitProgram(int, int) override { return {}; }
  std::optional<int> StartOpener(const std::string&) override { return {}; }

 private:
  std::unique_ptr<platform::system::System> real_ = platform::system::MakeRealSystem();
};

// The real clock, whose waits (a caller polling a worker of a service library) last a millisecond.
class QuickClock : public platform::ui::Clock {
 public:
  double SecondsSinceMidnight() override { return real_->SecondsSinceMidnight(); }
  platform::ui::LocalDateTime LocalNow() override { return real_->LocalNow(); }
  int64_t MonotonicMs() override { return real_->MonotonicMs(); }
  // The length asked for is ignored, so a polling loop gets round quickly but still gives the
  // worker thread time to run.
  void Wait(int) override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

 private:
  std::unique_ptr<platform::ui::Clock> real_ = platform::ui::Clock::MakeDefault();
};

}  // namespace

void InstallQuietServices() {
  // The lambda runs as the initialiser of a static, so repeated calls do nothing and a service
  // installed later, such as the seed writer's fixed clock, is not overwritten.
  static const bool installed = [] {
    platform::ui::Messages::Install(std::make_unique<QuietMessages>());
    platform::system::Install(std::make_unique<BuildSystem>());
    platform::ui::Clocks::Install(std::make_unique<QuickClock>());
    return true;
  }();
  (void)installed;
}

std::vector<std::string> TakeMessages() {
  std::vector<std::string> taken;
  taken.swap(Shown());
  return taken;
}

void ExpectNoMessageNames(const std::vector<std::string>& messages, const std::string& folder) {
  for (const std::string& m : messages)
    if (m.find(folder) != std::string::npos) Fault("a message names a temp file: " + m);
}

}  // namespace qvfuzz
