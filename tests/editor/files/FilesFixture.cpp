/*
 * Puts sample data into documents and reads it back for the file tests. Fill and FillSilence build
 * one carrier per channel and pass them to Put, which inserts them with undo off; Samples and
 * Blocks then look at the outcome. The blocks come from whichever store is installed, so a
 * ScopedFilesStore has to be alive before a document is filled.
 */
#include "FilesFixture.h"

#include <cstdlib>

#include "editor/store/BlkCarrBuffClass.h"

namespace qvtest {

using namespace editor::store;

ScopedFilesStore::ScopedFilesStore(int32_t memoryBudget)
    : instance(MakeTempSubdir("instance")),
      savedInstance_(editor::core::InstanceTempFolder),
      savedBase_(editor::core::TempBaseFolder),
      savedBudget_(editor::core::MemoryBudget) {
  editor::core::InstanceTempFolder = instance;
  editor::core::TempBaseFolder = MakeTempSubdir("tempbase");
  editor::core::MemoryBudget = memoryBudget;
  auto fresh = std::make_unique<BlockStore>(instance, memoryBudget);
  // A plain pointer, since ownership passes to InstallStore on the next line; it holds good while
  // this store stays installed.
  store = fresh.get();
  previous_ = InstallStore(std::move(fresh));
}

ScopedFilesStore::~ScopedFilesStore() {
  // The returned test store is discarded and so destroyed here, while the folder globals still
  // name its folders.
  InstallStore(std::move(previous_));
  editor::core::InstanceTempFolder = savedInstance_;
  editor::core::TempBaseFolder = savedBase_;
  editor::core::MemoryBudget = savedBudget_;
}

namespace {

// A stand-alone carrier of one block (resident samples, or silence of Frames when Samples is
// empty).
std::unique_ptr<BlkCarrBuffClass> Carrier(const std::vector<int16_t>& samples, int32_t frames) {
  BlockStore& store = Store();
  auto c = std::make_unique<BlkCarrBuffClass>();
  // An empty channel gets a carrier without blocks, such as the right side of a mono Fill.
  if (frames == 0) return c;
  int32_t id = 0;
  if (samples.empty()) {
    id = store.BlockNew(frames, BlockKind::Silence);
    store.BlockSetStart(id, 1);
  } else {
    id = store.BlockNewFrom(samples.data(), frames, 1);
  }
  c->BuffBlocksPutFresh({0, id});
  return c;
}

void Put(FileMemoClass& doc, int32_t channels, int32_t bits, int32_t rate,
         std::unique_ptr<BlkCarrBuffClass> l, std::unique_ptr<BlkCarrBuffClass> r) {
  doc.StorageReset();
  doc.WavFmtChannel = channels;
  doc.WavFmtBits = bits;
  doc.WavFmtFreq = rate;
  doc.SwitchUndoOff = true;
  // Mono passes 1 and no right carrier; r is then simply dropped.
  doc.WaveDataInsert(1, channels == 2 ? 0 : 1, l.get(), channels == 2 ? r.get() : nullptr, "", true);
  doc.SwitchUndoOff = false;
  // Cleared last, so that a change mark set by the insertion does not remain.
  doc.DataChanged = false;
}

}  // namespace

void Fill(FileMemoClass& doc, int32_t channels, int32_t rate, int32_t bits,
          const std::vector<int16_t>& left, const std::vector<int16_t>& right) {
  auto l = Carrier(left, static_cast<int32_t>(left.size()));
  auto r = Carrier(right, static_cast<int32_t>(right.size()));
  Put(doc, channels, bits, rate, std::move(l), std::move(r));
}

void FillSilence(FileMemoClass& doc, int32_t channels, int32_t bits, int32_t frames) {
  Put(doc, channels, bits, 8000, Carrier({}, frames), Carrier({}, frames));
}

std::vector<int16_t> Samples(FileMemoClass& doc, int32_t channel) {
  const int32_t n = channel == 1 ? doc.LeftLength() : doc.RightLength();
  std::vector<int16_t> l, r;
  doc.QuickBuffGet(1, n, channel, l, r);
  std::vector<int16_t>& v = channel == 1 ? l : r;
  // Element 0 is skipped, so position 1 of the channel becomes index 0 of the result. The buffer
  // must hold that element even when n is 0.
  return std::vector<int16_t>(v.begin() + 1, v.end());
}

std::vector<BlockRecord> Blocks(const FileMemoClass& doc, int32_t channel) {
  std::vector<BlockRecord> v;
  for (int32_t id : doc.ChannelBlocks(channel)) v.push_back(Store().Block(id));
  return v;
}

FilesTest::FilesTest() {
  if (const char* bin = std::getenv("QV_BIN_DIR")) ui.system.programFolder = bin;
  // These are process-wide, so a value set by an earlier test would otherwise carry over.
  editor::core::ProgressShare = 0;
  editor::files::AuSaveEncoding = 0;
}

std::vector<std::pair<std::string, std::string>> FilesTest::Shown() const {
  std::vector<std::pair<std::string, std::string>> v;
  for (const auto& s : ui.messages.shown) {
    v.emplace_back(s.text, s.title == platform::ui::ProgramTitle() ? std::string() : s.title);
  }
  return v;
}

}  // namespace qvtest
