/*
 * Brings playback up and takes it down in a fixed order: holder, buffers, gear and transport at
 * start, and at exit play, files and output before the objects themselves.
 */
#include "editor/core/PlaybackStartup.h"

#include "editor/core/Clipboard.h"
#include "editor/core/Neighbours.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/Transport.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/store/BlkCarrBuffClass.h"

namespace editor::core {

void StartPlayback() { StartPlayback(nullptr); }

void StartPlayback(std::unique_ptr<playback::PlayDll> dll) {
  // A null dll makes the holder start the real component.
  PlaybackHolder = dll ? std::make_unique<DsPlayClass>(std::move(dll)) : std::make_unique<DsPlayClass>();
  PlayBufferL = std::make_unique<editor::store::BlkCarrBuffClass>();
  PlayBufferR = std::make_unique<editor::store::BlkCarrBuffClass>();
  GearFactor = 1.0f;
  BindTransportHook();
}

void SwitchSoundOutputOn() { SoundDriverInit(-1); }

void StopPlaybackAtExit() {
  if (PlaybackHolder) {
    // Without output mode 6 would only say so; the buffers go below all the same.
    try {
      if (SoundDriverState != 0) PlayCommand(6, 0);
    } catch (const qv::ProjectError&) {
    }
    try {
      PlaybackHolder->ReleasePlayingFiles(false);
    } catch (const qv::ProjectError&) {
    }
  }
  ReleaseClipboardClip();
  if (SoundDriverState != 0) SoundDriverInit(0);
  TransportHooks::Install(nullptr);
  // The component goes before the buffers, so the blocks it may be reading outlive it.
  PlaybackHolder.reset();
  PlayBufferL.reset();
  PlayBufferR.reset();
}

}  // namespace editor::core
