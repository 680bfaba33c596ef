#pragma once
#include <cstdint>
#include <string>

// The fake QuilvatoneService5.so (tests/fakes/service5): copied into a test's program folder, it
// answers the composer's pitch jobs and the pitch-shift blocks. Its settings go through extra exports.
namespace qvtest {

// Copies the fake library into Folder (the fake system's program folder) and resets it.
void InstallFakeService5(const std::string& folder);

struct FakeService5 {
  static void Reset();
  static void Refuse(bool on);
  // The next job's output length (queued, one per job; identity length when none is queued).
  static void PushLength(int32_t n);
  // Every output sample of a job or block is Value (off: the input samples, zeros past them).
  static void SetValue(bool on, int32_t value);
  static int32_t Calls();
  static void LastFactors(float& pitch, float& tempo);
  // Pitch blocks (Qv5Service01): from the Call-th on (counted from 1; 0 never) each is refused.
  static void RefuseBlocksFrom(int32_t call);
  static int32_t BlockCalls();
  static float LastBlockFactor();
};

}  // namespace qvtest
