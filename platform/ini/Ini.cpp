#include "platform/ini/Ini.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "platform/system/File.h"

namespace platform::ini {
namespace {

// One line of the file as stored, with its line end kept so that writes keep it byte for byte.
struct Line {
  std::string text;  // without the line end
  std::string end;   // "\n", "\r\n" or "" for a last line without one
};

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  std::string x = Trim(a), y = Trim(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    unsigned char c = x[i], d = y[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (d >= 'A' && d <= 'Z') d = static_cast<unsigned char>(d - 'A' + 'a');
    if (c != d) return false;
  }
  return true;
}

// Splits Text into lines; a lone CR, a lone LF and CR LF each end a line.
std::vector<Line> SplitLines(const std::string& all) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < all.size()) {
    const size_t brk = all.find_first_of("\r\n", pos);
    Line l;
    if (brk == std::string::npos) {
      l.text = all.substr(pos);
      pos = all.size();
    } else {
      l.text = all.substr(pos, brk - pos);
      const bool crlf = all[brk] == '\r' && brk + 1 < all.size() && all[brk + 1] == '\n';
      l.end = crlf ? "\r\n" : all.substr(brk, 1);
      pos = brk + l.end.size();
    }
    lines.push_back(std::move(l));
  }
  return lines;
}

enum class FileState { Missing, Read, Unreadable };

// The lines of the file at Path. A file that exists but cannot be read is Unreadable, never
// taken for a missing one, so that no write replaces it.
FileState ReadLines(const std::string& path, std::vector<Line>* lines) {
  lines->clear();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
  if (!S_ISREG(st.st_mode)) return FileState::Unreadable;
  try {
    platform::system::InFile in(path);
    std::string all(static_cast<size_t>(in.Length()), '\0');
    if (!in.ReadAt(0, all.data(), all.size())) return FileState::Unreadable;
    *lines = SplitLines(all);
  } catch (const std::exception&) {
    return FileState::Unreadable;
  }
  return FileState::Read;
}

// Section name of a header line "[name]", or nothing when the line is no header.
std::optional<std::string> SectionOf(const std::string& text) {
  std::string t = Trim(text);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return t.substr(1, close - 1);
}

bool IsComment(const std::string& text) {
  std::string t = Trim(text);
  return !t.empty() && t[0] == ';';
}

// Key name of a "key=value" line, or nothing.
std::optional<std::string> KeyOf(const std::string& text) {
  if (IsComment(text)) return std::nullopt;
  size_t eq = text.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return text.substr(0, eq);
}

std::string Unquote(std::string v) {
  v = Trim(v);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}

// Index range [first, last) of the lines that belong to the first matching section
// (after its header), and the header's index; header = -1 when missing.
struct SectionSpan {
  long header = -1;
  size_t first = 0, last = 0;
};

SectionSpan FindSection(const std::vector<Line>& lines, const std::string& section) {
  SectionSpan s;
  for (size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionOf(lines[i].text);
    if (!name) continue;
    if (s.header >= 0) {
      s.last = i;
      return s;
    }
    if (SameName(*name, section)) {
      s.header = static_cast<long>(i);
      s.first = i + 1;
    }
  }
  if (s.header >= 0) s.last = lines.size();
  return s;
}

std::string LineEndOf(const std::vector<Line>& lines) {
  for (const auto& l : lines)
    if (!l.end.empty()) return l.end;
  return "\n";
}

std::string Joined(const std::vector<Line>& lines) {
  std::string all;
  for (const auto& l : lines) all += l.text + l.end;
  return all;
}

// Puts the new contents in the file's place only when they are completely written; a failure
// leaves the file as it was.
bool WriteLines(const std::string& path, const std::vector<Line>& lines) {
  const std::string all = Joined(lines);
  try {
    platform::system::ReplacingWriter file(path);
    file.WriteAt(0, all.data(), all.size());
    file.Commit();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool HasLineBreak(const std::string& s) {
  return s.find('\n') != std::string::npos || s.find('\r') != std::string::npos;
}

// The value of Key in the first matching Section of Lines.
std::optional<std::string> LookUp(const std::vector<Line>& lines, const std::string& section,
                                  const std::string& key) {
  SectionSpan s = FindSection(lines, section);
  if (s.header < 0) return std::nullopt;
  for (size_t i = s.first; i < s.last; ++i) {
    auto k = KeyOf(lines[i].text);
    if (k && SameName(*k, key)) {
      const std::string& t = lines[i].text;
      return Unquote(t.substr(t.find('=') + 1));
    }
  }
  return std::nullopt;
}

// Whether a key can be written so that it reads back: not blank, no line break, no "=", and not
// beginning like a comment or a section header.
bool WritableKey(const std::string& key) {
  const std::string k = Trim(key);
  return !k.empty() && !HasLineBreak(k) && k.find('=') == std::string::npos && k[0] != ';' &&
         k[0] != '[';
}

// Value as written to the file: quoted when reading would otherwise trim or unquote it.
std::string Stored(const std::string& value) {
  return Unquote(value) == value ? value : "\"" + value + "\"";
}

}  // namespace

std::optional<std::string> ReadKey(const std::string& path, const std::string& section,
                                   const std::string& key) {
  std::vector<Line> lines;
  if (ReadLines(path, &lines) != FileState::Read) return std::nullopt;
  return LookUp(lines, section, key);
}

std::string GetString(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& defaultValue) {
  auto v = ReadKey(path, section, key);
  return v ? *v : defaultValue;
}

namespace {

// The lines with Key of Section set to Value (the section or key added where missing).
void SetIn(std::vector<Line>& lines, const std::string& section, const std::string& key,
           const std::string& value) {
  const std::string end = LineEndOf(lines);
  const std::string newText = Trim(key) + "=" + Stored(value);
  SectionSpan s = FindSection(lines, section);
  if (s.header < 0) {
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = end;
    lines.push_back({"[" + Trim(section) + "]", end});
    lines.push_back({newText, end});
    return;
  }
  for (size_t i = s.first; i < s.last; ++i) {
    auto k = KeyOf(lines[i].text);
    if (k && SameName(*k, key)) {
      lines[i].text = newText;
      return;
    }
  }
  // Append after the last non-blank line of the section.
  size_t at = s.last;
  while (at > s.first && Trim(lines[at - 1].text).empty()) --at;
  if (at > 0 && lines[at - 1].end.empty()) lines[at - 1].end = end;
  lines.insert(lines.begin() + static_cast<long>(at), Line{newText, end});
}

}  // namespace

bool WriteKey(const std::string& path, const std::string& section, const std::string& key,
              const std::string& value) {
  if (!WritableKey(key) || HasLineBreak(value) || HasLineBreak(section) ||
      section.find(']') != std::string::npos)
    return false;
  std::vector<Line> lines;
  if (ReadLines(path, &lines) == FileState::Unreadable) return false;
  SetIn(lines, section, key, value);
  // The new contents are read back before they replace the file: a write that reports success
  // always reads back, and one that would not leaves the file untouched.
  if (LookUp(SplitLines(Joined(lines)), section, key) != value) return false;
  return WriteLines(path, lines);
}

bool DeleteKey(const std::string& path, const std::string& section, const std::string& key) {
  std::vector<Line> lines;
  const FileState state = ReadLines(path, &lines);
  if (state != FileState::Read) return state == FileState::Missing;
  SectionSpan s = FindSection(lines, section);
  if (s.header < 0) return true;
  bool changed = false;
  for (size_t i = s.last; i-- > s.first;) {
    auto k = KeyOf(lines[i].text);
    if (k && SameName(*k, key)) {
      lines.erase(lines.begin() + static_cast<long>(i));
      changed = true;
    }
  }
  return !changed || WriteLines(path, lines);
}

bool DeleteSection(const std::string& path, const std::string& section) {
  std::vector<Line> lines;
  const FileState state = ReadLines(path, &lines);
  if (state != FileState::Read) return state == FileState::Missing;
  SectionSpan s = FindSection(lines, section);
  if (s.header < 0) return true;
  lines.erase(lines.begin() + s.header, lines.begin() + static_cast<long>(s.last));
  return WriteLines(path, lines);
}

}  // namespace platform::ini
