#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "composer/engine/PlayMod.h"
#include "fakes/service4/FakeService4.h"
#include "platform/audio/ManualOutput.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {

// The engine fixture with the recording sound-output library in the program folder, a
// deterministic output device for the sound-player back end, the play globals at their starting
// values and a recorder on the player's own event.
class PlayTest : public EngineTest {
 protected:
  PlayTest() {
    using namespace composer::engine;
    InstallFakeService4(ui.system.programFolder);
    auto device = std::make_unique<platform::audio::ManualOutput>(44100);
    output = device.get();
    savedOutput_ = platform::audio::InstallOutput(std::move(device));
    ReleasePlayer();
    PlayState = PlayPosition = 0;
    PlayLoopOn = TutorialPlaying = false;
    SoundDeviceState = PlayMode = PlayTrackNo = PlayStartSlot = PlayTempo = PlayLeadInFrames = 0;
    ComposerPlayer().MsgBoxOb = [this](const std::string& m, const std::string& t) { events.push_back({m, t}); };
  }
  ~PlayTest() override {
    composer::engine::ReleasePlayer();
    platform::audio::InstallOutput(std::move(savedOutput_));
  }

  // Switches the player's sound output on with the streaming back end.
  void SoundOn() {
    int32_t token = 1;
    composer::engine::ComposerPlayer().DxObj(token);
    ASSERT_EQ(token, 1);
    composer::engine::SoundDeviceState = 1;
  }
  // The events the player raised other than its closing ("S1", "").
  std::vector<std::pair<std::string, std::string>> Raised() const {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& e : events)
      if (e.first != "S1") r.push_back(e);
    return r;
  }

  platform::audio::ManualOutput* output = nullptr;
  std::vector<std::pair<std::string, std::string>> events;

 private:
  std::unique_ptr<platform::audio::OutputDevice> savedOutput_;
};

// Count frames of a 16-bit stereo wave at Rate whose left frame i (from 1) is i and right −i.
inline composer::engine::WaveRec Ramp(int32_t count, int32_t rate = 44100) {
  std::vector<int16_t> l, r;
  for (int32_t i = 1; i <= count; ++i) {
    l.push_back(static_cast<int16_t>(i));
    r.push_back(static_cast<int16_t>(-i));
  }
  return MakeWave(16, rate, l, r);
}

}  // namespace qvtest
