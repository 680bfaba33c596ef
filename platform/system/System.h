#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/service/Service.h"

namespace platform::system {

struct MemoryStatus {
  uint64_t totalBytes = 0;  // physical memory
  uint32_t loadPercent = 0; // 100 × (1 − available / total), rounded
};

struct KernelVersionNumbers {
  int major = 0;
  int minor = 0;
};

// Result of waiting for a started program.
struct WaitResult {
  bool exited = false;  // false: still running when the wait ended
  int exitCode = -1;    // valid when exited; -1 when it ended by a signal
};

// The operating-system services the programs use. One instance is current for the process;
// tests replace it with a fake (tests/fakes) to fix folders, free space and memory.
class System {
 public:
  virtual ~System() = default;
  // The default service: the real one (MakeRealSystem).
  static std::unique_ptr<System> MakeDefault();

  // Folder of the running program, without a trailing "/".
  virtual std::string ProgramFolder() = 0;
  // File name of the running program without folder and extension.
  virtual std::string ProgramName() = 0;
  // The temp path: $TMPDIR when it names a folder, else a per-user folder "qv-<uid>" (mode 0700)
  // in the system temp directory, made when missing. Blank when no usable folder exists.
  // Never ends in "/" unless it is "/".
  virtual std::string TempPath() = 0;
  // Bytes free for this user on the file system holding Path; 0 when it cannot be measured.
  virtual int64_t FreeBytes(const std::string& path) = 0;
  virtual MemoryStatus Memory() = 0;
  // Human-readable system name and version ("Linux 6.1.0").
  virtual std::string OsVersion() = 0;
  // Major and minor number of the running kernel ("6.1.0-13" gives 6, 1); nothing when the
  // system cannot be asked.
  virtual std::optional<KernelVersionNumbers> KernelVersion() = 0;
  // Starts Program with Args (no shell is involved). Returns the process id, or nothing.
  virtual std::optional<int> StartProgram(const std::string& program,
                                          const std::vector<std::string>& args) = 0;
  // Waits up to TimeoutMs (negative: for ever) for a started program.
  virtual WaitResult WaitProgram(int pid, int timeoutMs) = 0;
  // Starts the desktop's default handler (the opener, xdg-open) for a file, folder or web address
  // and returns at once: the opener's process id, for AwaitHandOver; 0 when the hand-over is
  // complete already; nothing when the opener could not be started. Whoever gets a process id
  // must await it (OpenWithDefault does so for callers that want no verdict).
  virtual std::optional<int> StartOpener(const std::string& target) = 0;
  // How long a verdict on an opener is waited for, in milliseconds.
  virtual int OpenerWaitMs() { return kOpenerWaitMs; }
  static constexpr int kOpenerWaitMs = 5000;
};

// The holder of the current service; its default is the real one.
using Systems = platform::ui::Service<System>;
// The current service; a real one unless a test installed another.
System& Current();
// Installs Service as current (nullptr restores the real one). Returns the previous one.
std::unique_ptr<System> Install(std::unique_ptr<System> service);

// Major and minor number at the start of a kernel release text ("6.1.0-13-amd64" gives 6, 1);
// nothing when it does not begin with two numbers joined by ".".
std::optional<KernelVersionNumbers> ParseKernelRelease(const std::string& release);

// The real implementation, usable directly by fakes that pass some calls through.
std::unique_ptr<System> MakeRealSystem();

// Waits up to WaitMs for a program this process started (a process id from StartProgram or
// StartOpener) to take what it was handed: true when it ended with exit code 0 or still runs when
// the wait ends (it is then reaped in the background), false when it ended otherwise. Process id
// 0 is true at once. Blocks; uses no service, so any thread may call it.
bool AwaitHandOver(int pid, int waitMs);

// Opens Target with the current service's opener without waiting for a verdict (the opener is
// reaped in the background). False when the opener could not be started.
bool OpenWithDefault(const std::string& target);

// Convenience forwarding to Current().
inline std::string ProgramFolder() { return Current().ProgramFolder(); }
inline std::string ProgramName() { return Current().ProgramName(); }

}  // namespace platform::system
