#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "fakes/UiFakes.h"
#include "support/TempDir.h"

namespace qvtest {

// Every fake installed, a fresh headless host, the folder globals on temp folders and the rest
// of the engine globals at their starting values.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    auto h = std::make_unique<composer::engine::HeadlessComposerHost>();
    host = h.get();
    savedHost_ = composer::engine::Hosts::Install(std::move(h));
    using namespace composer::engine;
    OpenSong = SongRec{};
    WorkingFormat = WaveFormat{};
    ErrorTrapsOn = false;
    ProgramFolder = ui.system.programFolder;
    TempFolder = ui.system.tempPath;
    UserFolders = MakeContentFolders(MakeTempSubdir("user"));
    for (const auto& f : {UserFolders.Beats, UserFolders.Tunes, UserFolders.Stars, UserFolders.Songs})
      std::filesystem::create_directories(f);
  }
  ~EngineTest() override { composer::engine::Hosts::Install(std::move(savedHost_)); }

  UiFakes ui;
  composer::engine::HeadlessComposerHost* host = nullptr;

 private:
  std::unique_ptr<composer::engine::ComposerHost> savedHost_;
};

// A wave from 1-based sample lists (Right empty: mono).
inline composer::engine::WaveRec MakeWave(int bits, int rate, std::vector<int16_t> left,
                                          std::vector<int16_t> right = {}) {
  composer::engine::WaveRec w;
  w.Bits = bits;
  w.Rate = rate;
  w.Count = static_cast<int32_t>(left.size());
  w.Channels = right.empty() ? 1 : 2;
  left.insert(left.begin(), 0);
  w.Left = left;
  if (right.empty()) {
    w.Right = {0};
  } else {
    right.insert(right.begin(), 0);
    w.Right = right;
  }
  return w;
}

// Samples 1..Count of a channel.
inline std::vector<int16_t> Samples(const std::vector<int16_t>& channel) {
  return channel.empty() ? std::vector<int16_t>{}
                         : std::vector<int16_t>(channel.begin() + 1, channel.end());
}

}  // namespace qvtest
