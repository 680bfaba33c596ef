#pragma once
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeSystem.h"
#include "support/TempDir.h"

namespace qvtest {

// SDL's "disk" driver writing into a fresh file, the build's program folder, and a Qt event loop;
// made before the process's first output device opens (SDL reads the driver only then).
class DiskSession {
 public:
  DiskSession() : out(MakeTempSubdir("disk") + "/device.raw") {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    auto fake = std::make_unique<FakeSystem>();
    fake->programFolder = QV_BIN_DIR;
    realSystem_ = platform::system::Install(std::move(fake));
    app = std::make_unique<QCoreApplication>(argc_, argv_);
  }
  ~DiskSession() {
    app.reset();
    if (realSystem_) platform::system::Install(std::move(realSystem_));
  }
  // The samples the device has written so far; the driver's file is removed.
  std::vector<int16_t> TakeHeard() {
    if (realSystem_) platform::system::Install(std::move(realSystem_));
    const std::string bytes = ReadFile(out);
    std::filesystem::remove(out);
    std::vector<int16_t> heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    return heard;
  }

  const std::string out;
  std::unique_ptr<QCoreApplication> app;

 private:
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<platform::system::System> realSystem_;
};

}  // namespace qvtest
