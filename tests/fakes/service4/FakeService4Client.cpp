/*
 * Calls the fake library's control exports by name, so the settings and the recorded calls live in
 * the loaded library's own state and not on this side.
 */
#include "fakes/service4/FakeService4.h"

#include "fakes/FakeLibraries.h"
#include "platform/dynlib/DynLib.h"

namespace qvtest {

namespace {
// The exports are plain C symbols without type information, so Fn must match the export's
// signature exactly.
template <typename Fn>
Fn Get(const char* name) {
  return platform::dynlib::LookupAs<Fn>("QuilvatoneService4", name);
}
}  // namespace

void InstallFakeService4(const std::string& folder) {
  // The copy comes first, because Reset already calls into the library.
  CopyFakeLibrary(QV_FAKE_SERVICE4, folder, "QuilvatoneService4");
  FakeService4::Reset();
}

void FakeService4::Reset() { Get<void (*)()>("FakeService4Reset")(); }
void FakeService4::SetSlotAnswer(int32_t slot) { Get<void (*)(int32_t)>("FakeService4SetSlotAnswer")(slot); }
void FakeService4::SetPosition(int32_t position, int32_t playing) {
  Get<void (*)(int32_t, int32_t)>("FakeService4SetPosition")(position, playing);
}
void FakeService4::ClearCalls() { Get<void (*)()>("FakeService4ClearCalls")(); }
std::vector<std::string> FakeService4::Calls() {
  return SplitLines(ReadFakeText(Get<int32_t (*)(char*, int32_t)>("FakeService4Calls")));
}

std::vector<uint8_t> FakeService4::Data() {
  const auto get = Get<int32_t (*)(uint8_t*, int32_t)>("FakeService4Data");
  // With a null buffer the export copies nothing and answers the length, which sizes the vector
  // for the second call.
  std::vector<uint8_t> data(static_cast<size_t>(get(nullptr, 0)));
  get(data.data(), static_cast<int32_t>(data.size()));
  return data;
}

}  // namespace qvtest
