#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "services/service1/AcmDecoder.h"

namespace services::service1 {

// The library's decoder objects by handle. Handles count up from 1 and are never reused while
// the library is loaded; 0 is never a handle.
class HandleTable {
 public:
  static HandleTable& Instance();
  // Adds Decoder; 0 when the table is full.
  int32_t Add(std::shared_ptr<CAcmDecoder> decoder);
  std::shared_ptr<CAcmDecoder> Find(int32_t handle);
  // Removes and returns the decoder of Handle (nullptr when unknown).
  std::shared_ptr<CAcmDecoder> Remove(int32_t handle);

 private:
  std::mutex lock_;
  std::map<int32_t, std::shared_ptr<CAcmDecoder>> objects_;
  int32_t next_ = 1;
};

}  // namespace services::service1
