#pragma once
#include "editor/core/Clipboard.h"
#include "editor/effects/EffectsFixture.h"
#include "editor/mainwindow/FileTabs.h"
#include "fakes/FileClipboard.h"
#include "support/TempDir.h"

namespace qvtest {

// The effects fixture with the core's clipboard over a clipboard file of the test's own (list
// files in the fake program folder) and the main window's file tabs emptied. The clip is let go at the end,
// before the block store it lives in.
class EditingTest : public EffectsTest {
 protected:
  EditingTest() : clipFile(MakeTempSubdir("clip") + "/clipboard.txt"), clipboard(clipFile) {
    editor::mainwindow::ResetFileTabs();
  }
  ~EditingTest() override {
    editor::core::ReleaseClipboardClip();
    editor::mainwindow::ResetFileTabs();
  }

  std::string clipFile;
  ScopedFileClipboard clipboard;
};

}  // namespace qvtest
