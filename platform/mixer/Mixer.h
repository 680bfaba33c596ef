#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The sound card's mixer: recording sources with their volumes, playback controls with their
// volumes and mutes, and a flat list of volume and mute controls. Every call opens the mixer
// anew, so it always sees the current state: ALSA's simple mixer of the card "default" (or of
// the card QV_MIXER_CARD names), or, when QV_MIXER_FAKE names a state file, a fake mixer kept in
// that file. Volumes are 0..65535 and -1 where a control is missing. Without a mixer every list
// is empty (nullopt) and every change fails; nothing is printed.
namespace platform::mixer {

// One simple-mixer element; switches are 1 on, 0 off.
struct Element {
  std::string name;
  int32_t playbackVolume = -1;
  int32_t playbackSwitch = -1;
  int32_t captureVolume = -1;
  int32_t captureSwitch = -1;
  std::vector<std::string> captureItems;  // a capture-source enumeration's items
  int32_t captureItem = -1;               // its selected item
};

enum class Field { kPlaybackVolume, kPlaybackSwitch, kCaptureVolume, kCaptureSwitch, kCaptureItem };

// An open mixer: its elements as read when it was opened, and a way to change one.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual const std::vector<Element>& Elements() const = 0;
  // Sets Field of element Index to Value (a volume 0..65535, a switch 0 or 1, an item index);
  // false when refused. The element's entry is not re-read.
  virtual bool Set(size_t index, Field field, int32_t value) = 0;
};

// The mixer the environment chooses (see above); null when there is none.
std::unique_ptr<Backend> OpenMixer();
std::unique_ptr<Backend> OpenAlsaMixer(const std::string& card);
std::unique_ptr<Backend> OpenFakeMixer(const std::string& stateFile);

// Each call below without a mixer argument opens the environment's mixer for that call.

// Recording sources: the items of a capture-source enumeration when the mixer has one (an item's
// volume is the capture volume of the element of the same name), else the elements with a
// capture switch or volume. Selected: the enumeration's item, else the last source whose capture
// switch is on; -1 when none.
struct Source {
  std::string name;
  int32_t volume = -1;
};
struct SourceList {
  std::vector<Source> sources;
  int32_t selected = -1;
};
std::optional<SourceList> RecordingSources();
std::optional<SourceList> RecordingSources(Backend& mixer);
// Makes source Index the recording source: the enumeration's item, or its capture switch on and
// every other source's off.
bool SelectRecordingSource(int32_t index);
bool SelectRecordingSource(Backend& mixer, int32_t index);
bool SetRecordingVolume(int32_t index, int32_t volume);
bool SetRecordingVolume(Backend& mixer, int32_t index, int32_t volume);

// Playback controls: entry 0 the "Master" element (else the first with a playback volume), then
// every other element with a playback volume or switch. Mute is the playback switch turned off.
struct PlaybackControl {
  std::string name;
  int32_t volume = -1;
  int32_t mute = -1;
};
std::optional<std::vector<PlaybackControl>> PlaybackControls();
std::optional<std::vector<PlaybackControl>> PlaybackControls(Backend& mixer);
// Volume -1 and mute -1 leave that part unchanged. False when Index is outside the list, a value
// is out of range or the control lacks the part to change (then nothing changes).
bool SetPlaybackControl(int32_t index, int32_t volume, int32_t mute);
bool SetPlaybackControl(Backend& mixer, int32_t index, int32_t volume, int32_t mute);

// The flat control list: ids 1..50 in element order, each element giving its playback volume,
// playback mute, capture volume and capture mute (an inverted switch) where it has them. A volume
// is "followed by a mute" when, going on through the list, a mute comes before the next volume.
struct Control {
  int32_t id = 0;
  bool mute = false;
  std::string name;
  int32_t value = 0;  // 0..65535, or 1 muted and 0 not
  bool followedByMute = false;
};
inline constexpr int kMaxControls = 50;
std::optional<std::vector<Control>> Controls();
std::optional<std::vector<Control>> Controls(Backend& mixer);
bool SetControl(int32_t id, uint32_t value);
bool SetControl(Backend& mixer, int32_t id, uint32_t value);

// A raw volume of Min..Max on 0..65535 and back, each to the nearest, halves to even.
int32_t ToLevel(long raw, long min, long max);
long FromLevel(int32_t level, long min, long max);

// Writes the names into Buffer, each followed by a NUL, while both the entry count stays within
// MaxEntries and the bytes within Capacity; never writes past them. Returns the entries written.
int32_t WriteNameList(const std::vector<std::string>& names, char* buffer, size_t capacity,
                      size_t maxEntries);

// The fake mixer's state file: an .ini of sections "Source0", "Source1", … (keys Name, Volume,
// Capture) and "Playback0", … (Name, Volume, Mute); a missing key or -1 is a missing control.
// Playback elements come first in element order, then the sources.
struct FakeState {
  struct Source {
    std::string name;
    int32_t volume = -1;
    int32_t capture = -1;
  };
  struct Playback {
    std::string name;
    int32_t volume = -1;
    int32_t mute = -1;
  };
  std::vector<Source> sources;
  std::vector<Playback> playback;
};
std::optional<FakeState> ReadFakeState(const std::string& path);
bool WriteFakeState(const std::string& path, const FakeState& state);

}  // namespace platform::mixer
