/*
 * Keeps one list of folders with the bytes each may still take, and charges a write to the first
 * entry its path falls under. A mutex guards the list, while an atomic flag lets writers skip the
 * lock when no fault is set.
 */
#include "platform/system/WriteFaults.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace platform::system {
namespace {

struct Fault {
  std::string folder;  // with a trailing "/"
  int64_t room = 0;
  int error = ENOSPC;
};

struct Faults {
  std::atomic<bool> any{false};  // the writers' quick way past when no test set a fault
  std::mutex lock;
  std::vector<Fault> list;
};

Faults& All() {
  static Faults faults;
  return faults;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

void FailWritesUnder(const std::string& folder, int64_t roomBytes, int error) {
  Faults& f = All();
  std::lock_guard<std::mutex> hold(f.lock);
  // The closing slash keeps a fault on "/a/b" from catching "/a/bc".
  const std::string key = WithSlash(folder);
  std::erase_if(f.list, [&](const Fault& x) { return x.folder == key; });
  f.list.push_back({key, std::max<int64_t>(roomBytes, 0), error});
  f.any = true;
}

void ClearWriteFaults() {
  Faults& f = All();
  std::lock_guard<std::mutex> hold(f.lock);
  f.list.clear();
  f.any = false;
}

bool WriteFaultsSet() { return All().any; }

size_t WriteAllowance(const std::string& path, size_t bytes, int& error) {
  Faults& f = All();
  if (!f.any) return bytes;
  std::lock_guard<std::mutex> hold(f.lock);
  for (Fault& x : f.list) {
    if (path.compare(0, x.folder.size(), x.folder) != 0) continue;
    const auto allowed = static_cast<size_t>(std::min<int64_t>(x.room, static_cast<int64_t>(bytes)));
    // With room for 100 bytes, a first write of 60 passes whole, a second gets 40 and the error,
    // and later ones get 0.
    x.room -= static_cast<int64_t>(allowed);
    if (allowed < bytes) error = x.error;
    return allowed;
  }
  return bytes;
}

}  // namespace platform::system
