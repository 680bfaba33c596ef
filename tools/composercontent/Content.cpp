/*
 * Builds the composer's content folders from four text sources, using the composer engine itself
 * to write and read back tunes and songs. MakeContent runs the stages in a fixed order, because
 * tunes load the beats and star pictures already written, the song loads the finished tunes, and
 * the tutorial draws with both kinds of picture. Each folder gets its fixed file time before a
 * later stage reads it. The stages share the engine's globals, chiefly LoadedTune, OpenSong,
 * EmbedBeats and the folder settings. A fault travels as an exception, thrown by Check or by the
 * message presenter installed for the run.
 */
#include "Content.h"

#include <sys/stat.h>
#include <utime.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "ContentPictures.h"
#include "ContentScript.h"
#include "Narration.h"
#include "Synth.h"
#include "Tutorial.h"
#include "Verify.h"
#include "composer/engine/Beats.h"
#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Pictures.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"
#include "composer/engine/WavFile.h"
#include "composer/engine/WaveOps.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"

namespace composercontent {
namespace {

namespace fs = std::filesystem;
using namespace composer::engine;

constexpr const char* kCreator = "Quilvatone Pimb";

// The clock the engine's file headers read: always the installed files' time.
class FixedClock : public platform::ui::Clock {
 public:
  // Noon, 43200 seconds, in agreement with LocalNow below and with the time SetFixedTime puts on
  // files.
  double SecondsSinceMidnight() override { return 12 * 3600.0; }
  platform::ui::LocalDateTime LocalNow() override { return {2010, 12, 1, 12, 0, 0}; }
  int64_t MonotonicMs() override { return 0; }
  // Returns at once. MonotonicMs stands still, so a loop that waits for it to advance would never
  // end under this clock.
  void Wait(int) override {}
};

// Any message the engine would show is a fault of the content: it stops the build.
class FailingMessages : public platform::ui::MessagePresenter {
 public:
  platform::ui::MsgAnswer Show(const std::string& text, const std::string& title, platform::ui::MsgButtons,
                               platform::ui::MsgIcon) override {
    // Throwing means no answer is ever returned to the engine, so it cannot carry on as if a user
    // had pressed a button.
    throw std::runtime_error("the engine reports \"" + title + ": " + text + "\"");
  }
};

// The text in what is built on every call, whether the check passes or not, so it must not use a
// value that ok has yet to establish.
void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// Beats ------------------------------------------------------------------------------------

void WriteBeats(const ContentFolders& f) {
  for (const BeatSpec& b : Beats()) {
    Check(b.seconds > 0 && b.seconds <= 5, "beat " + b.name + " must last at most 5 seconds");
    const std::string wav = f.Beats + b.name + ".wav", bmp = f.Beats + b.name + ".bmp";
    Check(SaveWaveFile(Synthesize(b), wav), "cannot write " + wav);
    Check(SaveBmp(BeatPicture(b.picture), bmp), "cannot write " + bmp);
  }
}

// The comparison is exact, case included, so a script must spell a beat as its BeatSpec does.
bool IsBeat(const std::string& name) {
  const auto& beats = Beats();
  return std::any_of(beats.begin(), beats.end(), [&](const BeatSpec& b) { return b.name == name; });
}

// Stars ------------------------------------------------------------------------------------

std::map<std::string, QImage> WriteStarPictures(const ContentFolders& f) {
  // The pictures are also kept in memory by name, for the star tunes and for the tutorial's
  // scenes.
  std::map<std::string, QImage> pictures;
  for (const auto& star : StarPictures()) {
    Check(SaveBmp(star.picture, f.Stars + star.name + ".bmp"), "cannot write star picture " + star.name);
    pictures[star.name] = star.picture;
  }
  return pictures;
}

// The separator goes before each value but the first: 1, 0, 1 gives "1,0,1", and an empty list
// gives empty text.
std::string Joined(const std::vector<int>& values, char separator) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) text += (i ? std::string(1, separator) : "") + std::to_string(values[i]);
  return text;
}

// A star tune in its settings-text form, with its picture beside it.
void WriteStarTune(const TuneText& t, const ContentFolders& f, const std::map<std::string, QImage>& pictures) {
  const auto pic = pictures.find(t.picture);
  // Must come before the picture is saved below, where pic is dereferenced.
  Check(pic != pictures.end(), "star tune " + t.name + " names the picture " + t.picture + ", which is not made");
  Check(t.steps >= 1 && t.steps <= 64, "star tune " + t.name + " has " + std::to_string(t.steps) + " steps");
  // Every list has one entry per step, silent steps included, with pitch 0 and volume and duration
  // 100 unless set below. Four steps with only step 3 on at pitch 2 give OnPos=0,0,1,0 and
  // PitchShift=0,0,2,0.
  std::vector<int> on(static_cast<size_t>(t.steps), 0), pitch(on), volume(on.size(), 100), duration(on.size(), 100);
  for (const StepText& s : t.on) {
    // Steps count from 1 in the script and from 0 in these lists, so s.step must lie in 1 to
    // t.steps.
    const size_t i = static_cast<size_t>(s.step - 1);
    on[i] = 1;
    pitch[i] = s.pitch;
    volume[i] = s.volume;
    duration[i] = s.duration;
  }
  // Binary mode keeps the \r\n line ends as written on every platform.
  std::ofstream out(f.Stars + t.name + ".QvSta", std::ios::binary);
  out << "[General]\r\nCreatedBy=" << kCreator << "\r\n[StepCycle]\r\nNumberOfSteps=" << t.steps << "\r\nOnPos="
      << Joined(on, ',') << "\r\nPitchShift=" << Joined(pitch, ',') << "\r\nDuration=" << Joined(duration, ',')
      << "\r\nVolume=" << Joined(volume, ',') << "\r\n";
  Check(out.good(), "cannot write star tune " + t.name);
  Check(SaveBmp(pic->second, f.Stars + t.name + ".bmp"), "cannot write the picture of star tune " + t.name);
}

// Tunes ------------------------------------------------------------------------------------

void WriteTune(const TuneText& t, const ContentFolders& f) {
  const std::string what = "tune " + t.name;
  Check(t.steps == 8 || t.steps == 16 || t.steps == 32, what + " has " + std::to_string(t.steps) + " steps, not 8, 16 or 32");
  // Checked on disk first, so that a misspelt name stops the build and does not end as a blank
  // picture.
  Check(FileExists(f.Stars + t.picture + ".bmp"), what + " names the picture " + t.picture + ", which is not made");
  TuneRec tune;
  tune.Name = t.name;
  tune.CreatedBy = kCreator;
  tune.Picture = LoadPictureOrBlank(f.Stars + t.picture + ".bmp");
  tune.StepCount = t.steps;
  // One element more than the steps, because they count from 1; element 0 stays unused.
  tune.Steps.assign(static_cast<size_t>(t.steps) + 1, StepRec{});
  for (int i = 1; i <= t.steps; ++i) {
    StepRec& s = tune.Steps[static_cast<size_t>(i)];
    // Silent steps are filled in too, so the saved tune has a level, a wave and a beat for every
    // step.
    s.Volume = s.Duration = 100;
    s.StepWave = NewWave();
    s.Beat = BlankBeat();
  }
  for (const StepText& st : t.on) {
    Check(IsBeat(st.beat), what + " names the beat \"" + st.beat + "\", which is not made");
    Check(st.pitch >= -12 && st.pitch <= 11, what + ": step " + std::to_string(st.step) + " has pitch outside -12..11");
    Check(st.volume >= 0 && st.volume <= 200 && st.duration >= 0 && st.duration <= 200,
          what + ": step " + std::to_string(st.step) + " has volume or duration outside 0..200");
    StepRec& s = tune.Steps[static_cast<size_t>(st.step)];
    s.On = 1;
    s.Pitch = st.pitch;
    s.Volume = st.volume;
    s.Duration = st.duration;
    // Reads the beat files written and stamped earlier; the beat's identity is its file's time, so
    // an unstamped file would make the tune differ from run to run.
    LoadBeat(s.Beat, st.beat);
  }
  Check(!t.on.empty(), what + " has no sounding step");
  // Save_Tune is given only a path and takes the tune from the global LoadedTune.
  LoadedTune = tune;
  TunOpnSavClass().Save_Tune(f.Tunes + t.name + ".QvTun");
}

void WriteTuneOrder(const std::vector<TuneText>& tunes, const ContentFolders& f) {
  std::ofstream out(f.Tunes + "QvTunes.ini", std::ios::binary);
  out << "[SortOrder]\r\n";
  // Positions follow the order of the script and start at 1.
  for (size_t i = 0; i < tunes.size(); ++i) out << tunes[i].name << "=" << i + 1 << "\r\n";
  Check(out.good(), "cannot write QvTunes.ini");
}

// The sample song ----------------------------------------------------------------------------

void WriteSong(const SongText& text, const std::vector<TuneText>& tunes, const ContentFolders& f) {
  OpenSong = SongRec{};
  OpenSong.Title = text.title;
  OpenSong.CreatedBy = text.creator;
  OpenSong.SlotsPerTrack = 1280;
  OpenSong.Tempo = text.tempo;
  // Tracks and beats also count from 1. The lists start with a placeholder at element 0, which
  // TrackCount leaves out.
  OpenSong.Tracks.assign(1, TrackRec{});
  OpenSong.Beats.assign(1, BeatRec{});
  for (const auto& tr : text.tracks) {
    const bool made = std::any_of(tunes.begin(), tunes.end(), [&](const TuneText& t) { return t.name == tr.tune; });
    Check(made, "song " + text.title + " has a track of the tune \"" + tr.tune + "\", which is not made");
    // The tune is read back from its saved file, so the track holds what the engine loads and not
    // the script's text. The reset keeps anything from the previous track's tune out of it.
    LoadedTune = TuneRec{};
    TunOpnSavClass().Load_Tune(f.Tunes + tr.tune + ".QvTun", 0);
    TrackRec track;
    track.Kind = TuneTrack;
    track.Tune = LoadedTune;
    // 1280 slots and the unused element 0.
    track.Slots.assign(1281, SlotNeverPainted);
    for (const auto& [first, last] : tr.runs) {
      Check(first >= 1 && first <= last && last <= 1280, "song " + text.title + ": a run of " + tr.tune + " lies outside 1..1280");
      // Both ends of a run are painted, so a run from 1 to 4 paints four slots. Runs that overlap
      // just paint a slot twice.
      for (int s = first; s <= last; ++s) track.Slots[static_cast<size_t>(s)] = SlotPainted;
    }
    MergeTuneBeats(OpenSong, track.Tune);
    OpenSong.Tracks.push_back(track);
    ++OpenSong.TrackCount;
  }
  // Tunes are saved with this setting off, so the song switches it on for its own save only and
  // then puts the earlier value back.
  const bool embed = EmbedBeats;
  EmbedBeats = true;  // the song plays even when the user's Beats folder lacks its beats
  OpenSaveClass().Save_Song(f.Songs + text.title + ".QvSng");
  EmbedBeats = embed;
}

// The tutorial ------------------------------------------------------------------------------

void WriteTutorial(const std::vector<TopicText>& topics, const std::string& folder, const SceneArt& art,
                   const std::string& work) {
  std::ofstream ini(folder + "QvDemoImages.ini", std::ios::binary);
  ini << "[Section]\r\nSectionCount=" << topics.size() << "\r\n";
  for (size_t n = 0; n < topics.size(); ++n) {
    const TopicText& topic = topics[n];
    // The ini keys join topic and picture numbers without a separator, so a picture number must
    // stay one digit: picture 11 of topic 1 and picture 1 of topic 11 would both be "Image111".
    Check(!topic.pictures.empty() && topic.pictures.size() <= 9, "tutorial topic " + topic.title + " needs 1 to 9 pictures");
    ini << "Section" << n + 1 << "=" << topic.title << "\r\n";
    ini << "ImageCount" << n + 1 << "=" << topic.pictures.size() << "\r\n";
    for (size_t m = 0; m < topic.pictures.size(); ++m) {
      const TutorialPicture& pic = topic.pictures[m];
      Check(pic.action == "click" || pic.action == "drag", "tutorial picture " + pic.base + ": action is click or drag");
      Check(pic.seconds >= 0 && pic.seconds <= 65.535, "tutorial picture " + pic.base + ": seconds lie in 0..65.535");
      Check(!pic.narration.empty(), "tutorial picture " + pic.base + " has no narration");
      // The script names a target, and drawing the scene yields its rectangle. The coordinates in
      // the ini therefore follow the picture when a scene changes.
      const TutorialFrame frame = DrawTutorialFrame(pic.scene, pic.target, art);
      Check(SaveBmp(frame.picture, folder + pic.base + ".bmp"), "cannot write tutorial picture " + pic.base);
      WriteNarration(pic.narration, folder + pic.base + ".wav", work);
      char seconds[32];
      // %g drops trailing zeros, so 2.50 is written as 2.5 and 3.0 as 3, while its six significant
      // digits keep 65.535 whole.
      std::snprintf(seconds, sizeof seconds, "%g", pic.seconds);
      ini << "Image" << n + 1 << m + 1 << "=" << pic.base << ".bmp," << frame.target.x() << "," << frame.target.y()
          << "," << frame.target.width() << "," << frame.target.height() << "," << pic.action << "," << seconds << "\r\n";
    }
  }
  Check(ini.good(), "cannot write QvDemoImages.ini");
}

SceneArt MakeSceneArt(const std::vector<TuneText>& tunes, const std::map<std::string, QImage>& stars) {
  SceneArt art;
  // at throws when a tune names a picture that is not among the star pictures.
  for (const TuneText& t : tunes) art.tunePictures[t.name] = stars.at(t.picture);
  for (const BeatSpec& b : Beats()) art.beatPictures[b.name] = BeatPicture(b.picture);
  return art;
}

}  // namespace

// The time is set as local time, so the file reads as noon in whatever zone the build runs, though
// the absolute time differs between zones. Months count from 0, so 11 is December, and tm_isdst of
// -1 lets mktime work out daylight saving.
void SetFixedTime(const std::string& path) {
  std::tm local{};
  local.tm_year = 2010 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 1;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  const time_t when = std::mktime(&local);
  utimbuf times{when, when};
  Check(::utime(path.c_str(), &times) == 0, "cannot set the time of " + path);
}

void MakeContent(const std::string& resources, const std::string& outRoot) {
  const std::string out = fs::absolute(outRoot).lexically_normal().string();
  const std::string work = out + ".work";
  // Whatever stood at the output path is deleted with all its contents, so outRoot must be a
  // folder that belongs to this tool alone. Remains of an earlier run that stopped midway go as
  // well.
  fs::remove_all(out);
  fs::remove_all(work);
  fs::create_directories(work);

  // Install hands back the presenter, clock or host that was there before; all three are kept and
  // put back at the end in reverse order.
  auto savedClock = platform::ui::Clocks::Install(std::make_unique<FixedClock>());
  auto savedMessages = platform::ui::Messages::Install(std::make_unique<FailingMessages>());
  auto savedHost = Hosts::Install(std::make_unique<HeadlessComposerHost>());
  ErrorTrapsOn = false;  // a failure raises, and the build stops with it
  // The engine's program and temporary folders both point at the work folder, so what it writes
  // there disappears with that folder and stays out of the content.
  ProgramFolder = work;
  TempFolder = work;
  EmbedBeats = false;  // tunes keep their beats by name
  const ContentFolders f = MakeContentFolders(out);
  UserFolders = InstallFolders = f;
  const std::string demo = out + "/DemoImages/";
  for (const auto& d : {f.Beats, f.Tunes, f.Stars, f.Songs, demo}) fs::create_directories(d);

  // All four sources are read before the first beat is made, so a fault the readers find stops the
  // build before the slow stages.
  const auto tunes = ReadTunes(resources + "/tunes.txt", "tune");
  const auto stars = ReadTunes(resources + "/stars.txt", "star");
  const SongText song = ReadSong(resources + "/tolvi.txt");
  const auto topics = ReadTutorial(resources + "/tutorial.txt");

  // Files read back by the engine carry the fixed time first: beat and tune identities are the
  // files' times.
  auto stampFolder = [](const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
    for (const auto& p : files) SetFixedTime(p.string());
  };
  WriteBeats(f);
  stampFolder(f.Beats);
  const auto starPictures = WriteStarPictures(f);
  for (const TuneText& t : stars) WriteStarTune(t, f, starPictures);
  stampFolder(f.Stars);
  for (const TuneText& t : tunes) WriteTune(t, f);
  WriteTuneOrder(tunes, f);
  stampFolder(f.Tunes);
  WriteSong(song, tunes, f);
  stampFolder(f.Songs);
  WriteTutorial(topics, demo, MakeSceneArt(tunes, starPictures), work);
  stampFolder(demo);
  // Folders come last, because creating a file in a folder changes the folder's own time.
  for (const auto& d : {f.Beats, f.Tunes, f.Stars, f.Songs, demo, out + "/"}) SetFixedTime(d);

  // Runs while the failing message presenter is still installed, so a message the engine shows
  // during the check stops the build too.
  VerifyContent(out);
  // Leaves no song or tune of this run in the engine's globals for later code in the same process.
  OpenSong = SongRec{};
  LoadedTune = TuneRec{};
  fs::remove_all(work);
  Hosts::Install(std::move(savedHost));
  platform::ui::Messages::Install(std::move(savedMessages));
  platform::ui::Clocks::Install(std::move(savedClock));
}

void WriteStamp(const std::string& path) {
  // Opening truncates an existing file, so its modification time moves to the present although the
  // text is the same each time.
  std::ofstream out(path, std::ios::binary);
  out << "composer content made\n";
  Check(out.good(), "cannot write " + path);
}

}  // namespace composercontent
