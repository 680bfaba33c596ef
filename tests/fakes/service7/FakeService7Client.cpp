/*
 * Passes the test's chosen answers into the fake library and reads its record back, through
 * exports looked up by name. Nothing is cached here, so a query shows the library's state at that
 * moment.
 */
#include "fakes/service7/FakeService7.h"

#include "fakes/FakeLibraries.h"
#include "platform/dynlib/DynLib.h"

namespace qvtest {

namespace {
template <typename Fn>
Fn Get(const char* name) {
  return platform::dynlib::LookupAs<Fn>("QuilvatoneService7", name);
}
}  // namespace

void InstallFakeService7(const std::string& folder) {
  CopyFakeLibrary(QV_FAKE_SERVICE7, folder, "QuilvatoneService7");
  FakeService7::Reset();
}

void FakeService7::Reset() { Get<void (*)()>("FakeService7Reset")(); }
void FakeService7::SetCatalogue(const std::string& text, int32_t sizeAnswer, int32_t textAnswer) {
  // The text travels without a length, so it ends at its first zero byte.
  Get<void (*)(const char*, int32_t, int32_t)>("FakeService7SetCatalogue")(text.c_str(), sizeAnswer, textAnswer);
}
void FakeService7::SetWriter(int32_t openAnswer, int32_t failBlock, int32_t closeAnswer) {
  Get<void (*)(int32_t, int32_t, int32_t)>("FakeService7SetWriter")(openAnswer, failBlock, closeAnswer);
}
void FakeService7::ClearCalls() { Get<void (*)()>("FakeService7ClearCalls")(); }
std::string FakeService7::Path() { return ReadFakeText(Get<int32_t (*)(char*, int32_t)>("FakeService7Path")); }
std::vector<std::string> FakeService7::Calls() {
  // The library hands its calls over as one text joined by LF, split here into a line per call.
  return SplitLines(ReadFakeText(Get<int32_t (*)(char*, int32_t)>("FakeService7Calls")));
}

}  // namespace qvtest
