/*
 * Reads the installed beats, stars, tunes, sample song and tutorial back and compares them with
 * fixed rules for count, size and format. VerifyContent runs one check per folder; the checks load
 * what they find through the engine or the image decoder and hand each rule to Check. A broken
 * rule throws, so the checks after it do not run. Tunes and the song are loaded into the engine's
 * shared LoadedTune and OpenSong, so a run replaces whatever those held.
 */
#include "Verify.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "composer/engine/Globals.h"
#include "composer/engine/LegacyTunes.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"
#include "composer/engine/WavFile.h"
#include "editor/core/base/Numbers.h"
#include "platform/image/Image.h"
#include "platform/ini/Ini.h"

namespace composercontent {
namespace {

namespace fs = std::filesystem;
using namespace composer::engine;

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// Extension includes its dot and is compared exactly, so ".BMP" is not found under ".bmp".
// Subfolders are not entered, and a missing folder makes directory_iterator throw.
std::vector<fs::path> FilesWith(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == extension) files.push_back(e.path());
  // Directory order is unspecified; sorting makes the same file fail first on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// A width of 0 skips the size test, height included.
void CheckPicture(const std::string& path, int width, int height) {
  const auto pixels = platform::image::Decode(path);
  Check(pixels.has_value(), path + " does not read as a picture");
  Check(width == 0 || (pixels->width == width && pixels->height == height),
        path + " is not " + std::to_string(width) + " × " + std::to_string(height));
}

void CheckWave(const WaveRec& w, const std::string& path, double mostSeconds) {
  Check(w.Count > 0, path + " holds no sound");
  Check(w.Bits == 8 || w.Bits == 16, path + " is not 8 or 16 bits");
  Check(w.Channels == 1 || w.Channels == 2, path + " is not mono or stereo");
  Check(w.Rate == 11025 || w.Rate == 22050 || w.Rate == 44100, path + " has an unusual rate");
  // At a Rate of 22050 and a limit of 5 seconds, Count may be at most 110250.
  Check(w.Count <= w.Rate * mostSeconds, path + " lasts longer than " + std::to_string(mostSeconds) + " s");
}

void VerifyBeats(const ContentFolders& f) {
  const auto wavs = FilesWith(f.Beats, ".wav");
  Check(wavs.size() >= 24 && wavs.size() <= 40, "the Beats folder needs 24 to 40 beats");
  // This fails when the file is present; the message states the rule.
  Check(!FileExists(f.Beats + "QvBeats.ini"), "no QvBeats.ini is installed");
  for (const auto& wav : wavs) {
    CheckWave(LoadWaveFile(wav.string()), wav.string(), 5);
    // replace_extension changes the path in place, so a copy is used and wav keeps its own name.
    fs::path bmp = wav;
    CheckPicture(bmp.replace_extension(".bmp").string(), 32, 32);
  }
}

void VerifyTunes(const ContentFolders& f) {
  const auto tunes = FilesWith(f.Tunes, ".QvTun");
  Check(tunes.size() >= 12, "the Tunes folder needs at least 12 tunes");
  for (const auto& path : tunes) {
    // Clearing the shared record first keeps fields of the previous tune from passing for this
    // one's.
    LoadedTune = TuneRec{};
    TunOpnSavClass().Load_Tune(path.string(), 0);
    const TuneRec& t = LoadedTune;
    // Only the first ten characters are compared, so more text may follow the name.
    Check(t.CreatedBy.substr(0, 10) == "Quilvatone", path.string() + " is not an original tune");
    Check(t.StepCount == 8 || t.StepCount == 16 || t.StepCount == 32, path.string() + " has an unusual step count");
    const std::string name = path.stem().string();
    // A tune without a key gets the default "", the same as an empty entry, and both fail.
    Check(platform::ini::GetString(f.Tunes + "QvTunes.ini", "SortOrder", name, "") != "",
          name + " has no place in QvTunes.ini");
    // Steps are numbered from 1, so the last index is StepCount itself and element 0 is not looked
    // at.
    for (int32_t i = 1; i <= t.StepCount; ++i) {
      const StepRec& s = t.Steps[static_cast<size_t>(i)];
      if (s.On != 1) continue;
      // A step that is on needs both the beat's .wav in the Beats folder and sound in the tune's
      // own record.
      Check(FileExists(f.Beats + s.Beat.Name + ".wav") && s.Beat.Wave.Count > 0,
            path.string() + " step " + std::to_string(i) + " plays a beat that is not installed");
    }
  }
}

void VerifyStars(const ContentFolders& f) {
  const auto pictures = FilesWith(f.Stars, ".bmp");
  Check(pictures.size() >= 16, "the Stars folder needs at least 16 pictures");
  for (const auto& p : pictures) CheckPicture(p.string(), 32, 32);
  for (const auto& p : FilesWith(f.Stars, ".QvSta")) {
    TuneRec star;
    // LoadStarFile gets just the record, so the Name set here tells it which star to read.
    star.Name = p.stem().string();
    LoadStarFile(star);
    Check(star.StepCount > 0 && star.CreatedBy.substr(0, 10) == "Quilvatone", p.string() + " does not read back");
  }
}

void VerifySongs(const ContentFolders& f) {
  const std::string path = f.Songs + "Tolvi.QvSng";
  OpenSaveClass().Load_Song(path);
  Check(OpenSong.TrackCount >= 3, path + " needs at least 3 tracks");
  for (int32_t b = 1; b <= OpenSong.BeatCount; ++b)
    Check(!OpenSong.Beats[static_cast<size_t>(b)].Name.empty(), path + " holds a song beat without a name");
  for (int32_t t = 1; t <= OpenSong.TrackCount; ++t) {
    const TuneRec& tune = OpenSong.Tracks[static_cast<size_t>(t)].Tune;
    // One step that is on is enough; a tune with no steps leaves this false and fails.
    bool sounds = false;
    for (int32_t i = 1; i <= tune.StepCount; ++i) sounds = sounds || tune.Steps[static_cast<size_t>(i)].On == 1;
    Check(!tune.Name.empty() && sounds, path + ": track " + std::to_string(t) + " has no tune that sounds");
  }
}

// Folder must end in a separator, because file names are appended to it directly.
void VerifyTutorial(const std::string& folder) {
  const std::string ini = folder + "QvDemoImages.ini";
  // A missing key reads as "0": a missing count then fails its range check, and a missing picture
  // line yields one field and fails the seven-field check.
  auto value = [&](const std::string& key) { return platform::ini::GetString(ini, "Section", key, "0"); };
  const int topics = std::stoi(value("SectionCount"));
  Check(topics == 4, ini + " needs 4 topics");
  for (int n = 1; n <= topics; ++n) {
    const int count = std::stoi(value("ImageCount" + std::to_string(n)));
    Check(count >= 3 && count <= 9, ini + ": topic " + std::to_string(n) + " needs 3 to 9 pictures");
    for (int m = 1; m <= count; ++m) {
      // Topic 2, picture 3 is the key Image23. Both numbers have one digit, since the checks above
      // allow 4 topics and at most 9 pictures, so no two pictures share a key.
      const std::string line = value("Image" + std::to_string(n) + std::to_string(m));
      std::vector<std::string> fields;
      size_t start = 0;
      for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
      // The loop stores the text before each comma and this adds the rest, so six commas give
      // seven fields, empty ones included.
      fields.push_back(line.substr(start));
      Check(fields.size() == 7, ini + ": " + line + " needs 7 fields");
      const auto pixels = platform::image::Decode(folder + fields[0]);
      Check(pixels.has_value(), folder + fields[0] + " does not read as a picture");
      const int x = std::stoi(fields[1]), y = std::stoi(fields[2]), w = std::stoi(fields[3]), h = std::stoi(fields[4]);
      // The target may touch the right and lower edges: x 600 with w 40 fits a picture 640 wide.
      Check(x >= 0 && y >= 0 && w > 2 && h > 2 && x + w <= pixels->width && y + h <= pixels->height,
            ini + ": the target of " + fields[0] + " lies outside its picture");
      // Swapping the last four characters relies on a three-letter extension: "a.png" becomes
      // "a.wav".
      std::string narration = fields[0];
      narration.replace(narration.size() - 4, 4, ".wav");
      CheckWave(LoadWaveFile(folder + narration), folder + narration, 60);
    }
  }
}

}  // namespace

void VerifyContent(const std::string& out) {
  const ContentFolders f = MakeContentFolders(out);
  VerifyBeats(f);
  VerifyStars(f);
  VerifyTunes(f);
  VerifySongs(f);
  VerifyTutorial(out + "/DemoImages/");
}

}  // namespace composercontent
