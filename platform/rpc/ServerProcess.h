#pragma once
#include <string>
#include <vector>

namespace platform::rpc {

// A started server program and this side's end of its socket pair.
struct ServerProcess {
  int pid = -1;
  int fd = -1;  // close-on-exec; the caller owns it
};

// The argument that names the server's end: "--rpc-fd" followed by the descriptor number.
inline constexpr const char* kDescriptorArgument = "--rpc-fd";

// Starts Program (a path; no shell, no search) with Args followed by "--rpc-fd 3", its end of a
// new socket pair inherited as descriptor 3; of our other descriptors only 0, 1 and 2. Throws RpcError
// (kErrCannotCreate) with the system's error text when the program cannot be started.
ServerProcess StartServerProcess(const std::string& program, const std::vector<std::string>& args);

// Waits up to TimeoutMs (-1: for ever) for a started program to end and reaps it. True when it
// ended; ExitCode (when given) receives its exit status, or -1 when a signal ended it.
bool WaitProcessExit(int pid, int timeoutMs, int* exitCode = nullptr);

// Reaps the program in the background whenever it ends, so it leaves no zombie.
void ReapInBackground(int pid);

// The descriptor named by "--rpc-fd N" in a server's arguments, or -1 when none is named.
int DescriptorFromArguments(int argc, char** argv);

}  // namespace platform::rpc
