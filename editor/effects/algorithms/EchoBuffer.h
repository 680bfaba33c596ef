#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace editor::store {
class BlkCarrBuffClass;
}
namespace editor::effectdialogs {
struct EchoParams;
}
namespace editor::equalizer {
struct BandGainCurve;
}

namespace editor::effects {

// The seed of the random source for an echo: a fixed 32-bit function of the double NextDelay +
// DelayVariation.
uint32_t EchoSeed(const editor::effectdialogs::EchoParams& params);

// The repeats of an echo: delay in samples and gain of each (index 0 the first repeat). Seeds the
// random source with EchoSeed and draws two numbers for each repeat after the first. Throws the
// project error "Overflow" when a repeat would end past 2,147,483,647 samples.
struct EchoRepeats {
  std::vector<int32_t> Delays;
  std::vector<float> Gains;
  int32_t OutLength = 0;  // the input's length plus the largest delay
};
EchoRepeats PlanEcho(int32_t inLength, int32_t rate, const editor::effectdialogs::EchoParams& params);

// The four-band curve of HiFiReduction (anything but 100): 0, H/4, H/2, H, rounded, with
// H = nearest(HiFi / 2 − 50) below 100 and nearest((HiFi − 100) / 6) above.
editor::equalizer::BandGainCurve HiFiCurve(int32_t hiFiReduction);

// Out = the echoes of In alone (not In itself), In's length plus the largest delay long: repeat
// k adds In (or, with HiFiReduction other than 100, In filtered k times by HiFiCurve) at delay
// D(k) with gain G(k), rounded and clipped to −128..127 (8 bits) or −32768..32767 after each
// repeat. Shows the bar while it runs and moves it by Share. Errors are not trapped.
void EchoBuffer(editor::store::BlkCarrBuffClass& in, int32_t rate, int32_t bits,
                const editor::effectdialogs::EchoParams& params,
                std::unique_ptr<editor::store::BlkCarrBuffClass>& out, float share);

// EchoBuffer over the audio it comes from: each output sample is the summed echoes plus the dry
// audio there, In followed by After (nothing past After's end), clipped to −128..127 or
// −32768..32767. In and After together are at most Out's length.
void EchoOverInput(editor::store::BlkCarrBuffClass& in, editor::store::BlkCarrBuffClass& after, int32_t rate,
                   int32_t bits, const editor::effectdialogs::EchoParams& params,
                   std::unique_ptr<editor::store::BlkCarrBuffClass>& out, float share);

}  // namespace editor::effects
