#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The song window's tempo slider and play-from-slot arithmetic. Tempo is in slots per minute;
// 100 % is 320 slots per minute and the slider covers 50 % to 200 %. Every rounding is to the
// nearest integer with halves to even.
namespace composer::songwindow {

int32_t RoundHalfEven(double v);
// The slider's percentage of a tempo, limited to 50..200.
int32_t TempoPercent(int32_t tempo);
// The tempo of a percentage.
int32_t PercentTempo(int32_t percent);
// Seconds the 1280 slots of a track last at a tempo (0 for a tempo that is not above 0).
int32_t SongSeconds(int32_t tempo);
// The labels: "101%" and "240 sec".
std::string PercentText(int32_t percent);
std::string SecondsText(int32_t seconds);

// The slider bar (left, width) and the knob's width, in pixels of the panel.
struct TempoSlider {
  double sliderLeft = 0, sliderWidth = 0, knobWidth = 0;
};
// Where the knob sits for a percentage (not rounded).
double KnobLeftOf(const TempoSlider& s, int32_t percent);
// The percentage the knob shows at KnobLeft, limited to 50..200.
int32_t KnobPercent(const TempoSlider& s, double knobLeft);
// The knob's new left while dragging: its left now, the pointer's move since the press in pixels.
// Kept within the bar; none when the bar is narrower than the knob.
std::optional<int32_t> DraggedKnobLeft(const TempoSlider& s, double knobLeft, double movePixels);

// The sample at which a wave that starts at slot FirstSlot is entered to play from slot Slot
// (after FirstSlot) at Tempo: the slots between, in single precision, times 60 / Tempo × Rate.
int32_t SlotStartSample(int32_t slot, int32_t firstSlot, int32_t tempo, int32_t rate);

}  // namespace composer::songwindow
