#pragma once
// The application core with a playback holder over a component given by the test.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/ToolImgFakes.h"

namespace qvtest {

// Kinds of the entries of a serialized block list, in list order.
inline std::vector<int32_t> ListKinds(const std::vector<int32_t>& list) {
  std::vector<int32_t> kinds;
  if (list.size() < 2) return kinds;
  size_t at = 2;
  for (int32_t k = 0; k < list[1] && at < list.size(); ++k) {
    const size_t tail = at + static_cast<size_t>(list[at]) + 1;
    kinds.push_back(list[tail + 1]);
    at = tail + 6;
  }
  return kinds;
}

// A channel of the given samples as one resident block (not yet in any file).
inline std::unique_ptr<editor::store::BlkCarrBuffClass> ResidentCarrier(const std::vector<int16_t>& samples) {
  auto c = std::make_unique<editor::store::BlkCarrBuffClass>();
  const int32_t id = editor::store::Store().BlockNewFrom(samples.data(), static_cast<int32_t>(samples.size()), 1);
  c->BuffBlocksPutFresh({0, id});
  return c;
}

class TransportTest : public CoreTest {
 protected:
  ~TransportTest() override {
    editor::core::PlaybackHolder.reset();
    editor::core::PlayBufferL.reset();
    editor::core::PlayBufferR.reset();
    editor::core::SoundDriverState = 0;
    editor::core::GearFactor = 1.0f;
  }
  // Makes Holder the process's holder with empty play buffers.
  void Hold(std::unique_ptr<editor::core::DsPlayClass> holder) {
    editor::core::PlaybackHolder = std::move(holder);
    editor::core::PlayBufferL = std::make_unique<editor::store::BlkCarrBuffClass>();
    editor::core::PlayBufferR = std::make_unique<editor::store::BlkCarrBuffClass>();
  }
  // Makes the real playback component (from the build's program folder) the holder's, on SDL's
  // disk driver writing Out when given, and switches its output on; true when it is on.
  bool HoldRealComponent(const std::string& out = "") {
    if (const char* bin = std::getenv("QV_BIN_DIR")) ui.system.programFolder = bin;
    if (!out.empty()) {
      ::setenv("SDL_AUDIODRIVER", "disk", 1);
      ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    }
    Hold(std::make_unique<editor::core::DsPlayClass>());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("SDL_DISKAUDIOFILE");
    editor::core::SoundDriverInit(-1);
    return editor::core::SoundDriverState == 1;
  }
  // A new current and shown slot of Length samples whose channels hold Left and Right (when
  // given) from sample 1 on, as resident blocks.
  int32_t Document(int32_t length, int32_t channels = 2, const std::vector<int16_t>& left = {},
                   const std::vector<int16_t>& right = {}, int32_t rate = 44100) {
    const int32_t no = NewSlot(length, rate, channels);
    editor::core::CurrentMonkNo = no;
    editor::core::VisibleMonkNo = no;
    if (!left.empty()) {
      auto l = ResidentCarrier(left);
      auto r = channels == 2 ? ResidentCarrier(right.empty() ? left : right) : nullptr;
      Slot(no).FileMemo->SwitchUndoOff = true;
      Slot(no).FileMemo->WaveDataReplace(1, channels == 2 ? 0 : 1, l.get(), r.get(), "Test", true);
      Slot(no).FileMemo->SwitchUndoOff = false;
    }
    return no;
  }
  ScopedToolImg tools;
};

}  // namespace qvtest
