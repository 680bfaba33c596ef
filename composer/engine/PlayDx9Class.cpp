/*
 * Drives one sound slot of an external library, looking up each export by name when it is called.
 * PlayMe requests the slot, copies the image data into it and starts it; the other calls pass
 * MyClassID to stop, resume, loop or poll that slot. The shared PlayState is updated along the
 * way, but the natural end of a play is noticed only when UpdatePlayPosition asks the library.
 */
#include "composer/engine/PlayDx9Class.h"

#include "platform/dynlib/DynLib.h"

namespace composer::engine {

namespace {

constexpr const char* kLibrary = "QuilvatoneService4";

template <typename Fn>
Fn Export(const char* name) {
  return platform::dynlib::LookupAs<Fn>(kLibrary, name);
}

using MakeFn = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
using StartFn = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t);
using StopFn = int32_t (*)(int32_t);
using FillFn = int32_t (*)(int32_t, const void*, int32_t, int32_t);
using PositionFn = int32_t (*)(int32_t, int32_t*, int32_t*, int32_t*);
using LoopFn = int32_t (*)(int32_t, int32_t);

}  // namespace

PlayDx9Class::~PlayDx9Class() {
  StopPlay();
  // StopStep leaves PlayState alone when the lookup throws, so it is set again here.
  PlayState = PlayStopped;
  // The slot's buffer holds a whole image: hand it back, so the library can let go of the device.
  if (MyClassID != 0) {
    try {
      Export<StopFn>("Service03")(MyClassID);
    } catch (const std::exception&) {
    }
  }
}

// Kept apart from StopPlay so that PlayMe can stop the old sound without reporting "Stopped".
bool PlayDx9Class::StopStep() {
  try {
    Export<StopFn>("Service05")(MyClassID);
    PlayState = PlayStopped;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool PlayDx9Class::StopPlay() {
  const bool ok = StopStep();
  Report("Stopped");
  return ok;
}

bool PlayDx9Class::PlayMe(bool LoopMe) {
  try {
    StopStep();
    // Worked out in 64 bits so that the limit check sees the true size. 46305 stereo 16-bit frames
    // give 2 * 46305 * 2 = 185220 bytes, and the image must hold 44 more for its header.
    const int64_t bytes = static_cast<int64_t>(PlayImageBits) / 8 * PlayImageFrames * PlayImageChannels;
    if (bytes < 0 || bytes > INT32_MAX || PlayImage.size() < 44 + static_cast<size_t>(bytes)) {
      Report("Play Failed");
      return false;
    }
    const int32_t slot = Export<MakeFn>("Service02")(MyClassID, WindowHandle, PlayImageChannels,
                                                     PlayImageRate, PlayImageBits,
                                                     static_cast<int32_t>(bytes));
    if (slot == 0) {
      Report("Play Failed");
      return false;
    }
    // Stored before the fill and start calls, so that if either lookup throws the destructor still
    // hands the slot back.
    MyClassID = slot;
    PlayState = PlayStopped;
    Export<FillFn>("Service06")(slot, PlayImage.data() + 44, static_cast<int32_t>(bytes), 0);
    Export<StartFn>("Service04")(slot, 0, 0, 0, LoopMe ? 1 : 0);
    PlayState = LoopMe ? PlayLooping : PlayPlaying;
    Report(LoopMe ? "Playing Loop 0" : "Playing");
    return true;
  } catch (const std::exception&) {
    Report("Play Failed");
    return false;
  }
}

void PlayDx9Class::PlayContinue() {
  Export<StartFn>("Service04")(MyClassID, -1, 0, 0, PlayLoopOn ? 1 : 0);
  PlayState = PlayLoopOn ? PlayLooping : PlayPlaying;
}

void PlayDx9Class::LetLooping(bool NewLoopOnVal) {
  PlayState = NewLoopOnVal ? PlayLooping : PlayPlaying;
  Export<LoopFn>("Service09")(MyClassID, NewLoopOnVal ? 1 : 0);
}

void PlayDx9Class::UpdatePlayPosition() {
  int32_t unused = 0, position = 0, playing = 0;
  Export<PositionFn>("Service07")(MyClassID, &unused, &position, &playing);
  // Positions count from 1: with 500 frames played this gives 501.
  PlayPosition = 1 + position;
  if (playing == 0) {
    PlayState = PlayStopped;
    PlayPosition = 0;
  }
}

void PlayDx9Class::PlayPause() {
  try {
    Export<StopFn>("Service05")(MyClassID);
  } catch (const std::exception&) {
  }
  PlayState = PlayPaused;
}

bool PlayDx9Class::PutONDx9Ds(int32_t MFrmHwnd) {
  WindowHandle = MFrmHwnd;
  return true;
}

}  // namespace composer::engine
