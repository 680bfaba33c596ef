/*
 * Checks what a document tells its listeners about edits, and that a failed edit leaves document
 * and store untouched. Changes records each notification and compares the list after an edit and
 * again after its undo. FailedEdits takes a State snapshot, starves the store so that block copies
 * fail inside the edit, and compares a second snapshot with the first. The order matters there:
 * fill, snapshot, starve, edit.
 */
#include <filesystem>
#include <functional>

#include "DocumentFixture.h"

namespace editor::store {
// Lives in the namespace of FileMemoChange because the test framework finds PrintTo by argument
// lookup. The names are indexed by the enum's value, so they must follow its order and cover each
// kind.
void PrintTo(const FileMemoChange& c, std::ostream* os) {
  const char* kinds[] = {"Samples", "Format", "Reset"};
  *os << kinds[static_cast<int>(c.What)] << " chn " << c.WorkChn << " " << c.FromPos << "-" << c.ToPos;
}
}  // namespace editor::store

namespace qvtest {
namespace {

using namespace editor::store;
using Kind = FileMemoChange::Kind;

// Channel 0 stands for both channels, 1 for the left and 2 for the right.
FileMemoChange SamplesOf(int32_t chn, int32_t from, int32_t to) {
  return {Kind::Samples, chn, from, to};
}

class Changes : public DocumentTest {
 protected:
  Changes() {
    listener = doc->AddChangeListener([this](const FileMemoChange& c) { heard.push_back(c); });
  }
  // Empties the record as it returns it, so the next check sees just what came after. Tests also
  // call it after Fill to drop the notifications of the loading itself.
  std::vector<FileMemoChange> Take() { return std::exchange(heard, {}); }

  std::vector<FileMemoChange> heard;
  int32_t listener = 0;
};

TEST_F(Changes, AnInsertOnTheRightChannelAndItsUndoReportTheRightChannelFromThereToTheNewEnd) {
  Fill(2, {{2, 100, 1}}, {{2, 100, 1001}});
  Take();
  auto c = Carrier({{2, 10, 500}});
  doc->WaveDataInsert(41, 2, nullptr, c.get(), "Paste", true);
  ASSERT_EQ(doc->LeftLength(), 110) << "the left channel was padded";
  // Ten samples go in at 41, so the right channel now ends at 110. The padding of the left channel
  // is not reported.
  EXPECT_EQ(Take(), std::vector<FileMemoChange>{SamplesOf(2, 41, 110)});
  doc->Undo();
  EXPECT_EQ(doc->LeftLength(), 100);
  // The undo shortens the channel to 100 but still reports up to 110, so a listener also refreshes
  // the part that vanished.
  EXPECT_EQ(Take(), std::vector<FileMemoChange>{SamplesOf(2, 41, 110)});
}

// The reported range ends at the longer of the old and new lengths when audio shifts: inserting 7
// into 100 samples reports up to 107, deleting 10 reports up to 100. A replace that keeps the
// length reports just the replaced samples, and one of 10 samples from 96 runs on to 105.
TEST_F(Changes, EachEditAndItsUndoReportTheChannelsAndPositionsThatChanged) {
  struct Case {
    const char* what;
    int32_t channels;
    std::function<void()> edit;
    std::vector<FileMemoChange> expected;
  } cases[] = {
      {"mono insert", 1,
       [this] {
         auto c = Carrier({{2, 7, 50}});
         doc->WaveDataInsert(30, 1, c.get(), nullptr, "Paste", true);
       },
       {SamplesOf(1, 30, 107)}},
      {"append", 1,
       [this] {
         auto c = Carrier({{2, 7, 50}});
         doc->WaveDataInsert(101, 1, c.get(), nullptr, "Paste", true);
       },
       {SamplesOf(1, 101, 107)}},
      {"mono delete", 1, [this] { doc->WaveDataDelete(41, 1, 10, "Delete", true); },
       {SamplesOf(1, 41, 100)}},
      {"stereo delete of the left channel", 2,
       [this] { doc->WaveDataDelete(41, 1, 10, "Delete", true); },
       {SamplesOf(1, 41, 100)}},
      {"stereo replace of both channels", 2,
       [this] {
         auto l = Carrier({{2, 5, -1}});
         auto r = Carrier({{2, 5, -100}});
         doc->WaveDataReplace(96, 0, l.get(), r.get(), "Volume", true);
       },
       {SamplesOf(0, 96, 100)}},
      {"replace running past the end", 1,
       [this] {
         auto l = Carrier({{2, 10, -1}});
         doc->WaveDataReplace(96, 1, l.get(), nullptr, "Volume", true);
       },
       {SamplesOf(1, 96, 105)}},
      {"format change with a replace", 2,
       [this] {
         auto l = Carrier({{2, 100, -1}});
         auto r = Carrier({{2, 100, -200}});
         // The format change and the replace are taken back by a single Undo, which reports them
         // in the same order as the edit.
         doc->WaveDataChangeFmt(0, 8, 0, "Convert");
         doc->WaveDataReplace(1, 0, l.get(), r.get(), "Convert", true);
       },
       {{Kind::Format}, SamplesOf(0, 1, 100)}},
  };
  for (const Case& k : cases) {
    // Each case starts from an emptied document, so one case's undo entries and audio can't reach
    // the next.
    doc->StorageReset();
    Fill(k.channels, {{2, 100, 1}}, {{2, 100, 1001}});
    Take();
    k.edit();
    EXPECT_EQ(Take(), k.expected) << k.what;
    doc->Undo();
    EXPECT_EQ(Samples(1), Expected({{2, 100, 1}})) << k.what;
    EXPECT_EQ(Take(), k.expected) << k.what << ", undone";
  }
}

TEST_F(Changes, AResetIsReportedAndNothingIsReportedOnceTheListenerIsRemoved) {
  Fill(1, {{2, 20, 1}});
  Take();
  doc->StorageReset();
  EXPECT_EQ(Take(), std::vector<FileMemoChange>{{Kind::Reset}});
  doc->RemoveChangeListener(listener);
  // The fill and the delete would both have been recorded had the listener still been registered.
  Fill(1, {{2, 20, 1}});
  doc->WaveDataDelete(1, 1, 5, "Delete", true);
  EXPECT_TRUE(heard.empty());
}

TEST_F(Changes, EditsThatChangeNothingOrAreRefusedReportNothing) {
  Fill(2, {{2, 10, 1}}, {{2, 10, 101}});
  Take();
  auto empty = Carrier({});
  // Three edits without effect: an empty carrier, a length of zero, and the format that Fill has
  // already set.
  doc->WaveDataInsert(5, 1, empty.get(), nullptr, "Paste", false);
  doc->WaveDataDelete(5, 1, 0, "Delete", false);
  doc->WaveDataChangeFmt(2, 16, 44100, "Same");
  // Twenty samples from position 5 run past the channel's end at 10, so the delete is refused.
  EXPECT_THROW(doc->WaveDataDelete(5, 1, 20, "Delete", true), editor::core::ProjectError);
  EXPECT_THROW(doc->WaveDataInsert(5, 0, empty.get(), nullptr, "Paste", true),
               editor::core::ProjectError);
  EXPECT_TRUE(heard.empty());
}

// Everything a failed edit must leave as it was: the document's lists, lengths, flags and undo
// list, and the store's blocks (access stamps aside) and file tables.
struct State {
  // The defaulted comparison covers each member, so a field added here is checked without further
  // work, but Now must fill it in the same order.
  std::vector<int32_t> left, right;
  int32_t leftLength, rightLength, length, undoEntries;
  bool changed;
  std::vector<std::vector<int64_t>> blocks;  // id, kind, file, offset, start, length, samples...
  std::vector<int32_t> swapRefs, sourceRefs;  // index, references of each entry in use
  int64_t residentBytes;
  bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* os) {
  auto list = [os](const char* name, const auto& v) {
    *os << name << ":";
    for (auto x : v) *os << ' ' << x;
    *os << '\n';
  };
  list("left", s.left);
  list("right", s.right);
  *os << "lengths " << s.leftLength << '/' << s.rightLength << '/' << s.length << ", undo entries "
      << s.undoEntries << ", changed " << s.changed << ", resident bytes " << s.residentBytes << '\n';
  // Prints the six leading numbers of a block and leaves out its samples. If two printed states
  // look alike, the difference is in the samples.
  for (const auto& b : s.blocks) list("block", std::vector<int64_t>(b.begin(), b.begin() + 6));
  list("swap references", s.swapRefs);
  list("source references", s.sourceRefs);
}

class FailedEdits : public DocumentTest {
 protected:
  State Now() {
    // The three empty braces are the block and reference lists, filled in below; the values must
    // keep the order of State's members.
    State s{doc->ChannelBlocks(1), doc->ChannelBlocks(2), doc->LeftLength(), doc->RightLength(),
            doc->WavWaveINos, doc->UnDoListNo(), doc->DataChanged, {}, {}, {},
            store->ResidentBytes()};
    for (int32_t id = 1; id <= store->BlockCount(); ++id) {
      const BlockRecord& b = store->Block(id);
      // Free records are skipped, so an edit may leave extra free ids behind and still count as
      // having changed nothing.
      if (b.Kind == BlockKind::Free) continue;
      std::vector<int64_t> r{id, KindNumber(b.Kind), b.FileIndex, b.Offset, b.Start, b.Length};
      r.insert(r.end(), b.Samples.begin(), b.Samples.end());
      s.blocks.push_back(std::move(r));
    }
    // Entries in use, as index and references. A swap file whose writing failed leaves a free
    // entry, as it does whatever the store was asked to do; garbage collection takes it.
    for (int32_t i = 1; i <= store->SwapFileCount(); ++i)
      if (store->SwapFile(i).References > 0) s.swapRefs.insert(s.swapRefs.end(), {i, store->SwapFile(i).References});
    for (int32_t i = 1; i <= store->SourceFileCount(); ++i)
      if (store->SourceFile(i).References > 0)
        s.sourceRefs.insert(s.sourceRefs.end(), {i, store->SourceFile(i).References});
    return s;
  }
  // From here on every block that must be made resident pushes another out to a swap file, and
  // no swap file can be written.
  void StarveTheStore() {
    // One byte is less than any block of samples needs, so room must be made by eviction, and with
    // the folder gone the swap file can't be created. Carriers have to be built before this call,
    // since they need resident blocks themselves.
    store->SetMemoryBudget(1);
    std::filesystem::remove_all(folder);
  }
};

TEST_F(FailedEdits, AnInsertThatCannotCopyItsAudioLeavesTheDocumentAsItWas) {
  Fill(1, {{2, 20, 1}, {2, 20, 21}, {2, 20, 41}, {2, 20, 61}, {2, 20, 81}});
  std::vector<FileMemoChange> heard;
  doc->AddChangeListener([&](const FileMemoChange& c) { heard.push_back(c); });
  auto c = Carrier({{2, 50, 500}});
  // Taken after the carrier is made, because the carrier's block lives in the same store and
  // belongs in both snapshots.
  const State before = Now();
  const std::vector<int16_t> samples = Samples(1);
  StarveTheStore();
  // Position 41 is the start of the third block, so no block is split and the copy of the
  // carrier's 50 samples is what fails.
  EXPECT_THROW(doc->WaveDataInsert(41, 1, c.get(), nullptr, "Paste", true), editor::core::ProjectError);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(Samples(1), samples);
  EXPECT_TRUE(heard.empty()) << "a failed edit tells nothing";
}

TEST_F(FailedEdits, EveryEditEitherCompletesOrChangesNothing) {
  // The carriers are created after the snapshot and destroyed when the exception leaves the edit,
  // so their blocks must be free again by the second snapshot.
  const auto replace = [this] {
    auto l = Carrier({{2, 40, 500}});
    auto r = Carrier({{2, 40, 600}});
    StarveTheStore();
    doc->WaveDataReplace(21, 0, l.get(), r.get(), "Volume", true);
  };
  struct Case {
    const char* what;
    int32_t channels;
    bool undo;
    std::function<void()> edit;
  } cases[] = {
      // The left channel's silence goes in; the right channel's copy fails.
      {"stereo insert failing on its second channel", 2, true,
       [this] {
         // Silence holds no samples and needs no memory, so this half succeeds and must be taken
         // back when the right channel fails.
         auto l = Carrier({{5, 30}});
         auto r = Carrier({{2, 30, 500}});
         StarveTheStore();
         doc->WaveDataInsert(41, 0, l.get(), r.get(), "Paste", true);
       }},
      {"insert splitting a block", 1, true,
       [this] {
         auto c = Carrier({{5, 30}});
         StarveTheStore();
         // Position 45 lies inside the block of 41 to 60. The inserted silence costs nothing, so
         // the failure comes from splitting that block.
         doc->WaveDataInsert(45, 1, c.get(), nullptr, "Paste", true);
       }},
      {"delete splitting its last block", 2, true,
       [this] {
         StarveTheStore();
         // Removes 41 to 65, which ends inside the block of 61 to 80; its remainder, 66 to 80,
         // needs a block of its own.
         doc->WaveDataDelete(41, 0, 25, "Delete", true);
       }},
      // Both deletes end on block boundaries and go through; the copy of the new audio fails.
      {"replace failing after its deletes", 2, true, replace},
      {"replace failing after its deletes, undo off", 2, false, replace},
  };
  for (const Case& k : cases) {
    // The previous case left the store starved, so the folder and the budget come back before
    // anything is reset or filled.
    std::filesystem::create_directories(folder);
    store->SetMemoryBudget(10'000'000);
    editor::core::Settings().UndoOptionON = k.undo;
    doc->StorageReset();
    const std::vector<Stretch> blocks{{2, 20, 1}, {2, 20, 21}, {2, 20, 41}, {2, 20, 61}, {2, 20, 81}};
    Fill(k.channels, blocks, blocks);
    // An earlier edit in the undo list, which must stay as it is.
    doc->WaveDataDelete(100, k.channels == 2 ? 0 : 1, 1, "Delete", true);
    const State before = Now();
    EXPECT_THROW(k.edit(), editor::core::ProjectError) << k.what;
    EXPECT_EQ(Now(), before) << k.what;
    // The earlier delete took sample 100, which leaves 1 to 99.
    EXPECT_EQ(Samples(1), Expected({{2, 99, 1}})) << k.what;
  }
}

}  // namespace
}  // namespace qvtest
