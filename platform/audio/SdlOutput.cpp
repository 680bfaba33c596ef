/*
 * Plays the mixer's output through SDL's default audio device, whose callback pulls the frames.
 * Open sizes scratch_ before it unpauses the device, because the callback needs it from its first
 * run. The destructor undoes only the steps that succeeded, so Open can return early on failure.
 */
#include <SDL.h>

#include <vector>

#include "platform/audio/AlsaQuiet.h"
#include "platform/audio/OutputDevice.h"

namespace platform::audio {
namespace {

constexpr int kDeviceRate = 44100;

// The default SDL output device, playing from the moment it opens (silence while no buffer plays).
class SdlOutput final : public OutputDevice {
 public:
  SdlOutput() : OutputDevice(kDeviceRate) {}
  ~SdlOutput() override {
    // Closed first, as the callback uses scratch_ and core_, which are destroyed after this body.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    SilenceAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no format changes allowed (the last 0), SDL converts for the hardware and the callback
    // can count on 16-bit stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    // The callback's accumulator, sized once so the callback never allocates.
    scratch_.assign(2 * static_cast<size_t>(have.samples), 0);
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

 private:
  static void Callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<SdlOutput*>(user);
    auto* out = reinterpret_cast<int16_t*>(stream);
    int frames = len / 4;
    const int most = static_cast<int>(self->scratch_.size() / 2);
    // A request larger than scratch_ is mixed in pieces: 2500 frames with room for 1024 run as
    // 1024, 1024 and 452.
    while (frames > 0) {
      const int n = frames < most ? frames : most;
      self->core_->Mix(out, n, self->scratch_.data(), /*mayBlock=*/false);
      out += 2 * n;
      frames -= n;
    }
  }

  SDL_AudioDeviceID device_ = 0;
  bool initialised_ = false;
  std::vector<int32_t> scratch_;
};

}  // namespace

std::unique_ptr<OutputDevice> OpenSdlOutput() {
  auto out = std::make_unique<SdlOutput>();
  if (!out->Open()) return nullptr;
  return out;
}

}  // namespace platform::audio
