// Test main shared by every GoogleTest program: each test process gets a temp folder of its own,
// named in TMPDIR while it runs and removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace qvtest {
void SetProcessTempDir(const std::string& d);
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Headless unless the caller chose otherwise: no window system, no sound card.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string base = std::filesystem::temp_directory_path().string() + "/qvtest-XXXXXX";
  std::string made = ::mkdtemp(base.data()) ? base : std::string();
  if (!made.empty()) {
    ::setenv("TMPDIR", made.c_str(), 1);
    // Qt's own settings (the file dialog's history) go there too, never into the user's
    // configuration folder.
    ::setenv("XDG_CONFIG_HOME", (made + "/config").c_str(), 1);
    qvtest::SetProcessTempDir(made);
  }
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  if (!made.empty()) std::filesystem::remove_all(made, ec);
  return rc;
}
