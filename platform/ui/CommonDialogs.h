#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/service/Service.h"

namespace platform::ui {

struct FileDialogOptions {
  std::string title;
  // Filter in the form "Wave files (*.wav)|*.wav|All files (*.*)|*.*".
  std::string filter;
  int filterIndex = 1;  // 1-based
  std::string initialDir;
  std::string fileName;  // preset name
  std::string defaultExt;
  bool overwritePrompt = true;  // save only
};

// Colours are stored as the programs keep them: red + 256 × green + 65536 × blue.
class CommonDialogService {
 public:
  virtual ~CommonDialogService() = default;
  // The chosen path, or nothing on Cancel. ChosenFilter, when given, receives the 1-based filter
  // entry the user left selected (the preset one when the dialog could not tell).
  virtual std::optional<std::string> OpenFile(const FileDialogOptions& options,
                                              int* chosenFilter = nullptr) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogOptions& options,
                                              int* chosenFilter = nullptr) = 0;
  // The open dialog choosing several existing files: their full paths in the order chosen, or
  // nothing on Cancel. Without a window system (and unless a form says otherwise): Cancel.
  virtual std::optional<std::vector<std::string>> OpenFiles(const FileDialogOptions& options) {
    (void)options;
    return std::nullopt;
  }
  // The colour chooser titled Title, starting at Initial (red + 256 × green + 65536 × blue): the
  // chosen colour in the same form, or nothing on Cancel.
  virtual std::optional<uint32_t> ChooseColor(uint32_t initial, const std::string& title) = 0;
  // Without a window system every dialog is cancelled.
  static std::unique_ptr<CommonDialogService> MakeDefault();
};
using CommonDialogs = Service<CommonDialogService>;

}  // namespace platform::ui
