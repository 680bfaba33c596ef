#pragma once

namespace platform::audio {

// ALSA writes its own errors to stderr (nine lines when a machine has no sound card) unless a
// handler takes them; the audio layer reports by its results instead. Installs that handler for
// the process, once; every opening of SDL's audio calls it first (SDL's ALSA driver uses the
// same library). Thread-safe.
void SilenceAlsaErrors();

}  // namespace platform::audio
