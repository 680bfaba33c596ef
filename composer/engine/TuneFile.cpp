/*
 * Saves and loads tunes as blocks of 32-bit numbers. PackTune writes the fields in the order in
 * which ReadTuneBody takes them back, so the two have to change together. A finished render goes
 * into the tune file when EmbedBeats is set, and otherwise into a cache file beside it that is
 * tied to the tune file by its modification time. Load_Tune chooses the reader by the stored file
 * version and fills LoadedTune directly; ErrorTrapsOn decides whether failures are shown or
 * raised.
 */
#include "composer/engine/TuneFile.h"

#include <new>
#include <vector>

#include "composer/engine/Beats.h"
#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/LegacyTunes.h"
#include "composer/engine/PackedFile.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/Std1.h"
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

void Append(std::vector<int32_t>& block, const std::vector<int32_t>& nested) {
  block.insert(block.end(), nested.begin(), nested.end());
}

// True when the beat can be stored by name: its WAV file is in the user Beats folder.
bool BeatFileAvailable(const std::string& name) {
  return !name.empty() && IsSafeStoredName(name) && FileExists(UserFolders.Beats + name + ".wav");
}

// A StepCount larger than Steps raises an error here. PackTune finishes before WritePackedFile is
// entered, so the existing file is not touched in that case.
const StepRec& StepAt(const TuneRec& tune, int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= tune.Steps.size())
    throw qv::ProjectError("Subscript out of range", 9);
  return tune.Steps[static_cast<size_t>(i)];
}

std::vector<int32_t> PackTune(const TuneRec& tune) {
  // Element 0 is reserved for the count of numbers that follow and is filled in at the end.
  std::vector<int32_t> block{0};
  Append(block, StringToLongs(tune.Name));
  Append(block, StringToLongs(tune.CreatedBy));
  AppendPicture(block, tune.Picture);
  const int32_t n = tune.StepCount;
  block.push_back(n);
  for (int32_t i = 1; i <= n; ++i) {
    const StepRec& s = StepAt(tune, i);
    block.insert(block.end(), {s.On, s.Pitch, s.Duration, s.Volume});
  }
  for (int32_t i = 1; i <= n; ++i)
    if (StepAt(tune, i).On == 1) Append(block, StringToLongs(StepAt(tune, i).Beat.Name));
  // Beat contents are written once for each distinct name, at the first step that is on and uses
  // it. For steps A, B, A there are entries for steps 1 and 2; the reader applies the same rule
  // and copies step 1's beat to step 3.
  for (int32_t i = 1; i <= n; ++i) {
    const StepRec& s = StepAt(tune, i);
    if (s.On != 1) continue;
    bool seen = false;
    for (int32_t j = 1; j < i && !seen; ++j)
      seen = StepAt(tune, j).On == 1 && StepAt(tune, j).Beat.Name == s.Beat.Name;
    if (seen) continue;
    // A beat without a usable WAV file in the user folder is embedded even when EmbedBeats is off,
    // since its name alone would not bring the sound back.
    if (EmbedBeats || !BeatFileAvailable(s.Beat.Name)) {
      block.push_back(1);
      Append(block, StringToLongs(s.Beat.Identity));
      Append(block, WaveToLongs(s.Beat.Wave));
      AppendPicture(block, s.Beat.Picture);
    } else {
      block.push_back(0);
    }
  }
  // The render is kept only while it matches the tune; otherwise it is made again when needed.
  if (EmbedBeats && tune.TuneWaveValid) {
    block.push_back(1);
    Append(block, WaveToLongs(tune.TuneWave));
  } else {
    block.push_back(0);
  }
  // Checked before the cast below, which could not hold a larger count.
  if (block.size() - 1 > 0x7FFFFFFF) throw qv::ProjectError("Overflow", 6);
  block[0] = static_cast<int32_t>(block.size() - 1);
  return block;
}

void WriteTuneFile(const TuneRec& tune, const std::string& path) {
  WritePackedFile(path, PackedFileKind::Tune, PackTune(tune));
  const std::string cache = TuneCacheFileName(path);
  // The old cache belongs to the previous content, so it goes even when no new one is written.
  DeleteFileSafe(cache);
  if (EmbedBeats || !tune.TuneWaveValid) return;
  std::vector<int32_t> block{0};
  // Read after the tune file is written, because the loader compares it with the time of that
  // finished file.
  Append(block, StringToLongs(FileTimeText(path)));
  Append(block, WaveToLongs(tune.TuneWave));
  block[0] = static_cast<int32_t>(block.size() - 1);
  WriteBareBlock(cache, block);
}

// The tune's name from its file name: the last part less its last "." and what follows.
std::string NameFromPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last dot counts, so "My.Tune.x" becomes "My.Tune".
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

void ReadCache(TuneRec& tune, const std::string& file) {
  const std::string cache = ResolveFile(TuneCacheFileName(file));
  if (cache.empty()) return;
  platform::system::InFile in(cache);
  BlockReader r(in, 0);
  r.ReadAll();
  // Another time text means the tune file has changed since the render was cached; the cache is
  // then passed over without a message. The caller has to set Identity first.
  if (r.NextString() != tune.Identity) return;
  tune.TuneWave = r.NextWave();
  tune.TuneWaveValid = true;
}

void ReadTuneBody(TuneRec& tune, const std::string& file, const std::string& givenPath,
                  int32_t shortLoad) {
  platform::system::InFile in(file);
  const int64_t data = FindPackedData(in);
  if (data < 0) {
    Show("Failed to find Data", "Error Loading Tune File");
    return;
  }
  BlockReader r(in, data);
  // The value is dropped, but it has to be read to reach the field after it.
  r.NextString();  // the stored name; the file name decides
  tune.Name = NameFromPath(givenPath);
  tune.CreatedBy = r.NextString();
  tune.Picture = r.NextPicture();
  // A short load ends after the texts and the picture. Steps keeps its placeholder element, so the
  // tune reads as having no steps.
  if (shortLoad == 1) {
    tune.StepCount = 0;
    tune.Steps.assign(1, StepRec{});
    return;
  }
  r.ReadAll();
  const int32_t n = r.Next();
  // Checked before n sizes the vectors, as a damaged file can hold any number here.
  r.CheckCount(n, 4);
  tune.Steps.assign(static_cast<size_t>(n) + 1, StepRec{});
  tune.StepCount = n;
  for (int32_t i = 1; i <= n; ++i) {
    StepRec& s = tune.Steps[static_cast<size_t>(i)];
    s.On = r.Next();
    s.Pitch = r.Next();
    s.Duration = r.Next();
    s.Volume = r.Next();
  }
  // Kept apart from the beats, so the search for equal names below compares the stored texts
  // whatever loading does to a beat.
  std::vector<std::string> names(static_cast<size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    if (tune.Steps[static_cast<size_t>(i)].On != 1) continue;
    names[static_cast<size_t>(i)] = r.NextString();
    tune.Steps[static_cast<size_t>(i)].Beat.Name = names[static_cast<size_t>(i)];
  }
  for (int32_t i = 1; i <= n; ++i) {
    StepRec& s = tune.Steps[static_cast<size_t>(i)];
    if (s.On != 1) {
      s.Beat.Picture = Hosts::Get().BlankPic();
      continue;
    }
    int32_t first = 0;
    for (int32_t j = 1; j < i && first == 0; ++j)
      if (tune.Steps[static_cast<size_t>(j)].On == 1 &&
          names[static_cast<size_t>(j)] == names[static_cast<size_t>(i)])
        first = j;
    if (first != 0) {
      // A repeated name has no entry in the block, so nothing may be read here; taking a number
      // would shift everything that follows.
      s.Beat = tune.Steps[static_cast<size_t>(first)].Beat;
    } else if (r.Next() == 1) {
      s.Beat.Identity = r.NextString();
      s.Beat.Wave = r.NextWave();
      s.Beat.Loaded = true;
      s.Beat.Picture = r.NextPicture();
    } else {
      LoadBeat(s.Beat, names[static_cast<size_t>(i)]);
    }
  }
  if (r.Next() == 1) {
    tune.TuneWave = r.NextWave();
    tune.TuneWaveValid = true;
  } else {
    tune.TuneWaveValid = false;
  }
  // Has to come before ReadCache, which compares the cached time text with it.
  tune.Identity = FileTimeText(file);
  if (!tune.TuneWaveValid) ReadCache(tune, file);
}

// With ErrorTrapsOn set, the error is shown here and the call returns normally, so Load_Tune adds
// no second message; the tune keeps what was read up to that point. With it off, running out of
// memory is raised as a project error, like the other failures.
void ReadTuneV2(TuneRec& tune, const std::string& file, const std::string& givenPath,
                int32_t shortLoad) {
  try {
    ReadTuneBody(tune, file, givenPath, shortLoad);
  } catch (const qv::ProjectError& e) {
    if (!ErrorTrapsOn) throw;
    Show(e.Description(), "Error Loading Tune File");
  } catch (const std::bad_alloc&) {
    if (!ErrorTrapsOn) throw qv::ProjectError("Out of memory", 7);
    Show("Out of memory", "Error Loading Tune File");
  }
}

// Blank texts, no picture, no steps, the all-zero render, both flags false.
TuneRec EmptyTune() {
  TuneRec t;
  // Steps are counted from 1, so an empty tune still holds the placeholder at index 0.
  t.Steps.assign(1, StepRec{});
  return t;
}

}  // namespace

std::string TuneCacheFileName(const std::string& tuneFile) { return tuneFile + "Cache"; }

void TunOpnSavClass::Save_Tune(const std::string& file1) { WriteTuneFile(LoadedTune, file1); }

void TunOpnSavClass::Load_Tune(const std::string& file1, int32_t shortLoad) {
  try {
    const std::string file = ResolveFile(file1);
    if (file.empty()) {
      ResetTune(LoadedTune);
      return;
    }
    // A file without the key reads as "0" and so goes to the legacy reader.
    const float version =
        static_cast<float>(editor::core::LeadingNumber(SearchFileKey(file, "File Version", "0")).value);
    // Cleared before reading, so nothing of the previous tune remains if the reader stops early. A
    // version other than 2 or 0 leaves this empty tune.
    LoadedTune = EmptyTune();
    if (version == 2.0f)
      ReadTuneV2(LoadedTune, file, file1, shortLoad);
    else if (version == 0.0f)
      ReadTuneLegacy(LoadedTune, file1, shortLoad);
  } catch (const qv::ProjectError& e) {
    if (!ErrorTrapsOn) throw;
    Show(e.Description(), "Error Opening File");
  } catch (const std::bad_alloc&) {
    if (!ErrorTrapsOn) throw qv::ProjectError("Out of memory", 7);
    Show("Out of memory", "Error Opening File");
  }
}

}  // namespace composer::engine
