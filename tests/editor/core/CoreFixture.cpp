/*
 * Puts the editor core's global state into a known starting condition for each test and restores
 * the earlier state afterwards. The constructor saves the temp folders, memory budget, store and
 * settings, installs its own, then clears the slots, selection, play timer and main window state.
 * The destructor first lets go of what was built on the test's store and only then reinstalls the
 * earlier one. The helpers make slots, write files into the test's folder and read settings keys
 * back.
 */
#include "CoreFixture.h"

#include <fstream>

#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/help/Help.h"
#include "platform/ini/Ini.h"
#include "support/TempDir.h"

namespace qvtest {

CoreTest::CoreTest() : dir(MakeTempSubdir("files")), instance(MakeTempSubdir("instance")) {
  savedInstance_ = editor::core::InstanceTempFolder;
  savedBase_ = editor::core::TempBaseFolder;
  savedBudget_ = editor::core::MemoryBudget;
  editor::core::InstanceTempFolder = instance;
  editor::core::TempBaseFolder = MakeTempSubdir("tempbase");
  editor::core::MemoryBudget = 10'000'000;
  // InstallStore hands back the store it replaces, and keeping that here lets the destructor
  // reinstall it.
  previousStore_ = editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, 10'000'000));
  previousSettings_ = editor::core::Settings();
  auto& s = editor::core::Settings();
  s.Channel = 2;
  s.Bits = 16;
  s.SamplingRate = 44100;
  s.LastWaveDir = dir;
  s.ShowNewUserGuide = true;
  editor::core::ResetMonkSlots();
  editor::core::ResetSelConf();
  editor::core::ResetPlayPosTimer();
  editor::core::GuideAckCount = 0;
  editor::core::MainWindow() = editor::core::MainWindowState{};
  editor::core::PlayContext = {};
  platform::help::HelpFileClear();
}

CoreTest::~CoreTest() {
  // Slots are cleared while this test's store is still installed; the swap back comes further
  // down.
  editor::core::ResetMonkSlots();
  // The play buffers' blocks belong to this test's store.
  editor::core::PlayBufferL.reset();
  editor::core::PlayBufferR.reset();
  editor::core::ResetPlayPosTimer();
  editor::core::ResetSelConf();
  platform::help::HelpFileClear();
  editor::core::Settings() = previousSettings_;
  editor::store::InstallStore(std::move(previousStore_));
  editor::core::InstanceTempFolder = savedInstance_;
  editor::core::TempBaseFolder = savedBase_;
  editor::core::MemoryBudget = savedBudget_;
}

int32_t CoreTest::NewSlot(int32_t length, int32_t rate, int32_t channels) {
  int32_t no = 0;
  editor::core::NewFileSlot(no, rate, 0, channels, length);
  return no;
}

std::string CoreTest::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(Path(name), std::ios::binary) << bytes;
  return Path(name);
}

std::string CoreTest::Ini(const std::string& section, const std::string& key) const {
  // The "<missing>" default lets a test tell an absent key from one stored with an empty value.
  return editor::core::GetIniValue(section, key, "<missing>");
}

}  // namespace qvtest
