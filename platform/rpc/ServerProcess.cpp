/*
 * Starts a server program joined to this process by a Unix socket pair, and reaps it when it ends.
 * The starting side spawns the program with one end as descriptor 3 and names that number in the
 * arguments; the started side scans its arguments to find it again. The caller must see that the
 * returned pid is waited for, with a deadline or in the background, or the ended program stays a
 * zombie.
 */
#include "platform/rpc/ServerProcess.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/rpc/RpcError.h"

extern char** environ;

namespace platform::rpc {
namespace {

constexpr int kServerDescriptor = 3;

[[noreturn]] void CannotStart(int err) {
  throw RpcError(std::strerror(err), kErrCannotCreate);
}

// Returns pid once the child is reaped, 0 while it runs, -1 on failure; exitCode is written only
// in the first case. Exit status 7 gives 7, a killing signal -1.
int ReapNow(int pid, int* exitCode) {
  int status = 0;
  const pid_t r = ::waitpid(pid, &status, WNOHANG);
  if (r == pid && exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace

ServerProcess StartServerProcess(const std::string& program, const std::vector<std::string>& args) {
  int sv[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) CannotStart(errno);
  int ours = sv[0], theirs = sv[1];
  // dup2 onto the same number would keep close-on-exec set; move it out of the way first.
  if (theirs == kServerDescriptor) {
    const int moved = ::fcntl(theirs, F_DUPFD_CLOEXEC, 10);
    ::close(theirs);
    theirs = moved;
  }
  if (ours == kServerDescriptor) {
    const int moved = ::fcntl(ours, F_DUPFD_CLOEXEC, 10);
    ::close(ours);
    ours = moved;
  }
  if (ours < 0 || theirs < 0) {
    const int err = errno;
    if (ours >= 0) ::close(ours);
    if (theirs >= 0) ::close(theirs);
    CannotStart(err);
  }

  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  all.emplace_back(kDescriptorArgument);
  all.emplace_back(std::to_string(kServerDescriptor));
  std::vector<char*> argv;
  // The pointers aim into the strings of the list, so it must be complete first: a later append
  // could move them.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 has no close-on-exec flag, so it survives into the program. It must
  // precede the closing of 4 and up, which takes the original with it.
  posix_spawn_file_actions_adddup2(&actions, theirs, kServerDescriptor);
  // Descriptors this process opened without close-on-exec (streams of the C++ library, say)
  // stay here: the server holds no file of ours.
  posix_spawn_file_actions_addclosefrom_np(&actions, kServerDescriptor + 1);
  pid_t pid = -1;
  // The error is the return value, not errno. Our copy of the server's end is closed either way;
  // held open, it would keep reads on ours from seeing the server's exit.
  const int err = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(theirs);
  if (err != 0) {
    ::close(ours);
    // Say which program could not be started and where it was looked for.
    const auto slash = program.rfind('/');
    const std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? "the search path" : program.substr(0, slash);
    throw RpcError(std::string(std::strerror(err)) + ": " + name + " was looked for in " + folder, kErrCannotCreate);
  }
  return ServerProcess{static_cast<int>(pid), ours};
}

bool WaitProcessExit(int pid, int timeoutMs, int* exitCode) {
  // To waitpid, 0 or a negative number means a group of children or any child.
  if (pid <= 0) return true;
  if (ReapNow(pid, exitCode) == pid) return true;
  if (timeoutMs < 0) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
  }
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // A pidfd turns readable when the process ends, so poll wakes at once; without one the loop
  // sleeps at most 5 ms between checks.
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) break;
    if (pidfd >= 0) {
      pollfd p{pidfd, POLLIN, 0};
      ::poll(&p, 1, static_cast<int>(left.count()));
    } else {
      ::poll(nullptr, 0, static_cast<int>(std::min<int64_t>(left.count(), 5)));
    }
    const int r = ReapNow(pid, exitCode);
    if (r == pid || r < 0) {
      if (pidfd >= 0) ::close(pidfd);
      return true;  // ended now, or no longer a child of ours to wait for
    }
  }
  if (pidfd >= 0) ::close(pidfd);
  // Catches an end just before the deadline; a timeout of 0 comes straight here.
  return ReapNow(pid, exitCode) == pid;
}

void ReapInBackground(int pid) {
  if (pid <= 0) return;
  if (ReapNow(pid, nullptr) != 0) return;  // already reaped, or not ours
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

int DescriptorFromArguments(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], kDescriptorArgument) != 0) continue;
    char* end = nullptr;
    const long fd = std::strtol(argv[i + 1], &end, 10);
    // Digits must run to the end of the text: "3" passes, "3x" gives -1.
    if (end == argv[i + 1] || *end != '\0' || fd < 0 || fd > 65535) return -1;
    if (::fcntl(static_cast<int>(fd), F_GETFD) < 0) return -1;
    return static_cast<int>(fd);
  }
  return -1;
}

}  // namespace platform::rpc
