// A stand-in QuilvatoneService7.so: a catalogue text the test sets, writers that record their
// calls as lines of text ("Qv7Service03 1 1764000") and write what they get to the path they were
// opened with (created at the first block, as the real writer does), and failures on demand. Set
// through the FakeService7* exports.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/FakeLibraries.h"

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct State {
  std::string catalogue;
  int32_t sizeAnswer = 1, textAnswer = 1;  // the two catalogue passes
  int32_t openAnswer = 1, closeAnswer = 1;
  int32_t failBlock = 0;  // the block (from 1) that fails; 0 none
  int32_t blocks = 0;
  std::vector<std::string> calls;
  std::string path;
  FILE* file = nullptr;
};

State& S() {
  static State s;
  return s;
}

void Log(const std::string& line) { S().calls.push_back(line); }

}  // namespace

QV_EXPORT int32_t Qv7Service11(char* buffer, int32_t* size) {
  Log("Qv7Service11 " + std::to_string(*size));
  if (*size == -1) {
    *size = static_cast<int32_t>(S().catalogue.size());
    return S().sizeAnswer;
  }
  if (S().textAnswer != 1) return S().textAnswer;
  std::memcpy(buffer, S().catalogue.data(), std::min<size_t>(S().catalogue.size(), static_cast<size_t>(*size)));
  return 1;
}

QV_EXPORT int32_t Qv7Service01(int32_t* handle, const char* path, int32_t rate, int32_t channels, int32_t bits,
                               int32_t codec, int32_t format) {
  Log("Qv7Service01 " + std::to_string(rate) + " " + std::to_string(channels) + " " + std::to_string(bits) +
      " " + std::to_string(codec) + " " + std::to_string(format));
  S().path = path;
  S().blocks = 0;
  *handle = S().openAnswer == 1 ? 1 : 0;
  return S().openAnswer;
}

QV_EXPORT int32_t Qv7Service02(int32_t handle, const char* title, const char* author, const char* rights,
                               const char* description, const char* year, const char* album) {
  Log("Qv7Service02 " + std::to_string(handle) + "|" + title + "|" + author + "|" + rights + "|" + description +
      "|" + year + "|" + album);
  return 1;
}

QV_EXPORT int32_t Qv7Service03(int32_t handle, const void* pcm, int32_t bytes) {
  Log("Qv7Service03 " + std::to_string(handle) + " " + std::to_string(bytes));
  State& s = S();
  if (!s.file) s.file = std::fopen(s.path.c_str(), "wb");
  if (!s.file) return 0;
  if (++s.blocks == s.failBlock) return 0;
  if (bytes > 0) std::fwrite(pcm, 1, static_cast<size_t>(bytes), s.file);
  return 1;
}

QV_EXPORT int32_t Qv7Service04(int32_t handle) {
  Log("Qv7Service04 " + std::to_string(handle));
  if (S().file) std::fclose(S().file);
  S().file = nullptr;
  return S().closeAnswer;
}

QV_EXPORT void FakeService7Reset() {
  if (S().file) std::fclose(S().file);
  S() = State{};
}
QV_EXPORT void FakeService7SetCatalogue(const char* text, int32_t sizeAnswer, int32_t textAnswer) {
  S().catalogue = text;
  S().sizeAnswer = sizeAnswer;
  S().textAnswer = textAnswer;
}
QV_EXPORT void FakeService7SetWriter(int32_t openAnswer, int32_t failBlock, int32_t closeAnswer) {
  S().openAnswer = openAnswer;
  S().failBlock = failBlock;
  S().closeAnswer = closeAnswer;
}
// The calls as lines joined by LF; answers the length, copying at most Size bytes.
QV_EXPORT int32_t FakeService7Calls(char* buffer, int32_t size) {
  return qvtest::CopyOutText(qvtest::JoinLines(S().calls), buffer, size);
}
QV_EXPORT void FakeService7ClearCalls() { S().calls.clear(); }
// The path the last writer was opened with.
QV_EXPORT int32_t FakeService7Path(char* buffer, int32_t size) { return qvtest::CopyOutText(S().path, buffer, size); }
