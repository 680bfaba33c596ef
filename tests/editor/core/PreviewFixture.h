#pragma once
// The previews of the effect dialogs: a real document over the real block store, the player a
// recording component or the real playback component on SDL's disk driver.
#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "TransportFixture.h"
#include "editor/core/PlayDllClassProxy.h"
#include "fakes/FakePlayDll.h"
#include "support/QtApp.h"

namespace qvtest {

class PreviewTest : public TransportTest {
 protected:
  // N samples of a saw of Step per sample between −10000 and 10000.
  static std::vector<int16_t> Wave(int32_t n, int32_t step) {
    std::vector<int16_t> v(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<int16_t>((i * step) % 20000 - 10000);
    return v;
  }
  // A recording component with its output on.
  void Record() {
    auto fake = std::make_unique<FakePlayDll>();
    dll = fake.get();
    Hold(std::make_unique<editor::core::DsPlayClass>(std::move(fake)));
    dll->Take();
    editor::core::SoundDriverState = 1;
  }
  // Calls of Member the recording component received.
  int Count(const std::string& member) const {
    int n = 0;
    for (const auto& c : dll->Calls) n += c.Member == member ? 1 : 0;
    return n;
  }
  // A 10 s stereo document at 44100 Hz with S..S + 441000 − 1 selected on Channel (0 both).
  int32_t TenSeconds(int32_t s, int16_t channel = 0) {
    const int32_t n = 12 * 44100;
    const int32_t no = Document(n, 2, Wave(n, 7), Wave(n, 13));
    Slot(no).SelectionStart = s;
    Slot(no).SelectionEnd = s + 441000 - 1;
    Slot(no).BothChannelsSelected = channel == 0;
    Slot(no).SelectedChannel = channel == 0 ? 1 : channel;
    return no;
  }
  // The left and right pieces a preview handed the player (null when it played nothing).
  struct Played {
    editor::store::BlkCarrBuffClass* left = nullptr;
    editor::store::BlkCarrBuffClass* right = nullptr;
  };
  // On an N-frame stereo document (saws of step 5 and 11) selected whole on both channels, the real
  // component plays what Play hands it, to the end; true when the device file then holds the first
  // N frames of the pieces Play answers.
  bool RealPlayerPlays(int32_t n, const std::function<Played()>& play) {
    QtApp();
    const std::string out = instance + "/device.raw";
    if (!HoldRealComponent(out)) return false;
    std::vector<std::string> statuses;
    auto& window = editor::core::MainWindow();
    window.OnChange = [&] {
      if (!window.PlayStatusLbl.empty() && (statuses.empty() || statuses.back() != window.PlayStatusLbl))
        statuses.push_back(window.PlayStatusLbl);
    };
    const int32_t no = Document(n, 2, Wave(n, 5), Wave(n, 11));
    Slot(no).SelectionStart = 1;
    Slot(no).SelectionEnd = n;
    Slot(no).BothChannelsSelected = true;
    const Played played = play();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto done = [&] { return std::find(statuses.begin(), statuses.end(), "Play Done") != statuses.end(); };
    while (!done() && std::chrono::steady_clock::now() < until)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    window.OnChange = nullptr;
    if (!done() || !played.left || !played.right) return false;
    auto& proxy = static_cast<editor::core::PlayDllClassProxy&>(*editor::core::PlaybackHolder->Dll);
    proxy.Release();
    if (!proxy.WaitComponentExit(5000)) return false;
    std::vector<int16_t> l(static_cast<size_t>(n)), r(static_cast<size_t>(n)), expected;
    played.left->QuickBuffGet(1, l.data(), n);
    played.right->QuickBuffGet(1, r.data(), n);
    for (int32_t i = 0; i < n; ++i) {
      expected.push_back(l[static_cast<size_t>(i)]);
      expected.push_back(r[static_cast<size_t>(i)]);
    }
    std::ifstream in(out, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string want(reinterpret_cast<const char*>(expected.data()), expected.size() * 2);
    return bytes.str().find(want) != std::string::npos;
  }

  FakePlayDll* dll = nullptr;
};

}  // namespace qvtest
