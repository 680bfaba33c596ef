#pragma once
// Target tests_fakes_clipboard (no test framework: the clip peer program links it too).
#include <memory>
#include <string>

#include "platform/ui/Clipboard.h"

namespace qvtest {

// A clipboard shared by processes through one file: the text is the file's content, no file is
// an empty clipboard. Each write replaces the file whole.
class FileClipboard : public platform::ui::ClipboardService {
 public:
  explicit FileClipboard(std::string path) : path_(std::move(path)) {}
  std::string GetText() override;
  void SetText(const std::string& text) override;
  void Clear() override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Installs a FileClipboard over Path for its lifetime and restores the previous clipboard.
class ScopedFileClipboard {
 public:
  explicit ScopedFileClipboard(const std::string& path);
  ~ScopedFileClipboard();
  ScopedFileClipboard(const ScopedFileClipboard&) = delete;
  ScopedFileClipboard& operator=(const ScopedFileClipboard&) = delete;

 private:
  std::unique_ptr<platform::ui::ClipboardService> previous_;
};

}  // namespace qvtest
