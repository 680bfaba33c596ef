// The only code that includes ALSA's headers.
#include <alsa/asoundlib.h>

#include <array>

#include "platform/mixer/Mixer.h"

namespace platform::mixer {
namespace {

// ALSA reports its errors on stderr unless a handler takes them; the mixer reports by results.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

constexpr auto kChannel = SND_MIXER_SCHN_FRONT_LEFT;  // also the channel of a mono element

// Elements() gives a snapshot taken by Open; Set changes the card but not the snapshot, so fresh
// values need a newly opened mixer.
class AlsaMixer final : public Backend {
 public:
  ~AlsaMixer() override {
    if (handle_) snd_mixer_close(handle_);
  }

  // Call once, before Elements or Set. After a failure past snd_mixer_open the handle stays set,
  // and the destructor closes it.
  bool Open(const std::string& card) {
    snd_lib_error_set_handler(&Quiet);
    if (snd_mixer_open(&handle_, 0) < 0) {
      // Keeps the destructor from closing a mixer that never opened.
      handle_ = nullptr;
      return false;
    }
    if (snd_mixer_attach(handle_, card.c_str()) < 0 || snd_mixer_selem_register(handle_, nullptr, nullptr) < 0 ||
        snd_mixer_load(handle_) < 0)
      return false;
    for (snd_mixer_elem_t* e = snd_mixer_first_elem(handle_); e; e = snd_mixer_elem_next(e)) {
      // Skipped elements enter neither vector, so an index here can differ from the element's
      // place in ALSA's own order.
      if (!snd_mixer_selem_is_active(e)) continue;
      elements_.push_back(Describe(e));
      handles_.push_back(e);
    }
    return true;
  }

  const std::vector<Element>& Elements() const override { return elements_; }

  // An index past the list, or a field the element did not have at Open, gives false without a
  // call to ALSA.
  bool Set(size_t index, Field field, int32_t value) override {
    if (index >= handles_.size()) return false;
    snd_mixer_elem_t* e = handles_[index];
    const Element& en = elements_[index];
    switch (field) {
      case Field::kPlaybackVolume: {
        if (en.playbackVolume < 0) return false;
        long min = 0, max = 0;
        snd_mixer_selem_get_playback_volume_range(e, &min, &max);
        // The level is scaled to the element's raw range: with a range of 0 to 87, level 32768 is
        // written as 44.
        return snd_mixer_selem_set_playback_volume_all(e, FromLevel(value, min, max)) >= 0;
      }
      case Field::kCaptureVolume: {
        if (en.captureVolume < 0) return false;
        long min = 0, max = 0;
        snd_mixer_selem_get_capture_volume_range(e, &min, &max);
        return snd_mixer_selem_set_capture_volume_all(e, FromLevel(value, min, max)) >= 0;
      }
      case Field::kPlaybackSwitch:
        return en.playbackSwitch >= 0 && snd_mixer_selem_set_playback_switch_all(e, value ? 1 : 0) >= 0;
      case Field::kCaptureSwitch:
        return en.captureSwitch >= 0 && snd_mixer_selem_set_capture_switch_all(e, value ? 1 : 0) >= 0;
      case Field::kCaptureItem: {
        if (value < 0 || value >= static_cast<int32_t>(en.captureItems.size())) return false;
        bool ok = true;
        // The item is set on each channel that reports one; a channel whose item cannot be read is
        // passed over. One failed write makes the result false, but the remaining channels are
        // still set.
        for (int c = 0; c <= SND_MIXER_SCHN_LAST; ++c) {
          const auto ch = static_cast<snd_mixer_selem_channel_id_t>(c);
          unsigned int item = 0;
          if (snd_mixer_selem_get_enum_item(e, ch, &item) < 0) continue;
          ok = snd_mixer_selem_set_enum_item(e, ch, static_cast<unsigned int>(value)) >= 0 && ok;
        }
        return ok;
      }
    }
    return false;
  }

 private:
  // A part the element lacks, or whose value cannot be read, keeps the default that Element gives
  // it.
  static Element Describe(snd_mixer_elem_t* e) {
    Element en;
    en.name = snd_mixer_selem_get_name(e);
    // ALSA tells elements of equal name apart by index, so "Capture" with index 1 becomes "Capture
    // 1", while index 0 keeps the bare name.
    if (const unsigned idx = snd_mixer_selem_get_index(e); idx > 0) en.name += " " + std::to_string(idx);
    long min = 0, max = 0, raw = 0;
    int on = 0;
    if (snd_mixer_selem_has_playback_volume(e)) {
      snd_mixer_selem_get_playback_volume_range(e, &min, &max);
      if (snd_mixer_selem_get_playback_volume(e, kChannel, &raw) >= 0) en.playbackVolume = ToLevel(raw, min, max);
    }
    if (snd_mixer_selem_has_playback_switch(e) && snd_mixer_selem_get_playback_switch(e, kChannel, &on) >= 0)
      en.playbackSwitch = on ? 1 : 0;
    if (snd_mixer_selem_has_capture_volume(e)) {
      snd_mixer_selem_get_capture_volume_range(e, &min, &max);
      if (snd_mixer_selem_get_capture_volume(e, kChannel, &raw) >= 0) en.captureVolume = ToLevel(raw, min, max);
    }
    if (snd_mixer_selem_has_capture_switch(e) && snd_mixer_selem_get_capture_switch(e, kChannel, &on) >= 0)
      en.captureSwitch = on ? 1 : 0;
    if (snd_mixer_selem_is_enum_capture(e) == 1) {
      const int count = snd_mixer_selem_get_enum_items(e);
      for (int i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        // The zeroed array is one byte longer than the size passed, so the name always ends in a
        // NUL. Stopping at the first failure, rather than skipping the item, keeps positions in
        // captureItems equal to ALSA's item numbers, which Set relies on.
        if (snd_mixer_selem_get_enum_item_name(e, static_cast<unsigned>(i), name.size() - 1, name.data()) < 0) break;
        en.captureItems.emplace_back(name.data());
      }
      unsigned int item = 0;
      if (snd_mixer_selem_get_enum_item(e, kChannel, &item) >= 0) en.captureItem = static_cast<int32_t>(item);
    }
    return en;
  }

  snd_mixer_t* handle_ = nullptr;
  // Parallel to elements_: the same index means the same element. The pointers belong to handle_
  // and die with it.
  std::vector<snd_mixer_elem_t*> handles_;
  std::vector<Element> elements_;
};

}  // namespace

std::unique_ptr<Backend> OpenAlsaMixer(const std::string& card) {
  auto mixer = std::make_unique<AlsaMixer>();
  if (!mixer->Open(card)) return nullptr;
  return mixer;
}

}  // namespace platform::mixer
