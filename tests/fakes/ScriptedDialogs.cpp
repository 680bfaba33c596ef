/*
 * Plays the user's part in menus and common dialogs. Each showing is recorded with its options or
 * title, then answered from the front of a queue the test filled. An empty queue gives a fallback,
 * such as a dismissed menu or a cancelled dialog.
 */
#include "fakes/ScriptedDialogs.h"

namespace qvtest {

namespace {
template <typename T>
T Next(std::deque<T>& q, T otherwise) {
  if (q.empty()) return otherwise;
  T v = q.front();
  q.pop_front();
  return v;
}
}  // namespace

int ScriptedMenus::Popup(const std::vector<platform::ui::MenuItem>& items) {
  shown.push_back(items);
  return Next(answers, -1);
}

std::vector<int> ScriptedMenus::PopupTree(const std::vector<platform::ui::MenuItem>& items) {
  // Without a scripted path the base class takes over, and nothing is recorded or consumed at this
  // point.
  if (paths.empty()) return PopupMenuService::PopupTree(items);
  shown.push_back(items);
  return Next<std::vector<int>>(paths, {});
}

std::optional<std::string> ScriptedCommonDialogs::OpenFile(const platform::ui::FileDialogOptions& o,
                                                           int* chosenFilter) {
  opened.push_back(o);
  // One filter is used per showing, even if the answer is Cancel or chosenFilter is null. With
  // openFilters {2} and a preset of 1, the first showing gives 2 and the second 1.
  const int filter = Next(openFilters, o.filterIndex);
  if (chosenFilter) *chosenFilter = filter;
  return Next<std::optional<std::string>>(openAnswers, std::nullopt);
}

std::optional<std::string> ScriptedCommonDialogs::SaveFile(const platform::ui::FileDialogOptions& o,
                                                           int* chosenFilter) {
  saved.push_back(o);
  const int filter = Next(saveFilters, o.filterIndex);
  if (chosenFilter) *chosenFilter = filter;
  return Next<std::optional<std::string>>(saveAnswers, std::nullopt);
}

std::optional<std::vector<std::string>> ScriptedCommonDialogs::OpenFiles(const platform::ui::FileDialogOptions& o) {
  openedFiles.push_back(o);
  return Next<std::optional<std::vector<std::string>>>(openFilesAnswers, std::nullopt);
}

std::optional<uint32_t> ScriptedCommonDialogs::ChooseColor(uint32_t, const std::string& title) {
  colorTitles.push_back(title);
  return Next<std::optional<uint32_t>>(colorAnswers, std::nullopt);
}

}  // namespace qvtest
