#pragma once
// The real system with the build's program folder (benchmarks run from bench/bin), so that
// service libraries are found where the build puts them, or with a program folder of the
// benchmark's own. The including target defines QV_BIN_DIR
// and links platform_system.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/System.h"

namespace qvbench {

class BuildFolderSystem final : public platform::system::System {
 public:
  explicit BuildFolderSystem(std::string folder = QV_BIN_DIR)
      : real_(platform::system::MakeRealSystem()), folder_(std::move(folder)) {}
  std::string ProgramFolder() override { return folder_; }
  std::string ProgramName() override { return real_->ProgramName(); }
  std::string TempPath() override { return real_->TempPath(); }
  int64_t FreeBytes(const std::string& p) override { return real_->FreeBytes(p); }
  platform::system::MemoryStatus Memory() override { return real_->Memory(); }
  std::string OsVersion() override { return real_->OsVersion(); }
  std::optional<platform::system::KernelVersionNumbers> KernelVersion() override {
    return real_->KernelVersion();
  }
  std::optional<int> StartProgram(const std::string& p, const std::vector<std::string>& a) override {
    return real_->StartProgram(p, a);
  }
  platform::system::WaitResult WaitProgram(int pid, int ms) override {
    return real_->WaitProgram(pid, ms);
  }
  std::optional<int> StartOpener(const std::string& t) override { return real_->StartOpener(t); }

 private:
  std::unique_ptr<platform::system::System> real_;
  std::string folder_;
};

}  // namespace qvbench
