#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace composer::engine {

// A 32 × 32 picture, row by row from the top, each pixel 0x00RRGGBB. Pictures are shared,
// never changed after they are made: a copied record points at the same picture.
struct Picture {
  static constexpr int Size = 32;
  std::array<uint32_t, Size * Size> Pixels{};
  uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y * Size + x)]; }
  uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Size + x)]; }
};
using PicturePtr = std::shared_ptr<const Picture>;  // null: no picture

// Every array below is indexed from 1 to its count; element 0 exists and is not used.

// PCM audio in memory. 8-bit samples are held as the byte minus 128 (−128..127). A default
// record is the all-zero record without arrays; NewWave() gives the empty working-format wave.
struct WaveRec {
  int32_t Bits = 0;      // 8 or 16
  int32_t Channels = 0;  // 1 or 2
  int32_t Rate = 0;      // samples per second per channel
  std::vector<int16_t> Left;   // 0..Count
  std::vector<int16_t> Right;  // 0..Count, or only element 0 for a mono wave
  int32_t Count = 0;     // samples per channel; 0 = empty
};

// A beat: a short instrument sound with its picture. Two beats are the same beat when their
// names match ignoring case and their identities match exactly.
struct BeatRec {
  std::string Name;      // base name of its WAV file in the user Beats folder; blank = no beat
  std::string Identity;  // the WAV file's time, "mm/dd/yyyy,hh:mm:ss"; blank when not from a file
  WaveRec Wave;          // at most Rate × 5 samples
  PicturePtr Picture;    // blank picture when it has none; null when its sound file was missing
  bool Loaded = false;   // Wave and Picture hold the beat's content
};

struct StepRec {
  int32_t On = 0;        // 1 sounds, 0 silent
  int32_t BeatNo = 0;    // index into the song beat list; outside 1..BeatCount: the default beat
  int32_t Pitch = 0;     // semitones
  int32_t Volume = 0;    // percent, 100 unchanged
  int32_t Duration = 0;  // percent of the beat's length, 100 unchanged
  BeatRec Beat;
  WaveRec StepWave;
  bool StepWaveValid = false;
};

struct TuneRec {
  PicturePtr Picture;    // the host's blank picture: no tune chosen yet
  std::string CreatedBy;
  std::string Name;      // blank = no tune
  std::string Identity;
  std::vector<StepRec> Steps;  // 1..StepCount
  int32_t StepCount = 0;
  WaveRec TuneWave;
  bool TuneWaveValid = false;
};

enum TrackKind : int32_t { TuneTrack = 0, AudioTrack = 1 };
enum SlotValue : int32_t { SlotNeverPainted = 0, SlotPainted = 1, SlotErased = 2 };

struct TrackRec {
  int32_t Kind = TuneTrack;
  TuneRec Tune;
  WaveRec AudioWave;
  std::vector<int32_t> Slots;  // 1..SlotsPerTrack, SlotValue each
  int32_t FirstSlot = 0;       // first painted slot at the last render; 0 = none
  WaveRec TrackWave;
  bool TrackWaveValid = false;
};

struct SongRec {
  std::string Title;
  std::string CreatedBy;
  std::vector<TrackRec> Tracks;  // 1..TrackCount
  int32_t TrackCount = 0;
  std::vector<BeatRec> Beats;    // 1..BeatCount
  int32_t BeatCount = 0;
  int32_t SlotsPerTrack = 0;
  int32_t Tempo = 0;             // slots per minute
  WaveRec SongWave;
  bool SongWaveValid = false;
};

// One entry of the mixer's placement list: wave WaveIndex's sample i lands on result sample
// Position + i.
struct WavePlacement {
  int32_t Position = 0;
  int32_t WaveIndex = 0;
};

}  // namespace composer::engine
