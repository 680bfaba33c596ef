#pragma once
// Header-only: tests that include it link playback_engine.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/error/ProjectError.h"
#include "playback/engine/PlaybackEngine.h"

namespace qvtest {

// A playback engine that records the members called on it (by name, in order) and answers from
// its settings. Stands in for the DirectX 7 and waveOut engines of the component, and for the
// service engine where a test needs a scripted answer.
class FakePlaybackEngine : public playback::PlaybackEngine {
 public:
  struct Script {
    bool accept = true;      // AcceptWindow's answer
    bool result = true;      // answer of every member with a truth-value result
    std::string throwIn;     // the member that throws the project error
    std::vector<std::string>* calls = nullptr;  // where the names go (shared among engines)
    std::string name = "engine";                // prefix of the recorded names
    static Script Refusing() { Script s; s.accept = false; return s; }
    static Script Failing() { Script s; s.result = false; return s; }
    static Script Throwing(std::string member) { Script s; s.throwIn = std::move(member); return s; }
  };
  explicit FakePlaybackEngine(Script s) : s_(std::move(s)) {}
  ~FakePlaybackEngine() override { Record("released"); }

  bool AcceptWindow(int32_t& window) override {
    Record("AcceptWindow " + std::to_string(window));
    return s_.accept;
  }
  bool CreateSoundBuffer() override { return Answer("CreateSoundBuffer"); }
  bool PlayMe() override { return Answer("PlayMe"); }
  bool PlayAtCurrentPosition() override { return Answer("PlayAtCurrentPosition"); }
  bool UTurn() override { return Answer("UTurn"); }
  void PlayPause() override { Answer("PlayPause"); }
  void PlayContinue() override { Answer("PlayContinue"); }
  void UpdatePlayPosition() override { Answer("UpdatePlayPosition"); }
  bool StopPlay() override { return Answer("StopPlay"); }

  // Raises the engine's own event, as a real engine reports a status.
  void Report(std::string msg, std::string ttl) {
    if (MsgBoxOb) MsgBoxOb(msg, ttl);
  }

  // A factory for the component class that makes engines with this script.
  static std::function<std::unique_ptr<playback::PlaybackEngine>()> Factory(Script s) {
    return [s] { return std::make_unique<FakePlaybackEngine>(s); };
  }

 private:
  void Record(const std::string& what) {
    if (s_.calls) s_.calls->push_back(s_.name + " " + what);
  }
  bool Answer(const std::string& member) {
    Record(member);
    if (member == s_.throwIn) throw qv::ProjectError("Automation error in " + member, 440);
    return s_.result;
  }
  Script s_;
};

}  // namespace qvtest
