#include "fakes/FakeClock.h"

namespace qvtest {

float FakeRandom::Rnd() {
  if (!values.empty()) {
    last_ = values.front();
    values.pop_front();
  }
  return last_;
}

}  // namespace qvtest
