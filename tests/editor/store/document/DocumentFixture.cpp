/*
 * Builds a document with known audio for each test and reads its state back for comparison. The
 * constructor installs a private block store and puts a document and a fake wave box in slot 1;
 * the destructor undoes this. Carrier turns stretches into store blocks, Fill inserts them through
 * the document's own calls, and Samples and Expected give two vectors that should match.
 */
#include "DocumentFixture.h"

#include "support/TempDir.h"

namespace qvtest {

using namespace editor::store;
using editor::core::MonkSlots;

DocumentTest::DocumentTest() : folder(MakeTempSubdir("instance")) {
  auto fresh = std::make_unique<BlockStore>(folder, 10'000'000);
  store = fresh.get();
  // The installed store owns the blocks; the fixture keeps the former store to put back and a
  // plain pointer to the new one.
  previousStore_ = InstallStore(std::move(fresh));
  previousUndoOption_ = editor::core::Settings().UndoOptionON;
  editor::core::Settings().UndoOptionON = true;
  editor::core::ResetMonkSlots();
  // Index 0 is unused, so two elements give one usable slot, number 1.
  MonkSlots.resize(2);
  editor::core::MonkSlotCount = 1;
  editor::core::CurrentMonkNo = 1;
  auto d = std::make_shared<FileMemoClass>();
  d->ThisMonkNo = 1;
  doc = d.get();
  // The slot shares ownership and keeps the document alive; doc is a borrowed pointer that is good
  // until the slots are reset.
  Slot().FileMemo = d;
  auto b = std::make_shared<FakeWavBox>();
  b->ThisMonkNo = 1;
  box = b.get();
  Slot().WavBox = b;
}

DocumentTest::~DocumentTest() {
  // The slots are emptied while the test's store is still installed, so the document goes before
  // its blocks do.
  editor::core::ResetMonkSlots();
  editor::core::Settings().UndoOptionON = previousUndoOption_;
  InstallStore(std::move(previousStore_));
}

std::unique_ptr<BlkCarrBuffClass> DocumentTest::Carrier(const std::vector<Stretch>& stretches) {
  auto c = std::make_unique<BlkCarrBuffClass>();
  // Block lists count from 1, hence the filler id 0. Stretches of 100 and 30 samples get starts 1
  // and 101.
  std::vector<int32_t> ids(1, 0);
  int32_t start = 1;
  for (const Stretch& p : stretches) {
    const bool silence = p.kind == KindNumber(BlockKind::Silence);
    const int32_t id = store->BlockNew(p.length, silence ? BlockKind::Silence : BlockKind::Resident);
    if (!silence) {
      int16_t* samples = store->BlockWritableSamples(id);
      for (int32_t i = 0; i < p.length; ++i) samples[i] = static_cast<int16_t>(p.first + i);
      if (p.kind == KindNumber(BlockKind::Swap)) {
        // The samples must be in the swap file before eviction drops them from memory.
        store->BlockWriteToSwap(id);
        store->BlockEvict(id);
      }
    }
    store->BlockSetStart(id, start);
    start += p.length;
    ids.push_back(id);
  }
  // Without stretches the carrier stays empty, which tests use for an insert of nothing.
  if (ids.size() > 1) c->BuffBlocksPutFresh(ids);
  return c;
}

void DocumentTest::Fill(int32_t channels, const std::vector<Stretch>& left,
                        const std::vector<Stretch>& right) {
  doc->WavFmtChannel = channels;
  doc->WavFmtBits = 16;
  doc->WavFmtFreq = 44100;
  auto l = Carrier(left);
  // A mono fill ignores the right list, so table tests can pass both lists for every case.
  auto r = channels == 2 ? Carrier(right) : nullptr;
  doc->SwitchUndoOff = true;
  if (channels == 2 && l->WaveINos != r->WaveINos) {
    // A both-channel insert takes carriers of one length: unequal channels go in one at a time.
    doc->WaveDataInsert(1, 1, l.get(), nullptr, "", false);
    doc->WaveDataInsert(1, 2, nullptr, r.get(), "", false);
  } else {
    doc->WaveDataInsert(1, channels == 2 ? 0 : 1, l.get(), r.get(), "", false);
  }
  // Undo recording is back on and the document counts as unchanged, so a test sees the effects of
  // its own edits alone.
  doc->SwitchUndoOff = false;
  doc->DataChanged = false;
}

std::vector<int16_t> DocumentTest::Samples(int32_t channel) {
  std::vector<int16_t> v;
  const int32_t n = channel == 1 ? doc->LeftLength() : doc->RightLength();
  for (int32_t p = 1; p <= n; ++p) v.push_back(channel == 1 ? doc->WaveL(p) : doc->WaveR(p));
  return v;
}

// Silence counts as zeros whatever its first value is.
std::vector<int16_t> DocumentTest::Expected(const std::vector<Stretch>& stretches) {
  std::vector<int16_t> v;
  for (const Stretch& p : stretches)
    for (int32_t i = 0; i < p.length; ++i)
      v.push_back(p.kind == KindNumber(BlockKind::Silence) ? 0 : static_cast<int16_t>(p.first + i));
  return v;
}

int32_t DocumentTest::LiveBlocks() const {
  int32_t n = 0;
  for (int32_t id = 1; id <= store->BlockCount(); ++id)
    if (store->Block(id).Kind != BlockKind::Free) ++n;
  return n;
}

void DocumentTest::AddBookmark(const std::string& name, int32_t from, int32_t to, int32_t floating) {
  editor::core::BookmarkRec b;
  b.Name = name;
  b.Type = from == to ? 1 : 2;
  b.PositionFrom = from;
  b.PositionTo = to;
  b.Floating = floating;
  b.Height = 80;
  // The list and its count must grow together, because Bookmarks reads indexes 1 to BookmarkCount.
  Slot().BookmarkList.push_back(b);
  ++Slot().BookmarkCount;
}

std::vector<Span> DocumentTest::Bookmarks() {
  std::vector<Span> v;
  for (int32_t i = 1; i <= Slot().BookmarkCount; ++i) {
    const auto& b = Slot().BookmarkList[static_cast<size_t>(i)];
    v.push_back({b.Name, b.PositionFrom, b.PositionTo});
  }
  return v;
}

std::ostream& operator<<(std::ostream& os, const Span& s) {
  return os << s.name << ' ' << s.from << '-' << s.to;
}

}  // namespace qvtest
