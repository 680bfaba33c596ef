/*
 * Forwards the test's settings and queries to the fake library's extra exports, looked up by name
 * at each call. The state they change is the library's own, shared with the jobs and pitch blocks
 * that run in that loaded library.
 */
#include "fakes/service5/FakeService5.h"

#include <filesystem>

#include "platform/dynlib/DynLib.h"

namespace qvtest {

namespace {
constexpr const char* kLib = "QuilvatoneService5";
// Fn must repeat the export's parameter and return types, as the name alone cannot reveal a
// mismatch.
template <typename Fn>
Fn Get(const char* name) {
  return platform::dynlib::LookupAs<Fn>(kLib, name);
}
}  // namespace

void InstallFakeService5(const std::string& folder) {
  // Without the overwrite option, a second install into the same folder would throw because the
  // file is already there.
  std::filesystem::copy_file(QV_FAKE_SERVICE5, folder + "/QuilvatoneService5.so",
                             std::filesystem::copy_options::overwrite_existing);
  FakeService5::Reset();
}

void FakeService5::Reset() { Get<void (*)()>("FakeService5Reset")(); }
// The flag crosses the C interface as an int32_t, where any nonzero value means on.
void FakeService5::Refuse(bool on) { Get<void (*)(int32_t)>("FakeService5Refuse")(on ? 1 : 0); }
void FakeService5::PushLength(int32_t n) { Get<void (*)(int32_t)>("FakeService5PushLength")(n); }
void FakeService5::SetValue(bool on, int32_t value) {
  Get<void (*)(int32_t, int32_t)>("FakeService5SetValue")(on ? 1 : 0, value);
}
int32_t FakeService5::Calls() { return Get<int32_t (*)()>("FakeService5Calls")(); }
void FakeService5::LastFactors(float& pitch, float& tempo) {
  Get<void (*)(float*, float*)>("FakeService5LastFactors")(&pitch, &tempo);
}

void FakeService5::RefuseBlocksFrom(int32_t call) { Get<void (*)(int32_t)>("FakeService5RefuseBlocksFrom")(call); }
int32_t FakeService5::BlockCalls() { return Get<int32_t (*)()>("FakeService5BlockCalls")(); }
float FakeService5::LastBlockFactor() { return Get<float (*)()>("FakeService5LastBlockFactor")(); }

}  // namespace qvtest
