#include "platform/audio/AutoResetEvent.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform::audio {
namespace {

// Rung by every Set; waiters sleep on it and rescan their events when it changes. One bell for
// all events keeps Set lock-free; a waiter woken for another thread's event only rescans.
std::atomic<uint32_t> g_bell{0};

// Book-keeping of worker threads for SettleWorkers (never touched by Set).
struct Workers {
  std::mutex mu;
  std::condition_variable idle;
  int busy = 0;
  std::vector<const std::span<AutoResetEvent* const>*> waiting;
};
// Never destroyed: worker threads may still end while static objects are torn down at exit.
Workers& W() {
  static Workers* w = new Workers;
  return *w;
}
thread_local bool t_isWorker = false;

}  // namespace

void AutoResetEvent::Set() {
  set_.store(1, std::memory_order_seq_cst);
  g_bell.fetch_add(1, std::memory_order_seq_cst);
  g_bell.notify_all();
}

int AutoResetEvent::WaitAny(std::span<AutoResetEvent* const> events) {
  for (;;) {
    const uint32_t bell = g_bell.load(std::memory_order_seq_cst);
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i] && events[i]->TryTake()) return static_cast<int>(i);
    if (t_isWorker) {
      std::lock_guard<std::mutex> lock(W().mu);
      --W().busy;
      W().waiting.push_back(&events);
      W().idle.notify_all();
    }
    g_bell.wait(bell, std::memory_order_seq_cst);
    if (t_isWorker) {
      std::lock_guard<std::mutex> lock(W().mu);
      ++W().busy;
      auto& v = W().waiting;
      v.erase(std::find(v.begin(), v.end(), &events));
    }
  }
}

WorkerThread::WorkerThread(std::function<void()> body) {
  {
    std::lock_guard<std::mutex> lock(W().mu);
    ++W().busy;
  }
  finished_ = std::make_unique<std::atomic<bool>>(false);
  thread_ = std::thread([body = std::move(body), finished = finished_.get()] {
    t_isWorker = true;
    body();
    finished->store(true, std::memory_order_release);
    std::lock_guard<std::mutex> lock(W().mu);
    --W().busy;
    W().idle.notify_all();
  });
}

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
  if (this != &other) {
    Join();
    thread_ = std::move(other.thread_);
    finished_ = std::move(other.finished_);
  }
  return *this;
}

void WorkerThread::Join() {
  if (thread_.joinable()) thread_.join();
  finished_.reset();
}

void SettleWorkers() {
  std::unique_lock<std::mutex> lock(W().mu);
  W().idle.wait(lock, [] {
    if (W().busy != 0) return false;
    for (const auto* events : W().waiting)
      for (AutoResetEvent* e : *events)
        if (e && e->IsSet()) return false;
    return true;
  });
}

}  // namespace platform::audio
