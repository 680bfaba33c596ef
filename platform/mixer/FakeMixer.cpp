/*
 * Presents a settings file as a mixer backend, so that the code above it runs without a sound
 * card. OpenFakeMixer has ReadFakeState collect the numbered Source and Playback sections, and
 * FakeMixer turns them into one list of elements. Set goes the other way, from an element's
 * position back to its section and key, and stores the value there. WriteFakeState writes a file
 * in the form that ReadFakeState reads.
 */
#include <cstdio>
#include <string>

#include "platform/ini/Ini.h"
#include "platform/mixer/Mixer.h"

namespace platform::mixer {
namespace {

constexpr const char* kSource = "Source";
constexpr const char* kPlayback = "Playback";

// A missing key gives -1, which the mixer takes as "no such control".
int32_t ReadNumber(const std::string& path, const std::string& section, const char* key) {
  const auto v = platform::ini::ReadKey(path, section, key);
  if (!v) return -1;
  try {
    return static_cast<int32_t>(std::stol(*v));
  } catch (...) {
    // std::stol throws for text that does not start with a number and for one too large for a
    // long.
    return -1;
  }
}

// The fake mixer: the state file is read when it opens and written at every change.
class FakeMixer final : public Backend {
 public:
  // Playback entries go in first and sources after them; Set depends on this order to find the
  // section of an element.
  FakeMixer(std::string path, FakeState state) : path_(std::move(path)), state_(std::move(state)) {
    for (const auto& p : state_.playback) {
      Element e;
      e.name = p.name;
      e.playbackVolume = p.volume < 0 ? -1 : p.volume;
      // The file stores a mute, the element a switch, so the sense is turned round: Mute 1 becomes
      // switch 0, Mute 0 becomes switch 1.
      e.playbackSwitch = p.mute < 0 ? -1 : (p.mute == 0 ? 1 : 0);
      elements_.push_back(std::move(e));
    }
    for (const auto& s : state_.sources) {
      Element e;
      e.name = s.name;
      e.captureVolume = s.volume < 0 ? -1 : s.volume;
      e.captureSwitch = s.capture < 0 ? -1 : (s.capture == 0 ? 0 : 1);
      elements_.push_back(std::move(e));
    }
  }
  const std::vector<Element>& Elements() const override { return elements_; }

  // The new value goes to the file only; Elements() still shows what was read at opening. Fields
  // are refused when the element lacks them or belongs to the other half of the list, and
  // kCaptureItem is refused for every element.
  bool Set(size_t index, Field field, int32_t value) override {
    const size_t playback = state_.playback.size();
    if (index >= elements_.size()) return false;
    std::string section, key;
    int32_t stored = value;
    if (index < playback) {
      section = kPlayback + std::to_string(index);
      if (field == Field::kPlaybackVolume && elements_[index].playbackVolume >= 0) {
        key = "Volume";
      } else if (field == Field::kPlaybackSwitch && elements_[index].playbackSwitch >= 0) {
        key = "Mute";
        stored = value == 0 ? 1 : 0;
      } else {
        return false;
      }
    } else {
      // With two playback entries, index 2 is Source0 and index 3 is Source1.
      section = kSource + std::to_string(index - playback);
      if (field == Field::kCaptureVolume && elements_[index].captureVolume >= 0) {
        key = "Volume";
      } else if (field == Field::kCaptureSwitch && elements_[index].captureSwitch >= 0) {
        key = "Capture";
      } else {
        return false;
      }
    }
    return platform::ini::WriteKey(path_, section, key, std::to_string(stored));
  }

 private:
  std::string path_;
  FakeState state_;
  std::vector<Element> elements_;
};

}  // namespace

std::optional<FakeState> ReadFakeState(const std::string& path) {
  // ReadKey gives the same empty answer for a missing file and a missing key, so when neither
  // first section has a name, opening the file decides between the two.
  if (!platform::ini::ReadKey(path, kSource + std::string("0"), "Name") &&
      !platform::ini::ReadKey(path, kPlayback + std::string("0"), "Name")) {
    // An existing file without entries is a mixer with nothing on it.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::fclose(f);
  }
  FakeState state;
  // Numbering must run without gaps from 0: with Source0 and Source2 but no Source1, only Source0
  // is read.
  for (int i = 0;; ++i) {
    const std::string section = kSource + std::to_string(i);
    const auto name = platform::ini::ReadKey(path, section, "Name");
    if (!name) break;
    state.sources.push_back({*name, ReadNumber(path, section, "Volume"), ReadNumber(path, section, "Capture")});
  }
  for (int i = 0;; ++i) {
    const std::string section = kPlayback + std::to_string(i);
    const auto name = platform::ini::ReadKey(path, section, "Name");
    if (!name) break;
    state.playback.push_back({*name, ReadNumber(path, section, "Volume"), ReadNumber(path, section, "Mute")});
  }
  return state;
}

bool WriteFakeState(const std::string& path, const FakeState& state) {
  // A fresh file: no section of an earlier state stays behind.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fclose(f);
  bool ok = true;
  auto put = [&](const std::string& section, const char* key, const std::string& value) {
    // WriteKey runs before ok is tested, so one failed key does not keep the later ones from being
    // written.
    ok = platform::ini::WriteKey(path, section, key, value) && ok;
  };
  for (size_t i = 0; i < state.sources.size(); ++i) {
    const std::string section = kSource + std::to_string(i);
    put(section, "Name", state.sources[i].name);
    // A volume of -1 is written as it is and reads back as "no volume".
    put(section, "Volume", std::to_string(state.sources[i].volume));
    put(section, "Capture", std::to_string(state.sources[i].capture));
  }
  for (size_t i = 0; i < state.playback.size(); ++i) {
    const std::string section = kPlayback + std::to_string(i);
    put(section, "Name", state.playback[i].name);
    put(section, "Volume", std::to_string(state.playback[i].volume));
    put(section, "Mute", std::to_string(state.playback[i].mute));
  }
  return ok;
}

std::unique_ptr<Backend> OpenFakeMixer(const std::string& stateFile) {
  auto state = ReadFakeState(stateFile);
  if (!state) return nullptr;
  return std::make_unique<FakeMixer>(stateFile, std::move(*state));
}

}  // namespace platform::mixer
