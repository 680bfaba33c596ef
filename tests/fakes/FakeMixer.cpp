/*
 * Redirects the mixer libraries through environment variables to a state file of the test's own,
 * and puts the earlier values back at the end.
 */
#include "fakes/FakeMixer.h"

#include <cstdlib>
#include <stdexcept>

#include "support/TempDir.h"

namespace qvtest {
namespace {

// An unset variable gives nullopt, distinct from an empty one, so Restore can unset it again.
std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) ::setenv(name, value->c_str(), 1);
  else ::unsetenv(name);
}

}  // namespace

ScopedFakeMixer::ScopedFakeMixer(const FakeMixerState& state)
    : path_(MakeTempSubdir("mixer") + "/mixer.ini"), oldFake_(Env("QV_MIXER_FAKE")),
      oldCard_(Env("QV_MIXER_CARD")) {
  // Written before the environment changes: a throwing constructor skips the destructor, so
  // nothing would restore the variables.
  if (!platform::mixer::WriteFakeState(path_, state))
    throw std::runtime_error("cannot write the fake mixer's state file " + path_);
  ::setenv("QV_MIXER_FAKE", path_.c_str(), 1);
  ::unsetenv("QV_MIXER_CARD");
}

ScopedFakeMixer::~ScopedFakeMixer() {
  Restore("QV_MIXER_FAKE", oldFake_);
  Restore("QV_MIXER_CARD", oldCard_);
}

FakeMixerState ScopedFakeMixer::Read() const {
  auto state = platform::mixer::ReadFakeState(path_);
  if (!state) throw std::runtime_error("the fake mixer's state file is gone: " + path_);
  return *state;
}

}  // namespace qvtest
