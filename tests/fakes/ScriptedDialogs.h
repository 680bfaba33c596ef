#pragma once
#include <functional>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ProcessEnd.h"

namespace qvtest {

// Pop-up menus answered from a script (index, or -1); every shown menu is recorded. Menus with
// sub-menus take the next of Paths (the indexes down to the chosen item; empty dismisses), or
// else the next of Answers as a top-level pick.
class ScriptedMenus : public platform::ui::PopupMenuService {
 public:
  std::deque<int> answers;
  std::deque<std::vector<int>> paths;
  std::vector<std::vector<platform::ui::MenuItem>> shown;
  int Popup(const std::vector<platform::ui::MenuItem>& items) override;
  std::vector<int> PopupTree(const std::vector<platform::ui::MenuItem>& items) override;
};

// Common dialogs answered from scripts; nothing scripted means Cancel.
class ScriptedCommonDialogs : public platform::ui::CommonDialogService {
 public:
  std::deque<std::optional<std::string>> openAnswers, saveAnswers;
  std::deque<std::optional<uint32_t>> colorAnswers;
  // Answers of the several-files open dialog, and the options each showing had.
  std::deque<std::optional<std::vector<std::string>>> openFilesAnswers;
  std::vector<platform::ui::FileDialogOptions> openedFiles;
  // The filter entry each answer leaves selected; none scripted: the preset entry.
  std::deque<int> openFilters, saveFilters;
  std::vector<platform::ui::FileDialogOptions> opened, saved;
  std::optional<std::string> OpenFile(const platform::ui::FileDialogOptions& o,
                                      int* chosenFilter = nullptr) override;
  std::optional<std::string> SaveFile(const platform::ui::FileDialogOptions& o,
                                      int* chosenFilter = nullptr) override;
  std::optional<std::vector<std::string>> OpenFiles(const platform::ui::FileDialogOptions& o) override;
  // The title of each colour chooser shown.
  std::vector<std::string> colorTitles;
  std::optional<uint32_t> ChooseColor(uint32_t initial, const std::string& title) override;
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

// Records every request to end the process; the test goes on. OnEnd, when set, runs at the
// request (to look at what the program left behind at that moment).
class RecordingProcessEnd : public platform::ui::ProcessEnder {
 public:
  std::vector<int> codes;
  std::function<void(int)> onEnd;
  void End(int code) override {
    codes.push_back(code);
    if (onEnd) onEnd(code);
  }
};

// Records every notice shown without waiting, with its title.
class RecordingNotices : public platform::ui::NoticePresenter {
 public:
  struct Shown {
    std::string text, title;
  };
  std::vector<Shown> shown;
  void Show(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.text);
    return out;
  }
};

}  // namespace qvtest
