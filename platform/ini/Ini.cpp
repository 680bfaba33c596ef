#include "platform/ini/Ini.h"

#include <fstream>
#include <sstream>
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

std::vector<Line> ReadLines(const std::string& path, bool* exists) {
  std::vector<Line> lines;
  std::ifstream in(path, std::ios::binary);
  *exists = static_cast<bool>(in);
  if (!in) return lines;
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string all = ss.str();
  size_t pos = 0;
  while (pos < all.size()) {
    size_t nl = all.find('\n', pos);
    Line l;
    if (nl == std::string::npos) {
      l.text = all.substr(pos);
      pos = all.size();
    } else {
      l.text = all.substr(pos, nl - pos);
      l.end = "\n";
      pos = nl + 1;
    }
    if (!l.text.empty() && l.text.back() == '\r') {
      l.text.pop_back();
      l.end = "\r" + l.end;
    }
    lines.push_back(std::move(l));
  }
  return lines;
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

// Puts the new contents in the file's place only when they are completely written; a failure
// leaves the file as it was.
bool WriteLines(const std::string& path, const std::vector<Line>& lines) {
  std::string all;
  for (const auto& l : lines) all += l.text + l.end;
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

}  // namespace

std::optional<std::string> ReadKey(const std::string& path, const std::string& section,
                                   const std::string& key) {
  bool exists = false;
  auto lines = ReadLines(path, &exists);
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

std::string GetString(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& defaultValue) {
  auto v = ReadKey(path, section, key);
  return v ? *v : defaultValue;
}

bool WriteKey(const std::string& path, const std::string& section, const std::string& key,
              const std::string& value) {
  if (Trim(key).empty() || HasLineBreak(key) || HasLineBreak(value) || HasLineBreak(section) ||
      section.find(']') != std::string::npos || key.find('=') != std::string::npos)
    return false;
  bool exists = false;
  auto lines = ReadLines(path, &exists);
  const std::string end = LineEndOf(lines);
  const std::string newText = Trim(key) + "=" + value;
  SectionSpan s = FindSection(lines, section);
  if (s.header < 0) {
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = end;
    lines.push_back({"[" + Trim(section) + "]", end});
    lines.push_back({newText, end});
    return WriteLines(path, lines);
  }
  for (size_t i = s.first; i < s.last; ++i) {
    auto k = KeyOf(lines[i].text);
    if (k && SameName(*k, key)) {
      lines[i].text = newText;
      return WriteLines(path, lines);
    }
  }
  // Append after the last non-blank line of the section.
  size_t at = s.last;
  while (at > s.first && Trim(lines[at - 1].text).empty()) --at;
  if (at > 0 && lines[at - 1].end.empty()) lines[at - 1].end = end;
  lines.insert(lines.begin() + static_cast<long>(at), Line{newText, end});
  return WriteLines(path, lines);
}

bool DeleteKey(const std::string& path, const std::string& section, const std::string& key) {
  bool exists = false;
  auto lines = ReadLines(path, &exists);
  if (!exists) return true;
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
  bool exists = false;
  auto lines = ReadLines(path, &exists);
  if (!exists) return true;
  SectionSpan s = FindSection(lines, section);
  if (s.header < 0) return true;
  lines.erase(lines.begin() + s.header, lines.begin() + static_cast<long>(s.last));
  return WriteLines(path, lines);
}

}  // namespace platform::ini
