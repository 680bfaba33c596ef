/*
 * Sets up and tears down the editor state that the display tests draw from. The constructor saves
 * the global settings, folders, memory budget and block store and puts fresh ones in their place,
 * then fills slot 1 with a document and a fake box; the destructor puts the saved ones back. The
 * helpers size the window, load samples either as blocks or through a WAV on disk, and point the
 * view at the whole file. None of them redraws, so a test sets everything up first and then calls
 * the display itself.
 */
#include "DisplayFixture.h"

#include <QGuiApplication>
#include <fstream>

#include "editor/core/base/TempFolders.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "support/TempDir.h"

namespace qvtest {

using namespace editor::store;
using editor::core::MonkSlots;

namespace {

constexpr int32_t kBudget = 10'000'000;

// QGuiApplication keeps references to argc and argv, so they are static and outlive this call. Qt
// allows one application object per process, so an existing one is reused.
void EnsureGuiApp() {
  static int argc = 1;
  static char name[] = "qvtest";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

// Low byte first, as RIFF fields need it: Le(44100, 4) gives the bytes 44 AC 00 00.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

}  // namespace

DisplayTest::DisplayTest()
    : folder(MakeTempSubdir("instance")),
      savedSettings_(editor::core::Settings()),
      savedInstance_(editor::core::InstanceTempFolder),
      savedBase_(editor::core::TempBaseFolder),
      savedBudget_(editor::core::MemoryBudget) {
  EnsureGuiApp();
  editor::core::Settings() = editor::core::EditorSettings{};
  editor::core::ResetDisplayTables();
  editor::core::InstanceTempFolder = folder;
  editor::core::TempBaseFolder = MakeTempSubdir("tempbase");
  editor::core::MemoryBudget = kBudget;
  auto fresh = std::make_unique<BlockStore>(folder, kBudget);
  // The raw pointer is taken before ownership moves into InstallStore, so the helpers can still
  // create blocks.
  store = fresh.get();
  previousStore_ = InstallStore(std::move(fresh));
  editor::core::ResetMonkSlots();
  // Slots count from 1: the vector needs two entries for MonkSlotCount to be 1, and the fixture
  // leaves entry 0 alone.
  MonkSlots.resize(2);
  editor::core::MonkSlotCount = 1;
  editor::core::CurrentMonkNo = editor::core::VisibleMonkNo = 1;
  auto d = std::make_shared<FileMemoClass>();
  d->ThisMonkNo = 1;
  d->WavFmtChannel = 1;
  d->WavFmtBits = 16;
  d->WavFmtFreq = 44100;
  // The slot's shared pointer owns the document; doc and box are plain views of what the slot
  // holds.
  doc = d.get();
  Slot().FileMemo = d;
  auto b = std::make_shared<FakeWavBox>();
  b->ThisMonkNo = 1;
  box = b.get();
  Slot().WavBox = b;
  display = std::make_unique<editor::display::DisplayMod>();
  display->SelectionHintCount = 15;  // no hint text over the pixels the tests read; hint tests reset it
}

DisplayTest::~DisplayTest() {
  display.reset();
  // The slots are reset while the test's store is still installed; the earlier store comes back
  // after that.
  editor::core::ResetMonkSlots();
  InstallStore(std::move(previousStore_));
  editor::core::Settings() = savedSettings_;
  editor::core::InstanceTempFolder = savedInstance_;
  editor::core::TempBaseFolder = savedBase_;
  editor::core::MemoryBudget = savedBudget_;
  editor::core::ResetDisplayTables();
}

// The ruler's height is added because it shares the space above HScrollFramTop with the pictures.
// With the 21-pixel ruler, avail 301 gives 322, which leaves exactly 301 for the pictures.
void DisplayTest::Area(int width, int avail) {
  display->FitToWindow(width, 400);
  display->HScrollFramTop = avail + display->ScalePic.Height();
}

void DisplayTest::ShowAll() {
  Slot().ViewStart = 1;
  Slot().ViewLength = doc->WavWaveINos;
}

// Inserts at sample 1 without clearing the document, so a test that wants just the new samples
// calls StorageReset first. The right samples are used for two channels only, and an empty vector
// yields a carrier with no block.
void DisplayTest::Fill(int32_t channels, int32_t rate, const std::vector<int16_t>& left,
                       const std::vector<int16_t>& right, int32_t bits) {
  doc->WavFmtChannel = channels;
  doc->WavFmtBits = bits;
  doc->WavFmtFreq = rate;
  auto carrier = [&](const std::vector<int16_t>& s) {
    auto c = std::make_unique<BlkCarrBuffClass>();
    // The id list counts from 1, so a 0 stands in front of the one real block.
    if (!s.empty()) c->BuffBlocksPutFresh({0, store->BlockNewFrom(s.data(), static_cast<int32_t>(s.size()), 1)});
    return c;
  };
  auto l = carrier(left);
  auto r = channels == 2 ? carrier(right) : nullptr;
  doc->SwitchUndoOff = true;
  doc->WaveDataInsert(1, channels == 2 ? 0 : 1, l.get(), r.get(), "", false);
  doc->SwitchUndoOff = false;
  doc->DataChanged = false;
  ShowAll();
}

void DisplayTest::FillSilence(int32_t channels, int32_t rate, int32_t frames) {
  doc->WavFmtChannel = channels;
  doc->WavFmtBits = 16;
  doc->WavFmtFreq = rate;
  auto carrier = [&] {
    auto c = std::make_unique<BlkCarrBuffClass>();
    std::vector<int32_t> ids(1, 0);
    // The last block takes the remainder. If a block held 2000 samples, 5000 frames would give
    // starts 1, 2001 and 4001 with lengths 2000, 2000 and 1000.
    for (int32_t start = 1; start <= frames; start += doc->BlockSize()) {
      const int32_t id = store->BlockNew(std::min(doc->BlockSize(), frames - start + 1), BlockKind::Silence);
      store->BlockSetStart(id, start);
      ids.push_back(id);
    }
    c->BuffBlocksPutFresh(ids);
    return c;
  };
  auto l = carrier();
  auto r = channels == 2 ? carrier() : nullptr;
  doc->SwitchUndoOff = true;
  doc->WaveDataInsert(1, channels == 2 ? 0 : 1, l.get(), r.get(), "", false);
  doc->SwitchUndoOff = false;
  ShowAll();
}

// Without a sample function just the 44-byte header is written, although it announces the full
// data size; the caller then extends the file itself.
std::string DisplayTest::WriteWav(const std::string& name, int32_t channels, int32_t rate, int32_t frames,
                                  const std::function<int16_t(int32_t, int32_t)>& sample) {
  const std::string path = MakeTempSubdir("wav") + "/" + name;
  const uint32_t data = static_cast<uint32_t>(frames) * channels * 2;
  std::ofstream f(path, std::ios::binary);
  f << "RIFF" << Le(36 + data, 4) << "WAVE" << "fmt " << Le(16, 4) << Le(1, 2) << Le(channels, 2) << Le(rate, 4)
    << Le(rate * channels * 2, 4) << Le(channels * 2, 2) << Le(16, 2) << "data" << Le(data, 4);
  if (sample) {
    std::string bytes;
    bytes.reserve(data);
    for (int32_t i = 0; i < frames; ++i)
      for (int32_t c = 1; c <= channels; ++c) bytes += Le(static_cast<uint16_t>(sample(i, c)), 2);
    f << bytes;
  }
  return path;
}

// A failed ASSERT leaves this helper, not the test that called it, and the view then stays as it
// was.
void DisplayTest::Open(const std::string& path) {
  ASSERT_TRUE(editor::files::OpenSaveClass().FileLoadWave(*doc, path));
  ShowAll();
}

int DisplayTest::Count(int picture, QRgb colour) const {
  const QImage& img = display->Wave_Pic[static_cast<size_t>(picture)].Image;
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

}  // namespace qvtest
