#pragma once
#include <string>
#include <utility>
#include <vector>

// The source texts of the composer's content (resources/composer/): the tune tables, the star
// tunes, the sample song and the tutorial script with its narration. Lines starting with "#" and
// blank lines are skipped; fields are separated by "|". A malformed line throws
// std::runtime_error naming the file and the line.
namespace composercontent {

struct StepText {
  int step = 0;        // 1-based
  std::string beat;    // tunes only
  int pitch = 0;       // semitones
  int volume = 100;    // percent
  int duration = 100;  // percent
};

struct TuneText {
  std::string name;
  std::string picture;  // a picture of the Stars folder, by name
  int steps = 16;
  std::vector<StepText> on;  // the sounding steps
};

struct SongText {
  std::string title, creator;
  int tempo = 320;
  struct Track {
    std::string tune;
    std::vector<std::pair<int, int>> runs;  // painted slots, first..last
  };
  std::vector<Track> tracks;
};

struct TutorialPicture {
  std::string base;     // file name without ".bmp"
  std::string scene;    // which window is drawn ("song", "tunes", …)
  std::string target;   // the element the child is to click or drag on
  std::string action;   // "click" or "drag"
  double seconds = 0;   // after which the tutorial goes on by itself
  std::string narration;
};

struct TopicText {
  std::string title;
  std::vector<TutorialPicture> pictures;
};

// Reads "tune" blocks (kind "tune") or "star" blocks (kind "star", steps without beats).
std::vector<TuneText> ReadTunes(const std::string& path, const std::string& kind);
SongText ReadSong(const std::string& path);
std::vector<TopicText> ReadTutorial(const std::string& path);

}  // namespace composercontent
