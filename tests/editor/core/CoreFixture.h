#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlockStore.h"
#include "fakes/CoreFakes.h"
#include "fakes/RecordingProgressBarClass.h"
#include "fakes/UiFakes.h"

namespace qvtest {

// The application core over a real block store in a temp instance folder, the real settings file
// and UserGuide.ini in the fake system's program folder, and the neighbours faked. Default
// new-file format 2 channels, 16 bits, 44,100 Hz; LastWaveDir a fresh folder.
class CoreTest : public ::testing::Test {
 protected:
  CoreTest();
  ~CoreTest() override;

  // A new untitled slot (NewFileSlot with MonkNo 0) of Length samples; its number.
  int32_t NewSlot(int32_t length = 0, int32_t rate = 0, int32_t channels = 0);
  editor::core::MonkSlot& Slot(int32_t no) { return editor::core::MonkSlots[static_cast<size_t>(no)]; }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Ini(const std::string& section, const std::string& key) const;

  UiFakes ui;
  CoreFakes core;
  ScopedAppProgressBar progress;
  std::string dir;
  std::string instance;

 private:
  std::unique_ptr<editor::store::BlockStore> previousStore_;
  editor::core::EditorSettings previousSettings_;
  std::string savedInstance_, savedBase_;
  int32_t savedBudget_ = 0;
};

}  // namespace qvtest
