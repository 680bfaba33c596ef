/*
 * Gives each MP3 test a program folder with links to the two codec libraries, and scripted dialogs
 * in place of the real ones. The installed holders own the dialogs while params and encoders
 * merely point at them; the destructor puts the previous dialogs back and clears the write fault.
 */
#include "Mp3Fixture.h"

#include <algorithm>
#include <filesystem>

#include "editor/files/OpenSaveClass.h"

namespace qvtest {

namespace fs = std::filesystem;

Mp3FilesTest::Mp3FilesTest() {
  ui.system.programFolder = programFolder;
  LinkLibrary("lameencshim");
  LinkLibrary("madlldlib");
  auto p = std::make_unique<ScriptedMp3Params>();
  params = p.get();
  savedParams_ = editor::files::Mp3ParamDialogs::Install(std::move(p));
  auto e = std::make_unique<ScriptedEncChoseApp>();
  encoders = e.get();
  savedEncoders_ = editor::files::EncChoseAppDialogs::Install(std::move(e));
}

Mp3FilesTest::~Mp3FilesTest() {
  editor::files::Mp3ParamDialogs::Install(std::move(savedParams_));
  editor::files::EncChoseAppDialogs::Install(std::move(savedEncoders_));
  editor::files::cMp3Writer::WriteFault = nullptr;
}

void Mp3FilesTest::LinkLibrary(const std::string& name) {
  // Throws if the link already exists, but does not check that the library is there.
  fs::create_symlink(std::string(std::getenv("QV_BIN_DIR")) + "/" + name + ".so",
                     programFolder + "/" + name + ".so");
}

std::vector<std::string> Mp3FilesTest::FolderEntries(const std::string& folder) const {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(folder)) v.push_back(e.path().filename().string());
  // A directory iterator has no defined order, so sorting lets tests compare whole lists.
  std::sort(v.begin(), v.end());
  return v;
}

std::vector<std::string> Mp3FilesTest::Intermediates() const {
  std::vector<std::string> v;
  for (const auto& name : FolderEntries(files.instance)) {
    // Keeps names that begin with tm, such as tm50001.wav, and passes over other files in the
    // instance folder.
    if (name.rfind("tm", 0) == 0) v.push_back(name);
  }
  return v;
}

}  // namespace qvtest
