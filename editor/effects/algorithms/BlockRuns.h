#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace editor::store {
class BlkCarrBuffClass;
}

namespace editor::effects {

// Reads a channel buffer from a position on, a run at a time (QuickBuffGet: no block is loaded).
class RunReader {
 public:
  explicit RunReader(editor::store::BlkCarrBuffClass& buffer, int32_t from = 1);
  // The next sample; positions past the buffer's end read 0.
  int16_t Next() {
    if (at_ == filled_) Fill();
    return chunk_[at_++];
  }

 private:
  void Fill();
  editor::store::BlkCarrBuffClass& buffer_;
  int32_t next_;
  std::vector<int16_t> chunk_;
  size_t at_ = 0, filled_ = 0;
};

// Writes a channel buffer from a position on, in order, a run at a time: the samples are gathered
// in memory and copied into the buffer's writable runs when a run is full and at Flush (also on
// destruction, where a failure is dropped: call Flush to see it).
class RunWriter {
 public:
  explicit RunWriter(editor::store::BlkCarrBuffClass& buffer, int32_t from = 1);
  ~RunWriter();
  RunWriter(const RunWriter&) = delete;
  RunWriter& operator=(const RunWriter&) = delete;
  void Put(int16_t value) {
    chunk_.push_back(value);
    if (chunk_.size() == kChunk) Flush();
  }
  void Flush();

  static constexpr size_t kChunk = 65536;

 private:
  editor::store::BlkCarrBuffClass& buffer_;
  int32_t next_;
  std::vector<int16_t> chunk_;
};

// Copies Count samples from Source into Buffer from position From on, through its writable runs.
void WriteSamples(editor::store::BlkCarrBuffClass& buffer, int32_t from, const int16_t* source, int32_t count);

}  // namespace editor::effects
