#pragma once
#include "composer/engine/Beats.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/WaveOps.h"
#include "fakes/service5/FakeService5.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {

// The engine fixture with error traps on, a new song, the default beat, and the fake
// QuilvatoneService5.so in the program folder (unless a test removes it).
class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    using namespace composer::engine;
    ErrorTrapsOn = true;
    InstallFakeService5(ui.system.programFolder);
    MakeDefaultBeat();
    NewSong();
  }

  // A working-format stereo wave of Count samples of Value.
  static composer::engine::WaveRec Constant(int32_t count, int16_t value) {
    std::vector<int16_t> s(static_cast<size_t>(count), value);
    return MakeWave(16, 44100, s, s);
  }
  // Marks step I of track T on with a ready wave.
  static void ReadyStep(int t, int i, composer::engine::WaveRec wave) {
    auto& step = composer::engine::OpenSong.Tracks[static_cast<size_t>(t)].Tune.Steps[static_cast<size_t>(i)];
    step.On = 1;
    step.StepWave = std::move(wave);
    step.StepWaveValid = true;
  }
  // Every step of track T on, step i's wave one sample of 100 × i.
  static void ImpulseSteps(int t) {
    for (int i = 1; i <= 16; ++i) ReadyStep(t, i, Constant(1, static_cast<int16_t>(100 * i)));
  }
  static void Paint(int t, int from, int to, int32_t value = 1) {
    for (int s = from; s <= to; ++s)
      composer::engine::OpenSong.Tracks[static_cast<size_t>(t)].Slots[static_cast<size_t>(s)] = value;
  }
  bool PointerRestoredAfterWait() const {
    return ui.pointer.shape == platform::ui::PointerShape::Default && !ui.pointer.history.empty() &&
           ui.pointer.history.front() == platform::ui::PointerShape::Wait;
  }
};

}  // namespace qvtest
