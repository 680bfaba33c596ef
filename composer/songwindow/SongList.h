#pragma once
#include <string>
#include <vector>

// The song list's and the song commands' plain rules: which files are songs and in what order,
// the name of a copy, the name filters of the name boxes, an export's path, and the texts of the
// mail that carries a song.
namespace composer::songwindow {

inline constexpr const char* kSongExtension = ".QvSng";

// The song names of Folder: the regular files whose name ends in ".QvSng" (any letter case),
// without that ending, hidden (dot) files left out, in case-insensitive ordinal order (ties by
// byte order). A missing folder gives none.
std::vector<std::string> ListSongNames(const std::string& folder);
// The first of Name1, Name2, … that equals no entry of Names ignoring case.
std::string CopyNameFor(const std::string& name, const std::vector<std::string>& names);
// True when Name equals an entry of Names ignoring case.
bool ContainsIgnoringCase(const std::vector<std::string>& names, const std::string& name);
// The name boxes' filter: " * . / : < > ? \ become "_"; "|" too when BarToo (the title and tune
// name boxes; the song list's box keeps it). The length stays.
std::string FilterName(const std::string& text, bool barToo);

// An export's chosen Path and file name gain Extension (".wav") unless the path already ends in
// it in any letter case.
struct ExportTarget {
  std::string path, fileName;
};
ExportTarget ExportTargetFor(const std::string& path, const std::string& extension);
// The folder part kept as the next export's start: Path up to and including its last "/"; blank
// when Path holds none.
std::string FolderOfPath(const std::string& path);

// The mail that carries a song.
std::string MailSubject(const std::string& title);
// "Hi " CR LF CR LF "Listen to this song "<title>" I composed with <product>" CR LF <address>
// CR LF CR LF "Talk to you later" CR LF <creator>, no line break at the end.
std::string MailBody(const std::string& title, const std::string& product, const std::string& address,
                     const std::string& createdBy);

}  // namespace composer::songwindow
