/*
 * Answers system queries from values the test sets and logs starts and openings, passing them to a
 * real system only when the test asks.
 */
#include "fakes/FakeSystem.h"

namespace qvtest {

int64_t FakeSystem::FreeBytes(const std::string& path) {
  auto it = freeBytesByPath.find(path);
  // Paths match as exact text: an entry for "/a" does not serve "/a/".
  return it != freeBytesByPath.end() ? it->second : freeBytes;
}

std::optional<int> FakeSystem::StartProgram(const std::string& program,
                                            const std::vector<std::string>& args) {
  started.push_back({program, args});
  if (passThroughPrograms) return platform::system::MakeRealSystem()->StartProgram(program, args);
  // The size already includes this start, so the first made-up pid is 1001.
  return 1000 + static_cast<int>(started.size());
}

platform::system::WaitResult FakeSystem::WaitProgram(int pid, int timeoutMs) {
  if (passThroughPrograms) return platform::system::MakeRealSystem()->WaitProgram(pid, timeoutMs);
  return {true, 0};
}

std::optional<int> FakeSystem::StartOpener(const std::string& target) {
  opened.push_back(target);
  if (opener.empty()) return 0;
  return platform::system::MakeRealSystem()->StartProgram(opener, {target});
}

}  // namespace qvtest
