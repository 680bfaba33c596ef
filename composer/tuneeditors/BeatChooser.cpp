/*
 * Builds the chooser's list from a folder's sound and picture files, with the order and the
 * originals kept in an ini file beside them. LoadBeatFiles drives most of the free functions: it
 * records originals, pairs names, sorts them by stored position, settles the selection and fills
 * BeatList, leaving the sounds to LoadBeatWave. BeatList and BeatIsOriginal run in parallel from
 * index 1 and must change together. Move works in memory only, so a new order lasts only once
 * SaveBeatOrder is given the result of Names.
 */
#include "composer/tuneeditors/BeatChooser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "composer/engine/Pictures.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"

namespace composer::tuneeditors {

namespace eng = composer::engine;

namespace {

// The byte comparison settles names that differ only in case ("A.wav" before "a.wav"), so the
// order doesn't depend on how the directory happens to list them.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const std::string x = LowerAscii(a), y = LowerAscii(b);
  return x != y ? x < y : a < b;
}

// Cuts four characters whatever they are, which fits ".wav" and ".bmp" only.
std::string BaseName(const std::string& file) { return file.size() >= 4 ? file.substr(0, file.size() - 4) : file; }

}  // namespace

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

std::vector<std::string> ListFolderFiles(const std::string& folder, const std::string& extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  const std::string ext = LowerAscii(extension);
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing; the loop ends at the
  // first error with what it has found.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || name.size() < ext.size() ||
        LowerAscii(name.substr(name.size() - ext.size())) != ext)
      continue;
    std::error_code typeError;
    if (it->is_regular_file(typeError)) files.push_back(name);
  }
  std::sort(files.begin(), files.end(), LessIgnoringCase);
  return files;
}

int64_t PositionValue(const std::string& value) {
  // The leading number: blanks, a sign, digits with one point, an exponent.
  size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  const size_t start = i;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
  size_t digits = 0;
  while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i]))) ++i, ++digits;
  if (i < value.size() && value[i] == '.') {
    ++i;
    while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i]))) ++i, ++digits;
  }
  // A lone sign or point counts as no number.
  if (digits == 0) return 0;
  if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
    // The exponent is taken only when a digit follows: "2e" reads as 2, "2e+1" as 20.
    size_t j = i + 1;
    if (j < value.size() && (value[j] == '+' || value[j] == '-')) ++j;
    if (j < value.size() && std::isdigit(static_cast<unsigned char>(value[j]))) {
      while (j < value.size() && std::isdigit(static_cast<unsigned char>(value[j]))) ++j;
      i = j;
    }
  }
  const double v = std::strtod(value.substr(start, i - start).c_str(), nullptr);
  // A number too large for a double, such as "1e999", becomes infinite and gives 0.
  if (!std::isfinite(v)) return 0;
  // The clamp keeps the cast within int64_t; 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int64_t>(std::nearbyint(std::clamp(v, -9e15, 9e15)));  // halves to even
}

// Positions needs at least as many entries as Names. It is a copy, exchanged in step with Names:
// 3, 1, 2 becomes 1, 2, 3 in the first pass, and a second pass without exchanges ends the loop.
void SortByPositions(std::vector<std::string>& names, std::vector<int64_t> positions) {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (size_t i = 0; i + 1 < names.size(); ++i)
      if (positions[i + 1] < positions[i]) {
        std::swap(positions[i], positions[i + 1]);
        std::swap(names[i], names[i + 1]);
        swapped = true;
      }
  }
}

// With 30 entries in 12 columns, down takes 18 to 30 but is refused from 19, as 31 doesn't exist.
// Left and right cross row ends, so left from 13 gives 12. A selection of 0 fits no case.
std::optional<int32_t> MoveTarget(int32_t item, int32_t s, int32_t n, int32_t columns) {
  switch (item) {
    case 0: if (s > columns && s <= n) return s - columns; break;
    case 1: if (s >= 1 && s <= n - columns) return s + columns; break;
    case 2: if (s >= 2 && s <= n) return s - 1; break;
    case 3: if (s >= 1 && s < n) return s + 1; break;
    default: break;
  }
  return std::nullopt;
}

std::string BeatOrderFile(const std::string& folder) { return folder + "QvBeats.ini"; }

std::vector<std::string> PairBeatNames(const std::vector<std::string>& soundFiles,
                                       const std::vector<std::string>& pictureFiles) {
  std::vector<std::string> pictures;
  for (const auto& p : pictureFiles) pictures.push_back(LowerAscii(BaseName(p)));
  std::vector<std::string> names;
  for (const auto& s : soundFiles) {
    const std::string name = LowerAscii(BaseName(s));
    // Only the picture side is searched, so two sound files differing just in case give the same
    // name twice.
    if (std::find(pictures.begin(), pictures.end(), name) != pictures.end()) names.push_back(name);
  }
  return names;
}

void RecordOriginalBeats(const std::string& folder) {
  const std::string ini = BeatOrderFile(folder);
  // Once the flag is set, sounds added later are not recorded as originals.
  if (PositionValue(eng::GetIniFileValue("General", "Protected", "0", ini)) == 1) return;
  const auto sounds = ListFolderFiles(folder, ".wav");
  eng::SetIniFileValue("General", "ProtectedNos", std::to_string(sounds.size()), ini);
  for (size_t n = 0; n < sounds.size(); ++n)
    eng::SetIniFileValue("Protected", "File" + std::to_string(n + 1), BaseName(sounds[n]), ini);
  // Written last, so that a run cut short before this point is done again at the next load.
  eng::SetIniFileValue("General", "Protected", "1", ini);
}

// Names must already be lower-case, as PairBeatNames makes them, because only the recorded side is
// lowered here.
std::vector<bool> MarkOriginalBeats(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<bool> original(names.size(), false);
  const std::string ini = BeatOrderFile(folder);
  const int64_t count = std::min<int64_t>(PositionValue(eng::GetIniFileValue("General", "ProtectedNos", "0", ini)), 1000);
  for (int64_t n = 1; n <= count; ++n) {
    const std::string file = LowerAscii(eng::GetIniFileValue("Protected", "File" + std::to_string(n), "", ini));
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == file) original[i] = true;
  }
  return original;
}

void SaveBeatOrder(const std::string& folder, const std::vector<std::string>& names) {
  const std::string ini = BeatOrderFile(folder);
  for (size_t i = 0; i < names.size(); ++i) eng::SetIniFileValue("SortOrder", names[i], std::to_string(i + 1), ini);
}

// Entry 14 with row 1 at the top is column 2, row 2, so its cell starts at (45, 45). Rows scrolled
// off above get a negative top.
GridCell BeatCell(int32_t j, int32_t firstShownRow) {
  const int32_t c = (j - 1) % kBeatColumns + 1, r = (j - 1) / kBeatColumns + 1;
  return {40 * c - 35, 40 * (r - firstShownRow) + 5};
}

// For 100 entries in 12 columns and 200 pixels there are 9 rows, 5 of them visible; the maximum is
// 9 - 4 = 5, which shows rows 5 to 9.
ScrollRange GridScrollRange(int32_t count, int32_t columns, int32_t height) {
  const int32_t rows = (count + columns - 1) / columns;
  const int32_t m = rows - (height / 40 - 1);
  return m >= 1 ? ScrollRange{true, m} : ScrollRange{false, 1};
}

std::string BeatDurationText(int32_t count, int32_t rate) {
  const float d = rate > 0 ? static_cast<float>(count) / static_cast<float>(rate) : 0.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f Sec", static_cast<double>(d));
  return text;
}

std::string ShortSeconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(seconds));
  return text;
}

// The number goes before the original title each time, so prefixes don't pile up. Nothing is
// created here: the name stays free only until some file takes it.
std::string NewBeatFileName(const std::string& folder, const std::string& title) {
  std::string name = title;
  for (long n = 1; eng::FileExists(folder + name); ++n) name = "New" + std::to_string(n) + title;
  return name;
}

void BeatChooser::LoadBeatFiles(const std::string& folder) {
  RecordOriginalBeats(folder);
  std::vector<std::string> names = PairBeatNames(ListFolderFiles(folder, ".wav"), ListFolderFiles(folder, ".bmp"));
  const int32_t count = static_cast<int32_t>(names.size());
  if (count > 0) {
    std::vector<int64_t> positions;
    const std::string ini = BeatOrderFile(folder);
    // Names without a stored position get 1000000 and follow those with smaller ones, still
    // alphabetical because the sort keeps ties in order.
    for (const auto& n : names) positions.push_back(PositionValue(eng::GetIniFileValue("SortOrder", n, "1000000", ini)));
    SortByPositions(names, positions);
  }
  // A selection still in range is kept by number, even if another beat now stands there. Otherwise
  // the wanted name is looked up, then the first beat is taken; 0 remains only for an empty list.
  if (SelectedBeat < 1 || SelectedBeat > count) {
    const std::string wanted = LowerAscii(SelectedBeat == -1 ? NameAfterLoad : CurInstrName);
    SelectedBeat = 0;
    for (int32_t i = 0; i < count && SelectedBeat == 0; ++i)
      if (names[size_t(i)] == wanted) SelectedBeat = i + 1;
    if (SelectedBeat == 0 && count > 0) SelectedBeat = 1;
  }
  BeatCount = count;
  BeatList.assign(size_t(count) + 1, eng::BeatRec{});
  for (int32_t i = 1; i <= count; ++i) {
    eng::BeatRec& beat = BeatList[size_t(i)];
    beat.Name = names[size_t(i - 1)];
    beat.Picture = eng::LoadPictureOrBlank(folder + beat.Name + ".bmp");
    beat.Wave = eng::WaveRec{};
    beat.Loaded = false;
  }
  // Marked from the sorted names, so the flags line up with BeatList once the unused entry 0 is
  // put in front.
  const std::vector<bool> original = MarkOriginalBeats(folder, names);
  BeatIsOriginal.assign(1, false);
  BeatIsOriginal.insert(BeatIsOriginal.end(), original.begin(), original.end());
  FirstShownRow = 1;
}

void BeatChooser::LoadBeatWave(int32_t i, const std::string& folder) {
  if (i < 1 || i > BeatCount) return;
  eng::BeatRec& beat = BeatList[size_t(i)];
  if (beat.Loaded) return;
  beat.Loaded = true;  // read at most once per list load, also when it fails
  beat.Wave = eng::LoadWaveFile(folder + beat.Name + ".wav");
  eng::WaveRec& w = beat.Wave;
  // At 44100 Hz a sound of 200000 samples is cut to 132300, and its channel vectors to one entry
  // more. A rate of 0 leaves the sound as read.
  if (w.Rate > 0 && w.Count > 3 * w.Rate) {
    w.Count = 3 * w.Rate;
    w.Left.resize(size_t(w.Count) + 1);
    if (w.Channels == 2) w.Right.resize(size_t(w.Count) + 1);
  }
}

bool BeatChooser::Move(int32_t item) {
  const auto target = MoveTarget(item, SelectedBeat, BeatCount, kBeatColumns);
  if (!target) return false;
  std::swap(BeatList[size_t(SelectedBeat)], BeatList[size_t(*target)]);
  // Exchanged by hand because std::swap can't bind to the temporary references that vector<bool>
  // returns.
  const bool a = BeatIsOriginal[size_t(SelectedBeat)];
  BeatIsOriginal[size_t(SelectedBeat)] = BeatIsOriginal[size_t(*target)];
  BeatIsOriginal[size_t(*target)] = a;
  SelectedBeat = *target;
  return true;
}

// Edges count as hits: cell 1 covers 5 to 37 and cell 2 starts at 45, so the gap between them
// gives 0.
int32_t BeatChooser::HitTest(double x, double y) const {
  for (int32_t i = 1; i <= BeatCount; ++i) {
    const GridCell c = BeatCell(i, FirstShownRow);
    if (c.left <= x && x <= c.left + 32 && c.top <= y && y <= c.top + 32) return i;
  }
  return 0;
}

std::vector<std::string> BeatChooser::Names() const {
  std::vector<std::string> names;
  for (int32_t i = 1; i <= BeatCount; ++i) names.push_back(BeatList[size_t(i)].Name);
  return names;
}

}  // namespace composer::tuneeditors
