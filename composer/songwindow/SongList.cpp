/*
 * Lists the songs of a folder and works out names, export paths and mail texts for them. Only
 * ListSongNames touches the disk; the others work on the strings and lists they are given, so a
 * name check is only as fresh as the list passed in.
 */
#include "composer/songwindow/SongList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "composer/engine/Std1.h"

namespace composer::songwindow {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, bytes from 128 up sort after the ASCII letters whether or not char is
    // signed.
    const auto x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Names that differ only in case still get a fixed order, "Abc" before "abc".
  return a < b;
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         composer::engine::SameTextIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace

std::vector<std::string> ListSongNames(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  // An error ends the loop without throwing: a folder that can't be opened gives an empty list,
  // and a later failure keeps the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.empty() || file[0] == '.' || !EndsWithIgnoringCase(file, kSongExtension)) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    // The 6 must equal the length of kSongExtension.
    names.push_back(file.substr(0, file.size() - 6));
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

bool ContainsIgnoringCase(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return composer::engine::SameTextIgnoringCase(n, name); });
}

std::string CopyNameFor(const std::string& name, const std::vector<std::string>& names) {
  // With "Waltz1" in the list, "Waltz" gives "Waltz2". The list is finite, so a free number is
  // found.
  for (long n = 1;; ++n) {
    std::string candidate = name + std::to_string(n);
    if (!ContainsIgnoringCase(names, candidate)) return candidate;
  }
}

std::string FilterName(const std::string& text, bool barToo) {
  std::string out = text;
  // One character replaces one, so the length stays: "a/b:c" becomes "a_b_c".
  for (char& c : out)
    if (c == '"' || c == '*' || c == '.' || c == '/' || c == ':' || c == '<' || c == '>' || c == '?' || c == '\\' ||
        (barToo && c == '|'))
      c = '_';
  return out;
}

ExportTarget ExportTargetFor(const std::string& path, const std::string& extension) {
  ExportTarget t{path, path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1)};
  // With ".wav", "/x/Tune.WAV" stays as it is, while "/x/Tune" gains the extension in both fields,
  // which keeps them in step.
  if (!EndsWithIgnoringCase(path, extension)) {
    t.path += extension;
    t.fileName += extension;
  }
  return t;
}

std::string FolderOfPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // The slash is kept, so a file name can be appended directly: "/x/Tune" gives "/x/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string MailSubject(const std::string& title) { return "Song i composed myself - " + title; }

std::string MailBody(const std::string& title, const std::string& product, const std::string& address,
                     const std::string& createdBy) {
  return "Hi \r\n\r\nListen to this song \"" + title + "\" I composed with " + product + "\r\n" + address +
         "\r\n\r\nTalk to you later\r\n" + createdBy;
}

}  // namespace composer::songwindow
