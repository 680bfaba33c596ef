#pragma once
#include <cstdint>
#include <functional>

// What the song window hands to the commands and windows that other parts of the composer build:
// the commands of its buttons, the play requests of its grid, the tempo slider, the ticks of its
// timers and the start-up calls into the tune window. Each part binds its own members when the
// program starts; a member left unbound does nothing.
namespace composer::songwindow::ui {

struct SongWindowHooks {
  // Buttons of the command and tool panel, the title column and the add-track buttons.
  std::function<void()> PlayAll, PlayStop, New, Open, Save, SongTitleChange, Email, About, Demo,
      TrackAdd, TrackAddRec;
  std::function<void(int32_t track)> TrackPlay, TrackAudio, TrackDelete, TrackTune;
  // The grid's play requests.
  std::function<void(int32_t slot)> PlaySongFromSlot;
  std::function<void(int32_t track, int32_t slot)> PlayTrackFromSlot;
  // Shows the song's tempo on the slider and its labels.
  std::function<void()> UpdateTempoSliderValue;
  // Timer ticks (PlayPosTick replaces the play-position timer's own tick).
  std::function<void()> PlayPosTick, TuneNotFilledTick, TrackTitlePlayTick;
  // The audio-track editor's play pointer while a recording plays.
  std::function<void()> UpdatePlayPointer;
};

// The hooks of this run; every empty member has its default.
SongWindowHooks& Hooks();
// Empties every member (tests).
void ResetHooks();

}  // namespace composer::songwindow::ui
