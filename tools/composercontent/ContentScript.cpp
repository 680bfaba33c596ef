/*
 * Parses line-based text files into plain structs. Source loads a whole file at once and keeps the
 * useful lines with their numbers; each reader then splits off a line's first word and acts on it.
 * A block word such as "topic" appends a new entry, and the lines after it fill in the last entry,
 * so order in the file matters. Faults found in a line go through Source::Fail, which throws, so a
 * caller gets a complete result or none.
 */
#include "ContentScript.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace composercontent {
namespace {

// Stripping "\r" as well lets files with Windows line ends read the same. A text of blanks alone
// gives an empty string.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// An empty field in the middle is kept, but one after a final "|" is not: "a||b" gives three
// fields, "a|" gives one.
std::vector<std::string> Fields(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, '|')) out.push_back(Trim(part));
  return out;
}

// The lines of a source text with their numbers, comments and blanks left out.
struct Source {
  std::string path;
  std::vector<std::pair<int, std::string>> lines;

  explicit Source(const std::string& p) : path(p) {
    std::ifstream in(p);
    if (!in) throw std::runtime_error("cannot read " + p);
    std::string line;
    // Counts skipped lines too, so the number in an error message matches the one an editor shows.
    for (int n = 1; std::getline(in, line); ++n) {
      line = Trim(line);
      if (!line.empty() && line[0] != '#') lines.emplace_back(n, line);
    }
  }
  [[noreturn]] void Fail(int line, const std::string& why) const {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + why);
  }
  int Number(int line, const std::string& text) const {
    try {
      size_t used = 0;
      const int v = std::stoi(text, &used);
      // std::stoi stops quietly at the first odd character: "12abc" gives 12 with used = 2.
      // Comparing with the full length rejects that. Empty and too large numbers throw and end at
      // the same Fail.
      if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    Fail(line, "not a whole number: \"" + text + "\"");
  }
};

// "word rest" of a line.
std::pair<std::string, std::string> Keyword(const std::string& line) {
  const size_t space = line.find(' ');
  if (space == std::string::npos) return {line, {}};
  return {line.substr(0, space), Trim(line.substr(space + 1))};
}

}  // namespace

std::vector<TuneText> ReadTunes(const std::string& path, const std::string& kind) {
  const Source src(path);
  std::vector<TuneText> tunes;
  for (const auto& [n, line] : src.lines) {
    const auto [word, rest] = Keyword(line);
    if (word == kind) {
      tunes.push_back({});
      tunes.back().name = rest;
      continue;
    }
    if (tunes.empty()) src.Fail(n, "expected \"" + kind + " <name>\"");
    TuneText& t = tunes.back();
    if (word == "picture") {
      t.picture = rest;
    } else if (word == "steps") {
      t.steps = src.Number(n, rest);
    } else {
      const auto f = Fields(line);
      const bool withBeat = kind == "tune";
      // Tunes name a beat in the second field and star tunes do not, so the optional numbers start
      // one place later. In a tune, "5 | Snare | -2 | 80" sets pitch -2 and volume 80 and leaves
      // duration at 100.
      const size_t first = withBeat ? 2 : 1;
      if (f.size() < first || f.size() > first + 3) src.Fail(n, "expected a step line");
      StepText s;
      s.step = src.Number(n, f[0]);
      if (withBeat) s.beat = f[1];
      if (f.size() > first) s.pitch = src.Number(n, f[first]);
      if (f.size() > first + 1) s.volume = src.Number(n, f[first + 1]);
      if (f.size() > first + 2) s.duration = src.Number(n, f[first + 2]);
      // Checks against the step count read so far, 16 by default, so a longer tune needs its
      // "steps" line before any step past 16.
      if (s.step < 1 || s.step > t.steps) src.Fail(n, "step " + f[0] + " outside the tune's steps");
      t.on.push_back(s);
    }
  }
  return tunes;
}

SongText ReadSong(const std::string& path) {
  const Source src(path);
  SongText song;
  for (const auto& [n, line] : src.lines) {
    const auto [word, rest] = Keyword(line);
    if (word == "song") {
      song.title = rest;
    } else if (word == "creator") {
      song.creator = rest;
    } else if (word == "tempo") {
      song.tempo = src.Number(n, rest);
    } else if (word == "track") {
      const auto f = Fields(rest);
      if (f.size() != 2) src.Fail(n, "expected \"track <tune> | <first>-<last>, …\"");
      SongText::Track track{f[0], {}};
      std::stringstream runs(f[1]);
      std::string run;
      // "1-4, 9-12" becomes the pairs (1, 4) and (9, 12). The first dash splits a run, so a
      // negative start leaves an empty number and fails.
      while (std::getline(runs, run, ',')) {
        run = Trim(run);
        const size_t dash = run.find('-');
        if (dash == std::string::npos) src.Fail(n, "a run is \"<first>-<last>\"");
        track.runs.emplace_back(src.Number(n, Trim(run.substr(0, dash))), src.Number(n, Trim(run.substr(dash + 1))));
      }
      song.tracks.push_back(track);
    } else {
      src.Fail(n, "unknown line");
    }
  }
  return song;
}

std::vector<TopicText> ReadTutorial(const std::string& path) {
  const Source src(path);
  std::vector<TopicText> topics;
  for (const auto& [n, line] : src.lines) {
    const auto [word, rest] = Keyword(line);
    if (word == "topic") {
      topics.push_back({rest, {}});
    } else if (word == "picture") {
      if (topics.empty()) src.Fail(n, "a picture before the first topic");
      const auto f = Fields(rest);
      if (f.size() != 5) src.Fail(n, "expected \"picture <name> | <scene> | <target> | <action> | <seconds>\"");
      TutorialPicture pic{f[0], f[1], f[2], f[3], 0, {}};
      try {
        pic.seconds = std::stod(f[4]);
      } catch (const std::exception&) {
        src.Fail(n, "seconds are a number");
      }
      topics.back().pictures.push_back(pic);
    } else if (word == "say") {
      if (topics.empty() || topics.back().pictures.empty()) src.Fail(n, "narration before its picture");
      std::string& said = topics.back().pictures.back().narration;
      // Several "say" lines for one picture join into one text, with a single space between them.
      said += (said.empty() ? "" : " ") + rest;
    } else {
      src.Fail(n, "unknown line");
    }
  }
  return topics;
}

}  // namespace composercontent
