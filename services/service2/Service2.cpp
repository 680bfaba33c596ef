/*
 * Runs the playback slots on behalf of callers that know them only by number. Each function takes
 * the one mutex of Slots() for its whole body, finds the slot, checks its arguments and hands the
 * work to PlaySlot or its buffer. Service02 has to succeed first, because the others go through
 * InUse and return a failure or an empty description for a slot without a buffer.
 */
#include "services/service2/Service2.h"

#include "services/service2/PlaySlots.h"

namespace services::service2 {
namespace {

// The slot for an export other than Service02: null for 0, numbers above 10 and slots without
// a buffer.
PlaySlot* InUse(int32_t slot) {
  // The range test must come before the indexing, since the slot number is used directly as the
  // array index.
  if (slot < 1 || slot > 10) return nullptr;
  PlaySlot& s = Slots().slots[static_cast<size_t>(slot)];
  return s.HasBuffer() ? &s : nullptr;
}

}  // namespace

int32_t Service02(int32_t slot, int32_t /*window*/, int32_t channels, int32_t rate,
                  int32_t bufferBytes, int32_t chunkBytes) {
  std::lock_guard<std::mutex> lock(Slots().mu);
  platform::audio::OutputDevice* device = platform::audio::Output();
  if (!device) return 0;
  if (slot < 1 || slot > 10) {
    slot = 0;
    // The loop ends at the first entry whose slotNumber is 0: with 1 and 2 taken and 3 free, slot
    // becomes 3. If it is still 0 afterwards, every number from 1 to 10 is taken.
    for (int32_t n = 1; n <= 10 && slot == 0; ++n)
      if (Slots().slots[static_cast<size_t>(n)].slotNumber == 0) slot = n;
    if (slot == 0) return 0;
    Slots().slots[static_cast<size_t>(slot)].slotNumber = slot;
  }
  PlaySlot& s = Slots().slots[static_cast<size_t>(slot)];
  // Checked before the casts to uint32_t below, where -1 would turn into 4294967295. Release also
  // runs for a number claimed just above, and for a slot the caller named it acts on what that
  // slot held.
  if (bufferBytes <= 0 || chunkBytes < 0) {
    s.Release();
    return 0;
  }
  if (!s.Create(*device, slot, channels, rate, static_cast<uint32_t>(bufferBytes),
                static_cast<uint32_t>(chunkBytes)))
    return 0;
  return slot;
}

int32_t Service03(int32_t slot) {
  std::lock_guard<std::mutex> lock(Slots().mu);
  PlaySlot* s = InUse(slot);
  if (!s) return 0;
  s->Release();
  return 1;
}

int32_t Service04(int32_t slot, int32_t restart, int32_t frequency) {
  std::lock_guard<std::mutex> lock(Slots().mu);
  PlaySlot* s = InUse(slot);
  if (!s) return 0;
  s->Start(restart == 1, frequency);
  return 1;
}

int32_t Service05(int32_t slot) {
  std::lock_guard<std::mutex> lock(Slots().mu);
  PlaySlot* s = InUse(slot);
  if (!s) return 0;
  s->Buffer().Stop();
  return 1;
}

int32_t Service06(int32_t slot, const void* data, int32_t byteCount, int32_t offset,
                  int32_t stopHalf, int32_t stopChunk) {
  std::lock_guard<std::mutex> lock(Slots().mu);
  PlaySlot* s = InUse(slot);
  if (!s) return 0;
  const int64_t bytes = s->Buffer().Bytes();
  // The sum is made in 64 bits because offset 2147483647 plus 1 would overflow an int32_t. With a
  // 65536-byte buffer, offset 65000 and 600 bytes give 65600 and are refused.
  if (byteCount < 0 || offset < 0 || int64_t{offset} + byteCount > bytes) return 0;
  // The OR has its low bit set when either number is odd, so neither can split a 16-bit sample.
  // Null data passes with a count of 0, which lets a caller set or cancel a stop request without
  // copying.
  if (((byteCount | offset) & 1) != 0 || (byteCount > 0 && !data)) return 0;
  s->Fill(data, static_cast<uint32_t>(byteCount), static_cast<uint32_t>(offset), stopHalf,
          static_cast<uint32_t>(stopChunk));
  return 1;
}

int32_t Service07(int32_t slot, int32_t* wrapCount, int32_t* writeCursor) {
  std::lock_guard<std::mutex> lock(Slots().mu);
  PlaySlot* s = InUse(slot);
  if (!s || !wrapCount || !writeCursor) return 0;
  // Both results come from this one reading, so the wrap count and the cursor describe the same
  // moment.
  const platform::audio::BufferPosition pos = s->Buffer().Position();
  *wrapCount = static_cast<int32_t>(s->WrapCount(pos));
  *writeCursor = static_cast<int32_t>(pos.cursor);
  return 1;
}

int32_t Service08(int32_t slot, int32_t* atStart, int32_t* atMiddle, int32_t* wrapped,
                  int32_t* stopped) {
  std::lock_guard<std::mutex> lock(Slots().mu);
  PlaySlot* s = InUse(slot);
  // All pointers are tested before the first exchange, so a refused call clears no flag.
  if (!s || !atStart || !atMiddle || !wrapped || !stopped) return 0;
  *atStart = s->atStart.exchange(0);
  *atMiddle = s->atMiddle.exchange(0);
  *wrapped = s->wrapped.exchange(0);
  *stopped = s->stopped.exchange(0);
  return 1;
}

SlotInfo DescribeSlot(int32_t slot) {
  std::lock_guard<std::mutex> lock(Slots().mu);
  SlotInfo info;
  PlaySlot* s = InUse(slot);
  if (!s) return info;
  info.inUse = s->slotNumber != 0;
  info.halfBytes = s->HalfBytes();
  info.chunkBytes = s->ChunkBytes();
  info.chunkCount = s->ChunkCount();
  for (const auto& n : s->Table()) info.tableOffsets.push_back(n.offset);
  // The pointer outlives the lock but not the buffer: it must not be used after the slot is
  // released or re-created.
  info.buffer = &s->Buffer();
  info.watcherRunning = s->WatcherRunning();
  return info;
}

}  // namespace services::service2
