/*
 * Turns the older text-format tunes into tune records, one settings value at a time. Both entry
 * points fill in name, picture, creator and identity themselves and leave the steps to one shared
 * reader, which cuts each separated list into one item per step. Full tunes also load a beat for
 * each step; star tunes stop before that. Pictures come from the user folders held in the shared
 * engine state, so those must be set first.
 */
#include "composer/engine/LegacyTunes.h"

#include <vector>

#include "composer/engine/Beats.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Pictures.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WaveOps.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/PackedString.h"

namespace composer::engine {

namespace {

constexpr int32_t kFallbackSteps = 16;
constexpr int32_t kMostSteps = 256;

std::string Value(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& defaultValue) {
  // The default takes the same conversion as text found in the file.
  return editor::core::OutsideTextToUtf8(GetIniFileValue(section, key, defaultValue, file));
}

double Number(const std::string& text) { return editor::core::LeadingNumber(text).value; }
int32_t WholeNumber(const std::string& text) {
  return editor::core::ToInt32HalfEven(Number(text));
}

// Text split at Separator, cut or lengthened with empty items to N items.
std::vector<std::string> Items(const std::string& text, char separator, int32_t n) {
  // An example with n = 4: "5,,7" gives "5", "", "7" and "". Splitting stops at n items, so
  // surplus text is dropped, and callers may index 0 to n - 1 without a check.
  std::vector<std::string> items;
  size_t start = 0;
  while (static_cast<int32_t>(items.size()) < n) {
    const size_t end = text.find(separator, start);
    items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  items.resize(static_cast<size_t>(n));
  return items;
}

std::string Repeated(const std::string& item, char separator, int32_t n) {
  std::string text;
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0) text += separator;
    text += item;
  }
  return text;
}

// The steps of the "StepCycle" section (and with Instruments their beats) into Tune.
void ReadSteps(TuneRec& tune, const std::string& file, bool instruments) {
  int32_t n = WholeNumber(Value(file, "StepCycle", "NumberOfSteps", "0"));
  // A missing, zero or negative count becomes 16 steps. The upper limit keeps a count from the
  // file from deciding how much is allocated.
  if (n < 1) n = kFallbackSteps;
  if (n > kMostSteps) n = kMostSteps;
  tune.Steps.assign(static_cast<size_t>(n) + 1, StepRec{});
  tune.StepCount = n;
  // List items count from 0 and steps from 1, so item 0 belongs to Steps[1]; Steps[0] exists but
  // is never filled here.
  auto step = [&](int32_t i) -> StepRec& { return tune.Steps[static_cast<size_t>(i) + 1]; };

  const auto on = Items(Value(file, "StepCycle", "OnPos", "0"), ',', n);
  for (int32_t i = 0; i < n; ++i)
    if (Number(on[static_cast<size_t>(i)]) != 0) step(i).On = 1;
  const auto pitch = Items(Value(file, "StepCycle", "PitchShift", "0"), ',', n);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t v = WholeNumber(pitch[static_cast<size_t>(i)]);
    // A value outside the range is ignored, not clipped: 70 leaves the pitch a new StepRec starts
    // with.
    if (v >= -64 && v <= 64) step(i).Pitch = v;
  }
  // The default needs one "100" per step, since Items fills a short list with empty text and does
  // not repeat its last item.
  const std::string hundreds = Repeated("100", ',', n);
  const auto duration = Items(Value(file, "StepCycle", "Duration", hundreds), ',', n);
  for (int32_t i = 0; i < n; ++i) step(i).Duration = WholeNumber(duration[static_cast<size_t>(i)]);
  const auto volume = Items(Value(file, "StepCycle", "Volume", hundreds), ',', n);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t v = WholeNumber(volume[static_cast<size_t>(i)]);
    if (v >= 0 && v <= 1000) step(i).Volume = v;
  }
  if (!instruments) return;
  // Beats are separated by "|", unlike the other lists, which use commas.
  const auto beats = Items(Value(file, "StepCycle", "Instruments", Repeated("0", '|', n)), '|', n);
  for (int32_t i = 0; i < n; ++i) LoadBeat(step(i).Beat, beats[static_cast<size_t>(i)]);
}

}  // namespace

void ReadTuneLegacy(TuneRec& tune, const std::string& path, int32_t shortLoad) {
  tune.TuneWaveValid = false;
  const size_t slash = path.find_last_of('/');
  const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  // Six characters is the length of an ending such as ".QvTun": "Waltz.QvTun" gives "Waltz". A
  // file name of six characters or fewer gives an empty name.
  tune.Name = fileName.size() > 6 ? fileName.substr(0, fileName.size() - 6) : std::string();
  const std::string file = ResolveFile(path);
  tune.CreatedBy = Value(file, "General", "CreatedBy", "???");
  tune.Picture = LoadPictureOrBlank(UserFolders.Tunes + tune.Name + ".bmp");
  if (shortLoad != 0) {
    // Steps count from 1, so a tune without steps still holds element 0. Identity is not set on
    // this path.
    tune.StepCount = 0;
    tune.Steps.assign(1, StepRec{});
    return;
  }
  tune.Identity = FileTimeText(file);
  ReadSteps(tune, file, true);
}

void LoadStarFile(TuneRec& tune) {
  tune.TuneWaveValid = false;
  tune.TuneWave = NewWave();
  // The name becomes part of a path, so it is tested before the path is built. A refused name and
  // a file that does not resolve both end as empty text and share the fallback below.
  const std::string file =
      tune.Name.empty() || !IsSafeStoredName(tune.Name)
          ? std::string()
          : ResolveFile(UserFolders.Stars + tune.Name + ".QvSta");
  if (file.empty()) {
    tune.Picture = LoadPictureOrBlank("");
    tune.Identity.clear();
    tune.CreatedBy.clear();
    tune.StepCount = kFallbackSteps;
    // One element more than the step count, for the unused element 0.
    tune.Steps.assign(kFallbackSteps + 1, StepRec{});
    for (int32_t i = 1; i <= kFallbackSteps; ++i) {
      StepRec& s = tune.Steps[static_cast<size_t>(i)];
      s.Volume = 100;
      s.StepWave = NewWave();
    }
    return;
  }
  tune.Picture = LoadPictureOrBlank(UserFolders.Stars + tune.Name + ".bmp");
  tune.Identity = FileTimeText(file);
  tune.CreatedBy = Value(file, "General", "CreatedBy", "???");
  ReadSteps(tune, file, false);
}

}  // namespace composer::engine
