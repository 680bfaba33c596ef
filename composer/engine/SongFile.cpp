/*
 * Turns a song into one flat run of 32-bit values for the packed file frame and rebuilds songs
 * from three stored layouts. On saving, the beat list is compacted in place and the whole block is
 * built in memory before the file is written. On loading, the version key picks a reader that
 * fills a separate record, and the open song is replaced only when that record ends up with
 * tracks. A TrackCount of 0 is the failure signal between these layers. Values are told apart only
 * by position, so the writer and the version 2 reader must agree value for value.
 */
#include "composer/engine/SongFile.h"

#include <locale.h>
#include <wctype.h>

#include <new>
#include <vector>

#include "composer/engine/Beats.h"
#include "composer/engine/Globals.h"
#include "composer/engine/LegacyTunes.h"
#include "composer/engine/PackedFile.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"
#include "composer/engine/WaveOps.h"
#include "editor/core/base/Numbers.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace composer::engine {

namespace {

void Show(const std::string& text, const std::string& title) {
  platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, title);
}

[[noreturn]] void OutOfRange() { throw qv::ProjectError("Subscript out of range", 9); }

// Range-checked access for the writers: a count larger than its array raises error 9 instead of
// reading past the end.
template <typename T>
const T& At(const std::vector<T>& v, int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= v.size()) OutOfRange();
  return v[static_cast<size_t>(i)];
}

void Append(std::vector<int32_t>& block, const std::vector<int32_t>& nested) {
  block.insert(block.end(), nested.begin(), nested.end());
}

// ---- Writing ----

void AppendBeatContent(std::vector<int32_t>& block, const BeatRec& beat) {
  // ReadEmbeddedBeat takes these in the same order; PackSong has already written the name and the
  // marker 1.
  Append(block, StringToLongs(beat.Identity));
  Append(block, WaveToLongs(beat.Wave));
  AppendPicture(block, beat.Picture);
}

// Writes a lone 0 for a blank tune. Otherwise the first 1 says that a tune follows and the second
// that its content is embedded, the two flags ReadV2Tune tests.
void AppendTuneTrack(std::vector<int32_t>& block, const TuneRec& tune) {
  if (tune.Name.empty()) {
    block.push_back(0);
    return;
  }
  block.push_back(1);
  Append(block, StringToLongs(tune.Name));
  block.push_back(1);
  Append(block, StringToLongs(tune.Identity));
  Append(block, StringToLongs(tune.CreatedBy));
  AppendPicture(block, tune.Picture);
  block.push_back(tune.StepCount);
  for (int32_t i = 1; i <= tune.StepCount; ++i) {
    const StepRec& s = At(tune.Steps, i);
    block.insert(block.end(), {s.On, s.Pitch, s.Duration, s.Volume, s.BeatNo});
  }
  // ReadV2Tune skips this closing value; without it everything after the tune would be read one
  // place off.
  block.push_back(0);
}

std::vector<int32_t> PackSong(const SongRec& song) {
  // Element 0 is held free for the block's length, which is known only at the end.
  std::vector<int32_t> block{0, song.TrackCount, song.BeatCount, song.SlotsPerTrack, song.Tempo};
  Append(block, StringToLongs(song.Title));
  Append(block, StringToLongs(song.CreatedBy));
  for (int32_t i = 1; i <= song.BeatCount; ++i) {
    const BeatRec& beat = At(song.Beats, i);
    Append(block, StringToLongs(beat.Name));
    // A beat goes by name only when its WAV file is there at saving time; a blank or rejected name
    // is embedded even with EmbedBeats off.
    const bool byName = !EmbedBeats && !beat.Name.empty() && IsSafeStoredName(beat.Name) &&
                        FileExists(UserFolders.Beats + beat.Name + ".wav");
    block.push_back(byName ? 0 : 1);
    if (!byName) AppendBeatContent(block, beat);
  }
  for (int32_t t = 1; t <= song.TrackCount; ++t) {
    const TrackRec& track = At(song.Tracks, t);
    block.push_back(track.Kind);
    const size_t start = block.size();
    // Exactly SlotsPerTrack values are stored, because ReadSlots takes that many. With
    // SlotsPerTrack 4 and Slots holding elements 0..2, slots 1 and 2 are copied and the last two
    // values stay 0. The max keeps a negative count from turning into a huge size.
    block.resize(start + static_cast<size_t>(std::max(song.SlotsPerTrack, 0)), 0);
    for (int32_t s = 1; s <= song.SlotsPerTrack && static_cast<size_t>(s) < track.Slots.size(); ++s)
      block[start + static_cast<size_t>(s) - 1] = track.Slots[static_cast<size_t>(s)];
    if (track.Kind == TuneTrack)
      AppendTuneTrack(block, track.Tune);
    else if (track.Kind == AudioTrack)
      Append(block, WaveToLongs(track.AudioWave));
  }
  // The stored length leaves itself out and must fit a signed 32-bit value: a block of 6 values
  // stores 5.
  if (block.size() - 1 > 0x7FFFFFFF) throw qv::ProjectError("Overflow", 6);
  block[0] = static_cast<int32_t>(block.size() - 1);
  return block;
}

// ---- Reading ----

// Reads the song's slots of one track.
void ReadSlots(BlockReader& r, const SongRec& s, TrackRec& track) {
  r.CheckCount(s.SlotsPerTrack, 1);
  track.Slots.assign(static_cast<size_t>(s.SlotsPerTrack) + 1, 0);
  for (int32_t i = 1; i <= s.SlotsPerTrack; ++i) track.Slots[static_cast<size_t>(i)] = r.Next();
}

// Allocates the tracks once the file has shown it can hold them (each at least its kind and
// slots).
void MakeTracks(BlockReader& r, SongRec& s, int32_t trackCount) {
  // With −1 slots a track would seem to need 1 − 1 = 0 values, and the check below could no longer
  // bound the track count.
  if (s.SlotsPerTrack < 0) OutOfRange();
  // Added in 64 bits, since 1 + 2147483647 would overflow int32_t.
  r.CheckCount(trackCount, 1 + int64_t{s.SlotsPerTrack});
  s.Tracks.assign(static_cast<size_t>(trackCount) + 1, TrackRec{});
  s.TrackCount = trackCount;
}

// Tracks 1..TrackCount: kind, slots, then a recording or, through ReadTuneTrack(t, tune), the
// tune part of the file's version; other kinds end after their slots.
template <typename TuneTrackReader>
void ReadTracks(BlockReader& r, SongRec& s, int32_t trackCount, TuneTrackReader readTuneTrack) {
  MakeTracks(r, s, trackCount);
  for (int32_t t = 1; t <= trackCount; ++t) {
    // Tracks has its final size before the loop, so this reference stays valid while the tune
    // reader adds to the song's beats.
    TrackRec& track = s.Tracks[static_cast<size_t>(t)];
    track.Kind = r.Next();
    ReadSlots(r, s, track);
    if (track.Kind == TuneTrack)
      readTuneTrack(t, track.Tune);
    else if (track.Kind == AudioTrack)
      track.AudioWave = r.NextWave();
  }
}

// Reads an embedded tune up to its step count and leaves the steps allocated with zero values. The
// caller must then read valuesPerStep values for each step: 5 in version 2, 4 in version 1.1.
void ReadTuneContent(BlockReader& r, TuneRec& tune, int valuesPerStep) {
  tune.Identity = r.NextString();
  tune.CreatedBy = r.NextString();
  tune.Picture = r.NextPicture();
  const int32_t n = r.Next();
  r.CheckCount(n, valuesPerStep);
  tune.Steps.assign(static_cast<size_t>(n) + 1, StepRec{});
  tune.StepCount = n;
}

void ReadEmbeddedBeat(BlockReader& r, BeatRec& beat, const std::string& name) {
  beat.Name = name;
  beat.Identity = r.NextString();
  beat.Wave = r.NextWave();
  beat.Loaded = true;
  beat.Picture = r.NextPicture();
}

// A first flag other than 1 means an empty tune. After the name, a second flag of 1 means embedded
// content; any other value means the tune is held by name and comes from the user Tunes folder.
void ReadV2Tune(BlockReader& r, SongRec& s, TuneRec& tune) {
  if (r.Next() != 1) {
    ResetTune(tune);
    return;
  }
  const std::string name = r.NextString();
  if (r.Next() == 1) {
    tune.Name = name;
    ReadTuneContent(r, tune, 5);
    for (int32_t i = 1; i <= tune.StepCount; ++i) {
      StepRec& step = tune.Steps[static_cast<size_t>(i)];
      step.On = r.Next();
      step.Pitch = r.Next();
      step.Duration = r.Next();
      step.Volume = r.Next();
      step.BeatNo = r.Next();
    }
    r.Skip(1);
    return;
  }
  const std::string path = UserFolders.Tunes + name + ".QvTun";
  // A name that leads to no tune file is no error: the track gets the empty tune and reading goes
  // on with the next track.
  if (name.empty() || !IsSafeStoredName(name) || !FileExists(path)) {
    ResetTune(tune);
    return;
  }
  // The tune is taken over from the shared LoadedTune. MergeTuneBeats works with the song as well
  // as the tune, so the song's beat list has to be read before its tracks.
  TunOpnSavClass().Load_Tune(path, 0);
  tune = LoadedTune;
  MergeTuneBeats(s, tune);
}

void ReadSongV2(SongRec& s, BlockReader& r) {
  const int32_t trackCount = r.Next();
  const int32_t beatCount = r.Next();
  s.SlotsPerTrack = r.Next();
  s.Tempo = r.Next();
  s.Title = r.NextString();
  s.CreatedBy = r.NextString();
  r.CheckCount(beatCount, 3);
  s.Beats.assign(static_cast<size_t>(beatCount) + 1, BeatRec{});
  s.BeatCount = beatCount;
  for (int32_t i = 1; i <= beatCount; ++i) {
    BeatRec& beat = s.Beats[static_cast<size_t>(i)];
    const std::string name = r.NextString();
    if (r.Next() == 1)
      ReadEmbeddedBeat(r, beat, name);
    else
      LoadBeat(beat, name);
  }
  ReadTracks(r, s, trackCount, [&](int32_t, TuneRec& tune) { ReadV2Tune(r, s, tune); });
}

// The numbers, title and creator of versions 1 and 1.1, then the tracks through ReadTuneTrack.
template <typename TuneTrackReader>
void ReadOldSong(SongRec& s, BlockReader& r, TuneTrackReader readTuneTrack) {
  const int32_t trackCount = r.Next();
  s.SlotsPerTrack = r.Next();
  s.Tempo = r.Next();
  s.Title = r.NextString();
  s.CreatedBy = r.NextString();
  // The old layouts store no beat list, so it starts with only the unused element 0; beats come in
  // with the tracks that use them.
  s.Beats.assign(1, BeatRec{});
  s.BeatCount = 0;
  ReadTracks(r, s, trackCount, readTuneTrack);
}

void SetBeatNumbers(TuneRec& tune, int32_t b) {
  for (int32_t i = 1; i <= tune.StepCount; ++i) tune.Steps[static_cast<size_t>(i)].BeatNo = b;
}

// Works in two passes: the tracks hold only a beat name and a tune name, which are collected
// first, and the beats and tunes are loaded once all tracks are read.
void ReadSongV1_0(SongRec& s, BlockReader& r) {
  std::vector<std::string> beatNames;
  ReadOldSong(s, r, [&](int32_t t, TuneRec& tune) {
    // Indexed by track number. If only track 3 is a tune track, the list grows to 4 elements and
    // 0..2 stay blank; tracks of other kinds are passed over below before their entry is looked
    // up.
    beatNames.resize(static_cast<size_t>(t) + 1);
    beatNames[static_cast<size_t>(t)] = r.NextString();
    tune.Name = r.NextString();
  });
  for (int32_t t = 1; t <= s.TrackCount; ++t) {
    TrackRec& track = s.Tracks[static_cast<size_t>(t)];
    if (track.Kind != TuneTrack) continue;
    int32_t b = 0;
    LoadBeatForOldSong(s, beatNames[static_cast<size_t>(t)], b);
    // The steps must be in place before SetBeatNumbers, which writes the track's one beat number
    // into each of them.
    LoadStarFile(track.Tune);
    SetBeatNumbers(track.Tune, b);
  }
}

void ReadSongV1_1(SongRec& s, BlockReader& r) {
  ReadOldSong(s, r, [&](int32_t, TuneRec& tune) {
    int32_t b = 0;
    if (r.Next() == 1) {
      const std::string name = r.NextString();
      if (r.Next() == 1) {
        // Makes room for element 0, the present beats and one more: with BeatCount 2 the size
        // becomes 4 and the new beat takes index 3. BeatCount rises only after the beat has been
        // read in full.
        s.Beats.resize(static_cast<size_t>(s.BeatCount) + 2);
        ReadEmbeddedBeat(r, s.Beats[static_cast<size_t>(s.BeatCount) + 1], name);
        b = ++s.BeatCount;
      } else {
        LoadBeatForOldSong(s, name, b);
      }
    }
    if (r.Next() != 1) {
      tune.Name.clear();
    } else {
      tune.Name = r.NextString();
      if (r.Next() == 1) {
        ReadTuneContent(r, tune, 4);
        for (int32_t i = 1; i <= tune.StepCount; ++i) {
          StepRec& step = tune.Steps[static_cast<size_t>(i)];
          step.On = r.Next();
          step.Pitch = r.Next();
          // The third of the four stored values is dropped, and each step gets duration 100 and
          // the track's single beat.
          r.Skip(1);
          step.Volume = r.Next();
          step.Duration = 100;
          step.BeatNo = b;
        }
        return;
      }
    }
    // Reached with a blank name when the track has no tune, or with the stored name when its
    // content is not embedded.
    LoadStarFile(tune);
    SetBeatNumbers(tune, b);
  });
}

enum class SongVersion { V1_0, V1_1, V2 };

// Runs the reader of Version over the file Path into S; any failure is shown and leaves S with
// no tracks.
void ReadSong(SongRec& s, const std::string& path, SongVersion version) {
  // MakeTracks sets TrackCount before the tracks are read, so a failure halfway must put it back
  // to 0, or Load_Song would accept the half-read song.
  try {
    platform::system::InFile in(path);
    const int64_t data = FindPackedData(in);
    if (data < 0) {
      s.TrackCount = 0;
      Show("Failed to find Data", "Error Loading File");
      return;
    }
    BlockReader r(in, data);
    r.ReadAll();
    switch (version) {
      case SongVersion::V2: ReadSongV2(s, r); break;
      case SongVersion::V1_1: ReadSongV1_1(s, r); break;
      case SongVersion::V1_0: ReadSongV1_0(s, r); break;
    }
  } catch (const qv::ProjectError& e) {
    s.TrackCount = 0;
    Show(e.Description(), "Error Loading File");
  } catch (const std::bad_alloc&) {
    s.TrackCount = 0;
    Show("Out of memory", "Error Loading File");
  }
}

// ---- Compacting ----

// Text lower-cased by Unicode's simple case mapping; bytes that are no valid UTF-8 stay.
std::string LowerUtf8(const std::string& text) {
  // Made once and kept. If it cannot be made the handle is null, and only A to Z are lowered.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  std::string out;
  out.reserve(text.size());
  mbstate_t state{};
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80 || !utf8) {
      out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
      ++i;
      continue;
    }
    wchar_t wc = 0;
    // mbrtowc and wcrtomb work in the thread's current locale, so it is switched for one character
    // and put back on both ways out.
    const locale_t old = uselocale(utf8);
    size_t used = mbrtowc(&wc, text.data() + i, text.size() - i, &state);
    // A byte that starts no complete character is copied unchanged, and decoding begins afresh at
    // the next byte, because the state is unspecified after an encoding error.
    if (used == static_cast<size_t>(-1) || used == static_cast<size_t>(-2) || used == 0) {
      uselocale(old);
      state = mbstate_t{};
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // For example É, bytes C3 89, becomes é, bytes C3 A9.
    char bytes[MB_LEN_MAX];
    mbstate_t outState{};
    const size_t made = wcrtomb(bytes, static_cast<wchar_t>(towlower_l(static_cast<wint_t>(wc), utf8)),
                                &outState);
    uselocale(old);
    if (made == static_cast<size_t>(-1))
      out.append(text, i, used);
    else
      out.append(bytes, made);
    i += used;
  }
  return out;
}

template <typename F>
void ForEachTuneStep(SongRec& song, F f) {
  for (int32_t t = 1; t <= song.TrackCount && static_cast<size_t>(t) < song.Tracks.size(); ++t) {
    TrackRec& track = song.Tracks[static_cast<size_t>(t)];
    if (track.Kind != TuneTrack) continue;
    TuneRec& tune = track.Tune;
    for (int32_t i = 1; i <= tune.StepCount && static_cast<size_t>(i) < tune.Steps.size(); ++i)
      f(tune.Steps[static_cast<size_t>(i)]);
  }
}

}  // namespace

// Merges duplicates into the first of them, marks dropped beats by blanking their names, then
// closes the gaps. With beats Kick, Snare and kick, the two kicks of equal identity and Snare
// unused, steps on beat 3 move to 1 and only Kick remains.
void CompactSongBeats(SongRec& song) {
  const int32_t count = std::min<int32_t>(song.BeatCount, static_cast<int32_t>(song.Beats.size()) - 1);
  if (count < 1) return;
  auto beat = [&](int32_t i) -> BeatRec& { return song.Beats[static_cast<size_t>(i)]; };
  bool rebuild = false;
  for (int32_t i = 1; i <= count; ++i) {
    if (beat(i).Name.empty()) {
      rebuild = true;
      continue;
    }
    const std::string lower = LowerUtf8(beat(i).Name);
    for (int32_t j = i + 1; j <= count; ++j) {
      if (beat(j).Name.empty() || beat(j).Identity != beat(i).Identity ||
          LowerUtf8(beat(j).Name) != lower)
        continue;
      // Blanking the name is mark enough: the outer loop reaches j later, finds it blank and sets
      // rebuild.
      beat(j).Name.clear();
      ForEachTuneStep(song, [&](StepRec& s) {
        if (s.BeatNo == j) s.BeatNo = i;
      });
    }
  }
  // Use is gathered after the merge, when the steps already point at the beats that stay.
  std::vector<bool> used(static_cast<size_t>(count) + 1, false);
  ForEachTuneStep(song, [&](StepRec& s) {
    if (s.BeatNo >= 1 && s.BeatNo <= count) used[static_cast<size_t>(s.BeatNo)] = true;
  });
  for (int32_t i = 1; i <= count; ++i) {
    if (used[static_cast<size_t>(i)]) continue;
    beat(i).Name.clear();
    rebuild = true;
  }
  if (!rebuild) return;
  std::vector<int32_t> newNumber(static_cast<size_t>(count) + 1, 0);
  std::vector<BeatRec> kept(1);
  for (int32_t i = 1; i <= count; ++i) {
    if (beat(i).Name.empty()) continue;
    kept.push_back(std::move(beat(i)));
    newNumber[static_cast<size_t>(i)] = static_cast<int32_t>(kept.size() - 1);
  }
  ForEachTuneStep(song, [&](StepRec& s) {
    // A dropped beat maps to 0. Numbers above count are left alone and still lie outside the list,
    // which only gets shorter.
    if (s.BeatNo >= 1 && s.BeatNo <= count) s.BeatNo = newNumber[static_cast<size_t>(s.BeatNo)];
  });
  song.Beats = std::move(kept);
  song.BeatCount = static_cast<int32_t>(song.Beats.size() - 1);
}

void OpenSaveClass::Load_Song(const std::string& path) {
  try {
    // The cast to float matters for 1.1, which as a double does not equal 1.1f. A missing key
    // yields 0, which picks no reader and ends in "Failed Loading".
    const float version = static_cast<float>(
        editor::core::LeadingNumber(SearchFileKey(path, "File Version", "0")).value);
    SongRec s;
    if (version == 2.0f)
      ReadSong(s, path, SongVersion::V2);
    else if (version == 1.0f)
      ReadSong(s, path, SongVersion::V1_0);
    else if (version == 1.1f)
      ReadSong(s, path, SongVersion::V1_1);
    if (s.TrackCount != 0) {
      s.SongWaveValid = false;
      OpenSong = std::move(s);
    } else {
      OpenSong.TrackCount = 0;
      Show("Failed Loading", ProductName);
    }
  } catch (const qv::ProjectError& e) {
    OpenSong.TrackCount = 0;
    Show(e.Description(), "Error Opening File");
  } catch (const std::bad_alloc&) {
    OpenSong.TrackCount = 0;
    Show("Out of memory", "Error Opening File");
  }
}

void OpenSaveClass::Save_Song(const std::string& path) {
  // Changes the open song itself, and must come before packing because the block stores both the
  // beat list and the steps' beat numbers. PackSong finishes before WritePackedFile is entered, so
  // an error while packing leaves the file on disk untouched.
  CompactSongBeats(OpenSong);
  WritePackedFile(path, PackedFileKind::Song, PackSong(OpenSong));
}

}  // namespace composer::engine
