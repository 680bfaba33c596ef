#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/acm/Drivers.h"

namespace services::service1 {

// One decoder object of the library: the installed decoders, and the state of its last decoding.
// The worker thread writes the error text before it publishes -1, and publishes 100 only after the
// destination file is complete and closed, so a caller that reads either may use the text or the
// file at once.
class CAcmDecoder {
 public:
  CAcmDecoder();
  virtual ~CAcmDecoder();  // waits for a running decoding to end
  CAcmDecoder(const CAcmDecoder&) = delete;
  CAcmDecoder& operator=(const CAcmDecoder&) = delete;

  // Starts decoding Source into Dest on a new thread. False when a decoding of this object is
  // still running or the thread could not be started (the percentage is then -1).
  bool StartDecoding(const std::string& source, const std::string& dest);

  // 0 new, 0..99 running, 100 finished, -1 failed.
  int32_t Percent() const { return percent_.load(std::memory_order_acquire); }
  std::string ErrorText() const;
  const std::vector<platform::acm::DriverDetails>& Drivers() const { return drivers_; }

 private:
  void DecodingThread();
  void Fail(const std::string& message);
  void SetProgress(int32_t p) { percent_.store(p, std::memory_order_release); }

  std::vector<platform::acm::DriverDetails> drivers_;
  std::atomic<int32_t> percent_{0};
  mutable std::mutex textLock_;
  std::string errorText_;
  std::thread thread_;
  std::string source_, dest_;
};

}  // namespace services::service1
