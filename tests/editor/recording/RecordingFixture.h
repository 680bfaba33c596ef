#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/core/SlotProcedures.h"
#include "editor/effects/EffectsFixture.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/recording/RecdDx9Model.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/FakeCapture.h"
#include "fakes/FakeMixer.h"
#include "fakes/RecorderFakes.h"

namespace qvtest {

// A current document of a given format, the capture service scripted, the recorder set faked
// (its lock calls logged), the real mixer library over a fake mixer of three sources (the second
// selected at 32768) and the recording window's model opened on the document as the record
// command opens it: loaded, set up at the selected point, capture started.
class RecordingTest : public EffectsTest {
 protected:
  static FakeMixerState ThreeSources() {
    FakeMixerState s;
    s.sources = {{"Microphone", 65535, 0}, {"Line In", 32768, 1}, {"CD", 0, 0}};
    return s;
  }
  RecordingTest() : mixer(ThreeSources()) {
    editor::mainwindow::ResetFileTabs();
    std::filesystem::create_symlink(std::filesystem::path(QV_BIN_DIR) / "QuilvatoneService6.so",
                                    std::filesystem::path(ui.system.programFolder) / "QuilvatoneService6.so");
  }
  ~RecordingTest() override { editor::mainwindow::ResetFileTabs(); }

  // A new current file of Length silent samples with a point selected at At.
  int32_t Document(int32_t rate, int32_t channels, int32_t length, int32_t at = 1, int32_t bits = 16) {
    int32_t no = 0;
    editor::core::NewFileSlot(no, rate, bits, channels, length);
    editor::core::CurrentMonkNo = no;
    current = no;
    Select(at, at);
    return no;
  }
  // Loads, sets up and starts capture; false when a step failed.
  bool Open() {
    model.hooks.Changed = [this] { ++changes; };
    model.hooks.LevelsChanged = [this] { ++levelDraws; };
    model.hooks.SetVisible = [this](bool on) { shows.push_back(on); };
    model.hooks.ReturnMainWindow = [this] { ++mainWindowReturns; };
    model.Load();
    return model.InitilizeForm() && model.InitilizeDriver();
  }
  // N halves of (L, R), each polled.
  void Halves(int n, int16_t l = 0, int16_t r = 0) {
    for (int i = 0; i < n; ++i) {
      capture.fake->Half(l, r, model.FramesPerHalf);
      model.PollCapture();
    }
  }
  // Polls until the service's new state is seen (a button's call shows at the next poll).
  void Poll() { model.PollCapture(); }
  bool Called(const std::string& call) const {
    const auto& c = capture.fake->calls;
    return std::find(c.begin(), c.end(), call) != c.end();
  }
  std::vector<std::string> Texts() const { return ui.messages.Texts(); }

  ScopedFakeMixer mixer;
  ScopedFakeCapture capture;
  ScopedFakeRecorders recorders;
  editor::recording::RecdDx9Model model;
  int changes = 0, levelDraws = 0, mainWindowReturns = 0;
  std::vector<bool> shows;
};

}  // namespace qvtest
