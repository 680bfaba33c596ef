#pragma once
// The program as main starts it, with a one-second silent stereo file to record into and a known
// input for SDL's disk driver: twelve seconds of a ramp per channel (InLeft, InRight), interleaved
// 16-bit little-endian stereo at 44100 Hz.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <vector>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/TempDir.h"

namespace qvtest {

inline constexpr int kInputFrames = 12 * 44100;
inline int16_t InLeft(int f) { return static_cast<int16_t>((f * 3) % 30000 - 15000); }
inline int16_t InRight(int f) { return static_cast<int16_t>(12000 - (f * 7) % 24000); }

class RecorderStartTest : public EditorStartTest {
 protected:
  RecorderStartTest() {
    std::vector<int16_t> silence(2 * 44100, 0);
    WriteFile(Path("silence.wav"), RiffFile({{"fmt ", PcmFormatBytes(2, 44100, 16)}, {"data", Pcm16Bytes(silence)}}));
    std::vector<int16_t> in;
    for (int f = 0; f < kInputFrames; ++f) {
      in.push_back(InLeft(f));
      in.push_back(InRight(f));
    }
    WriteFile(Path("input.raw"), Pcm16Bytes(in));
  }
  ~RecorderStartTest() override {
    for (const char* v : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) ::unsetenv(v);
  }
  void UseDriver(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("SDL_DISKAUDIOFILEIN", Path("input.raw").c_str(), 1);
    ::setenv("SDL_DISKAUDIOFILE", Path("output.raw").c_str(), 1);
  }
  // Selects the point At in the current file and presses Record on the player panel.
  void Record(int32_t at) {
    auto& slot = Slot(editor::core::CurrentMonkNo);
    slot.SelectionStart = slot.SelectionEnd = at;
    slot.BothChannelsSelected = true;
    ASSERT_TRUE(editor::core::RunAction("Record_Mnu"));
  }
  // The open recorder window of class Frm (not yet unloaded), or null.
  template <class Frm>
  Frm* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<Frm*>(w); f && !f->Model().Unloaded) return f;
    return nullptr;
  }
  editor::store::FileMemoClass& Doc() { return *Slot(editor::core::CurrentMonkNo).FileMemo; }
};

}  // namespace qvtest
