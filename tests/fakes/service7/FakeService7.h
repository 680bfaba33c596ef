#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The fake QuilvatoneService7.so (tests/fakes/service7): copied into a test's program folder, it
// serves a set codec catalogue and records the composer's WMA writer calls, writing the PCM it is
// given to the path it was opened with.
namespace qvtest {

// Copies the fake library into Folder (the fake system's program folder) and resets it.
void InstallFakeService7(const std::string& folder);

struct FakeService7 {
  static void Reset();
  // The catalogue text and the answers of its size pass and its text pass.
  static void SetCatalogue(const std::string& text, int32_t sizeAnswer = 1, int32_t textAnswer = 1);
  // The open answer, the block (from 1; 0 none) that fails, and the close answer.
  static void SetWriter(int32_t openAnswer, int32_t failBlock, int32_t closeAnswer);
  // Every call so far, one line each ("Qv7Service03 1 1764000").
  static std::vector<std::string> Calls();
  static void ClearCalls();
  // The path the last writer was opened with.
  static std::string Path();
};

}  // namespace qvtest
