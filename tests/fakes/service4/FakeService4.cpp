// A stand-in QuilvatoneService4.so that records every call as a line of text ("Service02 0 1 2
// 44100 16 12820") and answers from settings made through its FakeService4* exports: the slot
// Service02 answers (the asked slot, or 7 for slot 0, unless set), and the position and playing
// flag Service07 reports. The data Service06 received is kept.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/FakeLibraries.h"

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct State {
  std::vector<std::string> calls;
  int32_t slotAnswer = -1;  // -1: the asked slot, 7 for 0
  int32_t position = 0;
  int32_t playing = 1;
  std::vector<uint8_t> data;
};

State& S() {
  static State s;
  return s;
}

void Log(const std::string& name, std::initializer_list<int64_t> args) {
  std::string line = name;
  for (int64_t a : args) line += " " + std::to_string(a);
  S().calls.push_back(line);
}

}  // namespace

QV_EXPORT int32_t Service02(int32_t slot, int32_t window, int32_t channels, int32_t rate, int32_t bits,
                            int32_t bytes) {
  Log("Service02", {slot, window, channels, rate, bits, bytes});
  if (S().slotAnswer >= 0) return S().slotAnswer;
  return slot == 0 ? 7 : slot;
}
QV_EXPORT int32_t Service03(int32_t slot) {
  Log("Service03", {slot});
  return 1;
}
QV_EXPORT int32_t Service04(int32_t slot, int32_t start, int32_t a, int32_t b, int32_t loop) {
  Log("Service04", {slot, start, a, b, loop});
  return 1;
}
QV_EXPORT int32_t Service05(int32_t slot) {
  Log("Service05", {slot});
  return 1;
}
QV_EXPORT int32_t Service06(int32_t slot, const void* data, int32_t bytes, int32_t offset) {
  Log("Service06", {slot, bytes, offset});
  const auto* p = static_cast<const uint8_t*>(data);
  S().data.assign(p, p + bytes);
  return 1;
}
QV_EXPORT int32_t Service07(int32_t slot, int32_t* unused, int32_t* position, int32_t* playing) {
  Log("Service07", {slot, *unused});
  *position = S().position;
  *playing = S().playing;
  return 1;
}
QV_EXPORT int32_t Service09(int32_t slot, int32_t loop) {
  Log("Service09", {slot, loop});
  return 1;
}

QV_EXPORT void FakeService4Reset() { S() = State{}; }
QV_EXPORT void FakeService4SetSlotAnswer(int32_t slot) { S().slotAnswer = slot; }
QV_EXPORT void FakeService4SetPosition(int32_t position, int32_t playing) {
  S().position = position;
  S().playing = playing;
}
// The calls as lines joined by LF; answers the length, copying at most Size bytes.
QV_EXPORT int32_t FakeService4Calls(char* buffer, int32_t size) {
  return qvtest::CopyOutText(qvtest::JoinLines(S().calls), buffer, size);
}
QV_EXPORT void FakeService4ClearCalls() { S().calls.clear(); }
QV_EXPORT int32_t FakeService4Data(uint8_t* buffer, int32_t size) {
  if (buffer) std::memcpy(buffer, S().data.data(), std::min<size_t>(S().data.size(), static_cast<size_t>(size)));
  return static_cast<int32_t>(S().data.size());
}
