#pragma once
#include <atomic>
#include <cstdint>

namespace editor::core {

// Raised by WaveInDone each time the sound card has filled a recording buffer; the older
// recorder's RecApiTimer tick takes every returned buffer off it, in order, so two buffers that
// come back before one tick are both handled.
extern std::atomic<int32_t> WaveInBuffersDone;

// The waveIn message that says a recording buffer is done.
inline constexpr uint32_t kWaveInData = 960;

// The waveIn callback the older recorder opens its device with. Any thread: for kWaveInData it
// raises WaveInBuffersDone and asks for RecApiTimer on the user-interface thread (a posted call);
// other messages are ignored. Always 0.
int32_t WaveInDone(intptr_t hwi, uint32_t uMsg, intptr_t dwInstance, intptr_t dwParam1, intptr_t dwParam2);

}  // namespace editor::core
