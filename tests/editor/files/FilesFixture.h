#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/RecordingProgressBarClass.h"
#include "fakes/UiFakes.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/Messages.h"
#include "support/TempDir.h"

namespace qvtest {

// Points the editor's temp folders at fresh test folders, sets the memory budget (block size
// 524,288 for 10,000,000) and installs a block store of its own over the instance folder;
// restores everything at the end.
class ScopedFilesStore {
 public:
  explicit ScopedFilesStore(int32_t memoryBudget);
  ~ScopedFilesStore();
  ScopedFilesStore(const ScopedFilesStore&) = delete;
  ScopedFilesStore& operator=(const ScopedFilesStore&) = delete;

  std::string instance;
  editor::store::BlockStore* store = nullptr;

 private:
  std::string savedInstance_, savedBase_;
  int32_t savedBudget_;
  std::unique_ptr<editor::store::BlockStore> previous_;
};

// Samples Left (and Right for stereo) put into Doc as resident blocks, without undo, as a
// loader leaves it: format set, DataChanged false.
void Fill(editor::store::FileMemoClass& doc, int32_t channels, int32_t rate, int32_t bits,
          const std::vector<int16_t>& left, const std::vector<int16_t>& right = {});
// Frames of silence in every channel of Doc (no sample memory).
void FillSilence(editor::store::FileMemoClass& doc, int32_t channels, int32_t bits, int32_t frames);
// Every sample of a channel (1 left, 2 right), read without making a block resident.
std::vector<int16_t> Samples(editor::store::FileMemoClass& doc, int32_t channel);
// The block records of a channel in list order.
std::vector<editor::store::BlockRecord> Blocks(const editor::store::FileMemoClass& doc, int32_t channel);

// Real files in a temp folder, a real document over a real block store, the recording progress
// bar and scripted messages.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest();

  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    WriteFile(Path(name), bytes);
    return Path(name);
  }
  // Texts and titles of the messages shown, in order; "" stands for the program's title.
  std::vector<std::pair<std::string, std::string>> Shown() const;
  std::unique_ptr<editor::store::FileMemoClass> NewDoc() const {
    return std::make_unique<editor::store::FileMemoClass>();
  }

  UiFakes ui;
  ScopedAppProgressBar progress;
  RecordingProgressBarClass& bar = progress.bar;
  ScopedFilesStore files{10000000};
  editor::store::BlockStore& store = *files.store;
  std::unique_ptr<editor::store::FileMemoClass> ownedDoc = NewDoc();
  editor::store::FileMemoClass& doc = *ownedDoc;
  std::string dir = MakeTempSubdir("files");
};

}  // namespace qvtest
