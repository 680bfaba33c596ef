/*
 * Turns a backend's flat list of elements into three numbered views (recording sources, playback
 * controls, single controls) and writes changes back through them. SourceRefs, PlaybackRefs and
 * ControlRefs each build the numbering of one view, and the reading and setting functions of that
 * view share it, so an index keeps its meaning while the elements stay the same. The functions
 * without a Backend parameter open a mixer for the one call, pass it to their namesake and close
 * it on return. ToLevel and FromLevel convert between a device's raw range and the common level
 * scale.
 */
#include "platform/mixer/Mixer.h"

#include <cstdlib>
#include <cstring>

namespace platform::mixer {
namespace {

// Top of the level scale; 0 is the bottom, whatever the raw range of the device.
constexpr int32_t kFull = 65535;

// Num / Den to the nearest integer, halves to even (Num >= 0, Den > 0).
int64_t DivideNearest(int64_t num, int64_t den) {
  int64_t q = num / den;
  const int64_t r = num % den;
  // The remainder is compared doubled to stay in integers. 5 / 2 leaves a half with q = 2, which
  // is even and stays; 7 / 2 leaves a half with q = 3, which goes up to 4.
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  return q;
}

bool IsLevel(int32_t v) { return v >= 0 && v <= kFull; }

// Where a recording source lives: an enumeration item, or an element of its own.
struct SourceRef {
  size_t element = 0;   // the enumeration's element, or the source's own
  int32_t item = -1;    // the enumeration item, -1 for an element source
  // Index of the element whose capture volume serves this source, -1 when there is none; for an
  // enumeration item it is usually not the same as element.
  long volumeElement = -1;
};

// The first element with capture items supplies the whole list, and other elements then serve only
// as volumes. Without such an element, each one with a capture switch or volume is a source.
// Selected receives the position in the returned list, or -1.
std::vector<SourceRef> SourceRefs(const Backend& mixer, int32_t& selected) {
  const auto& elements = mixer.Elements();
  std::vector<SourceRef> refs;
  selected = -1;
  for (size_t e = 0; e < elements.size(); ++e) {
    const Element& en = elements[e];
    if (en.captureItems.empty()) continue;
    for (size_t i = 0; i < en.captureItems.size(); ++i) {
      SourceRef r{e, static_cast<int32_t>(i), -1};
      // An item has no volume itself, so it borrows that of the first element with exactly its
      // name and a capture volume: item "Mic" is paired with element "Mic".
      for (size_t v = 0; v < elements.size(); ++v)
        if (elements[v].name == en.captureItems[i] && elements[v].captureVolume >= 0) {
          r.volumeElement = static_cast<long>(v);
          break;
        }
      refs.push_back(r);
    }
    // The list holds just this element's items at this point, so the item number is also the list
    // position; a number outside the list counts as no selection.
    selected = en.captureItem >= 0 && en.captureItem < static_cast<int32_t>(refs.size()) ? en.captureItem : -1;
    return refs;
  }
  for (size_t e = 0; e < elements.size(); ++e) {
    if (elements[e].captureSwitch < 0 && elements[e].captureVolume < 0) continue;
    // Several switches may be on at once; the last of them is reported.
    if (elements[e].captureSwitch == 1) selected = static_cast<int32_t>(refs.size());
    refs.push_back({e, -1, elements[e].captureVolume >= 0 ? static_cast<long>(e) : -1});
  }
  return refs;
}

// Elements of the playback list, entry 0 first.
std::vector<size_t> PlaybackRefs(const Backend& mixer) {
  const auto& elements = mixer.Elements();
  auto playable = [&](size_t e) {
    return elements[e].playbackVolume >= 0 || elements[e].playbackSwitch >= 0;
  };
  long master = -1;
  // An element named "Master" with a volume or switch comes first, otherwise the first one with a
  // playback volume. If only switches exist there is no master, and the list keeps element order.
  for (size_t e = 0; e < elements.size() && master < 0; ++e)
    if (elements[e].name == "Master" && playable(e)) master = static_cast<long>(e);
  for (size_t e = 0; e < elements.size() && master < 0; ++e)
    if (elements[e].playbackVolume >= 0) master = static_cast<long>(e);
  std::vector<size_t> refs;
  if (master >= 0) refs.push_back(static_cast<size_t>(master));
  for (size_t e = 0; e < elements.size(); ++e)
    if (playable(e) && static_cast<long>(e) != master) refs.push_back(e);
  return refs;
}

struct ControlRef {
  size_t element;
  Field field;
};

// The order fixes the control ids, and each volume stands directly before the switch of its own
// element, which followedByMute builds on. An element with playback volume and switch followed by
// one with only a capture volume gives ids 1, 2 and 3.
std::vector<ControlRef> ControlRefs(const Backend& mixer) {
  std::vector<ControlRef> refs;
  const auto& elements = mixer.Elements();
  for (size_t e = 0; e < elements.size(); ++e) {
    const Element& en = elements[e];
    if (en.playbackVolume >= 0) refs.push_back({e, Field::kPlaybackVolume});
    if (en.playbackSwitch >= 0) refs.push_back({e, Field::kPlaybackSwitch});
    if (en.captureVolume >= 0) refs.push_back({e, Field::kCaptureVolume});
    if (en.captureSwitch >= 0) refs.push_back({e, Field::kCaptureSwitch});
  }
  // Controls and SetControl both pass through this cut, so they agree on which ids exist.
  if (refs.size() > kMaxControls) refs.resize(kMaxControls);
  return refs;
}

bool IsMute(Field f) { return f == Field::kPlaybackSwitch || f == Field::kCaptureSwitch; }

// Switches are reported as mutes, so switch 0 reads as 1. ControlRefs lists only fields the
// element has, so the -1 of an absent one does not get here.
int32_t ValueOf(const Element& e, Field f) {
  switch (f) {
    case Field::kPlaybackVolume: return e.playbackVolume;
    case Field::kPlaybackSwitch: return e.playbackSwitch == 0 ? 1 : 0;
    case Field::kCaptureVolume: return e.captureVolume;
    case Field::kCaptureSwitch: return e.captureSwitch == 0 ? 1 : 0;
    default: return 0;
  }
}

}  // namespace

// An empty variable counts as unset. When the fake is named but cannot be opened the result is
// null; the real card is not tried instead.
std::unique_ptr<Backend> OpenMixer() {
  if (const char* fake = std::getenv("QV_MIXER_FAKE"); fake && *fake) return OpenFakeMixer(fake);
  const char* card = std::getenv("QV_MIXER_CARD");
  return OpenAlsaMixer(card && *card ? card : "default");
}

// Nothing means no mixer could be opened; an open mixer without sources gives an empty list.
std::optional<SourceList> RecordingSources() {
  auto mixer = OpenMixer();
  if (!mixer) return std::nullopt;
  return RecordingSources(*mixer);
}

std::optional<SourceList> RecordingSources(Backend& mixer) {
  SourceList list;
  // The call in the loop head runs once and also fills list.selected.
  for (const SourceRef& r : SourceRefs(mixer, list.selected)) {
    const auto& elements = mixer.Elements();
    const Element& e = elements[r.element];
    Source s;
    s.name = r.item >= 0 ? e.captureItems[static_cast<size_t>(r.item)] : e.name;
    if (r.volumeElement >= 0) s.volume = elements[static_cast<size_t>(r.volumeElement)].captureVolume;
    list.sources.push_back(std::move(s));
  }
  return list;
}

bool SelectRecordingSource(int32_t index) {
  auto mixer = OpenMixer();
  return mixer && SelectRecordingSource(*mixer, index);
}

bool SelectRecordingSource(Backend& mixer, int32_t index) {
  int32_t selected = -1;
  const auto refs = SourceRefs(mixer, selected);
  if (index < 0 || index >= static_cast<int32_t>(refs.size())) return false;
  const SourceRef& chosen = refs[static_cast<size_t>(index)];
  // Choosing an item of the enumeration replaces the former one, so there is nothing to switch
  // off.
  if (chosen.item >= 0) return mixer.Set(chosen.element, Field::kCaptureItem, chosen.item);
  if (mixer.Elements()[chosen.element].captureSwitch < 0) return false;
  // The chosen source goes on before the others go off, so a failure here leaves the former
  // selection in place.
  if (!mixer.Set(chosen.element, Field::kCaptureSwitch, 1)) return false;
  bool ok = true;
  for (const SourceRef& r : refs)
    if (r.element != chosen.element && mixer.Elements()[r.element].captureSwitch >= 0)
      ok = mixer.Set(r.element, Field::kCaptureSwitch, 0) && ok;
  return ok;
}

bool SetRecordingVolume(int32_t index, int32_t volume) {
  auto mixer = OpenMixer();
  return mixer && SetRecordingVolume(*mixer, index, volume);
}

bool SetRecordingVolume(Backend& mixer, int32_t index, int32_t volume) {
  if (!IsLevel(volume)) return false;
  int32_t selected = -1;
  const auto refs = SourceRefs(mixer, selected);
  if (index < 0 || index >= static_cast<int32_t>(refs.size())) return false;
  // A source without a volume has -1 here and is refused below.
  const long target = refs[static_cast<size_t>(index)].volumeElement;
  return target >= 0 && mixer.Set(static_cast<size_t>(target), Field::kCaptureVolume, volume);
}

std::optional<std::vector<PlaybackControl>> PlaybackControls() {
  auto mixer = OpenMixer();
  if (!mixer) return std::nullopt;
  return PlaybackControls(*mixer);
}

std::optional<std::vector<PlaybackControl>> PlaybackControls(Backend& mixer) {
  std::vector<PlaybackControl> list;
  for (size_t e : PlaybackRefs(mixer)) {
    const Element& en = mixer.Elements()[e];
    list.push_back({en.name, en.playbackVolume, en.playbackSwitch < 0 ? -1 : (en.playbackSwitch == 0 ? 1 : 0)});
  }
  return list;
}

bool SetPlaybackControl(int32_t index, int32_t volume, int32_t mute) {
  auto mixer = OpenMixer();
  return mixer && SetPlaybackControl(*mixer, index, volume, mute);
}

// All checks come before the first write, so a refused call changes nothing. With -1 for both
// parts it succeeds without writing.
bool SetPlaybackControl(Backend& mixer, int32_t index, int32_t volume, int32_t mute) {
  if (volume != -1 && !IsLevel(volume)) return false;
  if (mute < -1 || mute > 1) return false;
  const auto refs = PlaybackRefs(mixer);
  if (index < 0 || index >= static_cast<int32_t>(refs.size())) return false;
  const size_t e = refs[static_cast<size_t>(index)];
  const Element& en = mixer.Elements()[e];
  if ((volume >= 0 && en.playbackVolume < 0) || (mute >= 0 && en.playbackSwitch < 0)) return false;
  bool ok = true;
  if (volume >= 0) ok = mixer.Set(e, Field::kPlaybackVolume, volume);
  // Reached only when the volume was written or not asked for; if this write fails, the new volume
  // stays. Mute 1 means switch 0.
  if (ok && mute >= 0) ok = mixer.Set(e, Field::kPlaybackSwitch, mute == 1 ? 0 : 1);
  return ok;
}

std::optional<std::vector<Control>> Controls() {
  auto mixer = OpenMixer();
  if (!mixer) return std::nullopt;
  return Controls(*mixer);
}

std::optional<std::vector<Control>> Controls(Backend& mixer) {
  const auto refs = ControlRefs(mixer);
  std::vector<Control> list;
  for (size_t i = 0; i < refs.size(); ++i) {
    const Element& en = mixer.Elements()[refs[i].element];
    Control c;
    // Ids start at 1, and SetControl subtracts the 1 again.
    c.id = static_cast<int32_t>(i) + 1;
    c.mute = IsMute(refs[i].field);
    c.name = en.name;
    c.value = ValueOf(en, refs[i].field);
    // Every control is a volume or a mute, so the next one decides.
    c.followedByMute = !c.mute && i + 1 < refs.size() && IsMute(refs[i + 1].field);
    list.push_back(std::move(c));
  }
  return list;
}

bool SetControl(int32_t id, uint32_t value) {
  auto mixer = OpenMixer();
  return mixer && SetControl(*mixer, id, value);
}

bool SetControl(Backend& mixer, int32_t id, uint32_t value) {
  const auto refs = ControlRefs(mixer);
  if (id < 1 || id > static_cast<int32_t>(refs.size())) return false;
  const ControlRef& r = refs[static_cast<size_t>(id - 1)];
  // A mute takes only 0 or 1. The value is unsigned, so a negative number passed by a caller
  // arrives as a huge one and is refused here or by the level limit below.
  if (IsMute(r.field)) return value <= 1 && mixer.Set(r.element, r.field, value == 1 ? 0 : 1);
  return value <= static_cast<uint32_t>(kFull) && mixer.Set(r.element, r.field, static_cast<int32_t>(value));
}

// Raw values outside the range are clamped, and an empty range gives 0. With a range of 0 to 87,
// raw 44 becomes 33144.
int32_t ToLevel(long raw, long min, long max) {
  if (max <= min) return 0;
  if (raw < min) raw = min;
  if (raw > max) raw = max;
  // Widened before multiplying, since a raw offset of 40000 times 65535 is 2621400000, too much
  // where long has 32 bits.
  return static_cast<int32_t>(DivideNearest((int64_t{raw} - min) * kFull, int64_t{max} - min));
}

// Each raw step covers many levels when the range is small, so a level need not read back exactly:
// in a range of 0 to 87, 32768 is stored as 44 and reads back as 33144. The ends are exact: 0
// gives min and 65535 gives max.
long FromLevel(int32_t level, long min, long max) {
  if (max <= min) return min;
  if (level < 0) level = 0;
  if (level > kFull) level = kFull;
  return static_cast<long>(min + DivideNearest(int64_t{level} * (int64_t{max} - min), kFull));
}

// Names are packed one after another, each with its NUL: "Mic" and "Line" take 4 + 5 = 9 bytes.
// Returns how many were written, which callers also use as the count for their other arrays.
int32_t WriteNameList(const std::vector<std::string>& names, char* buffer, size_t capacity,
                      size_t maxEntries) {
  size_t used = 0;
  int32_t written = 0;
  for (const std::string& name : names) {
    if (static_cast<size_t>(written) >= maxEntries) break;
    // A name stops at a NUL of its own, as the caller reads it.
    const size_t len = strnlen(name.c_str(), name.size());
    // Stops at the first name that does not fit, even if a later one would, so that the names
    // written are always the first ones of the list.
    if (used + len + 1 > capacity) break;
    std::memcpy(buffer + used, name.data(), len);
    buffer[used + len] = '\0';
    used += len + 1;
    ++written;
  }
  return written;
}

}  // namespace platform::mixer
