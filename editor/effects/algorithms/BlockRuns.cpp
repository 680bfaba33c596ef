/*
 * Moves samples between a channel buffer and memory in chunks, so per-sample loops rarely touch
 * the buffer. Reader and writer each keep their own position, and gathered samples reach the
 * buffer only when a flush hands them to WriteSamples.
 */
#include "editor/effects/algorithms/BlockRuns.h"

#include <algorithm>
#include <cstring>

#include "editor/store/BlkCarrBuffClass.h"

namespace editor::effects {

RunReader::RunReader(editor::store::BlkCarrBuffClass& buffer, int32_t from)
    : buffer_(buffer), next_(from), chunk_(RunWriter::kChunk) {}

void RunReader::Fill() {
  // Clearing first leaves zeros behind a short or empty read, so the chunk always counts as full.
  std::fill(chunk_.begin(), chunk_.end(), int16_t{0});
  const int64_t left = int64_t{buffer_.WaveINos} - next_ + 1;
  const int32_t count = static_cast<int32_t>(std::clamp<int64_t>(left, 0, static_cast<int64_t>(chunk_.size())));
  if (count > 0) buffer_.QuickBuffGet(next_, chunk_.data(), count);
  next_ += static_cast<int32_t>(chunk_.size());
  at_ = 0;
  filled_ = chunk_.size();
}

RunWriter::RunWriter(editor::store::BlkCarrBuffClass& buffer, int32_t from) : buffer_(buffer), next_(from) {
  chunk_.reserve(kChunk);
}

RunWriter::~RunWriter() {
  try {
    Flush();
  } catch (...) {
  }
}

void RunWriter::Flush() {
  if (chunk_.empty()) return;
  const int32_t count = static_cast<int32_t>(chunk_.size());
  const int32_t from = next_;
  // Position and chunk are reset before the write, so if it throws, the destructor's Flush finds
  // nothing to write twice.
  next_ += count;
  std::vector<int16_t> pending;
  pending.swap(chunk_);
  chunk_.reserve(kChunk);
  WriteSamples(buffer_, from, pending.data(), count);
}

void WriteSamples(editor::store::BlkCarrBuffClass& buffer, int32_t from, const int16_t* source, int32_t count) {
  const int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{from} + count - 1, buffer.WaveINos));
  for (int32_t pos = from; pos <= end;) {
    int32_t first = 0, length = 0;
    int16_t* run = buffer.WritableRun(pos, first, length);
    if (!run) {
      // Without a writable run this one position is skipped and its sample dropped.
      ++pos;
      continue;
    }
    // A run may start before pos: with first 1, length 100 and pos 41, skip is 40 and at most 60
    // samples fit.
    const int32_t skip = pos - first;
    const int32_t take = std::min(length - skip, end - pos + 1);
    std::memcpy(run + skip, source + (pos - from), sizeof(int16_t) * static_cast<size_t>(take));
    pos += take;
  }
}

}  // namespace editor::effects
