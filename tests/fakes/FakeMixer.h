#pragma once
#include <optional>
#include <string>

#include "platform/mixer/Mixer.h"

namespace qvtest {

using FakeMixerState = platform::mixer::FakeState;

// The fake mixer for a test: writes State to a fresh state file in the process's temp folder and
// points QV_MIXER_FAKE at it (QV_MIXER_CARD cleared) while it lives; the previous values come
// back afterwards. Both mixer libraries then read and write that file at every call.
class ScopedFakeMixer {
 public:
  explicit ScopedFakeMixer(const FakeMixerState& state);
  ~ScopedFakeMixer();
  ScopedFakeMixer(const ScopedFakeMixer&) = delete;
  ScopedFakeMixer& operator=(const ScopedFakeMixer&) = delete;

  const std::string& Path() const { return path_; }
  // The state as the file now holds it.
  FakeMixerState Read() const;

 private:
  std::string path_;
  std::optional<std::string> oldFake_, oldCard_;
};

}  // namespace qvtest
