#pragma once
// The store's swap-file writer: one thread that writes evicted blocks to their new swap files
// behind the user-interface thread. A handed-over write owns its samples, which stay readable
// until the store has seen the write finish; bytes in flight are bounded, so the thread that
// hands a write over waits only when the previous ones have not drained.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/File.h"

namespace editor::store {

// One swap file to write: all of Samples as signed 16-bit little-endian values from byte 1 of
// Out, the file made anew and opened by the caller (so a path that can not be made fails at
// once); the writer closes it. Samples never change once handed over; Done and Error are set by
// the writer thread and read under the writer's lock (Finished).
struct SwapWrite {
  int32_t Entry = 0;
  std::string Path;
  platform::system::File Out;
  std::vector<int16_t> Samples;
  bool Done = false;
  std::string Error;  // the project error's description when the write failed
  int32_t ErrorNumber = 0;
};

class SwapWriter {
 public:
  // BeforeWrite, when set, is called on the writer thread with each file's path before it is
  // written.
  explicit SwapWriter(std::function<void(const std::string&)> beforeWrite = {});
  ~SwapWriter();  // waits for every write handed over, then ends the thread
  SwapWriter(const SwapWriter&) = delete;
  SwapWriter& operator=(const SwapWriter&) = delete;

  // Queues Write, first waiting while the bytes of samples handed over and not yet written would
  // pass InFlightLimit (a single write larger than that still goes, alone). The thread starts
  // with the first write.
  void Submit(std::shared_ptr<SwapWrite> write, int64_t inFlightLimit);
  bool Finished(const SwapWrite& write) const;
  // True when no write is queued or being written.
  bool Idle() const;
  // Waits until Write is done.
  void Wait(const SwapWrite& write);
  // Waits until every write handed over is done.
  void WaitAll();
  // Milliseconds the calling threads spent waiting in Submit, Wait and WaitAll.
  double WaitedMs() const;

 private:
  void Run();
  void WriteOne(SwapWrite& write);

  mutable std::mutex mutex_;
  std::condition_variable work_;     // the writer: a write is queued or the writer must stop
  std::condition_variable drained_;  // waiters: a write finished
  std::deque<std::shared_ptr<SwapWrite>> queue_;
  int64_t inFlightBytes_ = 0;  // queued plus the one being written
  int64_t pending_ = 0;  // writes handed over and not yet done
  double waitedMs_ = 0;
  bool stop_ = false;
  std::function<void(const std::string&)> beforeWrite_;
  // The writer thread's: the files it wrote go on to the disk as they are written, and it waits
  // for the disk before it leaves more than a bounded amount of them unwritten behind it.
  platform::system::WritebackPacer pacer_;
  std::thread thread_;
};

}  // namespace editor::store
