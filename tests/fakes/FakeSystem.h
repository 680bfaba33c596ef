#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/system/System.h"

namespace qvtest {

// A System whose folders, free space and memory are fixed by the test. Program starts are
// recorded, not run (unless passThroughPrograms is set). Openings are recorded and complete at
// once, unless the test names an opener program: then it is really started with the target.
class FakeSystem : public platform::system::System {
 public:
  std::string programFolder;
  std::string programName = "QuilvatoneAudioEditor";
  std::string tempPath;
  int64_t freeBytes = int64_t{1} << 40;
  std::map<std::string, int64_t> freeBytesByPath;  // exact path as asked
  platform::system::MemoryStatus memory{8ull << 30, 40};
  std::string osVersion = "Linux 6.1.0";
  std::optional<platform::system::KernelVersionNumbers> kernelVersion =
      platform::system::KernelVersionNumbers{6, 1};
  struct Started {
    std::string program;
    std::vector<std::string> args;
  };
  std::vector<Started> started;
  std::vector<std::string> opened;
  bool passThroughPrograms = false;
  std::string opener;  // a program of the test's own; empty: none is started
  int openerWaitMs = kOpenerWaitMs;

  std::string ProgramFolder() override { return programFolder; }
  std::string ProgramName() override { return programName; }
  std::string TempPath() override { return tempPath; }
  int64_t FreeBytes(const std::string& path) override;
  platform::system::MemoryStatus Memory() override { return memory; }
  std::string OsVersion() override { return osVersion; }
  std::optional<platform::system::KernelVersionNumbers> KernelVersion() override { return kernelVersion; }
  std::optional<int> StartProgram(const std::string& program,
                                  const std::vector<std::string>& args) override;
  platform::system::WaitResult WaitProgram(int pid, int timeoutMs) override;
  std::optional<int> StartOpener(const std::string& target) override;
  int OpenerWaitMs() override { return openerWaitMs; }
};

}  // namespace qvtest
