/*
 * Replays a scripted list of random numbers; seeding puts the drawn values back in front of those
 * left.
 */
#include "fakes/FakeClock.h"

namespace qvtest {

void FakeRandom::Seed(uint32_t seed) {
  seeds.push_back(seed);
  values.insert(values.begin(), drawn_.begin(), drawn_.end());
  drawn_.clear();
}

float FakeRandom::Rnd() {
  if (!values.empty()) {
    last_ = values.front();
    values.pop_front();
    drawn_.push_back(last_);
  }
  return last_;
}

}  // namespace qvtest
