#pragma once
#include "editor/core/Clipboard.h"
#include "editor/effects/EffectsFixture.h"
#include "fakes/EditingFakes.h"
#include "fakes/FileClipboard.h"
#include "support/TempDir.h"

namespace qvtest {

// The effects fixture with the core's clipboard over a clipboard file of the test's own (list
// files in the fake program folder) and the file tabs recorded. The clip is let go at the end,
// before the block store it lives in.
class EditingTest : public EffectsTest {
 protected:
  EditingTest() : clipFile(MakeTempSubdir("clip") + "/clipboard.txt"), clipboard(clipFile) {}
  ~EditingTest() override { editor::core::ReleaseClipboardClip(); }

  std::string clipFile;
  ScopedFileClipboard clipboard;
  ScopedFileTabs tabs;
};

}  // namespace qvtest
