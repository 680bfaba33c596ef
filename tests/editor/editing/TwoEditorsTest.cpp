// Copy in a second editor process, paste insert here through the paste command: the same samples.
#include <gtest/gtest.h>

#include "../core/ClipPeerProcess.h"
#include "editor/editing/EditingFixture.h"
#include "editor/editing/PasteCommand.h"
#include "editor/store/document/FileMemoClass.h"
#include "support/QtApp.h"

namespace {

class TwoEditorsTest : public qvtest::EditingTest {};

TEST_F(TwoEditorsTest, ACopyInAnotherEditorPastesInsertedHere) {
  qvtest::QtApp();
  qvtest::ClipPeerProcess peer(qvtest::MakeTempSubdir("peerprog"), clipFile);
  // The peer copies 3000 frames: left 7 + i % 1000, right its negative.
  const auto reply = peer.Ask("copy 0 16 44100 3000 7");
  ASSERT_EQ(reply, std::vector<std::string>{"copy 1"});
  FileOf({1, 2}, {-1, -2});
  Select(2, 2);
  editor::editing::PasteCommand(2);
  ASSERT_EQ(Doc().LeftLength(), 3002);
  const auto left = Read(1), right = Read(2);
  for (int32_t i = 0; i < 3000; ++i) {
    ASSERT_EQ(left[static_cast<size_t>(i + 1)], 7 + i % 1000) << i;
    ASSERT_EQ(right[static_cast<size_t>(i + 1)], -(7 + i % 1000)) << i;
  }
  EXPECT_EQ(left.back(), 2);
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Paste Insert");
  EXPECT_TRUE(ui.messages.shown.empty());
}

}  // namespace
