#include <SDL.h>

#include "platform/audio/AlsaQuiet.h"
#include "platform/audio/CaptureBuffer.h"

namespace platform::audio {
namespace {

// One SDL capture device feeding one capture buffer. The device is opened paused with the
// buffer's format (SDL converts from the hardware's); its callback only copies into the buffer.
class SdlCaptureBuffer final : public CaptureBuffer {
 public:
  using CaptureBuffer::CaptureBuffer;
  ~SdlCaptureBuffer() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a callback in progress
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Opens the named device (null: the default one).
  bool Open(const char* name) {
    SilenceAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = Rate();
    want.format = AUDIO_S16LSB;
    want.channels = static_cast<Uint8>(Channels());
    want.samples = 1024;
    want.callback = &SdlCaptureBuffer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(name, 1, &want, &have, 0);
    return device_ != 0;
  }

 private:
  static void Callback(void* user, Uint8* stream, int len) {
    if (len > 0) static_cast<SdlCaptureBuffer*>(user)->Deliver(stream, static_cast<uint32_t>(len));
  }
  bool StartDevice() override {
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }
  // Pausing takes the device's lock, so a callback in progress has finished when it returns.
  void StopDevice() override { SDL_PauseAudioDevice(device_, 1); }

  SDL_AudioDeviceID device_ = 0;
  bool initialised_ = false;
};

class SdlCaptureDevices final : public CaptureDevice {
 public:
  std::unique_ptr<CaptureBuffer> OpenBuffer(int channels, int rate, uint32_t bytes) override {
    if (!ValidCaptureFormat(channels, rate, bytes)) return nullptr;
    auto buffer = std::make_unique<SdlCaptureBuffer>(channels, rate, bytes);
    if (!buffer->Open(nullptr)) return nullptr;
    return buffer;
  }

  std::vector<CaptureDeviceInfo> List() override {
    SilenceAlsaErrors();
    std::vector<CaptureDeviceInfo> devices;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return devices;
    const int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i) {
      const char* name = SDL_GetAudioDeviceName(i, 1);
      // SDL opens a device by its name, so the name is the id as well.
      if (name) devices.push_back({name, name});
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return devices;
  }

  std::unique_ptr<CaptureBuffer> OpenBufferOn(size_t index, int channels, int rate, uint32_t bytes) override {
    if (!ValidCaptureFormat(channels, rate, bytes)) return nullptr;
    const auto devices = List();
    if (index >= devices.size()) return nullptr;
    auto buffer = std::make_unique<SdlCaptureBuffer>(channels, rate, bytes);
    if (!buffer->Open(devices[index].id.c_str())) return nullptr;
    return buffer;
  }
};

}  // namespace

std::unique_ptr<CaptureDevice> CaptureDevice::MakeDefault() {
  return std::make_unique<SdlCaptureDevices>();
}

}  // namespace platform::audio
