// The command table as data: every row's values, the disk estimate in 64 bits.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/base/TempFolders.h"
#include "editor/effects/CommandTable.h"
#include "editor/store/BlockStore.h"
#include "editor/store/ChkDskSpcModel.h"
#include "fakes/UiFakes.h"
#include "platform/error/ProjectError.h"
#include "support/TempDir.h"

namespace {

using namespace editor::effects;

// Each case looks a row up by command and mode and compares it field by field, so an edit to the
// table must be matched here. The mode is part of the key: VolumeCommand 4 is "Fade Out" and
// VolumeCommand 21 is "Silence". Rows without modes are listed under -1.
TEST(CommandTableTest, RowsGiveNamesNeedsUndoNamesAndTitles) {
  struct Case {
    const char* command;
    int32_t mode;
    const char* operation;
    int32_t need;
    const char* undo;  // first undo name, "" none
    const char* title;  // for the operation name; "-" no trap
  };
  const Case cases[] = {
      {"CopyCommand", -1, "Copy", 2, "", "-"},
      {"CutCommand", -1, "Cut", 2, "Cut", "-"},
      {"TrimCommand", -1, "Trim", 2, "Trim", "-"},
      {"CopyToNewCommand", -1, "Copy", 2, "Copy To New", ""},
      {"PasteNewCommand", -1, "", -1, "Paste New File", ""},
      {"PasteCommand", 3, "Multi-Paste Insert", 1, "Multi-Paste Insert", ""},
      {"PasteCommand", 6, "Paste Cross Fade", 1, "Paste Cross Fade", ""},
      {"VolumeCommand", 0, "Adj. Vol. Enter", 2, "Adj. Vol. Enter", ""},
      {"VolumeCommand", 4, "Fade Out", 2, "Fade Out", ""},
      {"VolumeCommand", 14, "Chg. Vol. 85%", 2, "Chg. Vol. 85%", ""},
      {"VolumeCommand", 21, "Silence", 2, "Silence", ""},
      {"MaximizeCommand", 11, "Simple Expand 200%", 2, "Simple Expand 200%", ""},
      {"MaximizeCommand", 17, "Simple Compress 25%", 2, "Simple Compress 25%", ""},
      {"CopyFromFileCommand", -1, "", -1, "", "Open Wave Error"},
      {"EqualizeCommand", 0, "Equalize", 2, "Equalize", "Equalizier Error"},
      {"StretchCommand", 1, "Change Speed", 2, "Change Speed", "Change speed Error"},
      {"InvertCommand", -1, "Invert", 2, "Invert", "Invert Error"},
      {"InsertSilenceCommand", -1, "Insert Silence", 3, "Insert Silence", ""},
      {"NoiseFilterCommand", 0, "Define Noise", 2, "", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.mode));
    const CommandRow& row = FindCommand(c.command, c.mode);
    EXPECT_EQ(row.OperationName, c.operation);
    EXPECT_EQ(row.Need, c.need);
    // Just the first undo name is compared. The empty check comes first because front() on an
    // empty list is undefined.
    EXPECT_EQ(row.UndoNames.empty() ? "" : row.UndoNames.front(), c.undo);
    // "-" is a marker apart from "", because an empty title is itself an expected value: those
    // rows go through TitleFor and must return the empty string.
    if (std::string(c.title) == "-")
      EXPECT_FALSE(row.HasTrap());
    else
      EXPECT_EQ(row.TitleFor(row.OperationName), c.title);
  }
  // The title can depend on the operation name passed in, so it is asked for with a name here and
  // not read as a fixed field.
  EXPECT_EQ(FindCommand("MoveUpDownCommand").TitleFor("Move Up"), "Move Up Error");
  // Mode 3 has no VolumeCommand row. The lookup must throw, not fall back to another mode of the
  // same command.
  EXPECT_THROW(FindCommand("VolumeCommand", 3), qv::ProjectError);
  // Every command and mode appears once.
  std::set<std::pair<std::string, int32_t>> seen;
  // insert reports false in second when the pair is already in the set, so a repeated command and
  // mode fails and prints the command.
  for (const auto& row : CommandTable()) EXPECT_TRUE(seen.insert({row.Command, row.Mode}).second) << row.Command;
  // Addresses are compared, not contents: both lookups must lead to the same row object, so
  // neither may hand out a copy.
  EXPECT_EQ(FindOperation("Fade In"), &FindCommand("VolumeCommand", 5));
}

// The multiplier depends on the row and on the working channel. For VolumeCommand 5, 1000 samples
// need 4000 bytes with workChn 0 and 2000 with workChn 1. The two long paste cases guard the
// arithmetic: 600,000,000 × 8 = 4,800,000,000 is beyond even an unsigned 32-bit value, and
// 2,400,000,000 is beyond a signed one.
TEST(CommandTableTest, ExtraBytesFollowEachRowsRuleIn64Bits) {
  struct Case {
    const char* command;
    int32_t mode;
    int64_t length;
    int32_t workChn;
    int64_t bytes;
  };
  const Case cases[] = {
      {"PasteCommand", 4, 600'000'000, 0, 4'800'000'000},
      {"PasteCommand", 5, 600'000'000, 2, 2'400'000'000},
      {"PasteCommand", 2, 1000, 0, 0},
      {"VolumeCommand", 5, 1000, 0, 4000},
      {"VolumeCommand", 5, 1000, 1, 2000},
      {"ReverbCommand", -1, 1000, 1, 1998},
      {"ChannelMixCommand", -1, 1000, 0, 4000},
      {"InterchangeCommand", -1, 1000, 0, 0},
      {"MoveForwardBackCommand", -1, 1000, 0, 8000},
      {"ToStereoCommand", -1, 1000, 1, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.mode));
    EXPECT_EQ(ExtraBytes(FindCommand(c.command, c.mode), c.length, c.workChn), c.bytes);
  }
}

// The disk dialog that records that it was shown and gives up.
class GiveUp : public editor::store::DiskSpaceDialogService {
 public:
  // Read by the test through a raw pointer after the dialog service has been handed over.
  int shown = 0;
  void ShowModal(editor::store::ChkDskSpcModel& m) override {
    ++shown;
    m.ButtonClicked = 0;
  }
};

TEST(CommandTableTest, TheDiskCheckTakesAMixOfSixHundredMillionSamples) {
  qvtest::UiFakes ui;
  const std::string tempBase = qvtest::MakeTempSubdir("tempbase");
  const std::string saved = editor::core::TempBaseFolder;
  editor::core::TempBaseFolder = tempBase;
  // Install takes ownership through the unique_ptr. The raw pointer is kept to read the counter
  // and is valid only while this service stays installed.
  auto* dialog = new GiveUp;
  auto previous = editor::store::DiskSpaceDialogs::Install(std::unique_ptr<editor::store::DiskSpaceDialogService>(dialog));
  editor::store::BlockStore store(qvtest::MakeTempSubdir("instance"), 10'000'000);
  const int64_t extra = ExtraBytes(FindCommand("PasteCommand", 4), 600'000'000, 0);
  // With nothing counted by the store beforehand, the need in the checks below comes from extra
  // alone.
  ASSERT_EQ(store.BytesWithoutSwapCopy(), 0);
  ui.system.freeBytes = extra;  // just below: free space must pass the need
  EXPECT_FALSE(store.CheckDiskSpaceForBlocks(extra));
  EXPECT_EQ(dialog->shown, 1);
  // One byte more than the 4,800,000,000 needed is enough. The count staying at 1 shows that the
  // passing check opened no dialog.
  ui.system.freeBytes = extra + 1;
  EXPECT_TRUE(store.CheckDiskSpaceForBlocks(extra));
  EXPECT_EQ(dialog->shown, 1);
  // Putting the former service back releases the GiveUp object, so dialog must not be used after
  // this line. The temp folder is global too and is restored for the tests that follow.
  editor::store::DiskSpaceDialogs::Install(std::move(previous));
  editor::core::TempBaseFolder = saved;
}

}  // namespace
