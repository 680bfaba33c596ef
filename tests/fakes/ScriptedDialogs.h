#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Pointer.h"

namespace qvtest {

// Pop-up menus answered from a script (index, or -1); every shown menu is recorded.
class ScriptedMenus : public platform::ui::PopupMenuService {
 public:
  std::deque<int> answers;
  std::vector<std::vector<platform::ui::MenuItem>> shown;
  int Popup(const std::vector<platform::ui::MenuItem>& items) override;
};

// Common dialogs answered from scripts; nothing scripted means Cancel.
class ScriptedCommonDialogs : public platform::ui::CommonDialogService {
 public:
  std::deque<std::optional<std::string>> openAnswers, saveAnswers;
  std::deque<std::optional<uint32_t>> colorAnswers;
  // The filter entry each answer leaves selected; none scripted: the preset entry.
  std::deque<int> openFilters, saveFilters;
  std::vector<platform::ui::FileDialogOptions> opened, saved;
  std::optional<std::string> OpenFile(const platform::ui::FileDialogOptions& o,
                                      int* chosenFilter = nullptr) override;
  std::optional<std::string> SaveFile(const platform::ui::FileDialogOptions& o,
                                      int* chosenFilter = nullptr) override;
  std::optional<uint32_t> ChooseColor(uint32_t initial) override;
};

// Pointer that records every shape set.
class RecordingPointer : public platform::ui::PointerService {
 public:
  std::vector<platform::ui::PointerShape> history;
  void Set(platform::ui::PointerShape s) override {
    shape = s;
    history.push_back(s);
  }
  platform::ui::PointerShape Get() const override { return shape; }
  platform::ui::PointerShape shape = platform::ui::PointerShape::Default;
};

}  // namespace qvtest
