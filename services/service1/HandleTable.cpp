/*
 * Maps integer handles to shared decoders under one mutex; Find hands out a shared owner, so a
 * decoder removed during a call lives until that call lets go.
 */
#include "services/service1/HandleTable.h"

#include <limits>

namespace services::service1 {

HandleTable& HandleTable::Instance() {
  static HandleTable table;
  return table;
}

int32_t HandleTable::Add(std::shared_ptr<CAcmDecoder> decoder) {
  std::lock_guard<std::mutex> lock(lock_);
  if (next_ == std::numeric_limits<int32_t>::max()) return 0;
  const int32_t handle = next_++;
  objects_[handle] = std::move(decoder);
  return handle;
}

std::shared_ptr<CAcmDecoder> HandleTable::Find(int32_t handle) {
  std::lock_guard<std::mutex> lock(lock_);
  auto it = objects_.find(handle);
  return it == objects_.end() ? nullptr : it->second;
}

std::shared_ptr<CAcmDecoder> HandleTable::Remove(int32_t handle) {
  std::lock_guard<std::mutex> lock(lock_);
  auto it = objects_.find(handle);
  if (it == objects_.end()) return nullptr;
  // Moved out before the erase, so the decoder is never destroyed, and its thread never joined,
  // under the lock.
  auto decoder = std::move(it->second);
  objects_.erase(it);
  return decoder;
}

}  // namespace services::service1
