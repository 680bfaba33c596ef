/*
 * Keeps clipboard text in a file so that several processes can share it, with a missing file read
 * as empty text.
 */
#include "fakes/FileClipboard.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace qvtest {

std::string FileClipboard::GetText() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void FileClipboard::SetText(const std::string& text) {
  const std::string temp = path_ + ".new";
  {
    // The inner scope closes and flushes the stream before the rename, so the new text is moved
    // into place after writing ends.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::rename(temp.c_str(), path_.c_str());
}

void FileClipboard::Clear() { std::remove(path_.c_str()); }

ScopedFileClipboard::ScopedFileClipboard(const std::string& path)
    : previous_(platform::ui::Clipboards::Install(std::make_unique<FileClipboard>(path))) {}

ScopedFileClipboard::~ScopedFileClipboard() { platform::ui::Clipboards::Install(std::move(previous_)); }

}  // namespace qvtest
