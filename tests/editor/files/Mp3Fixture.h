#pragma once
#include <functional>
#include <string>

#include "FilesFixture.h"
#include "editor/files/EncChoseAppModel.h"
#include "editor/files/Mp3ParamModel.h"
#include "editor/files/Mp3Writer.h"

namespace qvtest {

// A dialog service that runs Act on the model instead of showing a window (nothing: cancelled).
template <typename Base, typename Model>
class ScriptedModelDialog : public Base {
 public:
  std::function<void(Model&)> act;
  int shown = 0;
  void ShowModal(Model& model) override {
    ++shown;
    if (act) act(model);
  }
};
using ScriptedMp3Params = ScriptedModelDialog<editor::files::Mp3ParamDialog, editor::files::Mp3ParamModel>;
using ScriptedEncChoseApp = ScriptedModelDialog<editor::files::EncChoseAppDialog, editor::files::EncChoseAppModel>;

// FilesTest with a program folder of its own (its settings file, links to the MP3 libraries) and
// both MP3 dialogs scripted.
class Mp3FilesTest : public FilesTest {
 protected:
  Mp3FilesTest();
  ~Mp3FilesTest() override;

  // Links Name.so of the build's program folder into the test's.
  void LinkLibrary(const std::string& name);
  // Intermediate files left in the instance folder.
  std::vector<std::string> Intermediates() const;
  std::vector<std::string> FolderEntries(const std::string& folder) const;

  std::string programFolder = MakeTempSubdir("program");
  ScriptedMp3Params* params;
  ScriptedEncChoseApp* encoders;

 private:
  std::unique_ptr<editor::files::Mp3ParamDialog> savedParams_;
  std::unique_ptr<editor::files::EncChoseAppDialog> savedEncoders_;
};

}  // namespace qvtest
