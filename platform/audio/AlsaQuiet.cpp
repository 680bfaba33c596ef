/*
 * Gives ALSA an error handler that discards its messages, installed once however many threads ask
 * for it.
 */
#include "platform/audio/AlsaQuiet.h"

#include <alsa/asoundlib.h>

#include <mutex>

namespace platform::audio {
namespace {

void Quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaErrors() {
  static std::once_flag once;
  std::call_once(once, [] { snd_lib_error_set_handler(&Quiet); });
}

}  // namespace platform::audio
