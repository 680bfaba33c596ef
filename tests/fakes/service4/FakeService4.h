#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The fake QuilvatoneService4.so (tests/fakes/service4): copied into a test's program folder, it
// records the composer's sound-output calls and answers them as the test sets.
namespace qvtest {

// Copies the fake library into Folder (the fake system's program folder) and resets it.
void InstallFakeService4(const std::string& folder);

struct FakeService4 {
  static void Reset();
  // The slot every Service02 answers (0: refused); -1 back to the asked slot, 7 for slot 0.
  static void SetSlotAnswer(int32_t slot);
  // What Service07 reports.
  static void SetPosition(int32_t position, int32_t playing);
  // Every call so far, one line each ("Service04 7 0 0 0 1").
  static std::vector<std::string> Calls();
  static void ClearCalls();
  // The bytes the last Service06 received.
  static std::vector<uint8_t> Data();
};

}  // namespace qvtest
