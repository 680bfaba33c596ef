#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "playback/interface/PlayDll.h"

namespace editor::store {
class BlkCarrBuffClass;
}

namespace editor::core {

// The editor's one contact with the playback component: it makes the component object, gives it
// the editor's settings, shows what the component reports, and lets it go of the files it reads.
class DsPlayClass {
 public:
  // Starts the component program from the program folder (PlayDllClassProxy). Creating or
  // configuring it may fail with PlayDllError; nothing is caught here.
  DsPlayClass();
  // The same over a component the caller made (tests).
  explicit DsPlayClass(std::unique_ptr<playback::PlayDll> dll);
  // Releases the component: it stops, closes its files and ends its process.
  ~DsPlayClass();
  DsPlayClass(const DsPlayClass&) = delete;
  DsPlayClass& operator=(const DsPlayClass&) = delete;

  // The component object; never replaced while the holder lives.
  const std::unique_ptr<playback::PlayDll> Dll;

  // Makes the component close every file it holds. With OnlyOriginal only when the audio last
  // handed to it reads an opened audio file in place. Errors reach the caller.
  void ReleasePlayingFiles(bool OnlyOriginal);
  // The component's event: Msg "S2" puts Ttl in the player's status read-out; anything else is a
  // message box (an empty Ttl: the program's title). Makes no call on the component.
  void Dll_MsgBoxOb(std::string& Msg, std::string& Ttl);

 private:
  void Configure();
};

// The process's holder: made by start-up, released at exit; null before and after.
extern std::unique_ptr<DsPlayClass> PlaybackHolder;

// 0: no sound output; 1 or 2: the engine the component opened. Written by SoundDriverInit only.
extern int32_t SoundDriverState;
// Flag -1 opens the component's output, 0 closes it, other values do nothing. Never throws: a
// failure leaves SoundDriverState 0 and says "There is an error initializing Sound Driver".
void SoundDriverInit(int16_t Flag);

// The audio last handed to the component, one channel each (the right one only for a two-channel
// play); null when released. Their blocks stay allocated, and so readable by the component,
// until the next play, a stop-and-drop, or a preview refills them.
extern std::unique_ptr<editor::store::BlkCarrBuffClass> PlayBufferL;
extern std::unique_ptr<editor::store::BlkCarrBuffClass> PlayBufferR;

// The player's speed gear: multiplies both tempo settings of every play. 1 until changed.
extern float GearFactor;

// The status texts, message box text and title that the core shows.
inline constexpr const char* kSoundDriverError = "There is an error initializing Sound Driver";

}  // namespace editor::core
