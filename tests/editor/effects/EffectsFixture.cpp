/*
 * Builds the documents that the effect tests edit and reads their audio back. FileOf fills a new
 * slot, makes it the current one for both the editor and the fixture, and selects all of it;
 * Select, Doc and Read then work on the slot held in current. The error trap and the remembered
 * entries are shared by the whole program, so the constructor and destructor bracket each test
 * with a known state.
 */
#include "EffectsFixture.h"

#include "editor/core/SlotProcedures.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"

namespace qvtest {

EffectsTest::EffectsTest() : savedTrap_(editor::core::ErrorTrapOn) {
  editor::core::ErrorTrapOn = true;
  editor::effects::ResetLastEntries();
}

EffectsTest::~EffectsTest() {
  editor::core::ErrorTrapOn = savedTrap_;
  editor::effects::ResetLastEntries();
}

namespace {
std::unique_ptr<editor::store::BlkCarrBuffClass> Buffer(const std::vector<int16_t>& samples) {
  auto b = std::make_unique<editor::store::BlkCarrBuffClass>();
  b->ReDimSize(static_cast<int32_t>(samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) b->WaveLR(static_cast<int32_t>(i + 1), samples[i]);
  return b;
}
}  // namespace

int32_t EffectsTest::FileOf(const std::vector<int16_t>& left, const std::vector<int16_t>& right, int32_t bits) {
  const int32_t channels = right.empty() ? 1 : 2;
  int32_t no = 0;
  editor::core::NewFileSlot(no, 44100, bits, channels, static_cast<int32_t>(left.size()));
  auto& doc = *Slot(no).FileMemo;
  auto l = Buffer(left);
  // A mono file still passes a filled right buffer, a copy of the left; channel 1 in the call
  // below limits the write to the left.
  auto r = Buffer(right.empty() ? left : right);
  doc.SwitchUndoOff = true;
  doc.WaveDataReplace(1, channels == 2 ? 0 : 1, l.get(), r.get(), "", true);
  doc.SwitchUndoOff = false;
  doc.UndoInfoReset();
  editor::core::CurrentMonkNo = no;
  current = no;
  // Needs current set first, because Select writes to Slot(current).
  Select(1, static_cast<int32_t>(left.size()));
  core.menu->FormatMenuStandIn::MainMenuSetForFormat();  // as showing the file sets them
  return no;
}

void EffectsTest::Select(int32_t from, int32_t to, int32_t channel) {
  auto& s = Slot(current);
  s.SelectionStart = from;
  s.SelectionEnd = to;
  s.BothChannelsSelected = channel == 0;
  s.SelectedChannel = static_cast<int16_t>(channel == 0 ? 1 : channel);
}

editor::store::FileMemoClass& EffectsTest::Doc(int32_t no) { return *Slot(no ? no : current).FileMemo; }

std::vector<int16_t> EffectsTest::Read(int32_t channel, int32_t no) {
  auto& d = Doc(no);
  const int32_t n = channel == 1 ? d.LeftLength() : d.RightLength();
  std::vector<int16_t> out;
  out.reserve(static_cast<size_t>(n));
  for (int32_t i = 1; i <= n; ++i) out.push_back(channel == 1 ? d.WaveL(i) : d.WaveR(i));
  return out;
}

}  // namespace qvtest
