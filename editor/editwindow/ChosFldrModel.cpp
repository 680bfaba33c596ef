#include "editor/editwindow/ChosFldrModel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "editor/core/SlotProcedures.h"

namespace editor::editwindow {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

void ChosFldrModel::SetFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path shown = folder.empty() ? fs::path("/") : fs::absolute(folder, ec);
  if (ec || !fs::is_directory(shown, ec)) shown = "/";
  FolderLst = shown.lexically_normal().string();
  if (FolderLst.size() > 1 && FolderLst.back() == '/') FolderLst.pop_back();
  FileLst.clear();
  for (fs::directory_iterator it(FolderLst, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (editor::core::IsAudioFileExt(name)) FileLst.push_back({name, true});
  }
  std::sort(FileLst.begin(), FileLst.end(), [](const FileRow& a, const FileRow& b) {
    const std::string la = Lower(a.Name), lb = Lower(b.Name);
    return la != lb ? la < lb : a.Name < b.Name;
  });
}

std::vector<std::string> ChosFldrModel::SelectedPaths() const {
  std::vector<std::string> out;
  const std::string base = FolderLst == "/" ? "" : FolderLst;
  for (const FileRow& row : FileLst)
    if (row.Selected) out.push_back(base + "/" + row.Name);
  return out;
}

}  // namespace editor::editwindow
